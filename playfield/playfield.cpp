#include "playfield/playfieldwidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "playfield/resourceimages.h"

namespace quadrilla {

namespace {
constexpr int kFrameMilliseconds = 20;
constexpr int kMoveCount = 16;  // whatever the lag: late frames animate slower, never in bigger steps
// The mark cursor's frame: inside its square, in play-field pixels, a bright
// band with a dark line within, so that it reads on the light squares, the
// dark ones and the lids alike.
constexpr int kCursorBand = 2;
constexpr int kCursorLine = 1;
const QColor kCursorBandColour(255, 230, 0);
const QColor kCursorLineColour(0, 0, 0);

int SquareCorner(int colOrRow) { return (colOrRow - 1) * kSquarePixels; }

// Fills a frame of the given width just inside rect.
void FillFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), colour);
}
}  // namespace

PlayFieldWidget::PlayFieldWidget(SoundPlayer& sound, QWidget* parent)
    : PlayFieldWidget(LoadImageList(), sound, nullptr, parent) {}

PlayFieldWidget::PlayFieldWidget(std::shared_ptr<const ImageList> images, SoundPlayer& sound,
                                 const GameState* state, QWidget* parent)
    : QWidget(parent), PlayFieldSprites(std::move(images), sound, state) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);         // the probe follows the pointer, button or not
  setFocusPolicy(Qt::NoFocus);    // keys belong to the main window
  resize(fieldSize_);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &PlayFieldWidget::DXTimer1Timer);
  active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { SetApplicationActive(state == Qt::ApplicationActive); });
}

PlayFieldWidget::~PlayFieldWidget() = default;

void PlayFieldWidget::UpdateTimer() {
  const bool run = started_ && active_;
  if (run == timer_.isActive()) return;
  if (run)
    timer_.start();
  else
    timer_.stop();
  emit frameLoopChanged(run);
}

void PlayFieldWidget::SetApplicationActive(bool active) {
  active_ = active;
  UpdateTimer();
}

void PlayFieldWidget::FormPaint() {
  if (started_) return;
  started_ = true;
  UpdateTimer();
}

void PlayFieldWidget::DXTimer1Timer() {
  if (!started_) return;
  Engine().Move(kMoveCount);
  emit frameMoved();
  const Rect drawn = Render();
  if (!drawn.Empty()) update(ToWidget(drawn));
}

QRect PlayFieldWidget::FieldArea() const { return QRect(QPoint(0, 0), fieldSize_ * zoom_); }

Rect PlayFieldWidget::Render() {
  // One surface pixel per device pixel when the magnification is whole.
  const int scale = std::max(1, static_cast<int>(std::ceil(Zoom() * devicePixelRatioF() - 0.01)));
  if (surface_.Width() != fieldSize_.width() || surface_.Height() != fieldSize_.height() ||
      surface_.Scale() != scale) {
    surface_.Resize(fieldSize_.width(), fieldSize_.height(), scale);
    surfaceStale_ = true;
  }
  Rect area = Engine().TakeDamage();
  if (surfaceStale_) {
    area = surface_.Bounds();
    surfaceStale_ = false;
  }
  area = area.Intersected(surface_.Bounds());
  if (area.Empty()) return {};
  Engine().Draw(surface_, area);
  ++framesDrawn_;
  return area;
}

QRect PlayFieldWidget::ToWidget(const Rect& area) const {
  const QRect field = FieldArea();
  const int zoom = Zoom();
  // One pixel more all round covers rounding at fractional scale factors.
  return QRect(field.x() + area.left * zoom, field.y() + area.top * zoom, area.Width() * zoom,
               area.Height() * zoom)
      .adjusted(-1, -1, 1, 1);
}

void PlayFieldWidget::paintEvent(QPaintEvent*) {
  FormPaint();
  const Rect drawn = Render();
  if (!drawn.Empty()) update(ToWidget(drawn));  // in case it lies outside this paint's region

  QPainter painter(this);
  const QRect field = FieldArea();
  if (field != rect())
    for (const QRect& r : QRegion(rect()) - QRegion(field)) painter.fillRect(r, Qt::black);
  if (surface_.PixelWidth() == 0 || surface_.PixelHeight() == 0) return;
  QImage image(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.PixelWidth(), surface_.PixelHeight(),
               surface_.PixelWidth() * 4, QImage::Format_RGB32);
  image.setDevicePixelRatio(static_cast<qreal>(surface_.Scale()) / Zoom());
  if (!qFuzzyCompare(image.devicePixelRatio(), devicePixelRatioF()))
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // a fractional screen scale
  painter.drawImage(field.topLeft(), image);
  if (cursorShown_) {
    const QRect frame = MarkCursorFrame();
    const int band = kCursorBand * Zoom();
    FillFrame(painter, frame, band, kCursorBandColour);
    FillFrame(painter, frame.adjusted(band, band, -band, -band), kCursorLine * Zoom(), kCursorLineColour);
  }
}

std::optional<QPoint> PlayFieldWidget::ToField(const QPointF& pos) const {
  const QRect field = FieldArea();
  const int zoom = Zoom();
  const int x = static_cast<int>(std::floor((pos.x() - field.x()) / zoom));
  const int y = static_cast<int>(std::floor((pos.y() - field.y()) / zoom));
  if (x < 0 || y < 0 || x >= fieldSize_.width() || y >= fieldSize_.height()) return std::nullopt;
  return QPoint(x, y);
}

void PlayFieldWidget::mouseMoveEvent(QMouseEvent* event) {
  // Qt repeats the pointer's position when widgets change under it; only a
  // real move takes the cursor away.
  if (lastMouse_ != event->position()) HideMarkCursor();
  lastMouse_ = event->position();
  if (const auto p = ToField(event->position())) DXDraw1MouseMove(p->x(), p->y());
}

void PlayFieldWidget::mousePressEvent(QMouseEvent* event) {
  MouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    default: return;
  }
  HideMarkCursor();
  // Outside the field (a top-level widget made larger) a press does nothing.
  if (const auto p = ToField(event->position())) Press(button, *p);
}

void PlayFieldWidget::Press(MouseButton button, QPoint p) {
  // The probe must lie under the press even when no move came before it.
  DXDraw1MouseMove(p.x(), p.y());
  emit mousePressed(button, p.x(), p.y());
}

void PlayFieldWidget::changeEvent(QEvent* event) {
  // A disabled field takes no marks, so it shows no cursor either.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) HideMarkCursor();
  QWidget::changeEvent(event);
}

QPoint PlayFieldWidget::MarkCursorSquare() const {
  if (cursorSquare_) return *cursorSquare_;
  if (const TPlayerSprite* queen = PlayerSprite())
    return QPoint(static_cast<int>(queen->X()) / kSquarePixels + 1, static_cast<int>(queen->Y()) / kSquarePixels + 1);
  return QPoint(kStartCol, kStartRow);
}

void PlayFieldWidget::MoveMarkCursor(int columns, int rows) {
  if (!isEnabled() || fieldSize_ != QSize(kFieldPixels, kFieldPixels)) return;
  UpdateMarkCursor();  // where it was
  if (cursorShown_) {
    const QPoint square = MarkCursorSquare() + QPoint(columns, rows);
    cursorSquare_ = QPoint(std::clamp(square.x(), 1, kBoardSize), std::clamp(square.y(), 1, kBoardSize));
  }
  cursorShown_ = true;
  UpdateMarkCursor();
}

void PlayFieldWidget::HideMarkCursor() {
  if (!cursorShown_) return;
  cursorShown_ = false;
  UpdateMarkCursor();
}

void PlayFieldWidget::PressAtMarkCursor() {
  if (!cursorShown_) return;
  const QPoint square = MarkCursorSquare();
  const int centre = kSquarePixels / 2;
  Press(MouseButton::Left, QPoint(SquareCorner(square.x()) + centre, SquareCorner(square.y()) + centre));
}

void PlayFieldWidget::PlacePlayerSprite() {
  PlayFieldSprites::PlacePlayerSprite();
  HideMarkCursor();
  cursorSquare_.reset();
}

QRect PlayFieldWidget::MarkCursorFrame() const {
  const QPoint square = MarkCursorSquare();
  const QRect field = FieldArea();
  return QRect(field.topLeft() + QPoint(SquareCorner(square.x()), SquareCorner(square.y())) * Zoom(),
               QSize(kSquarePixels, kSquarePixels) * Zoom());
}

// Only the cursor's square is painted again; the back surface and the frame
// loop's drawing stay as they are.
void PlayFieldWidget::UpdateMarkCursor() { update(MarkCursorFrame().adjusted(-1, -1, 1, 1)); }

void PlayFieldWidget::SetFieldSize(int width, int height) {
  fieldSize_ = QSize(std::max(width, 0), std::max(height, 0));
  resize(fieldSize_ * zoom_);
}

void PlayFieldWidget::SetZoom(int zoom) {
  zoom = std::max(zoom, 1);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  resize(fieldSize_ * zoom_);
  surfaceStale_ = true;  // drawn anew at the new resolution
  update();
}

}  // namespace quadrilla
