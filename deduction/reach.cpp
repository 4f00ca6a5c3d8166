#include "deduction/reach.h"

#include <array>
#include <queue>

namespace quadrilla {

Grid<int> StepsFromQueen(const Observations& seen) {
  Grid<int> steps;
  steps.Fill(-1);
  std::queue<Square> open;
  steps(seen.queen()) = 0;
  open.push(seen.queen());
  constexpr std::array<Direction, 4> kMoves = {Direction::Up, Direction::Down, Direction::Left,
                                               Direction::Right};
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

}  // namespace quadrilla
