// The play field DXDraw1: the widget that shows the sprites, runs the frame
// loop and turns the mouse into play-field pixels.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "game/game.h"
#include "playfield/playfieldsprites.h"

namespace quadrilla {

// A 360x360 widget (times its zoom) that owns the sprite engine and runs the frame loop
// (DXTimer1Timer on a 20 ms precise timer: move every sprite with count 16,
// draw what changed, show it). The loop starts with the first paint
// (FormPaint) and stops while the application is not active, so the
// process sleeps then; animations resume where they stood. The back surface
// is drawn at the zoom times the screen's device pixel ratio, with the @2x
// pictures at even scales, so the field is crisp on HiDPI screens and when
// enlarged; collisions always use the 1x pictures.
//
// An expose shows the last frame (the back surface is kept) rather than a
// black field until the next frame.
class PlayFieldWidget : public QWidget, public PlayFieldSprites {
  Q_OBJECT

 public:
  // Pictures from the resources (:/images). The game state is given with
  // SetGameState() once it exists; until then lids open silently.
  explicit PlayFieldWidget(SoundPlayer& sound, QWidget* parent = nullptr);
  // With pictures of one's own (tests, the demo).
  PlayFieldWidget(std::shared_ptr<const ImageList> images, SoundPlayer& sound, const GameState* state,
                  QWidget* parent = nullptr);
  ~PlayFieldWidget() override;

  // The field's magnification: shown at zoom x zoom logical pixels per
  // play-field pixel, drawn at that resolution (the @2x pictures at even
  // zooms), so it stays crisp. Whole factors only; presses still come out in
  // play-field pixels. The widget's size is the field's size times the zoom.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // The play field's size (DXDraw1Width/Height; 1x1 while paused). The
  // widget and the back surface follow it.
  void SetFieldSize(int width, int height);
  QSize FieldSize() const { return fieldSize_; }

  // The old 256-colour palette setup: no effect on a true-colour display.
  void InitDX() {}

  // Frame loop state, for the window and for tests.
  bool FrameLoopRunning() const { return timer_.isActive(); }
  int FramesDrawn() const { return framesDrawn_; }
  const BackSurface& Surface() const { return surface_; }
  // Where the field lies in the widget (logical pixels).
  QRect FieldArea() const;

  // The mark cursor: a frame over one square, for marking without the
  // mouse. It shows only while the keys use it and the field takes marks;
  // a mouse move or press on the field hides it, and a new round sends it
  // back to the queen's square. Not a sprite: it is painted over the
  // field and never reaches the rules.
  //
  // Shows the cursor; when it already shows, it steps one square (not past
  // the board's edges). Nothing while the field is disabled or shrunk.
  void MoveMarkCursor(int columns, int rows);
  void HideMarkCursor();
  bool MarkCursorShown() const { return cursorShown_; }
  // Its square (column, row), 1..8: where it was last in this round, else
  // the queen's square.
  QPoint MarkCursorSquare() const;
  // A left press on the centre pixel of the cursor's square, as the mouse
  // makes it; only while the cursor shows.
  void PressAtMarkCursor();

  // A new round's queen: the mark cursor hides and starts from her square again.
  void PlacePlayerSprite() override;

 public slots:
  // The first paint starts the frame loop.
  void FormPaint();
  // One frame: moves (queen's handler, collision test, loss check) every
  // time; drawing and showing only when something on the field changed.
  void DXTimer1Timer();
  // Driven by the application's state: no frames while it is not active.
  void SetApplicationActive(bool active);

 signals:
  // A press inside the field, in play-field pixels (0..359): the mouse's
  // or the mark cursor's.
  void mousePressed(quadrilla::MouseButton button, int x, int y);
  // After each frame's moves, drawn or not.
  void frameMoved();
  // The frame loop started (first paint, application activated) or stopped.
  void frameLoopChanged(bool running);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The press as the rules are to get it, at play-field pixel p.
  void Press(MouseButton button, QPoint p);
  QRect MarkCursorFrame() const;  // the cursor's square in the widget
  void UpdateMarkCursor();
  void UpdateTimer();
  // Brings the back surface up to date; the field area drawn anew, if any.
  Rect Render();
  std::optional<QPoint> ToField(const QPointF& pos) const;
  QRect ToWidget(const Rect& area) const;

  QTimer timer_;
  bool started_ = false;
  bool active_ = false;
  int zoom_ = 1;
  QSize fieldSize_{kFieldPixels, kFieldPixels};
  BackSurface surface_;
  bool surfaceStale_ = true;
  int framesDrawn_ = 0;
  bool cursorShown_ = false;
  std::optional<QPoint> cursorSquare_;  // none: the queen's square
  std::optional<QPointF> lastMouse_;    // to tell a real move from a repeated one
};

}  // namespace quadrilla
