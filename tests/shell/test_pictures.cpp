// The window's pictures on a screen scaled by 200%: the finer "@2x" version
// is used, at the picture's own logical size; the arrow icons and the
// threat icons.
#include <QApplication>
#include <QImageReader>
#include <QtTest>

#include "playfield/pngpictures.h"
#include "shell/pictures.h"

namespace quadrilla {

class TestPictures : public QObject {
  Q_OBJECT

 private:
  static QImage Read(const QString& file) { return QImageReader(file).read().convertToFormat(QImage::Format_ARGB32); }
  static QString HiresFileName(const QString& file) { return file.chopped(4) + "@2x.png"; }

 private slots:
  void scaledScreenGetsTheFinerPicture_data() {
    QTest::addColumn<WindowPicture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pause") << WindowPicture::Pause << QSize(250, 250);
    QTest::newRow("title") << WindowPicture::Title << QSize(350, 64);
    QTest::newRow("program info") << WindowPicture::ProgramInfo << QSize(445, 328);
    QTest::newRow("high scores") << WindowPicture::HighScores << QSize(480, 360);
    QTest::newRow("life") << WindowPicture::Life << QSize(45, 45);
    QTest::newRow("threat") << PictureOfThreat(Kind::King) << QSize(45, 45);
  }

  void scaledScreenGetsTheFinerPicture() {
    QFETCH(WindowPicture, picture);
    QFETCH(QSize, size);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap shown = LoadPicture(picture);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), size * 2);
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
    // The "@2x" file as it is, not the small one enlarged.
    const QString file = QString::fromLatin1(FileOf(picture));
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), Read(HiresFileName(file)));
    // Enlarged twice on this screen: each of its pixels repeated twice more.
    const QImage twice = LoadPicture(picture, 2).toImage();
    QCOMPARE(twice.size(), size * 4);
    QCOMPARE(twice.convertToFormat(QImage::Format_ARGB32),
             Read(HiresFileName(file)).scaled(size * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

  void everyPictureIsBuiltIn() {
    for (const WindowPictureFile& entry : kWindowPictureFiles)
      QVERIFY2(!LoadPicture(entry.picture).isNull(), entry.file);
    QVERIFY(ReadPng(QStringLiteral(":/pictures/none.png")).isNull());
  }

  // Each kind its own threat icon, each direction its own glyph, enabled
  // and disabled apart.
  void kindsAndDirectionsHavePicturesOfTheirOwn() {
    auto allDiffer = [](const QList<QImage>& images) {
      for (int i = 0; i < images.size(); ++i)
        for (int j = 0; j < i; ++j)
          if (images[i] == images[j]) return false;
      return true;
    };
    QList<QImage> threats;
    for (Kind kind : kKindsInDisplayOrder) threats << LoadPicture(PictureOfThreat(kind)).toImage();
    QVERIFY(allDiffer(threats));
    QList<QImage> glyphs;
    for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
      for (bool enabled : {true, false}) glyphs << LoadPicture(PictureOfArrow(direction, enabled)).toImage();
    QVERIFY(allDiffer(glyphs));
  }

  // An arrow button's icon holds its glyph at its own size and at twice it,
  // enabled and disabled.
  void arrowIconsHoldBothSizesInBothStates() {
    const QIcon icon = ArrowIcon(Direction::Left);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QList<QSize> sizes = icon.availableSizes(mode);
      QVERIFY(sizes.contains(QSize(18, 18)));
      QVERIFY(sizes.contains(QSize(36, 36)));
    }
    const QString file = QString::fromLatin1(FileOf(PictureOfArrow(Direction::Left, false)));
    QImage disabled = icon.pixmap(QSize(18, 18), 2.0, QIcon::Disabled).toImage();
    disabled.setDevicePixelRatio(1);
    // Through a pixmap as the icon's own, for the same rounding of its alpha.
    QImage fine = QPixmap::fromImage(Read(HiresFileName(file))).toImage().convertToFormat(QImage::Format_ARGB32);
    fine.setDevicePixelRatio(1);
    QCOMPARE(disabled.convertToFormat(QImage::Format_ARGB32), fine);
  }
};

}  // namespace quadrilla

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  quadrilla::TestPictures test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
