// The built-in pictures and sounds, found by the names the program's tables
// give them: every one loads at the size its place in the game expects, in
// its pattern layout and key colour, with a double-size version; none is
// left over; and what each shows, and the sounds' formats.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "contrast.h"
#include "playfield/geometry.h"
#include "playfield/images.h"
#include "playfield/sound.h"
#include "shell/layout.h"
#include "shell/pictures.h"
#include "shell/windowcontrols.h"

using namespace quadrilla;

namespace {

constexpr QRgb kBlack = 0x000000;

QRgb rgbOf(QRgb px) { return px & 0xFFFFFF; }

QImage load(const QString& path) {
  QImage img(path);
  if (img.isNull()) qWarning("cannot load %s", qPrintable(path));
  return img;
}

QString twice(const QString& path) { return QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")); }

// A play-field picture's file, at 1x or 2x.
QString PathOf(Picture picture, int scale = 1) {
  return QStringLiteral(":/images/") + QLatin1String(LayoutOf(picture).file) +
         (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
}
QString PathOf(WindowPicture picture, int scale = 1) {
  const QString path = QLatin1String(FileOf(picture));
  return scale == 1 ? path : twice(path);
}
QImage load(Picture picture, int scale = 1) { return load(PathOf(picture, scale)); }
QImage load(WindowPicture picture, int scale = 1) { return load(PathOf(picture, scale)); }

// A play-field picture's colour key, the colour that stays transparent.
QRgb KeyOf(Picture picture) { return rgbOf(LayoutOf(picture).transparentColor); }

// The figures, the white queen first.
QList<Picture> Figures() {
  QList<Picture> figures{Picture::WhiteQueen};
  for (Kind kind : kKindsInDisplayOrder) figures << PictureOfFigure(kind);
  return figures;
}

// The size a play-field picture is drawn at: the board fills the field,
// the two animations are strips of patterns (the lid opens in 12 steps, the
// queen explodes in 5), everything else covers one square.
QSize ExpectedSize(Picture picture) {
  const PictureLayout& layout = LayoutOf(picture);
  switch (picture) {
    case Picture::Board: return {kFieldPixels, kFieldPixels};
    case Picture::OpeningLid: return {12 * layout.patternWidth, layout.patternHeight};
    case Picture::Explosion: return {5 * layout.patternWidth, layout.patternHeight};
    case Picture::WhiteQueen:
    case Picture::Queen:
    case Picture::Pawn:
    case Picture::King:
    case Picture::Bishop:
    case Picture::Knight:
    case Picture::Rook:
    case Picture::Lid:
    case Picture::Cross: return {kSquarePixels, kSquarePixels};
  }
  return {};
}

// The size a window picture is shown at: the controls' places in the
// window, the life and threat columns' slots, the arrow buttons' glyphs;
// the dialogs' pictures and the program's icons as designed.
QSize ExpectedSize(WindowPicture picture) {
  switch (picture) {
    case WindowPicture::Title: return PlaceOf(Control::TitleLogo).rect.size();
    case WindowPicture::Pause: return PlaceOf(Control::PausePicture).rect.size();
    case WindowPicture::ProgramInfo: return {445, 328};
    case WindowPicture::HighScores: return {480, 360};
    case WindowPicture::Life:
    case WindowPicture::ThreatPawn:
    case WindowPicture::ThreatBishop:
    case WindowPicture::ThreatKnight:
    case WindowPicture::ThreatRook:
    case WindowPicture::ThreatQueen:
    case WindowPicture::ThreatKing: return SlotRect(0).size();
    case WindowPicture::ArrowUp:
    case WindowPicture::ArrowDown:
    case WindowPicture::ArrowLeft:
    case WindowPicture::ArrowRight:
    case WindowPicture::ArrowUpDisabled:
    case WindowPicture::ArrowDownDisabled:
    case WindowPicture::ArrowLeftDisabled:
    case WindowPicture::ArrowRightDisabled: return kGlyphSize;
    case WindowPicture::ProgramIcon: return {256, 256};
    case WindowPicture::ProgramIconSmall: return {48, 48};
  }
  return {};
}

bool IsIcon(WindowPicture picture) {
  return picture == WindowPicture::ProgramIcon || picture == WindowPicture::ProgramIconSmall;
}

// Pixels of the rectangle that are not the key colour.
int opaqueCount(const QImage& img, const QRect& r, QRgb key) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += rgbOf(img.pixel(x, y)) != key;
  return n;
}

struct Wave {
  int format = 0, channels = 0, rate = 0, bits = 0;
  QByteArray data;
};

// Walks the RIFF chunks; fields stay 0 when a chunk is missing.
Wave parseWave(const QByteArray& file) {
  Wave w;
  if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE") return w;
  const auto u16 = [&](qsizetype at) { return int(qFromLittleEndian<quint16>(file.constData() + at)); };
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const qsizetype size = qsizetype(u32(at + 4));
    if (id == "fmt " && size >= 16) {
      w.format = u16(at + 8);
      w.channels = u16(at + 10);
      w.rate = int(u32(at + 12));
      w.bits = u16(at + 22);
    } else if (id == "data") {
      w.data = file.mid(at + 8, size);
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

}  // namespace

class TestAssets : public QObject {
  Q_OBJECT

 private slots:
  void playFieldPicturesFitTheirLayout();
  void windowPicturesFitTheirPlaces();
  void everyAssetIsNamedByTheProgram();
  void figuresHaveNoKeyFringe_data();
  void figuresHaveNoKeyFringe();
  void boardHasDarkTopLeftAndNoKeyPixel();
  void closedLidHasNoKeyPixel();
  void openingLidShrinksToOneStrayPixel();
  void explosionEndsEmpty();
  void crossOutIsRedOnBlack();
  void figuresStandOutOnBothSquares();
  void crossLeavesFiguresRecognisable();
  void arrowGlyphs();
  void panelIcons();
  void sounds_data();
  void sounds();
  void doubleSizeIsPickedForHighDensityScreens();
};

// Every picture of the play field's table, at 1x and at 2x (all doubled):
// the size it is drawn at, whole patterns of its layout, transparency by
// its key colour alone; sprites that leave a ground around the figure show
// the key in the top-right corner (of the last pattern, for the strips).
void TestAssets::playFieldPicturesFitTheirLayout() {
  for (const PictureLayout& layout : kPictureLayouts)
    for (int scale : {1, 2}) {
      const QString path = PathOf(layout.picture, scale);
      const QImage img = load(path);
      const QSize expected = ExpectedSize(layout.picture) * scale;
      QVERIFY2(img.size() == expected, qPrintable(QStringLiteral("%1 is %2 x %3, not %4 x %5")
                                                       .arg(path).arg(img.width()).arg(img.height())
                                                       .arg(expected.width()).arg(expected.height())));
      QVERIFY2(!img.hasAlphaChannel(), qPrintable(path + ": transparency is by key colour, not alpha"));
      if (layout.picture != Picture::Board && layout.picture != Picture::Lid)
        QVERIFY2(rgbOf(img.pixel(img.width() - 1, 0)) == KeyOf(layout.picture), qPrintable(path));
    }
}

// Every picture of the window's table at the size of its place, its "@2x"
// file (the icons have none) twice that; the arrow glyphs on a transparent
// ground, the rest opaque.
void TestAssets::windowPicturesFitTheirPlaces() {
  for (const WindowPictureFile& entry : kWindowPictureFiles) {
    const QSize size = ExpectedSize(entry.picture);
    const QImage one = load(entry.picture);
    QVERIFY2(one.size() == size, entry.file);
    if (IsIcon(entry.picture)) continue;
    const QImage two = load(entry.picture, 2);
    QVERIFY2(two.size() == size * 2, entry.file);
    const bool glyph = size == kGlyphSize;
    QCOMPARE(one.hasAlphaChannel(), glyph);
    QCOMPARE(two.hasAlphaChannel(), glyph);
    if (glyph) {
      QCOMPARE(qAlpha(one.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(two.pixel(0, 0)), 0);
    }
  }
}

// Every built-in picture and sound is one the program's tables name (a
// picture at 1x or as its "@2x" version): none is left over, and no two
// entries share a file.
void TestAssets::everyAssetIsNamedByTheProgram() {
  QStringList named;
  for (const PictureLayout& layout : kPictureLayouts) named << PathOf(layout.picture) << PathOf(layout.picture, 2);
  for (const WindowPictureFile& entry : kWindowPictureFiles) {
    named << PathOf(entry.picture);
    if (!IsIcon(entry.picture)) named << PathOf(entry.picture, 2);
  }
  for (const WaveFile& wave : kWaveFiles) named << QStringLiteral(":/sounds/") + QLatin1String(wave.file);
  QStringList stored;
  for (const char* folder : {":/images", ":/pictures", ":/sounds"})
    for (const QString& file : QDir(QLatin1String(folder)).entryList(QDir::Files))
      stored << QLatin1String(folder) + QLatin1Char('/') + file;
  named.sort();
  stored.sort();
  QCOMPARE(stored, named);
  QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size());
}

void TestAssets::figuresHaveNoKeyFringe_data() {
  QTest::addColumn<Picture>("figure");
  for (Picture figure : Figures()) QTest::newRow(LayoutOf(figure).file) << figure;
}

// The key is all-or-nothing: a pixel blended towards the red ground would show
// as a red fringe on the board. Each figure also fills a fair part of its square.
void TestAssets::figuresHaveNoKeyFringe() {
  QFETCH(Picture, figure);
  const QRgb key = KeyOf(figure);
  const QString name = QLatin1String(LayoutOf(figure).file);
  for (const QString& path : {PathOf(figure), PathOf(figure, 2)}) {
    const QImage img = load(path);
    int shape = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb px = rgbOf(img.pixel(x, y));
        if (px == key) continue;
        ++shape;
        const int reddish = qRed(px) - std::max(qGreen(px), qBlue(px));
        if (reddish > 40) QFAIL(qPrintable(QStringLiteral("%1: reddish pixel at %2,%3").arg(path).arg(x).arg(y)));
      }
    const int all = img.width() * img.height();
    QVERIFY2(shape > all / 6 && shape < all * 2 / 3, qPrintable(path));
  }
  // The figures differ from one another.
  static QHash<QByteArray, QString> seen;
  const QImage img = load(figure);
  const QByteArray bits(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
  QVERIFY2(!seen.contains(bits), qPrintable(name + QStringLiteral(" looks like ") + seen.value(bits)));
  seen.insert(bits, name);
}

void TestAssets::boardHasDarkTopLeftAndNoKeyPixel() {
  for (int scale : {1, 2}) {
    const QImage img = load(Picture::Board, scale);
    QCOMPARE(opaqueCount(img, img.rect(), kBlack), img.width() * img.height());
    const int sq = 45 * scale;
    // Mean brightness of each square: dark where column + row is even.
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        qint64 sum = 0;
        for (int y = r * sq; y < (r + 1) * sq; ++y)
          for (int x = c * sq; x < (c + 1) * sq; ++x) sum += qGray(img.pixel(x, y));
        const qint64 mean = sum / (sq * sq);
        if ((c + r) % 2 == 0)
          QVERIFY2(mean < 110, qPrintable(QStringLiteral("square %1,%2 should be dark").arg(c).arg(r)));
        else
          QVERIFY2(mean > 150, qPrintable(QStringLiteral("square %1,%2 should be light").arg(c).arg(r)));
      }
  }
}

void TestAssets::closedLidHasNoKeyPixel() {
  for (int scale : {1, 2}) {
    const QImage img = load(Picture::Lid, scale);
    QCOMPARE(opaqueCount(img, img.rect(), kBlack), img.width() * img.height());
  }
}

// Pattern 0 is the closed lid, each later one smaller and centred, and
// pattern 11 empty but for one stray pixel (a 2 x 2 block at 2x).
void TestAssets::openingLidShrinksToOneStrayPixel() {
  const QImage closed = load(Picture::Lid);
  for (int scale : {1, 2}) {
    const QImage strip = load(Picture::OpeningLid, scale);
    const int n = 45 * scale;
    int previous = n * n + 1;
    for (int k = 0; k < 11; ++k) {
      const QRect pattern(k * n, 0, n, n);
      const int count = opaqueCount(strip, pattern, KeyOf(Picture::OpeningLid));
      QVERIFY2(count > 0 && count < previous, qPrintable(QStringLiteral("pattern %1 at %2x").arg(k).arg(scale)));
      QVERIFY(rgbOf(strip.pixel(pattern.center())) != KeyOf(Picture::OpeningLid));
      previous = count;
    }
    QCOMPARE(opaqueCount(strip, QRect(0, 0, n, n), KeyOf(Picture::OpeningLid)), n * n);
    QCOMPARE(opaqueCount(strip, QRect(11 * n, 0, n, n), KeyOf(Picture::OpeningLid)), scale * scale);
  }
  QCOMPARE(load(Picture::OpeningLid).copy(0, 0, 45, 45).convertToFormat(QImage::Format_RGB32),
           closed.convertToFormat(QImage::Format_RGB32));
}

void TestAssets::explosionEndsEmpty() {
  for (int scale : {1, 2}) {
    const QImage strip = load(Picture::Explosion, scale);
    const int w = 48 * scale, h = 32 * scale;
    for (int k = 0; k < 4; ++k) QVERIFY2(opaqueCount(strip, QRect(k * w, 0, w, h), kBlack) > w * h / 10, qPrintable(QString::number(k)));
    QCOMPARE(opaqueCount(strip, QRect(4 * w, 0, w, h), kBlack), 0);
    // Edges lean towards the flame or smoke, never into near-black.
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) {
        const QRgb px = rgbOf(strip.pixel(x, y));
        if (px != kBlack) QVERIFY2(std::max({qRed(px), qGreen(px), qBlue(px)}) >= 40, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
  }
}

void TestAssets::crossOutIsRedOnBlack() {
  const QImage img = load(Picture::Cross);
  int red = 0, bright = 0;
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 45; ++x) {
      const QRgb px = rgbOf(img.pixel(x, y));
      if (px == kBlack) continue;
      QVERIFY2(qRed(px) > 2 * qGreen(px) && qRed(px) > 2 * qBlue(px), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      ++red;
      bright += qRed(px) >= 200;
    }
  QVERIFY(red > 200);
  QVERIFY2(bright > 60, "the strokes have a bright red core");
  // Both diagonals cross in the middle.
  for (QPoint p : {QPoint(22, 22), QPoint(12, 12), QPoint(32, 12), QPoint(12, 32), QPoint(32, 32)})
    QVERIFY(rgbOf(img.pixel(p)) != kBlack);
  QCOMPARE(rgbOf(img.pixel(22, 5)), kBlack);
}

// Each figure's shape stands out from both kinds of square with at least
// the 3:1 that WCAG 2.1 asks of graphics (non-text contrast), by its outer
// ring or by its inside. The square colours come from the board picture.
void TestAssets::figuresStandOutOnBothSquares() {
  for (int scale : {1, 2}) {
    const contrast::Squares squares = contrast::SquareLuminances(load(Picture::Board, scale));
    for (Picture figure : Figures()) {
      const contrast::Layers layers = contrast::FigureLayers(load(figure, scale), KeyOf(figure), scale);
      const QString what = QStringLiteral("%1 at %2x").arg(QLatin1String(LayoutOf(figure).file)).arg(scale);
      QVERIFY2(contrast::ShapeContrast(layers, squares.light) >= 3.0, qPrintable(what + QStringLiteral(" on a light square")));
      QVERIFY2(contrast::ShapeContrast(layers, squares.dark) >= 3.0, qPrintable(what + QStringLiteral(" on a dark square")));
    }
  }
}

// A crossed-out figure can still be told by its shape: the cross hides at
// most two fifths of it, and of the pixels where the pawn and the bishop
// (the two most alike) differ, at least two fifths stay in sight.
void TestAssets::crossLeavesFiguresRecognisable() {
  for (int scale : {1, 2}) {
    const QImage cross = load(Picture::Cross, scale);
    for (Kind kind : kKindsInDisplayOrder) {
      const Picture figure = PictureOfFigure(kind);
      QVERIFY2(contrast::HiddenShare(load(figure, scale), KeyOf(figure), cross, KeyOf(Picture::Cross)) <= 0.4,
               LayoutOf(figure).file);
    }
    QVERIFY(contrast::VisibleDifference(load(Picture::Pawn, scale), load(Picture::Bishop, scale), KeyOf(Picture::Pawn),
                                        cross, KeyOf(Picture::Cross)) >= 0.4);
  }
}

// Enabled: a yellow hand with a blue cuff; disabled: a grey outline only.
// Each hand points the way its button moves the queen: more of it lies on
// that side.
void TestAssets::arrowGlyphs() {
  for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
    const QImage on = load(PictureOfArrow(direction, true));
    const QImage off = load(PictureOfArrow(direction, false));
    const char* dir = FileOf(PictureOfArrow(direction, true));
    int yellow = 0, blue = 0, colourfulOff = 0, opaqueOff = 0;
    QPointF yellowCentre, blueCentre;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 18; ++x) {
        const QRgb px = on.pixel(x, y);
        if (qAlpha(px) > 200 && qRed(px) > 200 && qGreen(px) > 170 && qBlue(px) < 120) ++yellow, yellowCentre += QPointF(x, y);
        if (qAlpha(px) > 200 && qBlue(px) > 150 && qRed(px) < 120) ++blue, blueCentre += QPointF(x, y);
        const QRgb q = off.pixel(x, y);
        if (qAlpha(q) > 0) ++opaqueOff;
        if (qAlpha(q) > 0 && (qRed(q) != qGreen(q) || qGreen(q) != qBlue(q))) ++colourfulOff;
      }
    QVERIFY2(yellow > 20 && blue > 8, dir);
    QVERIFY2(opaqueOff > 20 && colourfulOff == 0, dir);
    const QPointF pointing = yellowCentre / yellow - blueCentre / blue;  // from cuff towards the finger
    switch (direction) {
      case Direction::Up: QVERIFY(pointing.y() < -2); break;
      case Direction::Down: QVERIFY(pointing.y() > 2); break;
      case Direction::Left: QVERIFY(pointing.x() < -2); break;
      case Direction::Right: QVERIFY(pointing.x() > 2); break;
    }
  }
}

// Threat icons are cyan figures, the life icon a pale one, all on black.
void TestAssets::panelIcons() {
  QList<WindowPicture> icons{WindowPicture::Life};
  for (Kind kind : kKindsInDisplayOrder) icons << PictureOfThreat(kind);
  for (WindowPicture icon : icons) {
    const char* name = FileOf(icon);
    const QImage img = load(icon);
    QCOMPARE(rgbOf(img.pixel(0, 0)), kBlack);
    int bright = 0, cyan = 0;
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 45; ++x) {
        const QRgb px = img.pixel(x, y);
        if (qGray(px) < 100) continue;
        ++bright;
        if (qGreen(px) > qRed(px) + 60 && qBlue(px) > qRed(px) + 60) ++cyan;
      }
    QVERIFY2(bright > 45 * 45 / 8, name);
    if (icon == WindowPicture::Life)
      QCOMPARE(cyan, 0);
    else
      QVERIFY2(cyan > bright * 9 / 10, name);
  }
  // The program's icon, opaque in the middle on a transparent ground.
  for (WindowPicture picture : {WindowPicture::ProgramIcon, WindowPicture::ProgramIconSmall}) {
    const QImage icon = load(picture);
    const int side = icon.width();
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
  }
}

void TestAssets::sounds_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("bits");
  QTest::addColumn<double>("seconds");
  const auto row = [](Sound sound) -> QTestData& {
    const char* file = kWaveFiles[static_cast<std::size_t>(sound)].file;
    return QTest::newRow(file) << QString::fromLatin1(file);
  };
  row(Sound::Explosion) << 11025 << 8 << 1.37;
  row(Sound::Error) << 22050 << 16 << 1.55;
  row(Sound::Uncover) << 22050 << 16 << 3.03;
  row(Sound::Victory) << 22050 << 8 << 4.99;
}

// Uncompressed PCM mono of the stated rate, depth and length (within 5 %),
// audible and never at full scale (no clipping).
void TestAssets::sounds() {
  QFETCH(QString, name);
  QFETCH(int, rate);
  QFETCH(int, bits);
  QFETCH(double, seconds);
  QFile file(QStringLiteral(":/sounds/") + name);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const Wave w = parseWave(file.readAll());
  QCOMPARE(w.format, 1);
  QCOMPARE(w.channels, 1);
  QCOMPARE(w.rate, rate);
  QCOMPARE(w.bits, bits);
  const int frames = int(w.data.size() / (bits / 8));
  QVERIFY2(std::abs(frames / double(rate) - seconds) <= seconds * 0.05, qPrintable(QString::number(frames / double(rate))));
  int peak = 0, full = 0;
  for (int i = 0; i < frames; ++i) {
    const int v = bits == 8 ? int(quint8(w.data[i])) - 128 : int(qFromLittleEndian<qint16>(w.data.constData() + 2 * i));
    peak = std::max(peak, std::abs(v));
    full = bits == 8 ? 128 : 32768;
  }
  QVERIFY2(peak < full - 1, "a sample reaches full scale");
  QVERIFY2(peak > full / 4, "the sound is too quiet");
}

// A 200 % screen gets the doubled picture through Qt's @2x file lookup, which
// QIcon and QPixmap use; read, it reports the device pixel ratio 2 and the
// picture's own size in device-independent pixels.
void TestAssets::doubleSizeIsPickedForHighDensityScreens() {
  QStringList paths;
  for (const PictureLayout& layout : kPictureLayouts) paths << PathOf(layout.picture);
  for (const WindowPictureFile& entry : kWindowPictureFiles)
    if (!IsIcon(entry.picture)) paths << PathOf(entry.picture);
  for (const QString& path : paths) {
    qreal ratio = 0;
    QCOMPARE(qt_findAtNxFile(path, 2.0, &ratio), twice(path));
    QCOMPARE(ratio, 2.0);
    const QImage sharp = load(twice(path));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(load(path).size()));
  }
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
