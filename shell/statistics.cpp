/*
 * Counts rounds and games per set of options and mirrors the counts in a JSON file. Whatever reads
 * or changes them goes through Load() first, which does its work once; what changes them ends in
 * Save(), which writes the whole file anew. Reading is strict: one wrong value rejects the whole
 * file, so the counts in memory come from a file accepted whole or start empty. Trouble with the
 * file is not thrown but left in problem_ until TakeProblem() fetches it.
 */
#include "shell/statistics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "shell/userfile.h"

namespace quadrilla {
namespace {

constexpr char kProgramId[] = "quadrilla-statistik";
constexpr int kVersion = 1;

// The enums go into the file as their numbers, so reordering their values would change what files
// already written mean.
QJsonObject OptionsJson(const PlayedOptions& o) {
  return {{"rundendauer", static_cast<int>(o.duration)},
          {"figurensaetze", static_cast<int>(o.sets)},
          {"geschuetzterBereich", o.protectedArea},
          {"ohneRaten", o.noGuessing}};
}

// Reads what OptionsJson wrote; false for anything else.
bool ReadOptions(const QJsonObject& json, PlayedOptions& o) {
  // A missing or non-numeric entry becomes -1 and so fails the range check below.
  const int duration = json["rundendauer"].toInt(-1);
  const int sets = json["figurensaetze"].toInt(-1);
  // The upper bounds must grow with the enums: a new duration numbered 3 would be written by
  // OptionsJson, then rejected here as damage at the next start.
  if (duration < 0 || duration > 2 || sets < 0 || sets > 1 || !json["geschuetzterBereich"].isBool() ||
      !json["ohneRaten"].isBool())
    return false;
  o = {static_cast<RoundDuration>(duration), static_cast<FigureSets>(sets), json["geschuetzterBereich"].toBool(),
       json["ohneRaten"].toBool()};
  return true;
}

// The counters by their names in the file.
struct Counter {
  const char* name;
  std::int64_t Tally::*field;
  bool signedValue = false;  // the sum of scores may fall below 0
};
// One table drives both TallyJson and ReadTally, so the two cannot drift apart. Each name here is
// required when reading: a file without a newly added one counts as damaged. The two bests are
// handled apart because they may be absent.
constexpr Counter kCounters[] = {
    {"spiele", &Tally::games},
    {"runden", &Tally::rounds},
    {"rundenGewonnen", &Tally::roundsWon},
    {"figurenGefunden", &Tally::figuresFound},
    {"explosionenFigur", &Tally::explodedOnFigure},
    {"explosionenFehler", &Tally::explodedByErrors},
    {"explosionenZeit", &Tally::explodedByTime},
    {"punkteSumme", &Tally::scoreSum, true},
    {"spieleMitTipp", &Tally::gamesWithHint},
};

QJsonObject TallyJson(const PlayedOptions& options, const Tally& t) {
  QJsonObject json = OptionsJson(options);
  for (const Counter& c : kCounters) json[c.name] = static_cast<qint64>(t.*c.field);
  // A best not yet reached is left out rather than written as 0, which would be a real score.
  if (t.bestGame) json["bestesSpiel"] = *t.bestGame;
  if (t.bestRound) json["besteRunde"] = static_cast<qint64>(*t.bestRound);
  return json;
}

// toInteger() gives 0 for a fraction, so 2.5 is compared with 0 and fails, while 0 itself passes.
// A missing key is no double and fails too.
bool IsWhole(const QJsonValue& value) {
  return value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger());
}

// May leave `t` half filled when it returns false; Load() then drops it.
bool ReadTally(const QJsonObject& json, Tally& t) {
  for (const Counter& c : kCounters) {
    if (!IsWhole(json[c.name]) || (!c.signedValue && json[c.name].toInteger() < 0)) return false;
    t.*c.field = json[c.name].toInteger();
  }
  if (json.contains("bestesSpiel")) {
    if (!IsWhole(json["bestesSpiel"])) return false;
    t.bestGame = static_cast<std::int32_t>(json["bestesSpiel"].toInteger());
  }
  if (json.contains("besteRunde")) {
    if (!IsWhole(json["besteRunde"])) return false;
    t.bestRound = json["besteRunde"].toInteger();
  }
  return true;
}

}  // namespace

Statistics::Statistics(QString path) : path_(std::move(path)) {}

void Statistics::RoundEnded(const GameState& state, RoundEnd how) {
  Load();
  // The first round with a new set of options creates its tally here, with zeros and no bests.
  Tally& t = tallies_[PlayedOptions::Of(state.options)];
  ++t.rounds;
  t.figuresFound += state.found;
  switch (how) {
    case RoundEnd::Won: ++t.roundsWon; break;
    case RoundEnd::HiddenFigure: ++t.explodedOnFigure; break;
    case RoundEnd::FiveErrors: ++t.explodedByErrors; break;
    case RoundEnd::TimeOut: ++t.explodedByTime; break;
    // A round given up counts as played but under no outcome, so wins and explosions may add up to
    // less than the rounds.
    case RoundEnd::GivenUp: break;
  }
  // The round's own points, not the running score: from 500 down to 460 gives -40. As a first
  // round that becomes the best, since value_or(points) starts from the round itself and not from
  // 0.
  const std::int64_t points = std::int64_t{state.score} - state.roundStartScore;
  t.bestRound = std::max(t.bestRound.value_or(points), points);
  Save();
}

void Statistics::GameEnded(const GameState& state) {
  Load();
  const PlayedOptions options = PlayedOptions::Of(state.options);
  Tally& t = tallies_[options];
  ++t.games;
  t.scoreSum += state.score;
  t.bestGame = std::max(t.bestGame.value_or(state.score), state.score);
  if (state.hintUsed) ++t.gamesWithHint;
  // The newest game goes to the back and the oldest leaves at the front: with 50 kept, the 51st
  // pushes out the first.
  lastGames_.push_back({options, state.score, state.hintUsed});
  while (lastGames_.size() > static_cast<std::size_t>(kGamesCharted)) lastGames_.pop_front();
  Save();
}

const std::map<PlayedOptions, Tally>& Statistics::tallies() {
  Load();
  return tallies_;
}

const std::deque<ChartedGame>& Statistics::lastGames() {
  Load();
  return lastGames_;
}

void Statistics::Clear() {
  // Loading first marks the file as read, so old counts cannot come back from it later even if the
  // write below fails.
  Load();
  tallies_.clear();
  lastGames_.clear();
  Save();
}

// Hands the text out once; a second call gives nothing until something new goes wrong. A later
// problem replaces one not yet fetched.
std::optional<QString> Statistics::TakeProblem() { return std::exchange(problem_, std::nullopt); }

void Statistics::Load() {
  if (loaded_) return;
  // Set before reading, so that a failed read is not tried again at each call.
  loaded_ = true;
  if (!QFileInfo::exists(path_)) return;
  QString why;
  const std::optional<QByteArray> bytes = ReadUserFile(path_, &why);
  if (!bytes) {
    problem_ = QCoreApplication::translate("Statistics", "Die Statistik lässt sich nicht lesen: %1").arg(why);
    return;
  }
  // Bytes that are no JSON give an empty object, which fails the checks below like any other
  // damaged file.
  const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
  bool ok = root["programm"].toString() == kProgramId && root["version"].toInt() == kVersion &&
            root["optionen"].isArray() && root["letzteSpiele"].isArray();
  // Gathered in locals and moved to the members only when everything has passed.
  std::map<PlayedOptions, Tally> tallies;
  for (const QJsonValue& value : root["optionen"].toArray()) {
    PlayedOptions options;
    Tally tally;
    // Once `ok` is false the rest is skipped. A set of options listed twice is damage too, as its
    // second tally would overwrite the first.
    ok = ok && ReadOptions(value.toObject(), options) && ReadTally(value.toObject(), tally) &&
         !tallies.count(options);
    if (ok) tallies[options] = tally;
  }
  std::deque<ChartedGame> games;
  for (const QJsonValue& value : root["letzteSpiele"].toArray()) {
    const QJsonObject game = value.toObject();
    ChartedGame charted;
    ok = ok && ReadOptions(game, charted.options) && IsWhole(game["punkte"]) && game["mitTipp"].isBool();
    if (!ok) break;
    charted.score = static_cast<std::int32_t>(game["punkte"].toInteger());
    charted.hintUsed = game["mitTipp"].toBool();
    games.push_back(charted);
  }
  if (ok && games.size() <= static_cast<std::size_t>(kGamesCharted)) {
    tallies_ = std::move(tallies);
    lastGames_ = std::move(games);
    return;
  }
  // Without a new place for the old file the message is its first sentence alone.
  const std::optional<QString> aside = MoveAside(path_);
  problem_ = QCoreApplication::translate("Statistics", "Die Statistik ist beschädigt und wird neu begonnen.") +
             (aside ? QCoreApplication::translate("Statistics", "\nDie alte Datei liegt jetzt unter\n%1").arg(*aside) : QString());
}

void Statistics::Save() {
  QJsonArray options;
  for (const auto& [played, tally] : tallies_) options.append(TallyJson(played, tally));
  QJsonArray games;
  for (const ChartedGame& game : lastGames_) {
    QJsonObject json = OptionsJson(game.options);
    json["punkte"] = game.score;
    json["mitTipp"] = game.hintUsed;
    games.append(json);
  }
  const QJsonObject root{{"programm", kProgramId}, {"version", kVersion}, {"optionen", options}, {"letzteSpiele", games}};
  const std::optional<QString> failure = WriteUserFile(path_, QJsonDocument(root).toJson());
  // Told once for the life of this object, not after every round. The counts stay in memory, and
  // the next Save() tries to write them all again.
  if (failure && !writeFailed_) {
    writeFailed_ = true;
    problem_ = QCoreApplication::translate("Statistics", "Die Statistik kann nicht gespeichert werden. %1").arg(*failure);
  }
}

}  // namespace quadrilla
