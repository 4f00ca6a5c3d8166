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
  // A zoomed panel (full screen, a scaled desktop): the bevels are drawn
  // `scale` times as wide.
  void setScale(qreal scale);
  qreal scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::black;
  QColor textColor_ = Qt::white;
  QString caption_;
  qreal scale_ = 1;
};

}  // namespace quadrilla
