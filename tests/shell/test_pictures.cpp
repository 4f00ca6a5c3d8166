// The window's pictures on a screen scaled by 200%: the finer "@2x" version
// is used, at the picture's own logical size.
#include <QApplication>
#include <QtTest>

#include "shell/pictures.h"

namespace quadrilla {

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void scaledScreenGetsTheFinerPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pause") << ":/pictures/pause.png" << QSize(250, 250);
    QTest::newRow("title") << ":/pictures/title.png" << QSize(350, 64);
    QTest::newRow("program info") << ":/pictures/programminfo.png" << QSize(445, 328);
    QTest::newRow("high scores") << ":/pictures/highscore.png" << QSize(480, 360);
    QTest::newRow("life") << ":/pictures/life.png" << QSize(45, 45);
    QTest::newRow("threat") << ":/pictures/threat_koenig.png" << QSize(45, 45);
  }

  void scaledScreenGetsTheFinerPicture() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap picture = LoadPicture(path);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), size * 2);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
  }

  void unknownPictureIsNull() { QVERIFY(LoadPicture(":/pictures/none.png").isNull()); }
};

}  // namespace quadrilla

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  quadrilla::TestPictures test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
