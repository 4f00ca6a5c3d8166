// A deal called fair is won by following the hint alone: a player who asks
// for the hint in the rules' own game, marks what it says to mark and walks
// (by arrows, over open squares) where it says to step or read again, and
// does nothing else, wins every "Ohne Raten" round with no error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "deduction/reach.h"
#include "fakes/game_rig.h"
#include "game/random.h"
#include "game/scoring.h"

#ifndef QUADRILLA_FOLLOWED_ROUNDS
#define QUADRILLA_FOLLOWED_ROUNDS 200
#endif

namespace quadrilla::testing {
namespace {

// Follows hints until the round ends; false when the hint ran out first.
bool FollowTheHint(Game& game, std::uint32_t now) {
  while (game.state().phase == Phase::Running) {
    game.ShowHint();
    if (game.question() == Question::FirstHint) game.Answer(/*yes=*/true, now);  // the game's first hint asks
    const std::optional<HintMove> hint = game.state().hint;
    if (!hint) return false;
    if (hint->action == HintAction::Mark) {
      game.Mark(hint->square);
      continue;
    }
    for (Direction arrow : WayTo(*game.seen(), hint->square)) game.Move(arrow);
  }
  return true;
}

struct OptionSet {
  FigureSets sets;
  bool protectedArea;
};

class FollowingTheHint : public ::testing::TestWithParam<OptionSet> {};

TEST_P(FollowingTheHint, WinsEveryFairRoundWithNoError) {
  SeededRandom random(SetCount(GetParam().sets) * 10 + GetParam().protectedArea);
  GameRig rig(random);
  Game& game = rig.game;
  Options options = game.state().options;
  options.noGuessing = true;
  options.sets = GetParam().sets;
  options.protectedArea = GetParam().protectedArea;
  game.SetOptions(options);
  game.NewGame(rig.now);
  int won = 0;
  for (int round = 0; round < QUADRILLA_FOLLOWED_ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(game.state().phase, Phase::Running);
    const bool followedToTheEnd = FollowTheHint(game, rig.now);
    ASSERT_TRUE(followedToTheEnd) << "the hint ran out in a fair round";
    ASSERT_EQ(game.state().phase, Phase::RoundWon);
    ASSERT_EQ(game.state().errors, 0);
    ASSERT_EQ(game.state().lives, kLives);
    ++won;
    game.Continue(rig.now);  // the next fair round of the same game
  }
  EXPECT_EQ(won, QUADRILLA_FOLLOWED_ROUNDS);
  std::printf("won %d of %d fair rounds by the hint alone\n", won, QUADRILLA_FOLLOWED_ROUNDS);
}

INSTANTIATE_TEST_SUITE_P(AllOptions, FollowingTheHint,
                         ::testing::Values(OptionSet{FigureSets::One, true}, OptionSet{FigureSets::Two, true},
                                           OptionSet{FigureSets::One, false},
                                           OptionSet{FigureSets::Two, false}),
                         [](const auto& info) {
                           return std::string(info.param.sets == FigureSets::One ? "OneSet" : "TwoSets") +
                                  (info.param.protectedArea ? "Protected" : "Open");
                         });

}  // namespace
}  // namespace quadrilla::testing
