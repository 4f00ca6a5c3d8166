// The game's sprites: a round's making, the probe and the queen opening
// lids, the explosion's reach, empty squares, Uncover's sound, clearing and
// what a round looks like on the back surface.
#include <gtest/gtest.h>

#include "fakes/fake_devices.h"
#include "playfield/fixture_images.h"
#include "playfield/playfieldsprites.h"

namespace quadrilla {
namespace {

using testing::MakeFixtureImages;
using testing::RecordingSound;

// A round as ResetValues makes it: probe, board, figures, queen, lids.
struct Round {
  RecordingSound sound;
  GameState state;
  PlayFieldSprites field{MakeFixtureImages(), sound, &state};
  Board board;

  explicit Round(std::initializer_list<std::tuple<int, int, FigureCode>> figures = {}) {
    board.Fill(kEmpty);
    for (const auto& [col, row, code] : figures) board(col, row) = code;
    state.options.Soundeffekte1 = true;
    state.UncoverSoundOn = true;
    testing::MakeRoundSprites(field, board);
  }

  template <typename T>
  T* SpriteAt(int col, int row) const {
    const SpriteEngine& engine = field.Engine();
    for (std::size_t i = 0; i < engine.Count(); ++i)
      if (auto* s = dynamic_cast<T*>(&engine.At(i)))
        if (s->X() == (col - 1) * 45 && s->Y() == (row - 1) * 45) return s;
    return nullptr;
  }
  bool Opened(int col, int row) const {
    return SpriteAt<TCoverSprite>(col, row)->Image()->Name() == "Deckelweg";
  }
  // Every lid that is open or opening, column by column.
  std::vector<std::pair<int, int>> OpenLids() const {
    std::vector<std::pair<int, int>> open;
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r)
        if (!(c == 8 && r == 8) && Opened(c, r)) open.emplace_back(c, r);
    return open;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) field.Engine().Move(16);
  }
};

TEST(Round, MakesOneHundredThirtySpritesInTheirDrawOrder) {
  Round round({{1, 1, kPawn}, {4, 5, kKing}});
  const SpriteEngine& engine = round.field.Engine();
  ASSERT_EQ(engine.Count(), 130u);
  EXPECT_EQ(round.field.ProbeSprite(), &engine.At(0));
  EXPECT_EQ(round.field.BackgroundSprite(), &engine.At(1));
  EXPECT_EQ(round.field.PlayerSprite(), &engine.At(66));
  EXPECT_EQ(round.field.PlayerSprite()->GetBoundsRect(), (Rect{315, 315, 360, 360}));
  EXPECT_EQ(round.SpriteAt<TCoverSprite>(8, 8), nullptr);  // the queen's square stays open
  EXPECT_EQ(round.SpriteAt<TFigureSprite>(4, 5)->Image()->Name(), "Koenig");
  EXPECT_EQ(round.SpriteAt<TFigureSprite>(4, 6)->Image()->Name(), "leer");

  round.field.Durchstreichen(45, 90);
  // Bottom to top: board, figures, the mark, lids, queen, probe.
  std::string kinds;
  for (const TSprite* s : engine.DrawList()) {
    const char k = dynamic_cast<const TBackgroundSprite*>(s) ? 'B'
                   : dynamic_cast<const TFigureSprite*>(s)   ? 'F'
                   : dynamic_cast<const TXSprite*>(s)        ? 'X'
                   : dynamic_cast<const TCoverSprite*>(s)    ? 'C'
                   : dynamic_cast<const TPlayerSprite*>(s)   ? 'Q'
                                                             : 'P';
    if (kinds.empty() || kinds.back() != k) kinds += k;
  }
  EXPECT_EQ(kinds, "BFXCQP");
}

TEST(Probe, OpensTheLidOfTheSquareUnderItsPixel) {
  struct Case { int x, y, col, row; };
  const Case cases[] = {
      {45, 90, 2, 3},  // the top-left pixel of (2, 3)
      {44, 89, 1, 2},  // the last pixel of (1, 2)
      {359, 0, 8, 1},
      {0, 359, 1, 8},
  };
  for (const Case& c : cases) {
    Round round;
    round.field.DXDraw1MouseMove(c.x, c.y);
    round.field.ProbeCollisionTest();
    EXPECT_EQ(round.OpenLids(), (std::vector<std::pair<int, int>>{{c.col, c.row}})) << c.x << "," << c.y;
  }
}

TEST(Queen, HitsOnlyTheLidOfItsOwnSquare) {
  Round round;
  round.field.PlayerCollisionTest();  // on (8, 8), which has no lid
  EXPECT_TRUE(round.OpenLids().empty());
  round.field.SetPlayerSquare(4, 5);
  round.field.PlayerCollisionTest();
  EXPECT_EQ(round.OpenLids(), (std::vector<std::pair<int, int>>{{4, 5}}));
  EXPECT_EQ(round.field.PlayerSprite()->GetBoundsRect(), (Rect{135, 180, 180, 225}));
}

TEST(Queen, ExplosionReachesTheRightLidOnlyWhereAnOpaquePixelLiesOnIt) {
  Round round;
  round.field.SetPlayerMoveHandler([&] { round.field.PlayerCollisionTest(); });
  round.field.SetPlayerSquare(3, 3);
  round.field.ExplodePlayer();
  const TPlayerSprite& queen = *round.field.PlayerSprite();
  EXPECT_EQ(queen.Image()->Name(), "Explosion");
  EXPECT_EQ(queen.GetBoundsRect(), (Rect{90, 90, 138, 122}));
  EXPECT_EQ(queen.AnimCount(), 5);
  EXPECT_FALSE(queen.AnimLooped());
  EXPECT_DOUBLE_EQ(queen.AnimSpeed(), 0.015);

  // Pattern 0 covers only the queen's own 45 columns: the bounds reach the
  // lid of (4, 3), but no opaque pixel lies on it.
  round.field.PlayerCollisionTest();
  EXPECT_EQ(round.OpenLids(), (std::vector<std::pair<int, int>>{{3, 3}}));
  // Pattern 1 has one pixel at column 46: it lies on (4, 3)'s lid.
  round.field.RunPlayerMove(16 * 5);  // 1.2
  ASSERT_EQ(queen.PatternIndex(), 1);
  EXPECT_EQ(round.OpenLids(), (std::vector<std::pair<int, int>>{{3, 3}, {4, 3}}));
  // It runs through its five patterns in about 17 frames and stays on the empty one.
  round.Frames(13);  // 17 frames in all
  EXPECT_EQ(queen.PatternIndex(), 4);
  round.Frames(5);
  EXPECT_EQ(queen.PatternIndex(), 4);
  EXPECT_DOUBLE_EQ(queen.AnimSpeed(), 0.0);
  EXPECT_EQ(round.sound.played, (std::vector<std::string>{"Uncover", "Uncover"}));  // the switch itself is silent
}

TEST(Figures, AnEmptySquaresSpriteIsNeverHitNorDrawn) {
  Round round({{3, 2, kPawn}});
  SpriteEngine& engine = round.field.Engine();
  TFigureSprite* empty = round.SpriteAt<TFigureSprite>(2, 2);
  EXPECT_EQ(empty->GetBoundsRect().Width(), 0);
  // The queen (pixel-exact) hits lid and pawn on (3, 2), only the lid on (2, 2).
  round.field.SetPlayerSquare(3, 2);
  EXPECT_EQ(engine.Collision(*round.field.PlayerSprite()), 2);
  round.field.SetPlayerSquare(2, 2);
  EXPECT_EQ(engine.Collision(*round.field.PlayerSprite()), 1);
  round.field.SetProbePosition(67, 67);
  EXPECT_EQ(engine.Collision(*round.field.ProbeSprite()), 1);  // the lid only

  round.Frames(60);  // both lids gone
  round.field.SetPlayerSquare(8, 8);
  BackSurface surface(360, 360);
  engine.Draw(surface);
  EXPECT_EQ(surface.FieldPixel(60, 60), testing::BoardColour(60, 60));
  EXPECT_EQ(surface.FieldPixel(112, 62), testing::kFigureColour);
}

TEST(Cover, UncoverSoundsOnlyWhenEffectsAreOnAndTheRulesAllowIt) {
  struct Case { bool effects, allowed; int sounds; };
  const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
  for (const Case& c : cases) {
    Round round;
    round.state.options.Soundeffekte1 = c.effects;
    round.state.UncoverSoundOn = c.allowed;
    round.SpriteAt<TCoverSprite>(1, 1)->Uncover();
    EXPECT_TRUE(round.Opened(1, 1));
    EXPECT_EQ(round.sound.Count("Uncover"), c.sounds) << c.effects << c.allowed;
  }
}

TEST(Cover, OpensOnceAndStopsOnItsEmptyPattern) {
  Round round;
  TCoverSprite& lid = *round.SpriteAt<TCoverSprite>(5, 5);
  lid.Uncover();
  EXPECT_EQ(lid.AnimCount(), 12);
  EXPECT_DOUBLE_EQ(lid.AnimSpeed(), 0.015);
  EXPECT_EQ(lid.GetBoundsRect(), (Rect{180, 180, 225, 225}));
  round.Frames(10);
  const double pos = lid.AnimPos();
  lid.Uncover();  // opening: nothing happens, no sound
  EXPECT_EQ(lid.AnimPos(), pos);

  round.Frames(35);  // 45 frames: 10.8
  EXPECT_EQ(lid.PatternIndex(), 10);
  round.Frames(1);  // the empty pattern from the 46th frame
  EXPECT_EQ(lid.PatternIndex(), 11);
  round.Frames(5);
  EXPECT_EQ(lid.PatternIndex(), 11);
  EXPECT_DOUBLE_EQ(lid.AnimSpeed(), 0.0);
  lid.Uncover();  // open: still nothing
  EXPECT_EQ(lid.PatternIndex(), 11);
  EXPECT_EQ(round.sound.Count("Uncover"), 1);
}

TEST(Round, ClearingFreesEverySpriteAndTheHandles) {
  Round round({{2, 2, kRook}});
  round.field.Durchstreichen(45, 45);
  round.field.ClearSprites();
  EXPECT_EQ(round.field.Engine().Count(), 0u);
  EXPECT_EQ(round.field.PlayerSprite(), nullptr);
  EXPECT_EQ(round.field.ProbeSprite(), nullptr);
  EXPECT_EQ(round.field.BackgroundSprite(), nullptr);
  // Without sprites the rules' calls do nothing.
  round.field.RunPlayerMove(16);
  round.field.PlayerCollisionTest();
  round.field.ProbeCollisionTest();
  round.field.DXDraw1MouseMove(10, 10);
  round.field.ExplodePlayer();
  round.field.SetPlayerSquare(1, 1);
  // The next round is made afresh.
  round.field.MakeDummy();
  round.field.DrawChessBoard();
  EXPECT_EQ(round.field.Engine().Count(), 2u);
}

TEST(Queen, MoveHandlerRunsTheAnimationStepThenTheRules) {
  Round round;
  std::vector<double> seen;
  round.field.SetPlayerMoveHandler([&] { seen.push_back(round.field.PlayerSprite()->AnimPos()); });
  round.field.ExplodePlayer();
  round.field.RunPlayerMove(1);
  round.Frames(1);  // the frame loop runs it as well, with 16
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen[0], 0.015);
  EXPECT_DOUBLE_EQ(seen[1], 0.015 * 17);
  round.field.SetPlayerSquare(1, 1);  // a move shows the queen again
  EXPECT_EQ(round.field.PlayerSprite()->Image()->Name(), "Dame_weiss");
}

TEST(Rendering, ARoundOnTheBackSurface) {
  using namespace testing;
  Round round({{1, 1, kPawn}, {8, 7, kKing}});
  round.SpriteAt<TCoverSprite>(1, 1)->Uncover();
  round.field.Durchstreichen(0, 0);
  round.Frames(60);
  for (int scale : {1, 2}) {
    BackSurface surface(360, 360, scale);
    round.field.Engine().Draw(surface);
    const std::uint32_t hi = scale == 2 ? 1u : 0u;  // the @2x pictures have odd blue
    struct Probe { int x, y; std::uint32_t colour; const char* what; };
    const Probe probes[] = {
        {315 + 20, 315 + 20, kQueenColour | hi, "queen"},
        {315 + 2, 315 + 2, kDarkSquare | hi, "board around the queen"},
        {45 + 22, 22, kLidColour | hi, "closed lid"},
        {315 + 20, 270 + 20, kLidColour | hi, "closed lid over the king"},
        {20, 25, kFigureColour | hi, "open square's pawn"},
        {15, 15, kCrossColour | hi, "mark above the pawn"},
        {40, 2, kDarkSquare | hi, "open square's board"},
        {22, 22, kLidColour | hi, "the lid's stray pixel above all"},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(surface.FieldPixel(p.x, p.y), p.colour) << p.what << " at scale " << scale;
  }
}

}  // namespace
}  // namespace quadrilla
