// The window's controls: the play field, the pictures, the arrow buttons,
// the labels, the counters and the life and threat columns, each made once
// under its object name and placed from the layout table at a scale. They
// show what they are given; the window decides what that is.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <array>

#include "game/gamestate.h"
#include "shell/layout.h"

namespace quadrilla {

class PlayField;

constexpr QSize kGlyphSize{18, 18};  // the arrow buttons' hands

// The arrow buttons and the directions they move the queen.
struct ArrowButton {
  Control control;
  Direction direction;
};
inline constexpr std::array<ArrowButton, 4> kArrowButtons = {{{Control::UpButton, Direction::Up},
                                                               {Control::DownButton, Direction::Down},
                                                               {Control::RightButton, Direction::Right},
                                                               {Control::LeftButton, Direction::Left}}};

class WindowControls {
 public:
  // Makes every control on `client`, the play field among them, placed at
  // the designed size.
  WindowControls(QWidget* client, PlayField& field);

  QWidget* operator[](Control control) const { return controls_[static_cast<int>(control)]; }
  template <typename T>
  T* As(Control control) const {
    return static_cast<T*>((*this)[control]);
  }
  QLabel* LifeIcon(int slot) const { return lifeIcons_[slot]; }

  // Gives the controls their fonts and pictures: left out of the start,
  // which needs none of them, until the window is first shown or the
  // program info has been painted.
  void Dress();
  // Every control at its place, zoomed (layout.h) from `origin` on, on
  // the pixel grid of a screen of `ratio` device pixels per logical one.
  void Place(qreal zoom, QPoint origin, qreal ratio = 1);
  qreal Zoom() const { return zoom_; }
  QPoint Origin() const { return origin_; }

  // The icons of the threatening kinds from the top, the slots below blank.
  void ShowThreats(const KindList& threats);
  void ShowCounters(const GameState& state);
  // A sentence over the title, in the largest type that lets it fit; an
  // empty one hides it and the title shows again.
  void ShowExplanation(const QString& sentence);

 private:
  void Add(Control control, QWidget* widget);
  void FitExplanation();

  PlayField& field_;
  std::array<QWidget*, kControlCount> controls_{};
  std::array<QLabel*, kLives> lifeIcons_{};        // top to bottom; the top one goes first
  std::array<QLabel*, kKindCount> threatIcons_{};  // the threatening kinds from the top
  std::array<QPixmap, kKindCount> threatPictures_;  // by kind
  KindList threatsShown_;
  bool dressed_ = false;
  qreal zoom_ = 0;
  qreal ratio_ = 1;
  QPoint origin_;
};

}  // namespace quadrilla
