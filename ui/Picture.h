// Picture: an image drawn at its natural size from the top-left corner,
// neither stretched nor centred; reports every mouse press. Lives as long
// as its parent.
#pragma once

#include <QImage>
#include <QWidget>

namespace dv {

class Picture : public QWidget {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent);
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 signals:
  void mousePressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QImage image_;
};

}  // namespace dv
