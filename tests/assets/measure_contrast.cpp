// Prints how well the figure pictures of an image folder stand out on the
// board: WCAG contrast ratios of each figure's outer ring and inside against
// the light and the dark squares, the shape's contrast (the better layer),
// and how much of each figure the cross-out mark hides.
//
//   measure_contrast <folder with Schachbrett.png, the figures and Weg.png> [suffix, e.g. @2x]
#include <QCoreApplication>
#include <QImage>

#include <cstdio>

#include "contrast.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: measure_contrast <images folder> [@2x]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  const int scale = suffix.isEmpty() ? 1 : 2;
  const auto load = [&](const char* name) { return QImage(dir + QLatin1String(name) + suffix + QStringLiteral(".png")); };
  const QImage board = load("Schachbrett"), cross = load("Weg");
  if (board.isNull() || cross.isNull()) {
    std::fprintf(stderr, "measure_contrast: Schachbrett or Weg missing in %s\n", argv[1]);
    return 1;
  }
  constexpr QRgb kRed = 0xFFFF0000u, kBlack = 0xFF000000u;
  const contrast::Squares squares = contrast::SquareLuminances(board);
  std::printf("squares: light L=%.3f, dark L=%.3f (light vs dark %.2f:1)\n", squares.light, squares.dark,
              contrast::Ratio(squares.light, squares.dark));
  std::printf("%-10s %9s %9s %9s %9s %8s %8s %7s\n", "figure", "ring/lt", "ring/dk", "body/lt", "body/dk",
              "shape/lt", "shape/dk", "hidden");
  const char* names[] = {"Bauer", "Laeufer", "Pferd", "Turm", "Dame", "Koenig", "Dame_weiss"};
  for (const char* name : names) {
    const QImage figure = load(name);
    const contrast::Layers l = contrast::FigureLayers(figure, kRed, scale);
    std::printf("%-10s %9.2f %9.2f %9.2f %9.2f %8.2f %8.2f %6.0f%%\n", name, contrast::Ratio(l.outer, squares.light),
                contrast::Ratio(l.outer, squares.dark), contrast::Ratio(l.inner, squares.light),
                contrast::Ratio(l.inner, squares.dark), contrast::ShapeContrast(l, squares.light),
                contrast::ShapeContrast(l, squares.dark), 100 * contrast::HiddenShare(figure, kRed, cross, kBlack));
  }
  // What is left under the cross to tell two figures apart by, for the
  // pairs that differ least.
  std::printf("differing pixels still visible under the cross:");
  const std::pair<const char*, const char*> pairs[] = {
      {"Bauer", "Laeufer"}, {"Dame", "Koenig"}, {"Laeufer", "Dame"}, {"Turm", "Bauer"}};
  for (auto [a, b] : pairs)
    std::printf("  %s/%s %.0f%%", a, b, 100 * contrast::VisibleDifference(load(a), load(b), kRed, cross, kBlack));
  std::printf("\n");
  return 0;
}
