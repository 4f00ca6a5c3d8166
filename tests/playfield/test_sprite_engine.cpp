// The sprite engine on its own: image list, draw list, animation step,
// collisions, clearing, damage tracking and drawing.
#include <gtest/gtest.h>

#include "playfield/fixture_images.h"
#include "playfield/sprite.h"

namespace quadrilla {
namespace {

using testing::MakeFixtureImages;

TEST(ImageList, EveryPictureIsAnItemOfItsOwnInTheTablesOrder) {
  const auto images = MakeFixtureImages();
  for (int i = 0; i < kPictureCount; ++i) {
    const auto picture = static_cast<Picture>(i);
    EXPECT_EQ(kPictureLayouts[static_cast<std::size_t>(i)].picture, picture);
    for (int j = 0; j < i; ++j) EXPECT_NE(&(*images)[picture], &(*images)[static_cast<Picture>(j)]) << i << j;
  }
  EXPECT_STREQ(LayoutOf(Picture::OpeningLid).file, "Deckelweg");
  EXPECT_STREQ(LayoutOf(Picture::WhiteQueen).file, "Dame_weiss");
  // The figures and their pictures; an empty square has none.
  const std::pair<Kind, Picture> figures[] = {{Kind::Pawn, Picture::Pawn},     {Kind::Queen, Picture::Queen},
                                              {Kind::Knight, Picture::Knight}, {Kind::Bishop, Picture::Bishop},
                                              {Kind::Rook, Picture::Rook},     {Kind::King, Picture::King}};
  for (const auto& [kind, picture] : figures) EXPECT_EQ(PictureOfFigure(kind), picture) << static_cast<int>(kind);
}

TEST(ImageList, PatternLayout) {
  const auto images = MakeFixtureImages();
  struct Case { Picture picture; int width, height, count; };
  const Case cases[] = {
      {Picture::Board, 360, 360, 1},    {Picture::Lid, 45, 45, 1},   {Picture::OpeningLid, 45, 45, 12},
      {Picture::Explosion, 48, 32, 5},  {Picture::Cross, 45, 45, 1}, {Picture::Rook, 45, 45, 1},
  };
  for (const Case& c : cases) {
    const ImageItem& item = (*images)[c.picture];
    EXPECT_EQ(item.Width(), c.width) << LayoutOf(c.picture).file;
    EXPECT_EQ(item.Height(), c.height) << LayoutOf(c.picture).file;
    EXPECT_EQ(item.PatternCount(), c.count) << LayoutOf(c.picture).file;
  }
  // An item without a picture has no pattern at all.
  const ImageItem none(PictureSource{}, 0, 0, kClBlack);
  EXPECT_EQ(none.PatternCount(), 0);
  EXPECT_EQ(none.Width(), 0);
  // Patterns are addressed left to right: the last lid pattern has exactly
  // its one stray pixel, the explosion's pattern 4 none.
  const auto opaqueCount = [](const ImageItem& item, int pattern) {
    int n = 0;
    for (int y = 0; y < item.Height(); ++y)
      for (int x = 0; x < item.Width(); ++x) n += item.Opaque(pattern, x, y);
    return n;
  };
  EXPECT_EQ(opaqueCount((*images)[Picture::OpeningLid], 11), 1);
  EXPECT_EQ(opaqueCount((*images)[Picture::OpeningLid], 0), 45 * 45);
  EXPECT_EQ(opaqueCount((*images)[Picture::Explosion], 4), 0);
  EXPECT_EQ(opaqueCount((*images)[Picture::Lid], 0), 45 * 45);
}

TEST(DrawList, AscendingZAndOfEqualZTheLaterOneBeneath) {
  SpriteEngine engine;
  Sprite& a = engine.Make(0);
  Sprite& b = engine.Make(0);
  Sprite& c = engine.Make(0);
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&c, &b, &a}));
  Sprite& low = engine.Make(-1);
  Sprite& high = engine.Make(7);
  Sprite& d = engine.Make(0);  // before the first of Z >= 0
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&low, &d, &c, &b, &a, &high}));
}

// Sprites on an engine of the test pictures.
struct EngineFixture {
  std::shared_ptr<ImageList> images = MakeFixtureImages();
  SpriteEngine engine;

  Sprite& Showing(Picture picture, int x = 0, int y = 0) {
    Sprite& s = engine.Make(0);
    s.SetPosition(x, y);
    s.Show((*images)[picture]);
    return s;
  }
};

// The opening lid (12 patterns) and the explosion (5) at the game's speed,
// move count 16: 0.24 patterns a step.
TEST(Animation, RunsOnceAndStopsOnTheLastPattern) {
  struct Case {
    const char* what;
    Picture picture;
    int steps;
    double wantPos, wantSpeed;
    int wantPattern;
  };
  const Case cases[] = {
      {"not yet on the next pattern", Picture::OpeningLid, 4, 0.96, 0.015, 0},
      {"on the next pattern", Picture::OpeningLid, 5, 1.2, 0.015, 1},
      {"still running before the end", Picture::OpeningLid, 45, 10.8, 0.015, 10},
      {"on the last pattern, still running", Picture::OpeningLid, 49, 11.76, 0.015, 11},
      {"past the last pattern: stopped on it", Picture::OpeningLid, 50, 11, 0, 11},
      {"long after", Picture::OpeningLid, 200, 11, 0, 11},
      {"five patterns", Picture::Explosion, 21, 4, 0, 4},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    Sprite& s = f.Showing(c.picture);
    s.PlayOnce((*f.images)[c.picture], 0.015);
    for (int i = 0; i < c.steps; ++i) f.engine.Animate(16);
    EXPECT_NEAR(s.AnimPos(), c.wantPos, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(s.AnimSpeed(), c.wantSpeed) << c.what;
    EXPECT_EQ(s.PatternIndex(), c.wantPattern) << c.what;
  }
}

TEST(Animation, ShowingAPictureStandsStillOnItsFirstPattern) {
  EngineFixture f;
  Sprite& s = f.Showing(Picture::Lid);
  Sprite& strip = f.Showing(Picture::OpeningLid);  // more patterns, shown still
  for (int i = 0; i < 10; ++i) f.engine.Animate(16);
  EXPECT_FALSE(f.engine.Animating());
  EXPECT_EQ(s.PatternIndex(), 0);
  EXPECT_EQ(strip.PatternIndex(), 0);
  // A running animation shown still again starts over and stands.
  strip.PlayOnce((*f.images)[Picture::OpeningLid], 0.015);
  for (int i = 0; i < 10; ++i) f.engine.Animate(16);
  strip.Show((*f.images)[Picture::OpeningLid]);
  EXPECT_EQ(strip.AnimPos(), 0.0);
  EXPECT_FALSE(strip.Animating());
}

// The frame loop stops once the engine says nothing animates: from then on
// a step must change nothing, and until then each step must move something.
TEST(Animation, TheEngineAnimatesUntilAStepWouldChangeNothing) {
  EngineFixture f;
  EXPECT_FALSE(f.engine.Animating());  // no sprites
  Sprite& still = f.Showing(Picture::Pawn);
  EXPECT_FALSE(f.engine.Animating());

  Sprite& lid = f.Showing(Picture::OpeningLid);
  lid.PlayOnce((*f.images)[Picture::OpeningLid], 0.015);
  int steps = 0;
  while (f.engine.Animating() && steps < 100) {
    const double pos = lid.AnimPos(), speed = lid.AnimSpeed();
    f.engine.Animate(16);
    EXPECT_TRUE(lid.AnimPos() != pos || lid.AnimSpeed() != speed) << "step " << steps;
    ++steps;
  }
  EXPECT_EQ(steps, 50);  // 12 patterns at 0.24 a step: the last one reached at step 46, then it stops
  f.engine.Animate(16);
  EXPECT_DOUBLE_EQ(lid.AnimPos(), 11);
  EXPECT_EQ(still.AnimPos(), 0.0);
}

TEST(Collision, OnlyWhereOpaquePixelsMeet) {
  // The figures' shapes span columns 12..32 and rows 6..39 of their square.
  struct Case { int x, y; bool hit; };
  const Case cases[] = {
      {15, 0, true},  {20, 0, true},  {-20, 0, true},  {0, 33, true},  {20, 33, true},  // shapes share a pixel
      {21, 0, false}, {-21, 0, false}, {0, 34, false}, {25, 0, false}, {45, 0, false},  // bounds only, or not even
  };
  for (const Case& c : cases) {
    EngineFixture f;
    Sprite& first = f.Showing(Picture::Pawn);
    Sprite& other = f.Showing(Picture::WhiteQueen, c.x, c.y);
    EXPECT_EQ(Collide(first, other), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(Collide(other, first), c.hit) << c.x << "," << c.y;
  }
}

TEST(Collision, NeverWithASpriteWithoutAPicture) {
  EngineFixture f;
  Sprite& lid = f.Showing(Picture::Lid);
  Sprite& nothing = f.engine.Make(0);
  EXPECT_TRUE(nothing.Bounds().Empty());
  EXPECT_FALSE(Collide(lid, nothing));
  EXPECT_FALSE(Collide(nothing, lid));
}

TEST(Engine, ClearFreesEverySpriteAndGoesOnWorking) {
  EngineFixture f;
  Sprite& lid = f.Showing(Picture::OpeningLid, 45, 0);
  lid.PlayOnce((*f.images)[Picture::OpeningLid], 0.015);
  f.Showing(Picture::Cross, 90, 45);
  f.engine.TakeDamage();
  f.engine.Clear();
  EXPECT_TRUE(f.engine.DrawList().empty());
  EXPECT_FALSE(f.engine.Animating());
  EXPECT_EQ(f.engine.TakeDamage(), (Rect{45, 0, 135, 90}));  // where they were
  f.Showing(Picture::Lid);
  EXPECT_EQ(f.engine.DrawList().size(), 1u);
}

TEST(Engine, DamageNamesWhatChangedAndNothingElse) {
  EngineFixture f;
  Sprite& lid = f.engine.Make(0);
  lid.SetPosition(90, 45);
  EXPECT_TRUE(f.engine.Damage().Empty());  // no picture yet: nothing drawn
  lid.PlayOnce((*f.images)[Picture::OpeningLid], 0.015);
  EXPECT_EQ(f.engine.TakeDamage(), (Rect{90, 45, 135, 90}));

  f.engine.Animate(16);  // 0.24: still pattern 0, nothing to draw
  EXPECT_TRUE(f.engine.Damage().Empty());
  for (int i = 0; i < 4; ++i) f.engine.Animate(16);  // 1.2: pattern 1
  EXPECT_EQ(f.engine.TakeDamage(), (Rect{90, 45, 135, 90}));

  lid.SetPosition(90, 45);  // where it is
  EXPECT_TRUE(f.engine.Damage().Empty());
  lid.SetPosition(135, 45);
  EXPECT_EQ(f.engine.TakeDamage(), (Rect{90, 45, 180, 90}));

  for (int i = 0; i < 100; ++i) f.engine.Animate(16);  // runs out and stops
  f.engine.TakeDamage();
  f.engine.Animate(16);
  EXPECT_TRUE(f.engine.Damage().Empty());
}

TEST(Surface, DrawingClipsAtTheEdgesAndTheClipRectangle) {
  const auto images = MakeFixtureImages();
  const ImageItem& fire = (*images)[Picture::Explosion];
  BackSurface surface(360, 360);
  surface.DrawPattern(fire, 0, 315, 330, surface.Bounds());  // 48x32 reaches past both edges
  EXPECT_EQ(surface.FieldPixel(359, 359), testing::kFireColour);
  EXPECT_EQ(surface.FieldPixel(314, 359), kClBlack);
  surface.DrawPattern(fire, 0, -40, -20, surface.Bounds());
  EXPECT_EQ(surface.FieldPixel(0, 0), testing::kFireColour);
  EXPECT_EQ(surface.FieldPixel(5, 11), kClBlack);  // fire spans 45 columns: -40..4

  BackSurface clipped(100, 100);
  clipped.DrawPattern((*images)[Picture::Lid], 0, 0, 0, Rect{10, 20, 30, 25});
  EXPECT_EQ(clipped.FieldPixel(10, 20), testing::kLidColour);
  EXPECT_EQ(clipped.FieldPixel(29, 24), testing::kLidColour);
  EXPECT_EQ(clipped.FieldPixel(30, 24), kClBlack);
  EXPECT_EQ(clipped.FieldPixel(29, 25), kClBlack);
  EXPECT_EQ(clipped.FieldPixel(9, 20), kClBlack);
  // Patterns that do not exist draw nothing.
  clipped.DrawPattern((*images)[Picture::Lid], 1, 0, 0, clipped.Bounds());
  const ImageItem none(PictureSource{}, 0, 0, kClBlack);
  clipped.DrawPattern(none, 0, 0, 0, clipped.Bounds());
  EXPECT_EQ(clipped.FieldPixel(0, 0), kClBlack);
}

TEST(Surface, ScaleTwoDrawsTheHiresPictureAndOddScalesTheEnlargedOne) {
  const auto images = MakeFixtureImages();
  const ImageItem& queen = (*images)[Picture::WhiteQueen];
  for (int scale : {1, 2, 3, 4}) {
    BackSurface surface(45, 45, scale);
    surface.DrawPattern(queen, 0, 0, 0, surface.Bounds());
    const std::uint32_t want = scale % 2 == 0 ? (testing::kQueenColour | 1u) : testing::kQueenColour;
    // Every device pixel of the shape's corner pixel, and none outside it.
    for (int dy = 0; dy < scale; ++dy)
      for (int dx = 0; dx < scale; ++dx) {
        EXPECT_EQ(surface.Pixel(testing::kShapeLeft * scale + dx, testing::kShapeTop * scale + dy), want)
            << "scale " << scale;
        EXPECT_EQ(surface.Pixel(testing::kShapeLeft * scale - 1 - dx, testing::kShapeTop * scale + dy), kClBlack)
            << "scale " << scale;
      }
  }
}

}  // namespace
}  // namespace quadrilla
