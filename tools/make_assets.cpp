// make_assets: draws every picture and synthesizes every sound of the game and
// writes them into the source tree, together with a contact sheet of all the
// pictures for review. The output depends on nothing but this program and the
// DejaVu fonts, so running it again gives the same files byte for byte.
//
//   make_assets <assets directory> <contact sheet .png>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

#include "pictures.h"
#include "raster.h"
#include "sounds.h"

using namespace assetmaker;

namespace {

struct Picture {
  QString folder;  // "images" or "pictures"
  QString name;
  bool alpha;
  std::function<QImage(int scale)> draw;
  QRgb key = 0;          // shown as the transparent colour on the contact sheet
  bool keyed = false;
};

std::vector<Picture> allPictures() {
  std::vector<Picture> list;
  auto sprite = [&](const char* name, QRgb key, std::function<QImage(int)> draw) {
    list.push_back({QStringLiteral("images"), QLatin1String(name), false, std::move(draw), key, true});
  };
  auto window = [&](const QString& name, bool alpha, std::function<QImage(int)> draw) {
    list.push_back({QStringLiteral("pictures"), name, alpha, std::move(draw)});
  };
  sprite("Schachbrett", kKeyBlack, chessBoard);
  sprite("Dame_weiss", kKeyRed, whiteQueen);
  const std::pair<const char*, Piece> figures[] = {{"Dame", Piece::Queen},      {"Bauer", Piece::Pawn},
                                                   {"Koenig", Piece::King},     {"Laeufer", Piece::Bishop},
                                                   {"Pferd", Piece::Knight},    {"Turm", Piece::Rook}};
  for (auto [name, piece] : figures) sprite(name, kKeyRed, [piece](int s) { return blackFigure(piece, s); });
  sprite("Deckel", kKeyBlack, closedLid);
  sprite("Deckelweg", kKeyLidGone, openingLid);
  sprite("Explosion", kKeyBlack, explosion);
  sprite("Weg", kKeyBlack, crossOut);

  window(QStringLiteral("pause"), false, pausePicture);
  window(QStringLiteral("title"), false, titlePicture);
  window(QStringLiteral("programminfo"), false, infoPicture);
  window(QStringLiteral("highscore"), false, highscorePicture);
  const std::pair<const char*, Direction> arrows[] = {
      {"up", Direction::Up}, {"down", Direction::Down}, {"left", Direction::Left}, {"right", Direction::Right}};
  for (bool enabled : {true, false})
    for (auto [name, dir] : arrows)
      window(QStringLiteral("arrow_%1%2").arg(QLatin1String(name), enabled ? QString() : QStringLiteral("_disabled")), true,
             [dir, enabled](int s) { return arrowGlyph(dir, enabled, s); });
  const std::pair<const char*, Piece> threats[] = {{"bauer", Piece::Pawn}, {"laeufer", Piece::Bishop},
                                                   {"pferd", Piece::Knight}, {"turm", Piece::Rook},
                                                   {"dame", Piece::Queen}, {"koenig", Piece::King}};
  for (auto [name, piece] : threats)
    window(QStringLiteral("threat_%1").arg(QLatin1String(name)), false, [piece](int s) { return threatIcon(piece, s); });
  window(QStringLiteral("life"), false, lifeIcon);
  return list;
}

// Lays the pictures out row by row on a neutral grey, each at 1x beside its 2x
// version, with the sprites once more over the board's two square colours.
QImage contactSheet(const std::vector<Picture>& pictures, const std::vector<std::pair<QImage, QImage>>& drawn,
                    const QImage& icon, const QImage& icon48) {
  const int width = 1800, gap = 16, label = 18;
  struct Cell {
    QString text;
    std::vector<QImage> images;
  };
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    cells.push_back({pictures[i].name + QStringLiteral("  1x / 2x"), {drawn[i].first, drawn[i].second}});
  cells.push_back({QStringLiteral("quadrilla 256 / 48"), {icon, icon48}});

  // The sprites as the play field shows them: key colour left out, on both square colours.
  const QImage board = drawn[0].second;
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    if (!pictures[i].keyed) continue;
    QImage shown = drawn[i].second.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & 0xFFFFFF) == (pictures[i].key & 0xFFFFFF)) shown.setPixel(x, y, 0);
    std::vector<QImage> onBoard;
    for (int square : {0, 1}) {
      QImage ground(std::max(90, shown.width()), 90, QImage::Format_RGB32);
      QPainter p(&ground);
      for (int x = 0; x < ground.width(); x += 720)  // strips lie over a row of squares
        p.drawImage(x, 0, board, square * 90, 0, std::min(720, ground.width() - x), 90);
      p.drawImage(0, 0, shown);
      onBoard.push_back(ground);
      if (shown.width() > 90) break;
    }
    cells.push_back({pictures[i].name + QStringLiteral(" on the board, 2x"), onBoard});
  }

  // First pass measures, second pass paints.
  QImage sheet;
  for (int pass = 0; pass < 2; ++pass) {
    QPainter p;
    if (pass == 1) p.begin(&sheet);
    int x = gap, y = gap, rowHeight = 0;
    for (const Cell& cell : cells) {
      int w = 0, h = 0;
      for (const QImage& img : cell.images) w += img.width() + gap, h = std::max(h, img.height());
      w = std::max(w, 200);
      if (x + w > width && x > gap) x = gap, y += rowHeight + gap, rowHeight = 0;
      if (pass == 1) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(textPath(cell.text, dejavu(false, false, 12), x, y + 13), QColor(20, 20, 20));
        int ix = x;
        for (const QImage& img : cell.images) {
          p.drawImage(ix, y + label, img);
          ix += img.width() + gap;
        }
      }
      x += w;
      rowHeight = std::max(rowHeight, h + label);
    }
    if (pass == 0) {
      sheet = QImage(width, y + rowHeight + gap, QImage::Format_RGB32);
      sheet.fill(QColor(128, 128, 128));
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs no screen; fonts come from the files, not the desktop.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_assets <assets directory> <contact sheet .png>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const char* sub : {"images", "pictures", "sounds"}) out.mkpath(QLatin1String(sub));

  const std::vector<Picture> pictures = allPictures();
  std::vector<std::pair<QImage, QImage>> drawn;
  for (const Picture& pic : pictures) {
    const QImage one = pic.draw(1), two = pic.draw(2);
    const QString base = out.filePath(pic.folder + QLatin1Char('/') + pic.name);
    savePng(one, base + QStringLiteral(".png"), pic.alpha);
    savePng(two, base + QStringLiteral("@2x.png"), pic.alpha);
    drawn.emplace_back(one, two);
  }
  const QImage icon = applicationIcon(256), icon48 = applicationIcon(48);
  savePng(icon, out.filePath(QStringLiteral("pictures/quadrilla.png")), true);
  savePng(icon48, out.filePath(QStringLiteral("pictures/quadrilla-48.png")), true);

  saveWav(explosionSound(), out.filePath(QStringLiteral("sounds/Explosion.wav")));
  saveWav(errorSound(), out.filePath(QStringLiteral("sounds/Fehler.wav")));
  saveWav(uncoverSound(), out.filePath(QStringLiteral("sounds/Uncover.wav")));
  saveWav(victorySound(), out.filePath(QStringLiteral("sounds/Victory.wav")));

  savePng(contactSheet(pictures, drawn, icon, icon48), QString::fromLocal8Bit(argv[2]), false);
  return 0;
}
