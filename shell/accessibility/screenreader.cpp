/*
 * Turns game states into names and sentences for a screen reader by comparing each new state with
 * the last one seen. The constructor names the fixed controls once; Follow then stores the new
 * state, renames the value controls, refreshes the board and hands at most one sentence to the
 * announcer. The board gets its cell names from a callback that reads last_, memory_ and the
 * explanation, so these are updated before the board is refreshed.
 */
#include "shell/accessibility/screenreader.h"

#include <QCoreApplication>
#include <QWidget>

namespace quadrilla::a11y {
namespace {

// Writes only a name that differs, so that calls after every command report no change where there
// is none.
void Name(QWidget* widget, const QString& name) {
  if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

ScreenReader::ScreenReader(const Controls& controls, const GameState& state)
    : controls_(controls), last_(state) {
  Name(controls.upButton, QCoreApplication::translate("ScreenReader", "Nach oben"));
  Name(controls.downButton, QCoreApplication::translate("ScreenReader", "Nach unten"));
  Name(controls.rightButton, QCoreApplication::translate("ScreenReader", "Nach rechts"));
  Name(controls.leftButton, QCoreApplication::translate("ScreenReader", "Nach links"));
  Name(controls.continueButton, QCoreApplication::translate("ScreenReader", "Weiter (W)"));
  Name(controls.titleLogo, QStringLiteral("Quadrilla"));
  Name(controls.pausePicture, QCoreApplication::translate("ScreenReader", "Pause"));
  if (controls.field) {
    // The callback captures this object, which therefore has to stay at its address for as long as
    // the board asks for names.
    board_ = BoardAccessibility::Install(controls.field,
                                         [this](Square square) {
                                           QString name = CellName(last_, memory_, square);
                                           if (square == explained_ && !explanation_.isEmpty())
                                             name += QLatin1Char(' ') + explanation_;
                                           return name;
                                         });
    board_->Focus(last_.queen);
  }
  if (controls.client) announcer_ = new Announcer(controls.client);
  NameValues();
}

void ScreenReader::Follow(const GameState& state, const QString& explanation, Square about) {
  // A copy, because last_ is overwritten below while the announcement and the queen's move are
  // still worked out from both states.
  const GameState before = last_;
  // Compared before explanation_ is replaced: the same text passed again with the next command
  // stays in the cell's name but is not announced twice.
  const bool newExplanation = explanation != explanation_;
  memory_.Follow(before, state);
  last_ = state;
  explanation_ = explanation;
  explained_ = about;
  NameValues();
  // A new explanation is said after what happened.
  std::optional<QString> sentence = Announcement(before, state);
  if (newExplanation && !explanation.isEmpty())
    sentence = sentence ? *sentence + QLatin1Char(' ') + explanation : explanation;
  if (board_) {
    const bool moved = state.queen != before.queen;
    const bool renamedInPlace = board_->Refresh(moved ? std::optional(state.queen) : std::nullopt);
    if (!moved && state.phase == Phase::Running && NewRoundBetween(before, state)) {
      // A round begins with the queen's cell, where she stands already too.
      board_->FocusAnew(state.queen);
    } else if (renamedInPlace && !sentence) {
      // What changed at the player's cell is said once: by the
      // announcement (a mark, the pause) or else by the cell itself.
      board_->FocusAnew(board_->FocusedSquare());
    }
  }
  if (announcer_ && sentence) announcer_->Say(*sentence);
}

void ScreenReader::FocusOn(Square square) {
  if (board_ && board_->FocusedSquare() != square) board_->Focus(square);
}

void ScreenReader::NameValues() {
  Name(controls_.threatColumn, ThreatColumnName(last_));
  // The index is the Counter itself, so the array has to be filled in that order: 0 is the time, 4
  // the lives.
  for (int i = 0; i < int(controls_.counters.size()); ++i) Name(controls_.counters[i], CounterName(last_, Counter(i)));
}

}  // namespace quadrilla::a11y
