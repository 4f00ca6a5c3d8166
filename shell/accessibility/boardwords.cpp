/*
 * Turns game states into the phrases a screen reader speaks, in two ways. Cell, threat and counter
 * names are built from a single state, and CellName also needs the BoardMemory for what the board
 * itself has dropped. Announcement instead compares two states, joining a sentence about a judged
 * mark to one about a hint, a phase change or the clock. Nothing is stored here, so the caller
 * must let the memory follow a change before asking for names: otherwise a square just crossed out
 * would read "frei" instead of its find.
 */
#include "shell/accessibility/boardwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace quadrilla::a11y {
namespace {

// In German, translated where they are said.
struct KindWords {
  const char* name;        // as listed in a clue
  const char* indefinite;  // "ein Turm", "eine Dame"
};

// The tables hold only marked source texts, and this lookup must use the same "ScreenReader"
// context they were marked with. Under another context Qt finds no translation and returns the
// German text.
QString Said(const char* words) { return QCoreApplication::translate("ScreenReader", words); }

// By Kind.
constexpr std::array<KindWords, kKindCount> kKindWords = {{
    {QT_TRANSLATE_NOOP("ScreenReader", "Bauer"), QT_TRANSLATE_NOOP("ScreenReader", "ein Bauer")},
    {QT_TRANSLATE_NOOP("ScreenReader", "Läufer"), QT_TRANSLATE_NOOP("ScreenReader", "ein Läufer")},
    {QT_TRANSLATE_NOOP("ScreenReader", "Springer"), QT_TRANSLATE_NOOP("ScreenReader", "ein Springer")},
    {QT_TRANSLATE_NOOP("ScreenReader", "Turm"), QT_TRANSLATE_NOOP("ScreenReader", "ein Turm")},
    {QT_TRANSLATE_NOOP("ScreenReader", "Dame"), QT_TRANSLATE_NOOP("ScreenReader", "eine Dame")},
    {QT_TRANSLATE_NOOP("ScreenReader", "König"), QT_TRANSLATE_NOOP("ScreenReader", "ein König")},
}};

// The enum's value is the row number, so the table must keep the order in which Kind declares its
// values.
const KindWords& WordsOf(Kind kind) { return kKindWords[static_cast<std::size_t>(kind)]; }

// By Counter: the label the panel stands under.
constexpr std::array<const char*, 5> kCounterLabels = {
    QT_TRANSLATE_NOOP("ScreenReader", "Zeit"), QT_TRANSLATE_NOOP("ScreenReader", "Gefunden"),
    QT_TRANSLATE_NOOP("ScreenReader", "Fehler"), QT_TRANSLATE_NOOP("ScreenReader", "Punkte"),
    QT_TRANSLATE_NOOP("ScreenReader", "Leben")};

QStringList KindNames(const KindList& kinds) {
  QStringList names;
  for (Kind kind : kinds) names << KindName(kind);
  return names;
}

// "Bauer", "Bauer und Turm", "Bauer, Läufer und Turm".
QString Enumeration(const QStringList& names) {
  // No names give an empty string and a single name comes back unchanged, so "und" needs at least
  // two.
  if (names.size() < 2) return names.join(QString());
  const QString allButLast = names.mid(0, names.size() - 1).join(QStringLiteral(", "));
  return QCoreApplication::translate("ScreenReader", "%1 und %2").arg(allButLast, names.last());
}

// The explosion is tested first because it replaces the threats altogether. Without an explosion
// the optional is empty and equals no square.
QString QueenWords(const GameState& state, const BoardMemory& memory) {
  if (memory.Explosion() == state.queen) return QCoreApplication::translate("ScreenReader", "Explosion");
  const KindList threats = state.ThreatsShown();
  if (threats.empty()) return QCoreApplication::translate("ScreenReader", "weiße Dame, nicht bedroht");
  return QCoreApplication::translate("ScreenReader", "weiße Dame, bedroht von %1")
      .arg(Enumeration(KindNames(threats)));
}

// The order of the tests decides what is given away. The queen is named before her square's lid is
// looked at, and a closed lid ends the search before the board is read, so a hidden figure is
// never spoken.
QString StateWords(const GameState& state, const BoardMemory& memory, Square square) {
  if (state.phase == Phase::NoGame) return QCoreApplication::translate("ScreenReader", "frei");
  // The pause picture hides the board from every player alike.
  if (state.phase == Phase::Paused) return QCoreApplication::translate("ScreenReader", "Pause");
  if (square == state.queen) return QueenWords(state, memory);
  if (state.closedLids(square)) return QCoreApplication::translate("ScreenReader", "verdeckt");
  // A found figure is already off the board, so only the memory can name it.
  if (const auto found = memory.FoundAt(square))
    return QCoreApplication::translate("ScreenReader", "%1 gefunden").arg(KindName(*found));
  if (const auto shown = KindOn(state.board, square)) return KindName(*shown);  // the reveal
  return QCoreApplication::translate("ScreenReader", "frei");
}

// The cause is worked out by elimination: a figure under a lid that was still closed on the
// queen's square, then a clock at zero or below, and otherwise the errors. The figure and lid are
// read from the state before, as the later one may no longer show them.
QString ExplosionSentence(const GameState& before, const GameState& after) {
  QString cause;
  if (const auto kind = KindOn(before.board, after.queen); kind && before.closedLids(after.queen)) {
    cause = QCoreApplication::translate("ScreenReader", "dort lag %1").arg(Said(WordsOf(*kind).indefinite));
  } else if (after.secondsLeft <= 0) {
    cause = QCoreApplication::translate("ScreenReader", "die Zeit ist abgelaufen");
  } else {
    cause = QCoreApplication::translate("ScreenReader", "fünf Fehler");
  }
  return QCoreApplication::translate("ScreenReader", "Explosion auf %1, %2. Weiter mit W.")
      .arg(SquareName(after.queen), cause);
}

// The square whose lid a mark opened: closed before and open now, and the
// rules' verdict on it (a figure taken off the board, or none there).
std::optional<Square> MarkedSquare(const GameState& before, const GameState& after, bool figure) {
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!before.closedLids(square) || after.closedLids(square)) continue;
      const bool taken = KindOn(before.board, square) && !KindOn(after.board, square);
      // With `figure` set, the square must have lost its figure; without it, the square must have
      // been empty before. The scan runs column by column and returns the first match.
      if (figure ? taken : !KindOn(before.board, square)) return square;
    }
  return std::nullopt;
}

// A judged mark with what it found and its points: a new error or a new
// find in the same round (a new round only lowers the counts).
std::optional<QString> MarkSentence(const GameState& before, const GameState& after) {
  // The points are the difference of the two scores, widened to 64 bits before subtracting so that
  // it cannot overflow: 100 before and 25 after are told as 75 deducted.
  if (after.errors > before.errors) {
    if (const auto square = MarkedSquare(before, after, /*figure=*/false))
      return QCoreApplication::translate("ScreenReader", "%1: frei. Fehler %2, %3 Punkte abgezogen.")
          .arg(SquareName(*square))
          .arg(after.errors)
          .arg(std::int64_t{before.score} - after.score);
  }
  if (after.found > before.found) {
    // The kind comes from the board before the mark. MarkedSquare has already checked that a
    // figure lay there, which makes the dereference valid.
    if (const auto square = MarkedSquare(before, after, /*figure=*/true))
      return QCoreApplication::translate("ScreenReader", "%1: %2 gefunden. %3 Punkte gutgeschrieben.")
          .arg(SquareName(*square), KindName(*KindOn(before.board, *square)))
          .arg(std::int64_t{after.score} - before.score);
  }
  return std::nullopt;
}

}  // namespace

QString SquareName(Square square) {
  // Rows count from the top but ranks from the bottom: on a board of 8, column 1, row 1 gives "a"
  // and 9 - 1, so "a8", while column 8, row 8 gives "h1".
  return QString(QChar(u'a' + (square.col - 1))) + QString::number(kBoardSize + 1 - square.row);
}

QString KindName(Kind kind) { return Said(WordsOf(kind).name); }

// What the hint proves of its square, as the player is to act on it.
QString HintWords(const HintMove& hint) {
  switch (hint.action) {
    case HintAction::Mark:
      return QCoreApplication::translate("ScreenReader", "Tipp: hier liegt bewiesen eine Figur, markieren");
    case HintAction::Step: return QCoreApplication::translate("ScreenReader", "Tipp: bewiesen frei, hierhin ziehen");
    case HintAction::ReadAgain:
      return QCoreApplication::translate("ScreenReader", "Tipp: hierhin gehen und den Hinweis neu lesen");
  }
  return {};
}

QString CellName(const GameState& state, const BoardMemory& memory, Square square) {
  QString name = SquareName(square) + QStringLiteral(": ") + StateWords(state, memory, square);
  if (state.hint && state.hint->square == square) name += QStringLiteral(", ") + HintWords(*state.hint);
  return name;
}

QString ThreatColumnName(const GameState& state) {
  const KindList threats = state.ThreatsShown();
  const QString kinds = threats.empty() ? QCoreApplication::translate("ScreenReader", "nichts")
                                         : KindNames(threats).join(QStringLiteral(", "));
  return QCoreApplication::translate("ScreenReader", "Bedroht: %1").arg(kinds);
}

QString CounterName(const GameState& state, Counter counter) {
  std::int32_t value = 0;
  switch (counter) {
    case Counter::Time: value = state.secondsLeft; break;
    case Counter::Found: value = state.found; break;
    case Counter::Errors: value = state.errors; break;
    case Counter::Score: value = state.score; break;
    case Counter::Lives: value = state.lives; break;
  }
  // The labels are picked by the enum's value, so they must stay in the order of Counter.
  return Said(kCounterLabels[static_cast<std::size_t>(counter)]) + QStringLiteral(": ") + QString::number(value);
}

namespace {

// What happened that a sighted player sees without looking for it, other
// than a mark: a hint, a new phase, the clock running low.
std::optional<QString> EventSentence(const GameState& before, const GameState& after) {
  // A hint that merely stays in place compares equal and is not repeated. A new one is told ahead
  // of a phase change or the clock, since only one event is returned.
  if (after.hint && !(after.hint == before.hint))
    return SquareName(after.hint->square) + QStringLiteral(": ") + HintWords(*after.hint) + QLatin1Char('.');
  if (after.phase != before.phase) {
    switch (after.phase) {
      case Phase::Exploded: return ExplosionSentence(before, after);
      case Phase::RoundWon: return QCoreApplication::translate("ScreenReader", "Runde gewonnen! Weiter mit W.");
      case Phase::Paused: return QCoreApplication::translate("ScreenReader", "Pause. Weiter mit Strg+W.");
      case Phase::Running:
        // Only leaving the pause is spoken; a round starting from another phase adds no sentence
        // here.
        if (before.phase == Phase::Paused) return QCoreApplication::translate("ScreenReader", "Weiter.");
        break;
      case Phase::NoGame:
      case Phase::GameOver:
        break;  // the game-over question speaks for itself
    }
    return std::nullopt;
  }
  // The clock's colour turns while the round runs.
  if (after.phase == Phase::Running && after.TimeColourShown() != before.TimeColourShown() &&
      after.TimeColourShown() != TimeColour::Lime) {
    // Reached only when the colour changes to something other than Lime, so the time is told once
    // per change and not every second.
    return QCoreApplication::translate("ScreenReader", "Noch %1 Sekunden.").arg(after.secondsLeft);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> Announcement(const GameState& before, const GameState& after) {
  const std::optional<QString> mark = MarkSentence(before, after);
  const std::optional<QString> event = EventSentence(before, after);
  // The mark comes first, as the cause of what follows: a last error is heard before the explosion
  // it sets off.
  if (mark && event) return *mark + QLatin1Char(' ') + *event;
  return mark ? mark : event;
}

}  // namespace quadrilla::a11y
