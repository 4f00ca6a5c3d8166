#include "shell/panels.h"

#include <QPainter>
#include <algorithm>

namespace quadrilla {

namespace {

// The classic 3D colours of a button face's light and shadow edges.
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// One bevel ring `width` pixels wide just inside `r`: `topLeft` on the top
// and left edges, `bottomRight` on the bottom and right edges.
void DrawBevel(QPainter& p, QRect r, int width, const QColor& topLeft, const QColor& bottomRight) {
  for (int i = 0; i < width; ++i) {
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    p.fillRect(r.left() + 1, r.bottom(), r.width() - 1, 1, bottomRight);
    p.fillRect(r.right(), r.top() + 1, 1, r.height() - 1, bottomRight);
    r.adjust(1, 1, -1, -1);
  }
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void BevelPanel::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void BevelPanel::setTextColor(const QColor& color) {
  if (textColor_ == color) return;
  textColor_ = color;
  update();
}

void BevelPanel::setScale(qreal scale) {
  if (scale <= 0 || qFuzzyCompare(scale_, scale)) return;
  scale_ = scale;
  update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), color_);
  {
    // The bevels at the normal size, each pixel enlarged to scale x scale.
    p.save();
    p.scale(scale_, scale_);
    const QRect normal(0, 0, qRound(width() / scale_), qRound(height() / scale_));
    DrawBevel(p, normal, kBevelWidth, kHighlight, kShadow);  // raised outer
    DrawBevel(p, normal.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth), kBevelWidth, kShadow,
              kHighlight);  // lowered inner
    p.restore();
  }
  if (!caption_.isEmpty()) {
    p.setPen(textColor_);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, caption_);
  }
}

}  // namespace quadrilla
