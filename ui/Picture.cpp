/*
 * Keeps an image, repaints it unscaled at the origin after each setImage, and signals the button
 * of every press.
 */
#include "ui/Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace dv {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setImage(const QImage& image) {
  image_ = image;
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void Picture::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mousePressed(e->button());
}

}  // namespace dv
