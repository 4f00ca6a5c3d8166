#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "raster.h"

namespace assetmaker {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- chess glyphs ---------------------------------------------------------

// DejaVu's chess glyphs: the "white" ones are drawn as outlines with inner
// lines, the "black" ones as solid shapes with the inner lines cut out.
char32_t whiteGlyph(Piece p) {
  switch (p) {
    case Piece::King: return 0x2654;
    case Piece::Queen: return 0x2655;
    case Piece::Rook: return 0x2656;
    case Piece::Bishop: return 0x2657;
    case Piece::Knight: return 0x2658;
    case Piece::Pawn: return 0x2659;
  }
  return 0x2659;
}
char32_t blackGlyph(Piece p) { return whiteGlyph(p) + 6; }

QPainterPath rawGlyph(char32_t code) {
  QPainterPath p;
  p.addText(0, 0, dejavu(false, false, 200), QString::fromUcs4(&code, 1));
  return p;
}

// One scale for every figure, so that a pawn stays smaller than a king; each
// figure is centred on its own width and stands on the box's bottom edge.
QTransform figurePlacement(Piece piece, const QRectF& box) {
  double k = 1e9;
  for (Piece p : {Piece::Pawn, Piece::Bishop, Piece::Knight, Piece::Rook, Piece::Queen, Piece::King}) {
    const QRectF br = rawGlyph(whiteGlyph(p)).boundingRect();
    k = std::min({k, box.width() / br.width(), box.height() / br.height()});
  }
  const QRectF br = rawGlyph(whiteGlyph(piece)).boundingRect();
  QTransform t;
  t.translate(box.center().x(), box.bottom());
  t.scale(k, k);
  t.translate(-br.center().x(), -br.bottom());
  return t;
}

struct FigureMasks {
  Mask silhouette;  // the whole figure
  Mask strokes;     // outline and inner lines of the white glyph
  Mask solid;       // the black glyph (silhouette less its inner lines)
};

// The figure fitted into `box` of an n x n picture.
FigureMasks figureMasks(Piece piece, const QRectF& box, int n) {
  const QTransform t = figurePlacement(piece, box);
  const QPainterPath w = t.map(rawGlyph(whiteGlyph(piece)));
  const QPainterPath b = t.map(rawGlyph(blackGlyph(piece)));
  FigureMasks m;
  m.strokes = pathMask(w, n, n);
  m.solid = pathMask(b, n, n);
  m.silhouette = maxMask(silhouetteMask(w, n, n), m.solid);
  return m;
}

// Where the figure stands inside its 45 x 45 square.
FigureMasks squareFigure(Piece piece, int scale) {
  return figureMasks(piece, QRectF(3.5 * scale, 2.5 * scale, 38 * scale, 40 * scale), 45 * scale);
}

// A light falling from the upper left: t = 0 at the top left of the box, 1 at the bottom right.
float lightRamp(int x, int y, int n) { return std::clamp(float(x + 2 * y) / float(3 * n), 0.0f, 1.0f); }

const Rgb kBlackOutline = rgb(8, 8, 10);
// The rim of the black figures: pale gold, light enough for the dark squares.
const Rgb kRim = rgb(246, 226, 150);
constexpr double kRimWidth = 1.5;  // pixels at scale 1
const Rgb kWhiteOutline = rgb(20, 16, 12);

// Colours inside a figure: a black one shows the black glyph's cut lines as
// light lines, a white one the white glyph's strokes as dark lines; both are lit
// from the upper left.
std::function<Rgb(int, int)> figureShade(const FigureMasks& m, bool white, int n) {
  return [&m, white, n](int x, int y) {
    const float s = m.silhouette.at(x, y);
    if (white) {
      const float st = std::min(m.strokes.at(x, y), s);
      const Rgb body = mix(rgb(255, 252, 240), rgb(206, 196, 176), lightRamp(x, y, n));
      return s > 0 ? mix(body, kWhiteOutline, st / s) : body;
    }
    const float b = std::min(m.solid.at(x, y), s);
    const Rgb body = mix(rgb(78, 78, 88), rgb(14, 14, 18), lightRamp(x, y, n));
    return s > 0 ? mix(rgb(170, 170, 180), body, b / s) : body;
  };
}

// ---- wood and marble ------------------------------------------------------

// Marble of one square colour; `phase` shifts the veins so squares differ.
Rgb marbleStone(double u, double v, bool dark, double phase) {
  const std::uint32_t seed = dark ? 11u : 29u;
  const double turb = fractalNoise(u / 22, v / 22, seed, 5);
  const double vein = std::abs(std::sin(u * 0.07 + v * 0.045 + turb * 8 + phase));
  const float veinAmt = float(std::pow(1 - vein, 8));
  const float mottle = float(fractalNoise(u / 6, v / 6, seed + 7, 3) - 0.5);
  Rgb base = dark ? rgb(36, 94, 60) : rgb(224, 206, 168);
  const Rgb veinColour = dark ? rgb(128, 178, 138) : rgb(176, 146, 104);
  base = base + Rgb{mottle * 26, mottle * 26, mottle * 22};
  return mix(base, veinColour, veinAmt * 0.85f);
}

// The board: 8 x 8 squares of 45 units, dark at the top left.
Rgb marble(double u, double v) {
  const int col = std::clamp(int(u / 45), 0, 7), row = std::clamp(int(v / 45), 0, 7);
  Rgb c = marbleStone(u, v, (col + row) % 2 == 0, col * 1.7 + row * 2.3);
  // A faint bevel keeps neighbouring squares apart.
  const double lx = u - col * 45, ly = v - row * 45;
  if (lx < 1 || ly < 1) c = mix(c, rgb(255, 255, 255), 0.12f);
  if (lx >= 44 || ly >= 44) c = mix(c, rgb(0, 0, 0), 0.15f);
  return c;
}

// The lid at side length n pixels; its grain scales with it, since the opening
// animation shows the same lid shrinking.
QImage lidAt(int n) {
  QImage img(n, n, QImage::Format_RGB32);
  const double k = 45.0 / n;  // pixel -> lid units
  const double edge = 1.0, bevel = 3.5;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const double u = (x + 0.5) * k, v = (y + 0.5) * k;
      const double w = fractalNoise(u / 40, v / 5, 5u, 4);
      const double grain = std::sin(v * 0.8 + w * 10 + u * 0.03);
      const float g = float(0.5 + 0.5 * grain);
      Rgb c = mix(rgb(122, 72, 34), rgb(178, 118, 62), std::pow(g, 0.7f));
      c = c + rgb(1, 1, 1) * float((valueNoise(u * 1.5, v * 0.2, 9u) - 0.5) * 14);
      if (u < bevel || v < bevel) {
        if (!(45 - u < bevel && u > v) && !(45 - v < bevel && v > u)) c = mix(c, rgb(242, 200, 140), 0.35f);
      }
      if (45 - u < bevel || 45 - v < bevel) {
        if (!(u < bevel && u < v) && !(v < bevel && v < u)) c = mix(c, rgb(60, 30, 10), 0.35f);
      }
      if (u < edge || v < edge || 45 - u < edge || 45 - v < edge) c = rgb(74, 42, 18);
      img.setPixel(x, y, toQRgb(c));
    }
  // The question mark, with a dark shadow so it reads on the grain.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont font = dejavu(false, true, 100);
  QPainterPath q = textPath(QStringLiteral("?"), font, 0, 0);
  const QRectF br = q.boundingRect();
  const double h = n * 0.58;
  QTransform t;
  t.translate(n / 2.0, n / 2.0);
  t.scale(h / br.height(), h / br.height());
  t.translate(-br.center().x(), -br.center().y());
  q = t.map(q);
  const double shadow = std::max(0.5, n / 45.0);
  p.translate(shadow, shadow);
  p.fillPath(q, QColor(70, 38, 14));
  p.translate(-shadow, -shadow);
  p.fillPath(q, QColor(250, 236, 196));
  return img;
}

// ---- shapes on black --------------------------------------------------------

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

QImage blackCanvas(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  return img;
}

// Paints `colours` where `coverage` lies, antialiased onto what is there.
void blend(QImage& img, const Mask& coverage, const std::function<Rgb(int, int)>& colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const float c = coverage.at(x, y);
      if (c <= 0) continue;
      const QRgb old = img.pixel(x, y);
      const Rgb o = rgb(qRed(old), qGreen(old), qBlue(old));
      img.setPixel(x, y, toQRgb(mix(o, colour(x, y), c)));
    }
}

// A figure on black for the side panels: `body` on the solid glyph, `lines`
// in its inner lines.
QImage panelFigure(Piece piece, int scale, Rgb bodyTop, Rgb bodyBottom, Rgb lines) {
  const int n = 45 * scale;
  const FigureMasks m = squareFigure(piece, scale);
  QImage img = blackCanvas(n, n);
  blend(img, m.silhouette, [&](int x, int y) {
    const float s = m.silhouette.at(x, y), b = m.solid.at(x, y);
    const float body = s > 0 ? std::clamp(b / s, 0.0f, 1.0f) : 1.0f;
    return mix(lines, mix(bodyTop, bodyBottom, lightRamp(x, y, n)), body);
  });
  return img;
}

// The path scaled to fit the box, keeping its proportions, centred in it.
QPainterPath fitCentred(const QPainterPath& path, const QRectF& box) {
  const QRectF br = path.boundingRect();
  const double k = std::min(box.width() / br.width(), box.height() / br.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(k, k);
  t.translate(-br.center().x(), -br.center().y());
  return t.map(path);
}

QPainterPath handPath(Direction dir, int scale, const QRectF& box1x) {
  // The right-pointing hand, turned for the other directions so all four match.
  const char32_t code = 0x261E;
  QPainterPath raw;
  raw.addText(0, 0, dejavu(false, false, 200), QString::fromUcs4(&code, 1));
  QTransform turn;
  switch (dir) {
    case Direction::Right: break;
    case Direction::Left: turn.scale(-1, 1); break;
    case Direction::Up: turn.rotate(-90); break;
    case Direction::Down: turn.rotate(90); break;
  }
  const QRectF box(box1x.x() * scale, box1x.y() * scale, box1x.width() * scale, box1x.height() * scale);
  return fitCentred(turn.map(raw), box);
}

QImage withAlpha(const Mask& coverage, const std::function<Rgb(int, int)>& colour) {
  QImage img(coverage.w, coverage.h, QImage::Format_ARGB32);
  for (int y = 0; y < coverage.h; ++y)
    for (int x = 0; x < coverage.w; ++x) {
      const float c = std::clamp(coverage.at(x, y), 0.0f, 1.0f);
      const QRgb px = c > 0 ? toQRgb(colour(x, y)) : 0;
      img.setPixel(x, y, qRgba(qRed(px), qGreen(px), qBlue(px), int(std::lround(c * 255))));
    }
  return img;
}

// Gold lettering: a vertical gradient with a dark rim.
void paintGold(QPainter& p, const QPainterPath& text, double rim) {
  const QRectF br = text.boundingRect();
  QLinearGradient g(br.topLeft(), br.bottomLeft());
  g.setColorAt(0.0, QColor(255, 246, 190));
  g.setColorAt(0.42, QColor(236, 186, 60));
  g.setColorAt(0.55, QColor(176, 116, 18));
  g.setColorAt(1.0, QColor(250, 212, 96));
  p.setPen(QPen(QColor(96, 56, 4), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(text);
}

QPainterPath fittedText(const QString& s, const QFont& font, const QRectF& box) {
  return fitCentred(textPath(s, font, 0, 0), box);
}

void stars(QPainter& p, int w, int h, int scale, std::uint64_t seed, int count) {
  Rng rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h);
    const double b = rng.uniform();
    const int grey = int(120 + 135 * b);
    const double r = (0.35 + 0.5 * b * b) * scale;
    p.setBrush(QColor(grey, grey, std::min(255, grey + 20)));
    p.drawEllipse(QPointF(x, y), r, r);
    if (b > 0.93) {  // a few bright ones sparkle
      p.setPen(QPen(QColor(220, 220, 255, 160), 0.5 * scale));
      p.drawLine(QPointF(x - 3 * r, y), QPointF(x + 3 * r, y));
      p.drawLine(QPointF(x, y - 3 * r), QPointF(x, y + 3 * r));
      p.setPen(Qt::NoPen);
    }
  }
}

}  // namespace

// ---- image list -------------------------------------------------------------

QImage chessBoard(int scale) {
  const int n = 360 * scale;
  QImage img(n, n, QImage::Format_RGB32);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) img.setPixel(x, y, toQRgb(marble((x + 0.5) / scale, (y + 0.5) / scale)));
  avoidKey(img, kKeyBlack);
  return img;
}

// A black figure with a pale rim around it: the dark body stands out on the
// light squares, the rim on the dark green ones, so the figure reads on both.
// The rim is tinted, never a colourless white: only the player's queen has
// a near-white body.
QImage blackFigure(Piece piece, int scale) {
  const FigureMasks m = squareFigure(piece, scale);
  const Mask rimmed = dilatedMask(m.silhouette, kRimWidth * scale);
  const auto body = figureShade(m, false, 45 * scale);
  return keyedImage(rimmed, kKeyRed, kRim, [&](int x, int y) {
    const float s = m.silhouette.at(x, y);
    // The figure's edge pixels lean to its dark outline, so body and rim meet crisply.
    return s < 0.25f ? kRim : mix(kBlackOutline, body(x, y), s);
  });
}

QImage whiteQueen(int scale) {
  const FigureMasks m = squareFigure(Piece::Queen, scale);
  return keyedImage(m.silhouette, kKeyRed, kWhiteOutline, figureShade(m, true, 45 * scale));
}

QImage closedLid(int scale) {
  QImage img = lidAt(45 * scale);
  avoidKey(img, kKeyBlack);
  return img;
}

QImage openingLid(int scale) {
  const int n = 45 * scale;
  QImage strip(12 * n, n, QImage::Format_RGB32);
  strip.fill(kKeyLidGone);
  QPainter p(&strip);
  for (int k = 0; k <= 10; ++k) {
    const int side = 45 - 4 * k;  // odd, so the lid stays centred on whole pixels
    const int offset = (45 - side) / 2;
    QImage lid = lidAt(side * scale);
    avoidKey(lid, kKeyLidGone);
    p.drawImage(k * n + offset * scale, offset * scale, lid);
  }
  // The last pattern keeps one stray pixel of wood in the middle.
  p.fillRect(11 * n + 22 * scale, 22 * scale, scale, scale, QColor(122, 72, 34));
  return strip;
}

QImage explosion(int scale) {
  const int pw = 48 * scale, ph = 32 * scale;
  QImage strip(5 * pw, ph, QImage::Format_RGB32);
  strip.fill(kKeyBlack);
  QPainter p(&strip);
  const double cx = 22, cy = 17;

  // Radius of the ragged fire ball, in pattern units.
  auto fire = [&](double u, double v, double radius, std::uint32_t seed) {
    const double d = std::hypot(u - cx, (v - cy) * 1.15);
    const double ragged = radius * (0.72 + 0.5 * fractalNoise(u / 4.5, v / 4.5, seed, 3));
    return d / ragged;  // < 1 inside
  };
  auto fireColour = [](double r) {
    if (r < 0.35) return mix(rgb(255, 255, 230), rgb(255, 236, 120), float(r / 0.35));
    if (r < 0.65) return mix(rgb(255, 236, 120), rgb(255, 150, 30), float((r - 0.35) / 0.3));
    return mix(rgb(255, 150, 30), rgb(214, 54, 12), float(std::min(1.0, (r - 0.65) / 0.35)));
  };
  struct Puff {
    double x, y, r;
  };
  // Smoke: overlapping puffs with a ragged edge; `thin` breaks them into wisps.
  auto smoke = [&](double u, double v, const std::vector<Puff>& puffs, double thin, std::uint32_t seed) {
    double best = 9;
    for (const Puff& pf : puffs) best = std::min(best, std::hypot(u - pf.x, v - pf.y) / pf.r);
    const double n = fractalNoise(u / 3.5, v / 3.5, seed, 3);
    return best * (0.8 + 0.45 * n) + thin * (0.55 - n) * 2.2;  // < 1 inside
  };
  auto smokeColour = [&](double u, double v, double shade, std::uint32_t seed) {
    const float n = float(fractalNoise(u / 3, v / 3, seed + 3, 2));
    const float g = float(shade) * (0.75f + 0.5f * n) - float(v) * 0.9f;
    return rgb(int(g + 8), int(g + 4), int(g));
  };

  const std::vector<Puff> smoke1 = {{14, 10, 7}, {26, 7, 7}, {34, 13, 6}, {10, 20, 5}};
  const std::vector<Puff> smoke2 = {{12, 12, 9}, {24, 8, 10}, {36, 13, 9}, {18, 22, 8}, {31, 23, 7}};
  const std::vector<Puff> smoke3 = {{10, 10, 9}, {24, 7, 10}, {38, 12, 8}, {16, 22, 8}, {32, 23, 8}};

  for (int k = 0; k < 4; ++k) {
    const Mask cover = sampledMask(pw, ph, [&](double x, double y) {
      const double u = x / scale, v = y / scale;
      switch (k) {
        case 0: return fire(u, v, 15, 3u) < 1;
        case 1: return fire(u, v + 3, 9, 4u) < 1 || smoke(u, v, smoke1, 0, 21u) < 1;
        case 2: return smoke(u, v, smoke2, 0.25, 22u) < 1;
        default: return smoke(u, v - 2, smoke3, 0.75, 23u) < 1;
      }
    });
    const Rgb outline = k == 0 ? rgb(150, 30, 6) : rgb(54, 50, 48);
    const QImage pattern = keyedImage(cover, kKeyBlack, outline, [&](int x, int y) {
      const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
      switch (k) {
        case 0: return fireColour(fire(u, v, 15, 3u));
        case 1: {
          const double f = fire(u, v + 3, 9, 4u);
          return f < 1 ? fireColour(f * 0.9 + 0.1) : smokeColour(u, v, 150, 21u);
        }
        case 2: return smokeColour(u, v, 160, 22u);
        default: return smokeColour(u, v, 130, 23u);
      }
    });
    p.drawImage(k * pw, 0, pattern);
  }
  // Pattern 4 stays all key: the queen is gone.
  return strip;
}

// Two thin red strokes with a dark edge: the edge keeps the cross apart from
// the figure's pale rim, and the thin strokes leave the figure's shape, its
// mitre, crown or mane, to be seen under it.
QImage crossOut(int scale) {
  const int n = 45 * scale;
  const double core = 1.3, edge = 2.3, a = 7, b = 38;
  auto dist = [&](double u, double v) {
    return std::min(segmentDistance(u, v, a, a, b, b), segmentDistance(u, v, b, a, a, b));
  };
  const Mask cover = sampledMask(n, n, [&](double x, double y) { return dist(x / scale, y / scale) < edge; });
  const Rgb dark = rgb(70, 0, 0);
  return keyedImage(cover, kKeyBlack, dark, [&](int x, int y) {
    const double d = dist((x + 0.5) / scale, (y + 0.5) / scale);
    return d < core ? mix(rgb(255, 70, 50), rgb(220, 16, 16), float(d / core)) : dark;
  });
}

// ---- window pictures ----------------------------------------------------------

QImage pausePicture(int scale) {
  const int n = 250 * scale;
  QImage img = blackCanvas(n, n);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath text = textPath(QStringLiteral("PAUSE"), dejavu(false, true, 100), 0, 0);
  const QRectF br = text.boundingRect();
  QTransform t;
  t.translate(n / 2.0, n / 2.0);
  t.rotate(-32);
  t.shear(-0.25, 0);
  const double k = n * 0.84 / br.width();
  t.scale(k, k);
  t.translate(-br.center().x(), -br.center().y());
  text = t.map(text);
  p.translate(3 * scale, 3 * scale);
  p.fillPath(text, QColor(70, 0, 0));
  p.translate(-3 * scale, -3 * scale);
  QLinearGradient g(text.boundingRect().topLeft(), text.boundingRect().bottomRight());
  g.setColorAt(0, QColor(255, 90, 70));
  g.setColorAt(1, QColor(190, 0, 0));
  p.setPen(QPen(QColor(110, 0, 0), 1.2 * scale));
  p.setBrush(g);
  p.drawPath(text);
  return img;
}

QImage titlePicture(int scale) {
  QImage img = blackCanvas(350 * scale, 64 * scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath text =
      fittedText(QStringLiteral("Quadrilla"), dejavu(true, true, 100), QRectF(16 * scale, 6 * scale, 318 * scale, 52 * scale));
  paintGold(p, text, 1.4 * scale);
  return img;
}

QImage infoPicture(int scale) {
  const int w = 445 * scale, h = 328 * scale;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(2, 2, 14));
  sky.setColorAt(0.55, QColor(14, 16, 52));
  sky.setColorAt(1, QColor(30, 24, 70));
  p.fillRect(img.rect(), sky);
  stars(p, w, int(h * 0.62), scale, 4711, 170);

  // The board in perspective: squares mapped from the unit board onto a trapezoid.
  QPolygonF unit;  // quadToQuad wants exactly four corners, not a closed polygon
  unit << QPointF(0, 0) << QPointF(8, 0) << QPointF(8, 8) << QPointF(0, 8);
  QPolygonF quad;
  quad << QPointF(118 * scale, 168 * scale) << QPointF(327 * scale, 168 * scale) << QPointF(436 * scale, 318 * scale)
       << QPointF(9 * scale, 318 * scale);
  QTransform persp;
  QTransform::quadToQuad(unit, quad, persp);
  // A dark rim under the board gives it thickness.
  p.setPen(Qt::NoPen);
  QPolygonF rim = quad;
  rim[2] += QPointF(0, 8 * scale);
  rim[3] += QPointF(0, 8 * scale);
  p.setBrush(QColor(70, 40, 18));
  p.drawPolygon(rim);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const bool dark = (c + r) % 2 == 0;
      const double fade = 0.7 + 0.3 * r / 7.0;
      const QColor col = dark ? QColor(int(36 * fade), int(100 * fade), int(62 * fade))
                              : QColor(int(226 * fade), int(208 * fade), int(170 * fade));
      p.setBrush(col);
      p.drawPolygon(persp.map(QPolygonF(QRectF(c, r, 1, 1))));
    }
  // A few lids still closed at the back of the board.
  for (auto [c, r] : {std::pair{5, 0}, {6, 1}, {1, 1}, {3, 0}, {0, 2}, {7, 3}}) {
    p.setBrush(QColor(150, 96, 48));
    p.setPen(QPen(QColor(80, 46, 20), 0.8 * scale));
    p.drawPolygon(persp.map(QPolygonF(QRectF(c + 0.06, r + 0.06, 0.88, 0.88))));
    p.setPen(Qt::NoPen);
  }
  // Figures standing on their squares, drawn back to front and scaled by depth.
  struct Standing {
    Piece piece;
    bool white;
    double c, r;
  };
  const Standing figures[] = {{Piece::Rook, false, 1.5, 3.5},   {Piece::Knight, false, 5.5, 3.5},
                              {Piece::King, false, 3.5, 4.5},   {Piece::Bishop, false, 6.5, 5.5},
                              {Piece::Queen, true, 4.5, 6.5},   {Piece::Pawn, false, 2.5, 6.5}};
  for (const Standing& f : figures) {
    const QPointF foot = persp.map(QPointF(f.c, f.r + 0.3));
    const QPointF left = persp.map(QPointF(f.c - 0.5, f.r + 0.3));
    const double size = (foot.x() - left.x()) * 2.3;
    const QRectF box(foot.x() - size / 2, foot.y() - size, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));  // shadow on the board
    p.drawEllipse(QPointF(foot.x() + size * 0.08, foot.y() - size * 0.03), size * 0.32, size * 0.08);
    const int n = int(std::ceil(size)) + 2;
    const FigureMasks m = figureMasks(f.piece, QRectF(1, 1, n - 2, n - 2), n);
    p.drawImage(QPointF(box.x() - 1, box.y() - 1), withAlpha(m.silhouette, figureShade(m, f.white, n)));
  }
  // The name across the sky.
  const QPainterPath name =
      fittedText(QStringLiteral("Quadrilla"), dejavu(true, true, 100), QRectF(40 * scale, 34 * scale, 365 * scale, 86 * scale));
  QTransform tilt;
  tilt.translate(w / 2.0, 77 * scale);
  tilt.rotate(-6);
  tilt.translate(-w / 2.0, -77 * scale);
  const QPainterPath tilted = tilt.map(name);
  p.setPen(QPen(QColor(255, 220, 120, 50), 8 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tilted);  // a soft glow
  paintGold(p, tilted, 1.8 * scale);
  return img;
}

QImage highscorePicture(int scale) {
  const int w = 480 * scale, h = 360 * scale;
  QImage img(w, h, QImage::Format_RGB32);
  // A dark green marble frame around a light panel that carries the list.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = marbleStone((x + 0.5) / scale, (y + 0.5) / scale, true, 0.4) * 0.6f;
      img.setPixel(x, y, toQRgb(c));
    }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QRectF panel(96, 124, 300, 212);
  QLinearGradient paper(panel.topLeft(), panel.bottomRight());
  paper.setColorAt(0, QColor(250, 242, 218));
  paper.setColorAt(1, QColor(224, 206, 166));
  p.setPen(QPen(QColor(170, 120, 30), 3));
  p.setBrush(paper);
  p.drawRoundedRect(panel, 10, 10);
  p.setPen(QPen(QColor(120, 80, 20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(panel.adjusted(5, 5, -5, -5), 6, 6);
  const QPainterPath title = fittedText(QStringLiteral("Highscore"), dejavu(true, true, 100), QRectF(110, 30, 260, 62));
  paintGold(p, title, 1.6);
  // Crowned figures flank the title.
  for (auto [piece, x] : {std::pair{Piece::King, 26.0}, {Piece::Queen, 398.0}}) {
    const QRectF box(x, 26, 56, 70);
    p.fillPath(glyphPath(blackGlyph(piece), box), QColor(236, 186, 60));
    p.fillPath(glyphPath(whiteGlyph(piece), box), QColor(96, 56, 4));
  }
  return img;
}

QImage arrowGlyph(Direction dir, bool enabled, int scale) {
  const int n = 18 * scale;
  const QPainterPath hand = handPath(dir, scale, QRectF(0.5, 0.5, 17, 17));
  const Mask strokes = pathMask(hand, n, n);
  if (!enabled) return withAlpha(strokes, [](int, int) { return rgb(128, 128, 128); });
  const Mask body = maxMask(silhouetteMask(hand, n, n), strokes);
  // The cuff is the quarter of the hand at the wrist, away from the pointing finger.
  const QRectF br = hand.boundingRect();
  auto inCuff = [&](double x, double y) {
    switch (dir) {
      case Direction::Right: return x < br.left() + br.width() * 0.27;
      case Direction::Left: return x > br.right() - br.width() * 0.27;
      case Direction::Up: return y > br.bottom() - br.height() * 0.27;
      case Direction::Down: return y < br.top() + br.height() * 0.27;
    }
    return false;
  };
  return withAlpha(body, [&](int x, int y) {
    const float b = body.at(x, y), s = std::min(strokes.at(x, y), b);
    const Rgb fill = inCuff(x + 0.5, y + 0.5) ? rgb(40, 84, 220) : rgb(255, 222, 40);
    return b > 0 ? mix(fill, rgb(70, 44, 0), s / b) : fill;
  });
}

QImage threatIcon(Piece piece, int scale) {
  return panelFigure(piece, scale, rgb(150, 255, 255), rgb(0, 190, 210), rgb(0, 60, 70));
}

QImage lifeIcon(int scale) {
  return panelFigure(Piece::Queen, scale, rgb(255, 252, 244), rgb(200, 196, 214), rgb(80, 76, 96));
}

QImage applicationIcon(int size) {
  // Drawn on a 180-unit grid: four squares of the board, a white queen and a lid.
  const double k = size / 180.0;
  QPainterPath round;
  round.addRoundedRect(QRectF(4 * k, 4 * k, 172 * k, 172 * k), 26 * k, 26 * k);
  const Mask shape = pathMask(round, size, size);
  QImage base(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) base.setPixel(x, y, toQRgb(marble((x + 0.5) / k, (y + 0.5) / k)));
  {
    QPainter p(&base);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage lid = lidAt(int(std::lround(76 * k)));
    p.drawImage(QPointF(97 * k, 7 * k), lid);
    const QRectF box(12 * k, 46 * k, 112 * k, 124 * k);
    const QPainterPath w = glyphPath(whiteGlyph(Piece::Queen), box);
    const QPainterPath b = glyphPath(blackGlyph(Piece::Queen), box);
    QPainterPathStroker rim;
    rim.setWidth(7 * k);
    rim.setJoinStyle(Qt::RoundJoin);
    p.fillPath(rim.createStroke(b.united(w)).united(b.united(w)), QColor(20, 16, 12));
    p.fillPath(b.united(w), QColor(252, 248, 236));
    p.fillPath(w, QColor(20, 16, 12));
  }
  QImage img(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb c = base.pixel(x, y);
      img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), int(std::lround(shape.at(x, y) * 255))));
    }
  return img;
}

}  // namespace assetmaker
