#include "shell/reasonwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/dealrules.h"
#include "shell/accessibility/boardwords.h"

namespace quadrilla {
namespace {

struct ReasonWords {
  Q_DECLARE_TR_FUNCTIONS(ReasonWords)
};

// A text and the note that sets it apart from the same German text.
struct Distinct {
  const char* source;
  const char* comment;
};

// A kind as the sentences need it. The words for kinds a clue does not
// show, and the sentences around them, carry the note "nicht gezeigt"
// (spelt out at each text, as Qt Linguist reads it): German says "von
// keinem Bauern" where English says "not by a pawn", so a translation
// needs them apart from the same German words elsewhere.
struct KindForms {
  const char* nominative;  // "ein Bauer"
  const char* dative;      // "von einem Bauern"
  Distinct noneDative;     // "von keinem Bauern"
};

// By Kind.
constexpr std::array<KindForms, kKindCount> kKindForms = {{
    {QT_TRANSLATE_NOOP("ReasonWords", "ein Bauer"), QT_TRANSLATE_NOOP("ReasonWords", "einem Bauern"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keinem Bauern", "nicht gezeigt")},
    {QT_TRANSLATE_NOOP("ReasonWords", "ein Läufer"), QT_TRANSLATE_NOOP("ReasonWords", "einem Läufer"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keinem Läufer", "nicht gezeigt")},
    {QT_TRANSLATE_NOOP("ReasonWords", "ein Springer"), QT_TRANSLATE_NOOP("ReasonWords", "einem Springer"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keinem Springer", "nicht gezeigt")},
    {QT_TRANSLATE_NOOP("ReasonWords", "ein Turm"), QT_TRANSLATE_NOOP("ReasonWords", "einem Turm"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keinem Turm", "nicht gezeigt")},
    {QT_TRANSLATE_NOOP("ReasonWords", "eine Dame"), QT_TRANSLATE_NOOP("ReasonWords", "einer Dame"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keiner Dame", "nicht gezeigt")},
    {QT_TRANSLATE_NOOP("ReasonWords", "ein König"), QT_TRANSLATE_NOOP("ReasonWords", "einem König"),
     QT_TRANSLATE_NOOP3("ReasonWords", "keinem König", "nicht gezeigt")},
}};

const KindForms& FormsOf(Kind kind) { return kKindForms[static_cast<std::size_t>(kind)]; }
QString Nominative(Kind kind) { return ReasonWords::tr(FormsOf(kind).nominative); }
QString Dative(Kind kind) { return ReasonWords::tr(FormsOf(kind).dative); }
QString NoneDative(Kind kind) {
  return ReasonWords::tr(FormsOf(kind).noneDative.source, FormsOf(kind).noneDative.comment);
}

// A reason longer than this is said by its squares and kinds alone.
constexpr std::size_t kMostCluesSaidOneByOne = 4;
constexpr std::size_t kMostFactsSaidOneByOne = 12;
// A long reason names the kinds at each of its clue squares up to this many.
constexpr std::size_t kMostSquaresWithKinds = 8;

// "a", "a und b", "a, b und c".
QString Joined(const QStringList& items, const QString& lastJoint = ReasonWords::tr(" und ")) {
  if (items.size() < 2) return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + lastJoint + items.last();
}

int Distance(Square a, Square b) { return std::max(std::abs(a.col - b.col), std::abs(a.row - b.row)); }

// The reason's facts split by what they say, each part nearest the move's square first.
struct Parts {
  std::vector<std::vector<Fact>> clues;  // one group per clue read
  std::vector<Fact> free;
  std::vector<Fact> found;
};

Parts PartsOf(const Reason& reason) {
  Parts parts;
  std::vector<Fact> facts = reason.facts;
  std::stable_sort(facts.begin(), facts.end(), [&](const Fact& a, const Fact& b) {
    return Distance(a.square, reason.move.square) < Distance(b.square, reason.move.square);
  });
  for (const Fact& fact : facts) {
    switch (fact.type) {
      case FactType::Free: parts.free.push_back(fact); break;
      case FactType::Found: parts.found.push_back(fact); break;
      case FactType::Shown:
      case FactType::NotShown: {
        auto group = std::find_if(parts.clues.begin(), parts.clues.end(),
                                  [&](const std::vector<Fact>& g) { return g.front().clue == fact.clue; });
        if (group == parts.clues.end()) {
          parts.clues.push_back({fact});
        } else {
          group->push_back(fact);
        }
        break;
      }
    }
  }
  return parts;
}

QStringList SquareNames(const std::vector<Fact>& facts) {
  QStringList names;
  for (const Fact& fact : facts) {
    if (!names.contains(a11y::SquareName(fact.square))) names << a11y::SquareName(fact.square);
  }
  return names;
}

QString FreeWords(const std::vector<Fact>& free) {
  const QStringList names = SquareNames(free);
  return names.size() == 1 ? ReasonWords::tr("%1 ist frei").arg(names.front())
                           : ReasonWords::tr("%1 sind frei").arg(Joined(names));
}

// A clue's square; when the square was read more than once, which reading:
// "a1 (vor dem ersten Fund)", "a1 (nach dem Fund auf c3)".
QString ReadingName(const Fact& fact, const Observations& seen) {
  const QString square = a11y::SquareName(fact.square);
  const Clue& clue = seen.clues()[static_cast<std::size_t>(fact.clue)];
  const auto readings = std::count_if(seen.clues().begin(), seen.clues().end(),
                                      [&](const Clue& other) { return other.at == clue.at; });
  if (readings < 2) return square;
  if (clue.foundBefore == 0) return ReasonWords::tr("%1 (vor dem ersten Fund)").arg(square);
  const Square lastFound = seen.found()[static_cast<std::size_t>(clue.foundBefore - 1)].square;
  return ReasonWords::tr("%1 (nach dem Fund auf %2)").arg(square, a11y::SquareName(lastFound));
}

// "h1 wird von einem Bauern, aber von keinem Läufer bedroht"; a later
// clue without its verb: "e5 von keinem Springer". A clue that shows none
// of its kinds has sentences of its own, for languages that say the
// negation at the verb ("d1 is not threatened by a bishop or a rook").
QString ClueWords(const std::vector<Fact>& group, const Observations& seen, bool first) {
  QStringList shown;
  QStringList notShown;
  for (const Fact& fact : group) {
    if (fact.type == FactType::Shown) {
      shown << Dative(fact.kind);
    } else {
      notShown << NoneDative(fact.kind);
    }
  }
  const QString none = Joined(notShown, ReasonWords::tr(" und ", "nicht gezeigt"));
  const QString square = ReadingName(group.front(), seen);
  if (shown.isEmpty()) {
    return first ? ReasonWords::tr("%1 wird von %2 bedroht", "nicht gezeigt").arg(square, none)
                 : ReasonWords::tr("%1 von %2", "nicht gezeigt").arg(square, none);
  }
  const QString kinds =
      notShown.isEmpty() ? Joined(shown) : ReasonWords::tr("%1, aber von %2").arg(Joined(shown), none);
  return first ? ReasonWords::tr("%1 wird von %2 bedroht").arg(square, kinds)
               : ReasonWords::tr("%1 von %2").arg(square, kinds);
}

QString FoundWords(const std::vector<Fact>& found) {
  QStringList each;
  for (const Fact& fact : found) {
    each << ReasonWords::tr("auf %1 wurde %2 gefunden").arg(a11y::SquareName(fact.square), Nominative(fact.kind));
  }
  return Joined(each);
}

// A reason of no fact: the deal's own rules keep the square free.
QString RulesWords(const Reason& reason, const Observations& seen) {
  const Square square = reason.move.square;
  if (!MayHoldFigure(square, seen.options())) {
    if (seen.options().protectedArea && square.row == kBoardSize)
      return ReasonWords::tr("in der untersten Reihe liegt nie eine");
    return ReasonWords::tr("neben dem Startfeld liegt in diesem Spiel nie eine");
  }
  return ReasonWords::tr("das folgt schon aus den Regeln");
}

// One clue showing one kind, and only free squares beside it.
std::optional<QString> OneKindWords(const Reason& reason, const Parts& parts) {
  if (reason.move.action != HintAction::Mark || parts.clues.size() != 1 || parts.clues.front().size() != 1 ||
      !parts.found.empty())
    return std::nullopt;
  const Fact& clue = parts.clues.front().front();
  if (clue.type != FactType::Shown) return std::nullopt;
  const QString at = a11y::SquareName(clue.square);
  const QString target = a11y::SquareName(reason.move.square);
  if (parts.free.empty()) {
    return ReasonWords::tr("%1 wird von %2 bedroht, und nur von %3 aus kann %4 %1 bedrohen")
        .arg(at, Dative(clue.kind), target, Nominative(clue.kind));
  }
  const QStringList free = SquareNames(parts.free);
  const QString text =
      free.size() == 1
          ? ReasonWords::tr("%1 wird von %2 bedroht, und da %3 frei ist, kann %4 %1 nur von %5 aus bedrohen")
          : ReasonWords::tr("%1 wird von %2 bedroht, und da %3 frei sind, kann %4 %1 nur von %5 aus bedrohen");
  return text.arg(at, Dative(clue.kind), Joined(free), Nominative(clue.kind), target);
}

// A long reason: each clue square with the kinds that matter there (all
// its readings together), or, with many squares, the squares alone; then
// the free squares and the found figures.
QString LongWords(const Parts& parts) {
  std::vector<Square> squares;
  std::vector<std::array<bool, kKindCount>> kindsAt;
  for (const std::vector<Fact>& group : parts.clues) {
    const Square at = group.front().square;
    auto known = std::find(squares.begin(), squares.end(), at);
    if (known == squares.end()) {
      squares.push_back(at);
      kindsAt.emplace_back();
      known = squares.end() - 1;
    }
    std::array<bool, kKindCount>& kinds = kindsAt[static_cast<std::size_t>(known - squares.begin())];
    for (const Fact& fact : group) kinds[static_cast<std::size_t>(fact.kind)] = true;
  }
  QStringList clues;
  for (std::size_t i = 0; i < squares.size(); ++i) {
    QString name = a11y::SquareName(squares[i]);
    if (squares.size() <= kMostSquaresWithKinds) {
      QStringList kinds;
      for (Kind kind : kKindsInDisplayOrder)
        if (kindsAt[i][static_cast<std::size_t>(kind)]) kinds << a11y::KindName(kind);
      name = ReasonWords::tr("%1 (%2)").arg(name, kinds.join(QStringLiteral(", ")));
    }
    clues << name;
  }
  QStringList said;
  if (!clues.isEmpty()) said << ReasonWords::tr("die Hinweise auf %1").arg(Joined(clues));
  if (!parts.free.empty()) {
    const QStringList free = SquareNames(parts.free);
    said << (free.size() == 1 ? ReasonWords::tr("das freie Feld %1") : ReasonWords::tr("die freien Felder %1"))
                .arg(Joined(free));
  }
  if (!parts.found.empty()) {
    said << (parts.found.size() == 1 ? ReasonWords::tr("die gefundene Figur auf %1")
                                     : ReasonWords::tr("die gefundenen Figuren auf %1"))
                .arg(Joined(SquareNames(parts.found)));
  }
  // The parts joined apart from the lists within them (English: "..., and the empty square b2").
  const QString lastJoint = ReasonWords::tr(" und ", "Teile eines langen Beweises");
  return ReasonWords::tr("das beweisen zusammen %1").arg(Joined(said, lastJoint));
}

// Clue by clue, then the free squares and the found figures.
QString ClueByClueWords(const Parts& parts, const Observations& seen) {
  QStringList said;
  for (std::size_t i = 0; i < parts.clues.size(); ++i) said << ClueWords(parts.clues[i], seen, i == 0);
  if (!parts.free.empty()) said << FreeWords(parts.free);
  if (!parts.found.empty()) said << FoundWords(parts.found);
  return Joined(said, ReasonWords::tr(", und "));
}

// Why the move holds, without what it proves.
QString Grounds(const Reason& reason, const Observations& seen) {
  if (reason.facts.empty()) return RulesWords(reason, seen);
  const Parts parts = PartsOf(reason);
  if (const auto text = OneKindWords(reason, parts)) return *text;
  if (parts.clues.size() > kMostCluesSaidOneByOne || reason.facts.size() > kMostFactsSaidOneByOne)
    return LongWords(parts);
  return ClueByClueWords(parts, seen);
}

std::vector<Square> SquaresOf(const Reason& reason) {
  std::vector<Square> squares;
  for (const Fact& fact : reason.facts) {
    if (fact.square == reason.move.square) continue;
    if (std::find(squares.begin(), squares.end(), fact.square) == squares.end()) squares.push_back(fact.square);
  }
  return squares;
}

QString SafeWords(const std::optional<HintMove>& safe) {
  if (!safe) return ReasonWords::tr("Kein Zug war sicher.");
  const QString square = a11y::SquareName(safe->square);
  return safe->action == HintAction::Mark ? ReasonWords::tr("Sicher war: %1 markieren.").arg(square)
                                          : ReasonWords::tr("Sicher war: %1.").arg(square);
}

}  // namespace

Explanation ExplainReason(const Reason& reason, const Observations& seen) {
  const QString square = a11y::SquareName(reason.move.square);
  const QString conclusion = reason.move.action == HintAction::Mark
                                 ? ReasonWords::tr("Auf %1 liegt eine Figur").arg(square)
                                 : ReasonWords::tr("Auf %1 liegt keine Figur").arg(square);
  return {ReasonWords::tr("%1: %2.").arg(conclusion, Grounds(reason, seen)), SquaresOf(reason),
          reason.move.square};
}

Explanation ExplainLookBack(const LookBack& lookBack, const Observations& before) {
  const QString square = a11y::SquareName(lookBack.square);
  QString knew;
  std::vector<Square> squares;
  if (!lookBack.proof) {
    knew = ReasonWords::tr("Das war geraten: über %1 bewiesen die Hinweise nichts.").arg(square);
  } else {
    const QString grounds = Grounds(*lookBack.proof, before);
    knew = lookBack.stepped ? ReasonWords::tr("Die Hinweise bewiesen eine Figur auf %1: %2.").arg(square, grounds)
                            : ReasonWords::tr("Die Hinweise bewiesen, dass auf %1 keine Figur liegt: %2.")
                                  .arg(square, grounds);
    squares = SquaresOf(*lookBack.proof);
  }
  return {knew + QLatin1Char(' ') + SafeWords(lookBack.safe), squares, lookBack.square};
}

}  // namespace quadrilla
