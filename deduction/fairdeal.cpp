#include "deduction/fairdeal.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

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

Square RandomOf(const std::vector<Square>& squares, RandomSource& random) {
  return squares[static_cast<std::size_t>(random.Below(static_cast<int>(squares.size())))];
}

bool Near(Square a, Square b) { return std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1; }

// Clears the patch around one frontier square where the player stopped:
// its figures go to random free squares away from the patch and from the
// frontier, each keeping its kind, so the counts stay.
Board ClearPatch(const Board& deal, const NoGuessPlay& play, DealOptions options,
                 RandomSource& random) {
  const Square centre = RandomOf(play.frontier, random);
  Grid<bool> frontier;
  for (Square square : play.frontier) frontier(square) = true;
  std::vector<Square> movers;
  std::vector<Square> free;
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      const Square square{col, row};
      if (!MayHoldFigure(square, options)) continue;
      if (Near(square, centre)) {
        if (deal(square)) movers.push_back(square);
      } else if (!deal(square) && !frontier(square)) {
        free.push_back(square);
      }
    }
  }
  Board moved = deal;
  for (Square from : movers) {
    if (free.empty()) break;
    const std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(free.size())));
    moved(free[pick]) = moved(from);
    moved(from) = kNoFigure;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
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
  Tries(DealOptions options, std::uint64_t seed, std::stop_token stop)
      : options_(options), seed_(seed), stop_(std::move(stop)) {}

  void Work() {
    NoGuessPlayer player(options_);
    for (int number = next_++; number < best_ && !stop_.stop_requested(); number = next_++) {
      if (const std::optional<Board> deal = Try(player, number)) {
        const std::lock_guard lock(mutex_);
        if (number < best_) {
          best_ = number;
          deal_ = *deal;
        }
      }
    }
  }

  // None once stopped: a try below the best may have been cut short.
  std::optional<Board> Deal() const {
    if (stop_.stop_requested()) return std::nullopt;
    return deal_;
  }

 private:
  // A fresh draw of the rules' generator, then figures moved where the
  // player stopped; a move that lets the player get no less far stays.
  // None once the walk has made no progress for a while, or as soon as a
  // lower-numbered try has succeeded.
  std::optional<Board> Try(NoGuessPlayer& player, int number) const {
    SeededRandom random(TrySeed(seed_, number));
    Board deal = DrawWithin(options_, random);
    NoGuessPlay play = player.Play(deal);
    int movesSinceProgress = 0;
    while (!play.won) {
      if (movesSinceProgress == kMovesWithoutProgress || number > best_ || stop_.stop_requested())
        return std::nullopt;
      const Board moved = ClearPatch(deal, play, options_, random);
      NoGuessPlay next = player.Play(moved);
      movesSinceProgress = next.settled > play.settled ? 0 : movesSinceProgress + 1;
      if (next.settled >= play.settled) {
        deal = moved;
        play = std::move(next);
      }
    }
    return deal;
  }

  const DealOptions options_;
  const std::uint64_t seed_;
  const std::stop_token stop_;
  std::atomic<int> next_{0};
  std::atomic<int> best_{std::numeric_limits<int>::max()};
  std::mutex mutex_;
  Board deal_;
};

}  // namespace

bool SolvableWithoutGuessing(const Board& deal, DealOptions options) {
  return NoGuessPlayer(options).Play(deal).won;
}

// The cores this process may run on (taskset, cgroups), not all the
// machine has: more threads than cores only take turns.
int DealingThreads() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
  return std::clamp(cores, 1, kMostThreads);
}

Board DealFairFigures(DealOptions options, RandomSource& random, int threads) {
  return *DealFairFigures(options, random, {}, threads);
}

std::optional<Board> DealFairFigures(DealOptions options, RandomSource& random, std::stop_token stop, int threads) {
  std::uint64_t seed = 0;
  for (int i = 0; i < 4; ++i) seed = seed << 16 | static_cast<std::uint64_t>(random.Below(1 << 16));
  Tries tries(options, seed, std::move(stop));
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
