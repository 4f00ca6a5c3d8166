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
  EXPECT_EQ(PictureOfFigure(kNoFigure), std::nullopt);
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
  const ImageItem none(Bitmap(), 0, 0, kClBlack);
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

TEST(ImageList, HiresOfTheWrongSizeIsNotUsed) {
  ImageItem wrong(Bitmap(4, 4, Rgb(1, 2, 4)), 0, 0, kClBlack, Bitmap(7, 8));
  ImageItem right(Bitmap(4, 4, Rgb(1, 2, 4)), 0, 0, kClBlack, Bitmap(8, 8, Rgb(1, 2, 5)));
  EXPECT_FALSE(wrong.HasHires());
  EXPECT_TRUE(right.HasHires());
}

TEST(DrawList, OfEqualZTheLaterJoinerIsDrawnBeneath) {
  SpriteEngine engine;
  Sprite& a = engine.Make();
  Sprite& b = engine.Make();
  Sprite& c = engine.Make();
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&c, &b, &a}));

  b.SetZ(-1);  // moved at once, below all
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&b, &c, &a}));
  a.SetZ(0);  // setting Z inserts anew, even to the same value: beneath c
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&b, &a, &c}));
  c.SetZ(7);
  Sprite& d = engine.Make();  // Z 0 joins before the first Z >= 0
  EXPECT_EQ(engine.DrawList(), (std::vector<Sprite*>{&b, &d, &a, &c}));
  // The order they were made in is untouched by Z.
  EXPECT_EQ(&engine.At(0), &a);
  EXPECT_EQ(&engine.At(3), &d);
}

TEST(Animation, Step) {
  struct Case {
    const char* what;
    int count;
    bool looped;
    double pos, speed;
    int moveCount, steps;
    double wantPos, wantSpeed;
  };
  const Case cases[] = {
      {"stops on its last pattern", 12, false, 0, 0.015, 16, 60, 11, 0},
      {"still running before the end", 12, false, 0, 0.015, 16, 45, 10.8, 0.015},
      {"loops modulo the count", 5, true, 0, 0.5, 1, 12, 1, 0.5},
      {"loops a negative position into range", 5, true, 0, -0.5, 1, 3, 3.5, -0.5},
      {"stops on the first pattern when running backwards", 5, false, 2, -0.5, 2, 3, 0, 0},
      {"count and speed never set: stays on pattern 0", 0, false, 0, 0, 16, 10, 0, 0},
      {"looped without patterns stays at 0", 0, true, 3, 1, 16, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SpriteEngine engine;
    auto& s = engine.Make();
    s.SetAnimCount(c.count);
    s.SetAnimLooped(c.looped);
    s.SetAnimPos(c.pos);
    s.SetAnimSpeed(c.speed);
    for (int i = 0; i < c.steps; ++i) engine.Animate(c.moveCount);
    EXPECT_NEAR(s.AnimPos(), c.wantPos, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(s.AnimSpeed(), c.wantSpeed) << c.what;
  }
}

TEST(Animation, ASpriteThatIsNotAnimatedStandsStill) {
  SpriteEngine engine;
  auto& s = engine.Make();
  s.SetAnimCount(12);
  s.SetAnimSpeed(0.015);
  s.SetAnimated(false);
  for (int i = 0; i < 10; ++i) engine.Animate(16);
  EXPECT_EQ(s.AnimPos(), 0.0);
  s.SetAnimated(true);
  engine.Animate(16);
  EXPECT_DOUBLE_EQ(s.AnimPos(), 0.24);
}

// The frame loop stops once the engine says nothing animates: from then on
// a step must change nothing, and until then each step must move something.
TEST(Animation, TheEngineAnimatesUntilAStepWouldChangeNothing) {
  SpriteEngine engine;
  EXPECT_FALSE(engine.Animating());  // no sprites
  auto& still = engine.Make();
  still.SetAnimCount(12);
  auto& figure = engine.Make();
  figure.SetAnimCount(12);
  figure.SetAnimSpeed(0.015);
  figure.SetAnimated(false);
  EXPECT_FALSE(engine.Animating());  // no speed, or never stepped

  auto& lid = engine.Make();
  lid.SetAnimCount(12);
  lid.SetAnimSpeed(0.015);
  int steps = 0;
  while (engine.Animating() && steps < 100) {
    const double pos = lid.AnimPos(), speed = lid.AnimSpeed();
    engine.Animate(16);
    EXPECT_TRUE(lid.AnimPos() != pos || lid.AnimSpeed() != speed) << "step " << steps;
    ++steps;
  }
  EXPECT_EQ(steps, 50);  // 12 patterns at 0.24 a step: the last one reached at step 46, then it stops
  EXPECT_DOUBLE_EQ(lid.AnimPos(), 11);
  engine.Animate(16);
  EXPECT_DOUBLE_EQ(lid.AnimPos(), 11);
  EXPECT_EQ(still.AnimPos(), 0.0);
  EXPECT_EQ(figure.AnimPos(), 0.0);

  auto& looped = engine.Make();
  looped.SetAnimCount(5);
  looped.SetAnimLooped(true);
  looped.SetAnimSpeed(0.5);
  for (int i = 0; i < 20; ++i) engine.Animate(1);
  EXPECT_TRUE(engine.Animating());  // a loop never ends by itself
}

TEST(Animation, PatternIsTheTruncatedPositionWithinTheItem) {
  const auto images = MakeFixtureImages();
  SpriteEngine engine;
  auto& s = engine.Make();
  s.SetImage(&(*images)[Picture::OpeningLid]);
  const std::pair<double, int> cases[] = {{0, 0}, {0.99, 0}, {10.99, 10}, {11, 11}, {-0.5, 0}};
  for (const auto& [pos, pattern] : cases) {
    s.SetAnimPos(pos);
    EXPECT_EQ(s.PatternIndex(), pattern) << pos;
  }
}

// Sprites showing figure-like pictures (opaque only in their middle).
struct PairFixture {
  std::shared_ptr<ImageList> images = MakeFixtureImages();
  SpriteEngine engine;

  Sprite& MakeFigureAt(double x, double y) {
    auto& s = engine.Make();
    s.SetImage(&(*images)[Picture::Pawn]);
    s.SetSize(45, 45);
    s.SetPosition(x, y);
    return s;
  }
};

TEST(Collision, NeedsBoundsThatShareAPixel) {
  PairFixture f;
  Sprite& queen = f.MakeFigureAt(0, 0);
  struct Case { double x, y; bool hit; };
  const Case cases[] = {
      {10, 0, true}, {-10, 5, true}, {44, 44, true},  // overlapping
      {45, 0, false}, {0, 45, false}, {-45, 0, false}, {45, 45, false},  // sharing an edge only
  };
  for (const Case& c : cases) {
    Sprite& other = f.MakeFigureAt(c.x, c.y);
    EXPECT_EQ(Collide(queen, other), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(Collide(other, queen), c.hit) << c.x << "," << c.y;
  }
}

TEST(Collision, PixelExactOnEitherSideComparesOpaquePixels) {
  // Shapes span columns 12..32: shifted by 25 the bounds overlap but the
  // opaque parts do not; shifted by 15 they do.
  struct Case { double x; bool firstExact, otherExact, hit; };
  const Case cases[] = {
      {25, false, false, true}, {25, true, false, false}, {25, false, true, false},
      {25, true, true, false},  {15, true, true, true},   {15, false, true, true},
  };
  for (const Case& c : cases) {
    PairFixture f;
    Sprite& first = f.MakeFigureAt(0, 0);
    Sprite& other = f.MakeFigureAt(c.x, 0);
    first.SetPixelExact(c.firstExact);
    other.SetPixelExact(c.otherExact);
    EXPECT_EQ(Collide(first, other), c.hit)
        << "x " << c.x << " first exact " << c.firstExact << " other exact " << c.otherExact;
  }
}

TEST(Collision, APixelExactSpriteNeverCollidesWithOneWithoutAPicture) {
  PairFixture f;
  Sprite& figure = f.MakeFigureAt(0, 0);
  Sprite& nothing = f.engine.Make();
  nothing.SetSize(45, 45);
  EXPECT_TRUE(Collide(figure, nothing));
  figure.SetPixelExact(true);
  EXPECT_FALSE(Collide(figure, nothing));
}

// Counts the sprites alive.
class Counted : public Sprite {
 public:
  explicit Counted(SpriteEngine& engine) : Sprite(engine) { ++alive; }
  ~Counted() override { --alive; }
  static inline int alive = 0;
};

TEST(Engine, ClearFreesEverySprite) {
  SpriteEngine engine;
  for (int i = 0; i < 5; ++i) engine.Make<Counted>().SetZ(i % 2);
  ASSERT_EQ(Counted::alive, 5);
  engine.Clear();
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(engine.Count(), 0u);
  EXPECT_TRUE(engine.DrawList().empty());
  engine.Make<Counted>();  // the engine goes on working
  EXPECT_EQ(engine.Count(), 1u);
}

TEST(Engine, DamageNamesWhatChangedAndNothingElse) {
  const auto images = MakeFixtureImages();
  SpriteEngine engine;
  auto& lid = engine.Make();
  lid.SetImage(&(*images)[Picture::OpeningLid]);
  lid.SetSize(45, 45);
  lid.SetPosition(90, 45);
  lid.SetAnimCount(12);
  lid.SetAnimSpeed(0.015);
  engine.TakeDamage();

  engine.Animate(16);  // 0.24: still pattern 0, nothing to draw
  EXPECT_TRUE(engine.Damage().Empty());
  for (int i = 0; i < 4; ++i) engine.Animate(16);  // 1.2: pattern 1
  EXPECT_EQ(engine.TakeDamage(), (Rect{90, 45, 135, 90}));

  lid.SetPosition(90.7, 45.2);  // the same whole pixels
  EXPECT_TRUE(engine.Damage().Empty());
  lid.SetPosition(135, 45);
  EXPECT_EQ(engine.TakeDamage(), (Rect{90, 45, 180, 90}));
  lid.SetZ(3);  // draw order changed
  EXPECT_EQ(engine.TakeDamage(), (Rect{135, 45, 180, 90}));

  for (int i = 0; i < 100; ++i) engine.Animate(16);  // runs out and stops
  engine.TakeDamage();
  engine.Animate(16);
  EXPECT_TRUE(engine.Damage().Empty());
  engine.Clear();
  EXPECT_EQ(engine.TakeDamage(), (Rect{135, 45, 180, 90}));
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
  const ImageItem none(Bitmap(), 0, 0, kClBlack);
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
