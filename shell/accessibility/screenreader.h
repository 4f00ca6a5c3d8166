// Everything a screen reader is given, in one place for the window: the
// board as a panel of cells, the counters and the threat column named with
// their values, names for the buttons and pictures, and the announcements.
// The window makes one at start-up and calls Follow after every command.
#pragma once

#include <QString>
#include <array>

#include "game/gamestate.h"
#include "shell/accessibility/accessibleboard.h"
#include "shell/accessibility/announcer.h"
#include "shell/accessibility/boardmemory.h"
#include "shell/accessibility/boardwords.h"

class QWidget;

namespace quadrilla::a11y {

class ScreenReader {
 public:
  // The window's controls; any may be null.
  struct Controls {
    QWidget* field = nullptr;
    QWidget* threatColumn = nullptr;
    std::array<QWidget*, 5> counters{};  // by Counter: time, found, errors, score, lives
    QWidget* upButton = nullptr;
    QWidget* downButton = nullptr;
    QWidget* rightButton = nullptr;
    QWidget* leftButton = nullptr;
    QWidget* continueButton = nullptr;
    QWidget* titleLogo = nullptr;
    QWidget* pausePicture = nullptr;
    QWidget* client = nullptr;  // holds the announcer
  };

  // Names the controls and installs the board; before the window shows.
  ScreenReader(const Controls& controls, const GameState& state);

  // After every command: the names follow the new state, what happened is
  // announced, and when the queen has moved the focus goes to her cell.
  // `explanation`, when given, is a hint's reason or a lost round's look
  // back about the cell `about`: that cell's name ends with it, and it is
  // announced once, after what happened.
  void Follow(const GameState& state, const QString& explanation = {}, Square about = {});
  // The focus to a cell, unless it is there: the mark cursor's after I, J,
  // K or L, the queen's after every arrow key.
  void FocusOn(Square square);

  BoardAccessibility* board() const { return board_; }
  Announcer* announcer() const { return announcer_; }

 private:
  void NameValues();

  Controls controls_;
  GameState last_;
  BoardMemory memory_;
  QString explanation_;
  Square explained_;
  BoardAccessibility* board_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace quadrilla::a11y
