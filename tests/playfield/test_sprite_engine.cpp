// The sprite engine on its own: image list, draw list, animation step,
// collision test, clearing, damage tracking and drawing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "playfield/fixture_images.h"
#include "playfield/sprite.h"

namespace quadrilla {
namespace {

using testing::MakeFixtureImages;

TEST(ImageList, FindsItemsWithoutRegardToLetterCase) {
  const auto images = MakeFixtureImages();
  const std::pair<const char*, const char*> cases[] = {
      {"schachbrett", "Schachbrett"}, {"dame_weiss", "Dame_weiss"}, {"DeckelWeg", "Deckelweg"},
      {"Leer", "leer"},               {"EXPLOSION", "Explosion"},   {"weg", "Weg"},
  };
  for (const auto& [asked, stored] : cases) EXPECT_EQ(images->Find(asked).Name(), stored) << asked;
  EXPECT_EQ(images->Count(), 13u);
}

TEST(ImageList, MissingNameThrowsWithTheNameAsked) {
  const auto images = MakeFixtureImages();
  try {
    images->Find("Deckel2");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Image 'Deckel2' not found");
  }
  EXPECT_THROW(images->Find(""), std::runtime_error);
  EXPECT_THROW(images->Find("Decke"), std::runtime_error);  // no prefix match
}

TEST(ImageList, PatternLayout) {
  const auto images = MakeFixtureImages();
  struct Case { const char* name; int width, height, count; };
  const Case cases[] = {
      {"Schachbrett", 360, 360, 1}, {"Deckel", 45, 45, 1},   {"Deckelweg", 45, 45, 12},
      {"Explosion", 48, 32, 5},     {"leer", 0, 0, 0},       {"Weg", 45, 45, 1},
  };
  for (const Case& c : cases) {
    const ImageItem& item = images->Find(c.name);
    EXPECT_EQ(item.Width(), c.width) << c.name;
    EXPECT_EQ(item.Height(), c.height) << c.name;
    EXPECT_EQ(item.PatternCount(), c.count) << c.name;
  }
  // Patterns are addressed left to right: the last lid pattern has exactly
  // its one stray pixel, the explosion's pattern 4 none.
  const auto opaqueCount = [](const ImageItem& item, int pattern) {
    int n = 0;
    for (int y = 0; y < item.Height(); ++y)
      for (int x = 0; x < item.Width(); ++x) n += item.Opaque(pattern, x, y);
    return n;
  };
  EXPECT_EQ(opaqueCount(images->Find("Deckelweg"), 11), 1);
  EXPECT_EQ(opaqueCount(images->Find("Deckelweg"), 0), 45 * 45);
  EXPECT_EQ(opaqueCount(images->Find("Explosion"), 4), 0);
  EXPECT_EQ(opaqueCount(images->Find("Deckel"), 0), 45 * 45);
}

TEST(ImageList, HiresOfTheWrongSizeIsNotUsed) {
  ImageItem wrong("x", Picture(4, 4, Rgb(1, 2, 4)), 0, 0, kClBlack, Picture(7, 8));
  ImageItem right("y", Picture(4, 4, Rgb(1, 2, 4)), 0, 0, kClBlack, Picture(8, 8, Rgb(1, 2, 5)));
  EXPECT_FALSE(wrong.HasHires());
  EXPECT_TRUE(right.HasHires());
}

// A sprite that records what its collision test hits.
class Recorder : public TImageSprite {
 public:
  Recorder(SpriteEngine& engine, std::vector<TSprite*>& hits, bool stopAfterFirst = false)
      : TImageSprite(engine), hits_(hits), stop_(stopAfterFirst) {}
  void DoCollision(TSprite& hit, bool& stop) override {
    hits_.push_back(&hit);
    stop = stop_;
  }

 private:
  std::vector<TSprite*>& hits_;
  bool stop_;
};

TEST(DrawList, OfEqualZTheLaterJoinerIsDrawnBeneath) {
  SpriteEngine engine;
  TSprite& a = engine.Make<TSprite>();
  TSprite& b = engine.Make<TSprite>();
  TSprite& c = engine.Make<TSprite>();
  EXPECT_EQ(engine.DrawList(), (std::vector<TSprite*>{&c, &b, &a}));

  b.SetZ(-1);  // moved at once, below all
  EXPECT_EQ(engine.DrawList(), (std::vector<TSprite*>{&b, &c, &a}));
  a.SetZ(0);  // setting Z inserts anew, even to the same value: beneath c
  EXPECT_EQ(engine.DrawList(), (std::vector<TSprite*>{&b, &a, &c}));
  c.SetZ(7);
  TSprite& d = engine.Make<TSprite>();  // Z 0 joins before the first Z >= 0
  EXPECT_EQ(engine.DrawList(), (std::vector<TSprite*>{&b, &d, &a, &c}));
  // Creation order is untouched by Z.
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
    auto& s = engine.Make<TImageSprite>();
    s.SetAnimCount(c.count);
    s.SetAnimLooped(c.looped);
    s.SetAnimPos(c.pos);
    s.SetAnimSpeed(c.speed);
    for (int i = 0; i < c.steps; ++i) engine.Move(c.moveCount);
    EXPECT_NEAR(s.AnimPos(), c.wantPos, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(s.AnimSpeed(), c.wantSpeed) << c.what;
  }
}

TEST(Animation, PatternIsTheTruncatedPositionWithinTheItem) {
  const auto images = MakeFixtureImages();
  SpriteEngine engine;
  auto& s = engine.Make<TImageSprite>();
  s.SetImage(&images->Find("Deckelweg"));
  const std::pair<double, int> cases[] = {{0, 0}, {0.99, 0}, {10.99, 10}, {11, 11}, {-0.5, 0}};
  for (const auto& [pos, pattern] : cases) {
    s.SetAnimPos(pos);
    EXPECT_EQ(s.PatternIndex(), pattern) << pos;
  }
}

// Two sprites showing figure-like pictures (opaque only in their middle).
struct PairFixture {
  std::shared_ptr<ImageList> images = MakeFixtureImages();
  SpriteEngine engine;
  std::vector<TSprite*> hits;
  Recorder& target = engine.Make<Recorder>(hits);

  TImageSprite& MakeFigureAt(double x, double y) {
    auto& s = engine.Make<TImageSprite>();
    s.SetImage(&images->Find("Bauer"));
    s.SetSize(45, 45);
    s.SetPosition(x, y);
    return s;
  }
  PairFixture() {
    target.SetImage(&images->Find("Dame_weiss"));
    target.SetSize(45, 45);
  }
};

TEST(Collision, HitsComeInCreationOrderAndNeedOverlappingBounds) {
  PairFixture f;
  TImageSprite& first = f.MakeFigureAt(10, 0);
  TImageSprite& touching = f.MakeFigureAt(45, 0);  // shares an edge only
  TImageSprite& last = f.MakeFigureAt(-10, 5);
  auto& hidden = f.MakeFigureAt(0, 0);
  hidden.SetCollidable(false);
  f.engine.Make<TBackgroundSprite>().SetImage(&f.images->Find("Schachbrett"));  // never collides

  EXPECT_EQ(f.engine.Collision(f.target), 2);
  EXPECT_EQ(f.hits, (std::vector<TSprite*>{&first, &last}));
  (void)touching;

  f.hits.clear();
  f.target.SetCollidable(false);
  EXPECT_EQ(f.engine.Collision(f.target), 0);
  EXPECT_TRUE(f.hits.empty());
}

TEST(Collision, StopFlagEndsTheScan) {
  PairFixture f;
  std::vector<TSprite*> hits;
  auto& stopper = f.engine.Make<Recorder>(hits, true);
  stopper.SetImage(&f.images->Find("Bauer"));
  stopper.SetSize(45, 45);
  TImageSprite& a = f.MakeFigureAt(0, 0);
  f.MakeFigureAt(0, 0);
  EXPECT_EQ(f.engine.Collision(stopper), 1);
  EXPECT_EQ(hits, (std::vector<TSprite*>{&f.target}));
  (void)a;
}

TEST(Collision, PixelExactOnEitherSideComparesOpaquePixels) {
  // Shapes span columns 12..32: shifted by 25 the bounds overlap but the
  // opaque parts do not; shifted by 15 they do.
  struct Case { double x; bool targetExact, otherExact, hit; };
  const Case cases[] = {
      {25, false, false, true}, {25, true, false, false}, {25, false, true, false},
      {25, true, true, false},  {15, true, true, true},   {15, false, true, true},
  };
  for (const Case& c : cases) {
    PairFixture f;
    TImageSprite& other = f.MakeFigureAt(c.x, 0);
    f.target.SetPixelCheck(c.targetExact);
    other.SetPixelCheck(c.otherExact);
    EXPECT_EQ(f.engine.Collision(f.target), c.hit ? 1 : 0)
        << "x " << c.x << " target exact " << c.targetExact << " other exact " << c.otherExact;
  }
}

// Counts the sprites alive.
class Counted : public TSprite {
 public:
  explicit Counted(SpriteEngine& engine) : TSprite(engine) { ++alive; }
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
  auto& lid = engine.Make<TImageSprite>();
  lid.SetImage(&images->Find("Deckelweg"));
  lid.SetSize(45, 45);
  lid.SetPosition(90, 45);
  lid.SetAnimCount(12);
  lid.SetAnimSpeed(0.015);
  engine.TakeDamage();

  engine.Move(16);  // 0.24: still pattern 0, nothing to draw
  EXPECT_TRUE(engine.Damage().Empty());
  for (int i = 0; i < 4; ++i) engine.Move(16);  // 1.2: pattern 1
  EXPECT_EQ(engine.TakeDamage(), (Rect{90, 45, 135, 90}));

  lid.SetPosition(90.7, 45.2);  // the same whole pixels
  EXPECT_TRUE(engine.Damage().Empty());
  lid.SetPosition(135, 45);
  EXPECT_EQ(engine.TakeDamage(), (Rect{90, 45, 180, 90}));
  lid.SetZ(3);  // draw order changed
  EXPECT_EQ(engine.TakeDamage(), (Rect{135, 45, 180, 90}));

  for (int i = 0; i < 100; ++i) engine.Move(16);  // runs out and stops
  engine.TakeDamage();
  engine.Move(16);
  EXPECT_TRUE(engine.Damage().Empty());
  engine.Clear();
  EXPECT_EQ(engine.TakeDamage(), (Rect{135, 45, 180, 90}));
}

TEST(Surface, DrawingClipsAtTheEdgesAndTheClipRectangle) {
  const auto images = MakeFixtureImages();
  const ImageItem& fire = images->Find("Explosion");
  BackSurface surface(360, 360);
  surface.DrawPattern(fire, 0, 315, 330, surface.Bounds());  // 48x32 reaches past both edges
  EXPECT_EQ(surface.FieldPixel(359, 359), testing::kFireColour);
  EXPECT_EQ(surface.FieldPixel(314, 359), kClBlack);
  surface.DrawPattern(fire, 0, -40, -20, surface.Bounds());
  EXPECT_EQ(surface.FieldPixel(0, 0), testing::kFireColour);
  EXPECT_EQ(surface.FieldPixel(5, 11), kClBlack);  // fire spans 45 columns: -40..4

  BackSurface clipped(100, 100);
  clipped.DrawPattern(images->Find("Deckel"), 0, 0, 0, Rect{10, 20, 30, 25});
  EXPECT_EQ(clipped.FieldPixel(10, 20), testing::kLidColour);
  EXPECT_EQ(clipped.FieldPixel(29, 24), testing::kLidColour);
  EXPECT_EQ(clipped.FieldPixel(30, 24), kClBlack);
  EXPECT_EQ(clipped.FieldPixel(29, 25), kClBlack);
  EXPECT_EQ(clipped.FieldPixel(9, 20), kClBlack);
  // Patterns that do not exist draw nothing.
  clipped.DrawPattern(images->Find("Deckel"), 1, 0, 0, clipped.Bounds());
  clipped.DrawPattern(images->Find("leer"), 0, 0, 0, clipped.Bounds());
  EXPECT_EQ(clipped.FieldPixel(0, 0), kClBlack);
}

TEST(Surface, ScaleTwoDrawsTheHiresPictureAndOddScalesTheEnlargedOne) {
  const auto images = MakeFixtureImages();
  const ImageItem& queen = images->Find("Dame_weiss");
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
