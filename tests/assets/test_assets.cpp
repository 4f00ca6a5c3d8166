// The built-in pictures and sounds: sizes, pattern layouts, key colours and
// formats that the play field and the windows rely on.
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

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kLidGone = 0xFF1818;  // (255, 24, 24)

QRgb rgbOf(QRgb px) { return px & 0xFFFFFF; }

QImage load(const QString& path) {
  QImage img(path);
  if (img.isNull()) qWarning("cannot load %s", qPrintable(path));
  return img;
}

QString twice(const QString& path) { return QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")); }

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
  void imageListItems_data();
  void imageListItems();
  void figuresHaveNoKeyFringe_data();
  void figuresHaveNoKeyFringe();
  void boardHasDarkTopLeftAndNoKeyPixel();
  void closedLidHasNoKeyPixel();
  void openingLidShrinksToOneStrayPixel();
  void explosionEndsEmpty();
  void crossOutIsRedOnBlack();
  void figuresStandOutOnBothSquares();
  void crossLeavesFiguresRecognisable();
  void windowPictures_data();
  void windowPictures();
  void arrowGlyphs();
  void panelIcons();
  void sounds_data();
  void sounds();
  void namesResolveWithoutRegardToCase_data();
  void namesResolveWithoutRegardToCase();
  void doubleSizeIsPickedForHighDensityScreens();
};

void TestAssets::imageListItems_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("pattern");
  QTest::addColumn<int>("patterns");
  QTest::addColumn<uint>("key");
  const QSize square(45, 45);
  QTest::newRow("Schachbrett") << "Schachbrett" << QSize(360, 360) << QSize(360, 360) << 1 << uint(kBlack);
  for (const char* name : {"Dame_weiss", "Dame", "Bauer", "Koenig", "Laeufer", "Pferd", "Turm"})
    QTest::newRow(name) << name << square << square << 1 << uint(kRed);
  QTest::newRow("Deckel") << "Deckel" << square << square << 1 << uint(kBlack);
  QTest::newRow("Deckelweg") << "Deckelweg" << QSize(540, 45) << square << 12 << uint(kLidGone);
  QTest::newRow("Explosion") << "Explosion" << QSize(240, 32) << QSize(48, 32) << 5 << uint(kBlack);
  QTest::newRow("Weg") << "Weg" << square << square << 1 << uint(kBlack);
}

// Size, pattern count and key of each item, at 1x and at 2x (all doubled).
void TestAssets::imageListItems() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  QFETCH(QSize, pattern);
  QFETCH(int, patterns);
  QFETCH(uint, key);
  for (int scale : {1, 2}) {
    const QString path = QStringLiteral(":/images/") + name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
    const QImage img = load(path);
    QCOMPARE(img.size(), size * scale);
    QVERIFY2(!img.hasAlphaChannel(), "transparency is by key colour, not alpha");
    QCOMPARE((img.width() / (pattern.width() * scale)) * (img.height() / (pattern.height() * scale)), patterns);
    QCOMPARE(img.width() % (pattern.width() * scale), 0);
    // Sprites that leave a ground around the figure show the key in the
    // top-right corner (of the last pattern, for the strips).
    if (name != QLatin1String("Schachbrett") && name != QLatin1String("Deckel"))
      QCOMPARE(rgbOf(img.pixel(img.width() - 1, 0)), QRgb(key));
  }
}

void TestAssets::figuresHaveNoKeyFringe_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"Dame_weiss", "Dame", "Bauer", "Koenig", "Laeufer", "Pferd", "Turm"}) QTest::newRow(name) << name;
}

// The key is all-or-nothing: a pixel blended towards the red ground would show
// as a red fringe on the board. Each figure also fills a fair part of its square.
void TestAssets::figuresHaveNoKeyFringe() {
  QFETCH(QString, name);
  for (const QString& path : {QStringLiteral(":/images/%1.png").arg(name), QStringLiteral(":/images/%1@2x.png").arg(name)}) {
    const QImage img = load(path);
    int figure = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb px = rgbOf(img.pixel(x, y));
        if (px == kRed) continue;
        ++figure;
        const int reddish = qRed(px) - std::max(qGreen(px), qBlue(px));
        if (reddish > 40) QFAIL(qPrintable(QStringLiteral("%1: reddish pixel at %2,%3").arg(path).arg(x).arg(y)));
      }
    const int all = img.width() * img.height();
    QVERIFY2(figure > all / 6 && figure < all * 2 / 3, qPrintable(path));
  }
  // The figures differ from one another.
  static QHash<QByteArray, QString> seen;
  const QImage img = load(QStringLiteral(":/images/%1.png").arg(name));
  const QByteArray bits(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
  QVERIFY2(!seen.contains(bits), qPrintable(name + QStringLiteral(" looks like ") + seen.value(bits)));
  seen.insert(bits, name);
}

void TestAssets::boardHasDarkTopLeftAndNoKeyPixel() {
  for (int scale : {1, 2}) {
    const QImage img = load(scale == 1 ? QStringLiteral(":/images/Schachbrett.png") : QStringLiteral(":/images/Schachbrett@2x.png"));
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
  for (const char* path : {":/images/Deckel.png", ":/images/Deckel@2x.png"}) {
    const QImage img = load(QLatin1String(path));
    QCOMPARE(opaqueCount(img, img.rect(), kBlack), img.width() * img.height());
  }
}

// Pattern 0 is the closed lid, each later one smaller and centred, and
// pattern 11 empty but for one stray pixel (a 2 x 2 block at 2x).
void TestAssets::openingLidShrinksToOneStrayPixel() {
  const QImage closed = load(QStringLiteral(":/images/Deckel.png"));
  for (int scale : {1, 2}) {
    const QImage strip = load(scale == 1 ? QStringLiteral(":/images/Deckelweg.png") : QStringLiteral(":/images/Deckelweg@2x.png"));
    const int n = 45 * scale;
    int previous = n * n + 1;
    for (int k = 0; k < 11; ++k) {
      const QRect pattern(k * n, 0, n, n);
      const int count = opaqueCount(strip, pattern, kLidGone);
      QVERIFY2(count > 0 && count < previous, qPrintable(QStringLiteral("pattern %1 at %2x").arg(k).arg(scale)));
      QVERIFY(rgbOf(strip.pixel(pattern.center())) != kLidGone);
      previous = count;
    }
    QCOMPARE(opaqueCount(strip, QRect(0, 0, n, n), kLidGone), n * n);
    QCOMPARE(opaqueCount(strip, QRect(11 * n, 0, n, n), kLidGone), scale * scale);
  }
  QCOMPARE(load(QStringLiteral(":/images/Deckelweg.png")).copy(0, 0, 45, 45).convertToFormat(QImage::Format_RGB32),
           closed.convertToFormat(QImage::Format_RGB32));
}

void TestAssets::explosionEndsEmpty() {
  for (int scale : {1, 2}) {
    const QImage strip = load(scale == 1 ? QStringLiteral(":/images/Explosion.png") : QStringLiteral(":/images/Explosion@2x.png"));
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
  const QImage img = load(QStringLiteral(":/images/Weg.png"));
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
    const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
    const contrast::Squares squares = contrast::SquareLuminances(load(QStringLiteral(":/images/Schachbrett") + suffix));
    for (const char* name : {"Bauer", "Laeufer", "Pferd", "Turm", "Dame", "Koenig", "Dame_weiss"}) {
      const contrast::Layers layers = contrast::FigureLayers(load(QStringLiteral(":/images/") + QLatin1String(name) + suffix), kRed, scale);
      const QString what = QStringLiteral("%1 at %2x").arg(QLatin1String(name)).arg(scale);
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
    const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
    const auto picture = [&](const char* name) { return load(QStringLiteral(":/images/") + QLatin1String(name) + suffix); };
    const QImage cross = picture("Weg");
    for (const char* name : {"Bauer", "Laeufer", "Pferd", "Turm", "Dame", "Koenig"})
      QVERIFY2(contrast::HiddenShare(picture(name), kRed, cross, kBlack) <= 0.4, name);
    QVERIFY(contrast::VisibleDifference(picture("Bauer"), picture("Laeufer"), kRed, cross, kBlack) >= 0.4);
  }
}

void TestAssets::windowPictures_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("alpha");
  QTest::newRow("pause") << "pause" << QSize(250, 250) << false;
  QTest::newRow("title") << "title" << QSize(350, 64) << false;
  QTest::newRow("programminfo") << "programminfo" << QSize(445, 328) << false;
  QTest::newRow("highscore") << "highscore" << QSize(480, 360) << false;
  for (const char* dir : {"up", "down", "left", "right"})
    for (const char* state : {"", "_disabled"}) {
      const QString name = QStringLiteral("arrow_%1%2").arg(QLatin1String(dir), QLatin1String(state));
      QTest::newRow(qPrintable(name)) << name << QSize(18, 18) << true;
    }
  for (const char* kind : {"bauer", "laeufer", "pferd", "turm", "dame", "koenig"}) {
    const QString name = QStringLiteral("threat_%1").arg(QLatin1String(kind));
    QTest::newRow(qPrintable(name)) << name << QSize(45, 45) << false;
  }
  QTest::newRow("life") << "life" << QSize(45, 45) << false;
}

void TestAssets::windowPictures() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  QFETCH(bool, alpha);
  const QImage one = load(QStringLiteral(":/pictures/%1.png").arg(name));
  const QImage two = load(QStringLiteral(":/pictures/%1@2x.png").arg(name));
  QCOMPARE(one.size(), size);
  QCOMPARE(two.size(), size * 2);
  QCOMPARE(one.hasAlphaChannel(), alpha);
  QCOMPARE(two.hasAlphaChannel(), alpha);
  if (alpha) {  // glyphs stand on a transparent ground
    QCOMPARE(qAlpha(one.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(two.pixel(0, 0)), 0);
  }
}

// Enabled: a yellow hand with a blue cuff; disabled: a grey outline only.
// Each hand points where its name says: more of it lies on that side.
void TestAssets::arrowGlyphs() {
  for (const char* dir : {"up", "down", "left", "right"}) {
    const QImage on = load(QStringLiteral(":/pictures/arrow_%1.png").arg(QLatin1String(dir)));
    const QImage off = load(QStringLiteral(":/pictures/arrow_%1_disabled.png").arg(QLatin1String(dir)));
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
    const QString d = QLatin1String(dir);
    if (d == "up") QVERIFY(pointing.y() < -2);
    if (d == "down") QVERIFY(pointing.y() > 2);
    if (d == "left") QVERIFY(pointing.x() < -2);
    if (d == "right") QVERIFY(pointing.x() > 2);
  }
}

// Threat icons are cyan figures, the life icon a pale one, all on black.
void TestAssets::panelIcons() {
  for (const char* kind : {"bauer", "laeufer", "pferd", "turm", "dame", "koenig", "life"}) {
    const QString name = QLatin1String(kind) == QLatin1String("life") ? QStringLiteral("life") : QStringLiteral("threat_%1").arg(QLatin1String(kind));
    const QImage img = load(QStringLiteral(":/pictures/%1.png").arg(name));
    QCOMPARE(rgbOf(img.pixel(0, 0)), kBlack);
    int bright = 0, cyan = 0;
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 45; ++x) {
        const QRgb px = img.pixel(x, y);
        if (qGray(px) < 100) continue;
        ++bright;
        if (qGreen(px) > qRed(px) + 60 && qBlue(px) > qRed(px) + 60) ++cyan;
      }
    QVERIFY2(bright > 45 * 45 / 8, qPrintable(name));
    if (name == QLatin1String("life"))
      QCOMPARE(cyan, 0);
    else
      QVERIFY2(cyan > bright * 9 / 10, qPrintable(name));
  }
  for (auto [path, side] : {std::pair{":/pictures/quadrilla.png", 256}, {":/pictures/quadrilla-48.png", 48}}) {
    const QImage icon = load(QLatin1String(path));
    QCOMPARE(icon.size(), QSize(side, side));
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
  QTest::newRow("Explosion") << "Explosion" << 11025 << 8 << 1.37;
  QTest::newRow("Fehler") << "Fehler" << 22050 << 16 << 1.55;
  QTest::newRow("Uncover") << "Uncover" << 22050 << 16 << 3.03;
  QTest::newRow("Victory") << "Victory" << 22050 << 8 << 4.99;
}

// Uncompressed PCM mono of the stated rate, depth and length (within 5 %),
// audible and never at full scale (no clipping).
void TestAssets::sounds() {
  QFETCH(QString, name);
  QFETCH(int, rate);
  QFETCH(int, bits);
  QFETCH(double, seconds);
  QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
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

void TestAssets::namesResolveWithoutRegardToCase_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("asked");
  QTest::addColumn<QString>("stored");
  // The names as the program asks for them, and the files they must find.
  const std::pair<const char*, const char*> images[] = {
      {"schachbrett", "Schachbrett"}, {"dame_weiss", "Dame_weiss"}, {"Dame", "Dame"},   {"Bauer", "Bauer"},
      {"Koenig", "Koenig"},           {"Laeufer", "Laeufer"},       {"Pferd", "Pferd"}, {"Turm", "Turm"},
      {"Deckel", "Deckel"},           {"DeckelWeg", "Deckelweg"},   {"Explosion", "Explosion"}, {"Weg", "Weg"}};
  for (auto [asked, stored] : images)
    QTest::newRow(asked) << ":/images" << QStringLiteral("%1.png").arg(QLatin1String(asked)) << QStringLiteral("%1.png").arg(QLatin1String(stored));
  for (const char* sound : {"Explosion", "Fehler", "Uncover", "Victory"})
    QTest::newRow(sound) << ":/sounds" << QStringLiteral("%1.wav").arg(QLatin1String(sound)) << QStringLiteral("%1.wav").arg(QLatin1String(sound));
}

// Exactly one stored file matches each asked-for name when case is ignored.
void TestAssets::namesResolveWithoutRegardToCase() {
  QFETCH(QString, folder);
  QFETCH(QString, asked);
  QFETCH(QString, stored);
  const QStringList files = QDir(folder).entryList(QDir::Files);
  QStringList matches;
  for (const QString& f : files)
    if (f.compare(asked, Qt::CaseInsensitive) == 0) matches << f;
  QCOMPARE(matches, QStringList{stored});
  QVERIFY(files.contains(QString(stored).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))) || folder == QLatin1String(":/sounds"));
}

// A 200 % screen gets the doubled picture through Qt's @2x file lookup, which
// QIcon and QPixmap use; read, it reports the device pixel ratio 2 and the
// picture's own size in device-independent pixels.
void TestAssets::doubleSizeIsPickedForHighDensityScreens() {
  int checked = 0;
  for (const char* folder : {":/images", ":/pictures"})
    for (const QString& file : QDir(QLatin1String(folder)).entryList(QDir::Files)) {
      if (file.contains(QLatin1Char('@')) || file.startsWith(QLatin1String("quadrilla"))) continue;
      const QString path = QLatin1String(folder) + QLatin1Char('/') + file;
      qreal ratio = 0;
      QCOMPARE(qt_findAtNxFile(path, 2.0, &ratio), twice(path));
      QCOMPARE(ratio, 2.0);
      const QImage sharp = load(twice(path));
      QCOMPARE(sharp.devicePixelRatio(), 2.0);
      QCOMPARE(sharp.deviceIndependentSize(), QSizeF(load(path).size()));
      ++checked;
    }
  QCOMPARE(checked, 12 + 19);
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
