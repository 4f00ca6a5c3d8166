// The test play field against the real one: the same scripted game runs on
// two Games, one drawing on the rules' test field (FakePlayField), one on
// the real play field, each wired as the window wires it. After every
// step, and once every animation has run, both must show the same
// picture, have opened the same lids in the same order, have played the
// same sounds and have left the rules in the same state. So the rules'
// tests, which see only the test field, cannot drift from the real thing.
//
// Built twice: on the sprites alone with the test pictures, and
// (QUADRILLA_REAL_PICTURES) on the play-field widget the window uses, with
// the game's own pictures, whose explosion reaches the lid to its right in
// a different frame than the test pictures' does.
#include <gtest/gtest.h>

#include "fakes/game_rig.h"
#include "fakes/scripted_random.h"
#include "playfield/fixture_images.h"
#include "playfield/playfieldsprites.h"
#ifdef QUADRILLA_REAL_PICTURES
#include <QApplication>

#include "playfield/playfield.h"
#include "playfield/resourceimages.h"
#endif

namespace quadrilla::testing {
namespace {

// The figure a figure sprite's picture shows.
std::optional<Figure> FigureShown(const ImageList& images, const ImageItem* image) {
  for (Kind kind : kKindsInDisplayOrder)
    if (image == &images[PictureOfFigure(kind)]) return Figure{kind};
  return std::nullopt;
}

// The picture a player sees on the real field once every animation has
// run, read from the sprites themselves: what each shows and where.
FieldPicture PictureOf(const PlayFieldSprites& field) {
  const ImageList& images = field.Images();
  FieldPicture picture;
  for (const Sprite* sprite : field.Engine().DrawList()) {
    const Square square = SquareAt(static_cast<int>(sprite->X()), static_cast<int>(sprite->Y()));
    EXPECT_TRUE(sprite->X() == SquareCorner(square.col) && sprite->Y() == SquareCorner(square.row))
        << "a sprite off its square's corner at " << sprite->X() << "," << sprite->Y();
    const ImageItem* image = sprite->Image();
    if (image == &images[Picture::Board]) {
      picture.boardShown = true;
    } else if (image == &images[Picture::WhiteQueen] || image == &images[Picture::Explosion]) {
      picture.queenShown = true;
      picture.queen = square;
      picture.exploded = image == &images[Picture::Explosion];
    } else if (image == &images[Picture::Lid]) {
      picture.lids(square) = LidState::Closed;
    } else if (image == &images[Picture::OpeningLid]) {
      picture.lids(square) = LidState::Opening;
    } else if (image == &images[Picture::Cross]) {
      picture.crosses(square) = true;
    } else if (const auto figure = FigureShown(images, image)) {
      picture.figures(square) = *figure;
    } else {
      ADD_FAILURE() << "a sprite without a picture of the game";
    }
  }
  return picture;
}

#ifdef QUADRILLA_REAL_PICTURES
// The widget, noting the lids that really opened (closed until then), in
// order, as the test field does.
class ObservedField final : public PlayField {
 public:
  ObservedField() : PlayField(LoadImageList()) {
    SetApplicationActive(false);  // frames by hand only
    grab();                       // painted once: frames run from the first paint
  }
  void StartRound(const Board& board) override {
    opened.clear();
    PlayField::StartRound(board);
  }
  void OpenLid(Square square) override {
    if (OnBoard(square) && Sprites().LidClosed(square)) opened.push_back(square);
    PlayField::OpenLid(square);
  }
  std::vector<Square> opened;
};

// A game on the widget, wired as the window wires it: the lid the
// explosion reaches comes as a signal after the frame's step.
struct RealRig {
  explicit RealRig(RandomSource& random) : game({field, sound, random, reasoning, dealer}) {
    DealTo(dealer, game);
    QObject::connect(&field, &PlayField::explosionReachedLid, [this](Square lid) { game.ExplosionReachedLid(lid); });
  }
  void Frame() { field.RunFrame(); }
  const PlayFieldSprites& Sprites() const { return field.Sprites(); }

  RecordingSound sound;
  ObservedField field;
  ExactReasoning reasoning;
  ImmediateDealer dealer;
  Game game;
};
#else
// The sprites, noting the lids that really opened, as above.
class ObservedSprites final : public PlayFieldSprites {
 public:
  ObservedSprites() : PlayFieldSprites(MakeFixtureImages()) {}
  void StartRound(const Board& board) override {
    opened.clear();
    PlayFieldSprites::StartRound(board);
  }
  void OpenLid(Square square) override {
    if (OnBoard(square) && LidClosed(square)) opened.push_back(square);
    PlayFieldSprites::OpenLid(square);
  }
  std::vector<Square> opened;
};

// A game on the sprites, wired as the window wires them: the lid the
// explosion reaches goes to the rules once the frame's step is done.
struct RealRig {
  explicit RealRig(RandomSource& random) : game({field, sound, random, reasoning, dealer}) { DealTo(dealer, game); }
  void Frame() {
    if (const auto lid = field.AdvanceFrame()) game.ExplosionReachedLid(*lid);
  }
  const PlayFieldSprites& Sprites() const { return field; }

  RecordingSound sound;
  ObservedSprites field;
  ExactReasoning reasoning;
  ImmediateDealer dealer;
  Game game;
};
#endif

// Enough frames for a lid to open (about 50) and the explosion to burn out (17).
constexpr int kFramesToRest = 60;

// The deals, in dealing order: 8 pawns, 2 bishops, 2 knights, 2 rooks, the queen, the king.
const std::vector<Square> kFirstDeal = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},  // pawns
    {1, 3}, {2, 3},                                                  // bishops
    {5, 3}, {6, 3},                                                  // knights
    {1, 5}, {8, 5},                                                  // rooks
    {3, 7},                                                          // the queen, where ours steps
    {6, 6}};                                                         // king
const std::vector<Square> kSecondDeal = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 1},
    {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 1}, {3, 2}};

class FieldContract : public ::testing::Test {
 protected:
  FieldContract() {
    for (ScriptedRandom* random : {&fakeRandom, &realRandom}) {
      random->Queue(DealDraws(kFirstDeal));
      random->Queue(DealDraws(kSecondDeal));
    }
  }

  // Runs the command on both games and compares at once, then after the
  // frames that let every animation run.
  template <typename Command>
  void Step(const std::string& what, Command command) {
    command(fake.game);
    command(real.game);
    Compare(what);
    for (int i = 0; i < kFramesToRest; ++i) {
      fake.Frame();
      real.Frame();
    }
    Compare(what + ", once every animation has run");
  }

  void Compare(const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(PictureOf(real.Sprites()), fake.field.picture);
    EXPECT_EQ(real.field.opened, fake.field.opened);
    EXPECT_EQ(real.sound.played, fake.sound.played);
    EXPECT_TRUE(real.game.state() == fake.game.state());
  }

  ScriptedRandom fakeRandom, realRandom;
  GameRig fake{fakeRandom};
  RealRig real{realRandom};
};

TEST_F(FieldContract, ARoundPlaysAlikeOnTheTestFieldAndTheRealOne) {
  Compare("the empty board before the first game");
  Step("new game", [](Game& g) { g.NewGame(0); });
  ASSERT_EQ(fake.field.picture.figures(3, 7), Kind::Queen);

  Step("a move", [](Game& g) { g.Move(Direction::Left); });
  Step("a move against the edge", [](Game& g) { g.Move(Direction::Down); });
  Step("a right mark", [](Game& g) { g.Mark({5, 3}); });
  Step("a wrong mark", [](Game& g) { g.Mark({4, 4}); });
  Step("the same square marked again", [](Game& g) { g.Mark({4, 4}); });
  for (int i = 0; i < 4; ++i) Step("along the bottom row", [](Game& g) { g.Move(Direction::Left); });
  ASSERT_EQ(real.game.state().queen, (Square{3, 8}));

  // Onto the hidden queen at (3, 7): she explodes, every hidden figure
  // shows column by column, and the explosion's picture reaches the closed
  // lid of (4, 7), which opens with its sound once the frames have run.
  const std::size_t before = real.field.opened.size();
  Step("a move onto a hidden figure", [](Game& g) { g.Move(Direction::Up); });
  const std::vector<Square> reveal = {{3, 7}, {1, 1}, {1, 3}, {1, 5}, {2, 1}, {2, 3}, {3, 1}, {4, 1},
                                      {5, 1}, {6, 1}, {6, 3}, {6, 6}, {7, 1}, {8, 1}, {8, 5}, {4, 7}};
  EXPECT_EQ(std::vector<Square>(real.field.opened.begin() + static_cast<std::ptrdiff_t>(before), real.field.opened.end()),
            reveal);
  EXPECT_EQ(PictureOf(real.Sprites()).lids(4, 7), LidState::Opening);
  EXPECT_EQ(real.sound.played.back(), Sound::Uncover);
  EXPECT_TRUE(fake.field.picture.exploded);

  // The next round replaces the last; marking every figure wins it.
  Step("continue after the explosion", [](Game& g) { g.Continue(0); });
  for (const Square& square : kSecondDeal) Step("a right mark", [square](Game& g) { g.Mark(square); });
  EXPECT_EQ(real.game.state().phase, Phase::RoundWon);
  EXPECT_EQ(real.sound.played.back(), Sound::Victory);
}

}  // namespace
}  // namespace quadrilla::testing

#ifdef QUADRILLA_REAL_PICTURES
// The widget wants an application; no screen is needed.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
#endif
