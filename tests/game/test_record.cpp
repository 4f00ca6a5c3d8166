// One way to record a round: the rules' own Game and a bare PlayedRound,
// given the same deal and the same moves, keep the same record of what the
// player saw, step by step, and agree on when the queen explodes.
#include <gtest/gtest.h>

#include <string>

#include "fakes/game_rig.h"
#include "game/playedround.h"
#include "game/random.h"

namespace quadrilla::testing {
namespace {

// A move of the list: an arrow, or a mark on a covered square.
struct RecordedMove {
  bool mark = false;
  Direction direction = Direction::Up;
  Square square;
};

RecordedMove RandomMove(const Observations& seen, RandomSource& dice) {
  if (dice.Below(4) == 0) {
    for (int tries = 0; tries < 64; ++tries) {
      const Square square{dice.Below(kBoardSize) + 1, dice.Below(kBoardSize) + 1};
      if (seen.Covered(square)) return {true, Direction::Up, square};
    }
  }
  return {false, static_cast<Direction>(dice.Below(4)), {}};
}

// Rounds of every option set, "Ohne Raten" among them, each played by a
// random list of arrows and marks until it ends.
TEST(OneRecord, TheRulesAndThePlayedRoundRecordTheSameMoves) {
  SeededRandom dealer(2027), dice(2028);
  int movesCompared = 0;
  int explosions = 0;
  int found = 0;
  for (int round = 0; round < 96; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    GameRig rig(dealer);
    Game& game = rig.game;
    Options options = game.state().options;
    options.sets = round % 2 == 0 ? FigureSets::One : FigureSets::Two;
    options.protectedArea = round % 4 < 2;
    options.noGuessing = round % 8 < 2;
    game.SetOptions(options);
    game.NewGame(rig.now);
    ASSERT_NE(game.seen(), nullptr);
    PlayedRound twin(game.state().board, game.seen()->options());
    ASSERT_EQ(*game.seen(), twin.seen()) << "the start clue";
    while (game.state().phase == Phase::Running) {
      const RecordedMove move = RandomMove(twin.seen(), dice);
      if (move.mark) {
        const std::int32_t before = game.state().found;
        game.Mark(move.square);
        EXPECT_EQ(twin.Mark(move.square), game.state().found > before);
        found += game.state().found > before ? 1 : 0;
      } else {
        game.Move(move.direction);
        const bool exploded = game.state().phase == Phase::Exploded;
        EXPECT_EQ(twin.Move(move.direction), !exploded);
        explosions += exploded ? 1 : 0;
      }
      ASSERT_EQ(*game.seen(), twin.seen()) << "after move " << movesCompared;
      // An exploded queen stands on the figure; the record keeps the last
      // square she read a clue on.
      if (game.state().phase == Phase::Running) {
        ASSERT_EQ(game.state().queen, twin.queen());
      }
      ++movesCompared;
    }
  }
  // The lists reached both kinds of ending and found figures on the way.
  EXPECT_GT(explosions, 20);
  EXPECT_GT(found, 40);
  EXPECT_GT(movesCompared, 800);
}

}  // namespace
}  // namespace quadrilla::testing
