// Statistics of the player's games, per set of options played (round
// duration, figure sets, protected area, "Ohne Raten"), and the scores of
// the last games. It hears of every round and game that ends from the
// rules (GameEvents) and writes its file at once, atomically. Games with a
// hint count too, marked as such.
//
// The file, in the data folder, is JSON: a program id, a version, the
// tallies and the last games. It is read at the first need, not at
// start-up; a file that cannot be read is moved aside and counting starts
// afresh, with one message to the player (TakeProblem).
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <tuple>

#include "game/game.h"

namespace quadrilla {

inline constexpr char kStatisticsFileName[] = "statistik.json";
inline constexpr int kGamesCharted = 50;

// The options a tally is kept for (the sound is none of them).
struct PlayedOptions {
  RoundDuration duration = RoundDuration::Normal;
  FigureSets sets = FigureSets::One;
  bool protectedArea = true;
  bool noGuessing = false;
  static PlayedOptions Of(const Options& options) {
    return {options.duration, options.sets, options.protectedArea, options.noGuessing};
  }
  auto Key() const { return std::tuple(duration, sets, protectedArea, noGuessing); }
  bool operator<(const PlayedOptions& other) const { return Key() < other.Key(); }
  bool operator==(const PlayedOptions& other) const { return Key() == other.Key(); }
};

struct Tally {
  std::int64_t games = 0;  // played to the sixth life
  std::int64_t rounds = 0;
  std::int64_t roundsWon = 0;
  std::int64_t figuresFound = 0;
  std::int64_t explodedOnFigure = 0;
  std::int64_t explodedByErrors = 0;
  std::int64_t explodedByTime = 0;
  std::optional<std::int32_t> bestGame;
  std::optional<std::int64_t> bestRound;  // the most points one round won
  std::int64_t scoreSum = 0;              // of the games, for their mean
  std::int64_t gamesWithHint = 0;
  bool operator==(const Tally&) const = default;
};

struct ChartedGame {
  PlayedOptions options;
  std::int32_t score = 0;
  bool hintUsed = false;
  bool operator==(const ChartedGame&) const = default;
};

class Statistics final : public GameEvents {
 public:
  // `path` is the statistics file.
  explicit Statistics(QString path);

  void RoundEnded(const GameState& state, RoundEnd how) override;
  void GameEnded(const GameState& state) override;

  const std::map<PlayedOptions, Tally>& tallies();
  // The last games, oldest first, at most kGamesCharted.
  const std::deque<ChartedGame>& lastGames();
  // Forgets everything and writes the empty statistics.
  void Clear();

  // What went wrong with the file since last asked, in the player's words.
  std::optional<QString> TakeProblem();
  const QString& path() const { return path_; }

 private:
  void Load();
  void Save();

  QString path_;
  bool loaded_ = false;
  bool writeFailed_ = false;  // said once
  std::map<PlayedOptions, Tally> tallies_;
  std::deque<ChartedGame> lastGames_;
  std::optional<QString> problem_;
};

}  // namespace quadrilla
