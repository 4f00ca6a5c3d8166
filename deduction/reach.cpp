#include "deduction/reach.h"

#include <algorithm>
#include <array>
#include <queue>

namespace quadrilla {
namespace {

constexpr std::array<Direction, 4> kMoves = {Direction::Up, Direction::Down, Direction::Left,
                                             Direction::Right};

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
  }
  return direction;
}

}  // namespace

Grid<int> StepsFromQueen(const Observations& seen) {
  Grid<int> steps;
  steps.Fill(-1);
  std::queue<Square> open;
  steps(seen.queen()) = 0;
  open.push(seen.queen());
  while (!open.empty()) {
    const Square from = open.front();
    open.pop();
    for (Direction direction : kMoves) {
      const Square to = Neighbour(from, direction);
      if (!OnBoard(to) || steps(to) >= 0) continue;
      steps(to) = steps(from) + 1;
      if (!seen.Covered(to)) open.push(to);  // the walk goes on over open squares only
    }
  }
  return steps;
}

// Back from the target, each time to a neighbour one step nearer the
// queen, the first in a fixed order of directions.
std::vector<Direction> WayTo(const Observations& seen, Square target) {
  const Grid<int> steps = StepsFromQueen(seen);
  std::vector<Direction> way;
  if (!OnBoard(target) || steps(target) < 0) return way;
  for (Square at = target; steps(at) > 0;) {
    for (Direction back : kMoves) {
      const Square from = Neighbour(at, back);
      if (OnBoard(from) && steps(from) == steps(at) - 1 && !seen.Covered(from)) {
        way.push_back(Opposite(back));
        at = from;
        break;
      }
    }
  }
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace quadrilla
