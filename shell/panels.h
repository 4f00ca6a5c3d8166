// The panels of the main window: a coloured box with a raised outer and a
// lowered inner bevel, each two pixels wide, and an optional caption centred
// in it. The life and threat columns use it without a caption, the four
// counters with one.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace quadrilla {

class BevelPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kBevelWidth = 2;

  explicit BevelPanel(QWidget* parent = nullptr);

  void setColor(const QColor& color);
  QColor color() const { return color_; }
  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  void setTextColor(const QColor& color);
  QColor textColor() const { return textColor_; }
  // An enlarged panel (full screen): the bevels are drawn `scale` times as wide.
  void setScale(int scale);
  int scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::black;
  QColor textColor_ = Qt::white;
  QString caption_;
  int scale_ = 1;
};

}  // namespace quadrilla
