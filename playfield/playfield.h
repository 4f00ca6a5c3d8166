// The play field: the widget that shows the round's sprites, runs the
// frame loop and turns the mouse into squares.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "game/gamestate.h"
#include "playfield/playfieldsprites.h"

namespace quadrilla {

// A 360x360 widget (times its zoom) that has the round's sprites and runs the
// frame loop (RunFrame on a 20 ms precise timer: every animation steps on
// with count 16, what changed is drawn and shown). The loop runs only while
// a sprite animates (a lid opening, the explosion): it starts at the change
// that sets one going and stops after the frame in which the last one
// stands, so a standing round costs no wake-ups. A change that moves
// nothing (the queen's jump, a cross, a new round) is painted at once
// without the loop. No frames before the first paint nor while the
// application is not active; animations resume where they stood.
//
// The back surface is drawn at the zoom times the screen's device pixel
// ratio, with the @2x pictures at even scales, so the field is crisp on
// HiDPI screens and when enlarged; collisions always use the 1x pictures.
//
// An expose shows the last frame (the back surface is kept) rather than a
// black field until the next frame. A hidden field (the window hides it
// while paused: the pause picture lies under it) goes on with its frames
// but draws nothing and lets its back surface go; shown again, it is drawn
// anew as the round stands.
class PlayField : public QWidget, public PlayFieldView {
  Q_OBJECT

 public:
  // Pictures from the resources (:/images); throws std::runtime_error
  // naming every picture that did not load.
  explicit PlayField(QWidget* parent = nullptr);
  // With pictures of one's own (tests, the measuring demo).
  explicit PlayField(std::shared_ptr<const ImageList> images, QWidget* parent = nullptr);
  ~PlayField() override;

  // The field's magnification: shown at zoom x zoom logical pixels per
  // play-field pixel, drawn at that resolution in device pixels (the @2x
  // pictures at even device factors), so it stays crisp wherever the zoom
  // times the screen's ratio is whole; any other zoom is drawn at the next
  // whole factor and smoothed down. At least one device pixel per field
  // pixel. The widget's size is the field's size times the zoom.
  void SetZoom(qreal zoom);
  qreal Zoom() const { return zoom_; }

  // What is on the field.
  const PlayFieldSprites& Sprites() const { return sprites_; }

  // Frame loop state, for the window and for tests.
  bool FrameLoopRunning() const { return timer_.isActive(); }
  int FramesDrawn() const { return framesDrawn_; }
  const BackSurface& Surface() const { return surface_; }
  // Where the field lies in the widget (logical pixels).
  QRect FieldArea() const;
  // The field at its zoom, rounded to whole logical pixels.
  QSize FieldSize() const;

  // The mark cursor: a frame over one square, for marking without the
  // mouse. It shows only while the keys use it and the field takes marks;
  // a mouse move or press on the field hides it, and a new round sends it
  // back to the queen's square. Not a sprite: it is painted over the
  // field; the window marks its square.
  //
  // Shows the cursor; when it already shows, it steps one square (not past
  // the board's edges). Nothing while the field is disabled.
  void MoveMarkCursor(int columns, int rows);
  void HideMarkCursor();
  bool MarkCursorShown() const { return cursorShown_; }

  // The hint's frame on the square it names, or none: dashed, in light
  // blue for a safe step, in magenta for a figure to mark and in green
  // (dash and dot) for an open square to read again, so it is told from
  // the mark cursor's yellow band at a glance.
  void ShowHint(const std::optional<HintMove>& hint);
  const std::optional<HintMove>& Hint() const { return hint_; }
  // The squares a shown reason rests on, each marked by its four corners in
  // orange: a clue square stays readable under it, and the mark is told from
  // the hint's dashed frame and the mark cursor's band. None: no marks.
  void ShowReasonSquares(const std::vector<Square>& squares);
  const std::vector<Square>& ReasonSquares() const { return reasonSquares_; }
  // A notice over the middle of the field (the deal that takes a while),
  // in the counters' lime on dark green, or none. Not a sprite: it is
  // painted over the field and leaves the round's pictures alone.
  void ShowNotice(const QString& text);
  QString Notice() const { return notice_; }
  // Its square: where it was last in this round, else the queen's square.
  Square MarkCursorSquare() const;

  // PlayFieldView: each change is shown at once, and one that sets an
  // animation going starts the frame loop. A new round also hides the mark
  // cursor, which starts from the queen's square again.
  void ShowEmptyBoard() override;
  void StartRound(const Board& board) override;
  void ShowStandingRound(const StandingRound& round) override;
  void OpenLid(Square square) override;
  void MoveQueen(Square square) override;
  void CrossOut(Square square) override;
  void ExplodeQueen() override;

 public slots:
  // One frame: every animation steps on, then the lid the explosion
  // reached is reported; drawing and showing only when something on the
  // field changed. The loop stops after it when nothing animates any more.
  void RunFrame();
  // Driven by the application's state: no frames while it is not active.
  void SetApplicationActive(bool active);

 signals:
  // A press on a square of the field; a pixel on a square's left or top
  // edge belongs to that square.
  void squarePressed(Qt::MouseButton button, quadrilla::Square square);
  // The explosion's picture lies on the closed lid of `square` (to the
  // queen's right). Emitted after the frame's step.
  void explosionReachedLid(quadrilla::Square square);
  // After each frame's step, drawn or not.
  void frameAdvanced();
  // The frame loop started (an animation set going, the first paint or the
  // application activated while one runs) or stopped (nothing animates, the
  // application inactive).
  void frameLoopChanged(bool running);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AllowFrames();  // from the first paint on
  // After a change of the sprites: paints what it changed and starts the
  // frame loop if it set an animation going.
  void Changed();
  QRect MarkCursorFrame() const;  // the cursor's square in the widget
  QRect SquareFrame(Square square) const;
  void PaintCorners(QPainter& painter, const QRect& frame) const;  // a reason's square
  QRect NoticeFrame() const;
  void PaintNotice(QPainter& painter) const;
  void UpdateMarkCursor();
  void UpdateTimer();
  // Brings the back surface up to date; the field area drawn anew, if any.
  Rect Render();
  std::optional<Square> SquareUnder(const QPointF& pos) const;
  QRect ToWidget(const Rect& area) const;

  PlayFieldSprites sprites_;
  QTimer timer_;
  bool started_ = false;
  bool active_ = false;
  qreal zoom_ = 1;
  BackSurface surface_;
  bool surfaceStale_ = true;
  int framesDrawn_ = 0;
  bool cursorShown_ = false;
  std::optional<Square> cursorSquare_;  // none: the queen's square
  std::optional<HintMove> hint_;
  std::vector<Square> reasonSquares_;
  QString notice_;
  std::optional<QPointF> lastMouse_;    // to tell a real move from a repeated one
};

}  // namespace quadrilla
