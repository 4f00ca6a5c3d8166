#include "playfield/playfield.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "playfield/hires.h"
#include "playfield/resourceimages.h"

namespace quadrilla {

namespace {
constexpr int kFrameMilliseconds = 20;
// The mark cursor's frame: inside its square, in play-field pixels, a bright
// band with a dark line within, so that it reads on the light squares, the
// dark ones and the lids alike.
constexpr int kCursorBand = 2;
constexpr int kCursorLine = 1;
const QColor kCursorBandColour(255, 230, 0);
const QColor kCursorLineColour(0, 0, 0);
const QColor kHintStepColour(80, 200, 255);
const QColor kHintFigureColour(255, 40, 220);
const QColor kHintReadColour(90, 235, 90);
constexpr int kHintLine = 3;
const QColor kReasonColour(255, 150, 0);
constexpr int kReasonLine = 3;
constexpr int kReasonCorner = 13;  // each corner's arm, of a square's 45 pixels
// The notice: the counters' colours, a bevel of their grey, in play-field pixels.
const QColor kNoticeFace(0, 64, 0);
const QColor kNoticeText(0, 255, 0);
const QColor kNoticeLight(255, 255, 255);
const QColor kNoticeShadow(128, 128, 128);
constexpr int kNoticeHeight = 40;
constexpr int kNoticeMargin = 16;
constexpr int kNoticeBevel = 2;
constexpr int kNoticeTextPixels = 15;

// Fills a frame of the given width just inside rect.
void FillFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), colour);
}
}  // namespace

PlayField::PlayField(QWidget* parent) : PlayField(LoadImageList(), parent) {}

PlayField::PlayField(std::shared_ptr<const ImageList> images, QWidget* parent)
    : QWidget(parent), sprites_(std::move(images)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);         // a real mouse move hides the mark cursor
  setFocusPolicy(Qt::NoFocus);    // keys belong to the main window
  resize(kFieldPixels, kFieldPixels);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &PlayField::RunFrame);
  active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { SetApplicationActive(state == Qt::ApplicationActive); });
}

PlayField::~PlayField() = default;

void PlayField::UpdateTimer() {
  const bool run = started_ && active_ && sprites_.Engine().Animating();
  if (run == timer_.isActive()) return;
  if (run)
    timer_.start();
  else
    timer_.stop();
  emit frameLoopChanged(run);
}

void PlayField::SetApplicationActive(bool active) {
  active_ = active;
  UpdateTimer();
}

void PlayField::AllowFrames() {
  if (started_) return;
  started_ = true;
  UpdateTimer();
}

void PlayField::RunFrame() {
  if (!started_) return;
  // Reported only once the step is done: the rules open the lid at once.
  if (const auto lid = sprites_.AdvanceFrame()) emit explosionReachedLid(*lid);
  emit frameAdvanced();
  if (isVisible()) {
    const Rect drawn = Render();
    if (!drawn.Empty()) update(ToWidget(drawn));
  }
  UpdateTimer();  // stops once everything stands
}

void PlayField::Changed() {
  // Painted at once, not by the next frame: a change that moves nothing has
  // no frame coming, and a lid that starts to open shows with the queen's
  // jump rather than a frame after it.
  if (const Rect& damage = sprites_.Engine().Damage(); !damage.Empty()) update(ToWidget(damage));
  UpdateTimer();
}

QRect PlayField::FieldArea() const { return QRect(QPoint(0, 0), FieldSize()); }

QSize PlayField::FieldSize() const {
  const int side = static_cast<int>(std::lround(kFieldPixels * zoom_));
  return QSize(side, side);
}

Rect PlayField::Render() {
  // One surface pixel per device pixel when the magnification is whole.
  const int scale = DrawingScale(Zoom() * devicePixelRatioF());
  if (surface_.Width() != kFieldPixels || surface_.Scale() != scale) {
    surface_.Resize(kFieldPixels, kFieldPixels, scale);
    surfaceStale_ = true;
  }
  Rect area = sprites_.Engine().TakeDamage();
  if (surfaceStale_) {
    area = surface_.Bounds();
    surfaceStale_ = false;
  }
  area = area.Intersected(surface_.Bounds());
  if (area.Empty()) return {};
  sprites_.Engine().Draw(surface_, area);
  ++framesDrawn_;
  return area;
}

QRect PlayField::ToWidget(const Rect& area) const {
  const QRect field = FieldArea();
  const qreal zoom = Zoom();
  const auto down = [zoom](int pixel) { return static_cast<int>(std::floor(pixel * zoom)); };
  const auto up = [zoom](int pixel) { return static_cast<int>(std::ceil(pixel * zoom)); };
  // One pixel more all round covers rounding at fractional scale factors.
  return QRect(QPoint(field.x() + down(area.left), field.y() + down(area.top)),
               QPoint(field.x() + up(area.left + area.Width()) - 1, field.y() + up(area.top + area.Height()) - 1))
      .adjusted(-1, -1, 1, 1);
}

void PlayField::paintEvent(QPaintEvent* event) {
  AllowFrames();
  // What is drawn now and lies outside this paint's region is shown by the next.
  if (const Rect drawn = Render(); !drawn.Empty()) {
    const QRegion rest = (QRegion(ToWidget(drawn)) & rect()) - event->region();
    if (!rest.isEmpty()) update(rest);
  }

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
  for (Square square : reasonSquares_) PaintCorners(painter, SquareFrame(square));
  if (hint_) {
    const bool read = hint_->action == HintAction::ReadAgain;
    const QColor colour = read ? kHintReadColour
                               : (hint_->action == HintAction::Mark ? kHintFigureColour : kHintStepColour);
    QPen pen(colour, std::max(1, qRound(kHintLine * Zoom())), read ? Qt::DashDotLine : Qt::DashLine);
    painter.setPen(pen);
    const int inset = qRound(2 * Zoom()) + pen.width() / 2;
    painter.drawRect(SquareFrame(hint_->square).adjusted(inset, inset, -inset - 1, -inset - 1));
  }
  if (!notice_.isEmpty()) PaintNotice(painter);
  if (cursorShown_) {
    const QRect frame = MarkCursorFrame();
    const int band = std::max(1, qRound(kCursorBand * Zoom()));
    FillFrame(painter, frame, band, kCursorBandColour);
    FillFrame(painter, frame.adjusted(band, band, -band, -band), std::max(1, qRound(kCursorLine * Zoom())),
              kCursorLineColour);
  }
}

std::optional<Square> PlayField::SquareUnder(const QPointF& pos) const {
  const QRect field = FieldArea();
  const qreal zoom = Zoom();
  const int x = static_cast<int>(std::floor((pos.x() - field.x()) / zoom));
  const int y = static_cast<int>(std::floor((pos.y() - field.y()) / zoom));
  if (x < 0 || y < 0 || x >= kFieldPixels || y >= kFieldPixels) return std::nullopt;
  return SquareAt(x, y);
}

void PlayField::mouseMoveEvent(QMouseEvent* event) {
  // Qt repeats the pointer's position when widgets change under it; only a
  // real move takes the cursor away.
  if (lastMouse_ != event->position()) HideMarkCursor();
  lastMouse_ = event->position();
}

void PlayField::mousePressEvent(QMouseEvent* event) {
  HideMarkCursor();
  // Outside the field (a top-level widget made larger) a press does nothing.
  if (const auto square = SquareUnder(event->position())) {
    emit squarePressed(event->button(), *square);
  }
}

void PlayField::hideEvent(QHideEvent* event) {
  // Hidden (the window's pause), the field gives its back surface back: the
  // large one of full screen is megabytes. Shown again it is drawn anew.
  surface_ = BackSurface();
  surfaceStale_ = true;
  QWidget::hideEvent(event);
}

void PlayField::changeEvent(QEvent* event) {
  // A disabled field takes no marks, so it shows no cursor either.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) HideMarkCursor();
  QWidget::changeEvent(event);
}

Square PlayField::MarkCursorSquare() const { return cursorSquare_.value_or(sprites_.QueenSquare()); }

void PlayField::MoveMarkCursor(int columns, int rows) {
  if (!isEnabled()) return;
  UpdateMarkCursor();  // where it was
  if (cursorShown_) {
    const Square square = MarkCursorSquare();
    cursorSquare_ = Square{std::clamp(square.col + columns, 1, kBoardSize), std::clamp(square.row + rows, 1, kBoardSize)};
  }
  cursorShown_ = true;
  UpdateMarkCursor();
}

void PlayField::HideMarkCursor() {
  if (!cursorShown_) return;
  cursorShown_ = false;
  UpdateMarkCursor();
}

void PlayField::ShowEmptyBoard() {
  sprites_.ShowEmptyBoard();
  Changed();
}

void PlayField::StartRound(const Board& board) {
  sprites_.StartRound(board);
  HideMarkCursor();
  cursorSquare_.reset();
  Changed();
}

void PlayField::ShowStandingRound(const StandingRound& round) {
  sprites_.ShowStandingRound(round);
  HideMarkCursor();
  cursorSquare_.reset();
  Changed();
}

void PlayField::OpenLid(Square square) {
  sprites_.OpenLid(square);
  Changed();
}

void PlayField::MoveQueen(Square square) {
  sprites_.MoveQueen(square);
  Changed();
}

void PlayField::CrossOut(Square square) {
  sprites_.CrossOut(square);
  Changed();
}

void PlayField::ExplodeQueen() {
  sprites_.ExplodeQueen();
  Changed();
}

void PlayField::PaintCorners(QPainter& painter, const QRect& frame) const {
  const int line = std::max(1, qRound(kReasonLine * Zoom()));
  const int arm = std::max(line + 1, qRound(kReasonCorner * Zoom()));
  const int left = frame.left();
  const int top = frame.top();
  const int right = frame.right() + 1;  // one past the frame
  const int bottom = frame.bottom() + 1;
  for (const QRect& bar : {QRect(left, top, arm, line), QRect(left, top, line, arm),
                           QRect(right - arm, top, arm, line), QRect(right - line, top, line, arm),
                           QRect(left, bottom - line, arm, line), QRect(left, bottom - arm, line, arm),
                           QRect(right - arm, bottom - line, arm, line), QRect(right - line, bottom - arm, line, arm)})
    painter.fillRect(bar, kReasonColour);
}

void PlayField::ShowReasonSquares(const std::vector<Square>& squares) {
  if (reasonSquares_ == squares) return;
  for (Square square : reasonSquares_) update(SquareFrame(square));
  reasonSquares_ = squares;
  for (Square square : reasonSquares_) update(SquareFrame(square));
}

QRect PlayField::MarkCursorFrame() const { return SquareFrame(MarkCursorSquare()); }

void PlayField::ShowHint(const std::optional<HintMove>& hint) {
  if (hint_ == hint) return;
  if (hint_) update(SquareFrame(hint_->square));
  hint_ = hint;
  if (hint_) update(SquareFrame(hint_->square));
}

void PlayField::ShowNotice(const QString& text) {
  if (notice_ == text) return;
  update(NoticeFrame());
  notice_ = text;
}

QRect PlayField::NoticeFrame() const {
  const QRect field = FieldArea();
  const int margin = qRound(kNoticeMargin * Zoom());
  const int height = qRound(kNoticeHeight * Zoom());
  return QRect(field.left() + margin, field.center().y() - height / 2, field.width() - 2 * margin, height);
}

void PlayField::PaintNotice(QPainter& painter) const {
  const QRect frame = NoticeFrame();
  painter.fillRect(frame, kNoticeFace);
  const int bevel = std::max(1, qRound(kNoticeBevel * Zoom()));
  // Raised: light on the top and left, shadow on the bottom and right.
  painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), bevel), kNoticeLight);
  painter.fillRect(QRect(frame.left(), frame.top(), bevel, frame.height()), kNoticeLight);
  painter.fillRect(QRect(frame.left(), frame.bottom() - bevel + 1, frame.width(), bevel), kNoticeShadow);
  painter.fillRect(QRect(frame.right() - bevel + 1, frame.top(), bevel, frame.height()), kNoticeShadow);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(std::max(1, qRound(kNoticeTextPixels * Zoom())));
  painter.setFont(font);
  painter.setPen(kNoticeText);
  painter.drawText(frame, Qt::AlignCenter, notice_);
}

QRect PlayField::SquareFrame(Square square) const {
  const QRect designed(QPoint(SquareCorner(square.col), SquareCorner(square.row)), QSize(kSquarePixels, kSquarePixels));
  const auto at = [this](int pixel) { return static_cast<int>(std::lround(pixel * Zoom())); };
  return QRect(QPoint(at(designed.left()), at(designed.top())),
               QPoint(at(designed.left() + kSquarePixels) - 1, at(designed.top() + kSquarePixels) - 1))
      .translated(FieldArea().topLeft());
}

// Only the cursor's square is painted again; the back surface and the frame
// loop's drawing stay as they are.
void PlayField::UpdateMarkCursor() { update(MarkCursorFrame().adjusted(-1, -1, 1, 1)); }

void PlayField::SetZoom(qreal zoom) {
  // Never less than one device pixel per field pixel.
  zoom = std::max(zoom, 1 / devicePixelRatioF());
  if (qFuzzyCompare(zoom, zoom_)) return;
  zoom_ = zoom;
  resize(FieldSize());
  surfaceStale_ = true;  // drawn anew at the new resolution
  update();
}

}  // namespace quadrilla
