// Pictures decoded when first used: an item knows its size beforehand and
// decodes its picture when first drawn or tested, each item its own. The
// one PNG reader and its "@2x" rule, which the window's pictures share.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "playfield/images.h"
#include "playfield/pngpictures.h"
#include "playfield/resourceimages.h"

namespace quadrilla {
namespace {

// A picture in one colour but for its top left pixel, which is the black
// colour key; its "@2x" version has the blue bit set, so the two can be
// told apart.
constexpr std::uint32_t kKey = Rgb(0, 0, 0);
Bitmap Picture1x(std::uint32_t colour, int width = 6, int height = 2) {
  Bitmap p(width, height, colour);
  p.Set(0, 0, kKey);
  return p;
}
Bitmap Picture2x(std::uint32_t colour, int width = 6, int height = 2) {
  Bitmap p(2 * width, 2 * height, colour | 1u);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) p.Set(x, y, kKey);
  return p;
}

// A source that counts how often it is decoded.
struct CountingSource {
  int loads = 0;
  int hiresLoads = 0;
  std::uint32_t colour = Rgb(10, 20, 30);
  int width = 6;
  int height = 2;
  PictureSource Make() {
    return {width, height, [this] { ++loads; return Picture1x(colour, width, height); },
            [this] { ++hiresLoads; return Picture2x(colour, width, height); }};
  }
};

TEST(PictureSource, NothingIsDecodedBeforeItsFirstUse) {
  CountingSource source;
  const ImageItem item(source.Make(), 3, 2, kKey);
  EXPECT_EQ(item.Width(), 3);
  EXPECT_EQ(item.Height(), 2);
  EXPECT_EQ(item.PatternCount(), 2);
  EXPECT_TRUE(item.HasHires());
  EXPECT_EQ(source.loads + source.hiresLoads, 0);

  // Drawn at 1x: the picture once, kept as the scale's copy.
  const ScaledImage& once = item.AtScale(1);
  EXPECT_EQ(source.loads, 1);
  EXPECT_EQ(once.pixels, Picture1x(source.colour).pixels);
  item.AtScale(1);
  EXPECT_EQ(source.loads, 1);
  EXPECT_EQ(source.hiresLoads, 0);

  // The mask comes with the first collision test, from the picture again.
  EXPECT_FALSE(item.Opaque(0, 0, 0));
  EXPECT_TRUE(item.Opaque(0, 1, 0));
  EXPECT_TRUE(item.Opaque(1, 0, 0));
  EXPECT_EQ(source.loads, 2);

  // Even scales from the "@2x" picture, odd ones from the picture.
  const ScaledImage& twice = item.AtScale(2);
  EXPECT_EQ(source.hiresLoads, 1);
  EXPECT_EQ(twice.pixels, Picture2x(source.colour).pixels);
  item.AtScale(3);
  EXPECT_EQ(source.loads, 3);
  EXPECT_EQ(source.hiresLoads, 1);
  // One scale is kept at a time: back at 1x, the copy is made again.
  item.AtScale(3);
  EXPECT_EQ(source.loads, 3);
  EXPECT_EQ(item.AtScale(1).pixels, Picture1x(source.colour).pixels);
  EXPECT_EQ(source.loads, 4);
}

TEST(PictureSource, EveryItemDecodesItsOwnPictureOnly) {
  std::array<CountingSource, kPictureCount> counters;
  std::array<PictureSource, kPictureCount> sources;
  for (int i = 0; i < kPictureCount; ++i) {
    // Two patterns of the item's layout, or a 6 x 2 picture of one.
    const PictureLayout& layout = kPictureLayouts[static_cast<std::size_t>(i)];
    counters[i].colour = Rgb(10 * i + 10, 2, 4);
    if (layout.patternWidth > 0) counters[i].width = 2 * layout.patternWidth;
    if (layout.patternHeight > 0) counters[i].height = layout.patternHeight;
    sources[i] = counters[i].Make();
  }
  const ImageList list(std::move(sources));
  for (const PictureLayout& layout : kPictureLayouts) {
    const int i = static_cast<int>(layout.picture);
    const ImageItem& item = list[layout.picture];
    const CountingSource& own = counters[i];
    EXPECT_EQ(item.AtScale(1).pixels, Picture1x(own.colour, own.width, own.height).pixels) << layout.file;
    for (int j = 0; j < kPictureCount; ++j) EXPECT_EQ(counters[j].loads, j <= i ? 1 : 0) << layout.file;
  }
}

TEST(PictureSource, APictureNotOfThePromisedSizeStaysTransparent) {
  PictureSource source{6, 2, [] { return Bitmap(5, 2, Rgb(1, 2, 3)); }, [] { return Bitmap(6, 2, Rgb(1, 2, 3)); }};
  const ImageItem item(std::move(source), 3, 2, kKey);
  EXPECT_TRUE(item.AtScale(1).runs.empty());
  EXPECT_TRUE(item.AtScale(2).runs.empty());
  EXPECT_FALSE(item.Opaque(1, 2, 1));
}

// The game's pictures: only the headers are read when the list is made;
// each picture comes from its own file when first used.
TEST(ResourcePictures, AreReadWhenFirstUsed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const PictureLayout& layout : kPictureLayouts)
    for (const QString suffix : {".png", "@2x.png"}) {
      const QString file = QLatin1String(layout.file) + suffix;
      ASSERT_TRUE(QFile::copy(":/images/" + file, dir.filePath(file)));
    }
  const auto list = LoadImageList(dir.path());
  // Replaced after the list was made: the lid shows what the file holds at its first use.
  ASSERT_TRUE(QFile::remove(dir.filePath("Deckel.png")));
  ASSERT_TRUE(QFile::copy(":/images/Bauer.png", dir.filePath("Deckel.png")));
  const Bitmap pawn = BitmapFromImage(QImageReader(":/images/Bauer.png").read());
  EXPECT_EQ((*list)[Picture::Lid].AtScale(1).pixels, pawn.pixels);

  for (const PictureLayout& layout : kPictureLayouts) {
    if (layout.picture == Picture::Lid) continue;
    const Bitmap own = BitmapFromImage(QImageReader(":/images/" + QLatin1String(layout.file) + ".png").read());
    EXPECT_EQ((*list)[layout.picture].Pixels().pixels, own.pixels) << layout.file;
  }
}

TEST(HiresRule, TheFileBesideHasAt2xBeforeItsExtension) {
  EXPECT_EQ(HiresFile(":/pictures/life.png"), ":/pictures/life@2x.png");
  EXPECT_EQ(HiresFile("a.b/c.png"), "a.b/c@2x.png");
  EXPECT_EQ(HiresFile("noextension"), "noextension@2x");
}

// Whether `shown` is `source` with every pixel repeated `repeat` times each way.
::testing::AssertionResult RepeatsEveryPixel(const QImage& shown, const QImage& source, int repeat) {
  if (shown.size() != source.size() * repeat)
    return ::testing::AssertionFailure() << "size " << shown.width() << "x" << shown.height();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != source.pixel(x / repeat, y / repeat))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y;
  return ::testing::AssertionSuccess();
}

TEST(HiresRule, EvenScalesFromTheAt2xPictureOddOnesFromThePictureItself) {
  const QImage one = QImageReader(":/pictures/life.png").read();
  const QImage two = QImageReader(":/pictures/life@2x.png").read();
  ASSERT_FALSE(one.isNull());
  ASSERT_EQ(two.size(), one.size() * 2);
  ASSERT_FALSE(RepeatsEveryPixel(two, one, 2));  // the finer picture has detail of its own
  struct Case { int scale; const QImage& source; int repeat; };
  const Case cases[] = {{1, one, 1}, {2, two, 1}, {3, one, 3}, {4, two, 2}};
  for (const Case& c : cases)
    EXPECT_TRUE(RepeatsEveryPixel(ReadPngAtScale(":/pictures/life.png", c.scale), c.source, c.repeat)) << c.scale;
  EXPECT_TRUE(ReadPngAtScale(":/pictures/none.png", 2).isNull());
}

// An "@2x" file that is missing or not exactly twice the size does not
// count: even scales then repeat the picture's own pixels.
TEST(HiresRule, AnAt2xFileOfTheWrongSizeDoesNotCount) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("life.png");
  ASSERT_TRUE(QFile::copy(":/pictures/life.png", file));
  const QImage one = QImageReader(file).read();
  EXPECT_FALSE(HiresFits(file, PngSize(file)));
  EXPECT_TRUE(RepeatsEveryPixel(ReadPngAtScale(file, 2), one, 2));

  ASSERT_TRUE(QFile::copy(":/pictures/pause.png", HiresFile(file)));  // 250 x 250, not 90 x 90
  EXPECT_FALSE(HiresFits(file, PngSize(file)));
  EXPECT_TRUE(RepeatsEveryPixel(ReadPngAtScale(file, 2), one, 2));

  ASSERT_TRUE(QFile::remove(HiresFile(file)));
  ASSERT_TRUE(QFile::copy(":/pictures/life@2x.png", HiresFile(file)));
  EXPECT_TRUE(HiresFits(file, PngSize(file)));
  EXPECT_TRUE(RepeatsEveryPixel(ReadPngAtScale(file, 2), QImageReader(HiresFile(file)).read(), 1));
}

}  // namespace
}  // namespace quadrilla
