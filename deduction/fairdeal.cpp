#include "deduction/fairdeal.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

#include "deduction/noguessplayer.h"
#include "game/puzzle.h"
#include "game/random.h"

namespace quadrilla {

Board DrawWithin(DealOptions options, RandomSource& random) {
  Board deal = DealFigures(options.sets, options.protectedArea, random);
  std::vector<Square> free;
  std::vector<Square> barred;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!MayHoldFigure(square, options)) {
        if (deal(square)) barred.push_back(square);
      } else if (!deal(square)) {
        free.push_back(square);
      }
    }
  }
  for (Square from : barred) {
    const std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(free.size())));
    std::swap(deal(free[pick]), deal(from));
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return deal;
}

namespace {

bool Near(Square a, Square b) { return std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1; }

// Where the player stopped, the squares whose figures move: those of the
// frontier (the covered squares next to the queen's reach) and, once that
// alone has not got the player further, those of the ring of covered
// squares beyond it too.
SquareFlags StuckSquares(const NoGuessPlay& play, const Observations& seen, bool withRing) {
  SquareFlags stuck;
  for (Square square : play.frontier) stuck(square) = true;
  if (!withRing) return stuck;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      const auto beside = [&](Square f) { return Near(square, f); };
      if (seen.Covered(square) && std::any_of(play.frontier.begin(), play.frontier.end(), beside)) {
        stuck(square) = true;
      }
    }
  }
  return stuck;
}

// Takes a random square of `squares` out of it.
Square TakeRandom(std::vector<Square>& squares, RandomSource& random) {
  const std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(squares.size())));
  const Square square = squares[pick];
  squares.erase(squares.begin() + static_cast<std::ptrdiff_t>(pick));
  return square;
}

// Moves every figure of the stuck squares, each keeping its kind (so the
// counts stay), to a random free square elsewhere: a covered one further
// out while there is one, else an open one, whose clue then changes (an
// open square that now hides a figure takes the queen's walk another way).
Board MoveStuckFigures(const Board& deal, const NoGuessPlay& play, const Observations& seen,
                       DealOptions options, bool withRing, RandomSource& random) {
  const SquareFlags stuck = StuckSquares(play, seen, withRing);
  std::vector<Square> movers;
  std::vector<Square> further;  // covered, free, beyond the stuck squares
  std::vector<Square> open;     // open and free
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!MayHoldFigure(square, options)) continue;
      if (stuck(square)) {
        if (deal(square)) movers.push_back(square);
      } else if (!deal(square)) {
        (seen.Covered(square) ? further : open).push_back(square);
      }
    }
  }
  Board moved = deal;
  for (Square from : movers) {
    std::vector<Square>& targets = further.empty() ? open : further;
    if (targets.empty()) break;
    const Square to = TakeRandom(targets, random);
    moved(to) = moved(from);
    moved(from) = kNoFigure;
  }
  return moved;
}

// Moves without progress before a try is given up: a walk seldom gets off
// a plateau, and short tries share out better among the threads.
constexpr int kMovesWithoutProgress = 4;
// Tries seldom last long: more threads than this gain little.
constexpr int kMostThreads = 4;

// The seed of try `number` of a deal (splitmix64): each try has a
// generator of its own, so it deals the same on whichever thread it runs.
std::uint64_t TrySeed(std::uint64_t dealSeed, int number) {
  std::uint64_t z = dealSeed + (static_cast<std::uint64_t>(number) + 1) * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Numbered tries, shared out among threads. The deal is that of the
// lowest-numbered try that succeeds: a try numbered above the best success
// so far is given up, and every try below it runs to its end, so any
// number of threads deals what one thread would.
class Tries {
 public:
  Tries(DealOptions options, std::uint64_t seed) : options_(options), seed_(seed) {}

  void Work() {
    Player player{NoGuessPlayer(options_), /*guided=*/!options_.protectedArea};
    for (int number = next_++; number < best_; number = next_++) {
      if (const std::optional<Board> deal = Try(player, number)) {
        const std::lock_guard lock(mutex_);
        if (number < best_) {
          best_ = number;
          deal_ = *deal;
        }
      }
    }
  }

  const Board& Deal() const { return deal_; }

 private:
  // The no-guess player. A deal is won only as hinted. With the protected
  // row open, most draws need many figures moved, and most plays stop
  // early: those are guided by reading all at once, which spares the
  // solver, and a deal won so is played again as hinted (a play that won
  // without reading open squares again made the very moves of the hint,
  // and counts at once). With the protected row on, most first draws are
  // won, and a play as hinted alone costs less than both.
  struct Player {
    NoGuessPlayer player;
    bool guided;

    NoGuessPlay Play(const Board& deal) {
      if (!guided) return player.Play(deal, NoGuessPlayer::Reading::AsHinted);
      const NoGuessPlay quick = player.Play(deal, NoGuessPlayer::Reading::AllAtOnce);
      return quick.won && quick.readings > 0 ? player.Play(deal, NoGuessPlayer::Reading::AsHinted) : quick;
    }
    const Observations& LastRecord() const { return player.LastRecord(); }
  };

  // A fresh draw of the rules' generator, then figures moved where the
  // player stopped, the frontier first and then beyond it; a move that
  // lets the player get no less far stays. None once the walk has made no
  // progress for a while, or as soon as a lower-numbered try has succeeded.
  std::optional<Board> Try(Player& player, int number) const {
    SeededRandom random(TrySeed(seed_, number));
    Board deal = DrawWithin(options_, random);
    NoGuessPlay play = player.Play(deal);
    Observations seen = player.LastRecord();
    int movesSinceProgress = 0;
    while (!play.won) {
      if (movesSinceProgress == kMovesWithoutProgress || number > best_) return std::nullopt;
      const bool withRing = movesSinceProgress > 0;
      const Board moved = MoveStuckFigures(deal, play, seen, options_, withRing, random);
      NoGuessPlay next = player.Play(moved);
      movesSinceProgress = next.settled > play.settled ? 0 : movesSinceProgress + 1;
      if (next.settled >= play.settled) {
        deal = moved;
        play = std::move(next);
        seen = player.LastRecord();
      }
    }
    return deal;
  }

  const DealOptions options_;
  const std::uint64_t seed_;
  std::atomic<int> next_{0};
  std::atomic<int> best_{std::numeric_limits<int>::max()};
  std::mutex mutex_;
  Board deal_;
};

}  // namespace

bool SolvableWithoutGuessing(const Board& deal, DealOptions options) {
  return NoGuessPlayer(options).Play(deal, NoGuessPlayer::Reading::AsHinted).won;
}

int DealingThreads() {
  // The cores this process may run on: under `taskset` or a container's
  // limit fewer than the machine has, and threads beyond them only take
  // turns with the try that decides the deal.
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
  return std::clamp(cores, 1, kMostThreads);
}

Board DealFairFigures(DealOptions options, RandomSource& random, int threads) {
  std::uint64_t seed = 0;
  for (int i = 0; i < 4; ++i) seed = seed << 16 | static_cast<std::uint64_t>(random.Below(1 << 16));
  Tries tries(options, seed);
  {
    std::vector<std::jthread> helpers;
    for (int i = 1; i < threads; ++i) {
      try {
        helpers.emplace_back([&tries] { tries.Work(); });
      } catch (const std::system_error&) {
        break;  // fewer threads: slower, but the same deal
      }
    }
    tries.Work();
  }
  return tries.Deal();
}

}  // namespace quadrilla
