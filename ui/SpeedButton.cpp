/*
 * A flat, focusless button that paints its own frame while hovered or pressed and centres its
 * glyph and caption together. setGlyph turns the glyph's key colour transparent, sizeHint fits
 * both parts, and enter and leave events repaint so the frame follows the pointer.
 */
#include "ui/SpeedButton.h"

#include <QBitmap>
#include <QPainter>

namespace dv {

namespace {
constexpr int kSpacing = 4;  // between glyph and caption
}

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

void SpeedButton::setGlyph(const QImage& image) {
  QPixmap p = QPixmap::fromImage(image);
  if (!image.isNull()) {
    // The bottom-left pixel's colour is the key; every pixel of that colour is masked out.
    const QRgb key = image.pixel(0, image.height() - 1);
    p.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
  }
  glyph_ = p;
  update();
}

QSize SpeedButton::sizeHint() const {
  const QFontMetrics fm(font());
  // Example: a 16-pixel glyph and an 80-pixel caption give 16 + 4 + 80 + 6 = 106 wide; the height
  // is the taller of glyph and text line plus 4.
  return {glyph_.width() + kSpacing + fm.horizontalAdvance(text()) + 6, qMax(glyph_.height(), fm.height()) + 4};
}

void SpeedButton::enterEvent(QEnterEvent* e) {
  QAbstractButton::enterEvent(e);
  update();
}

void SpeedButton::leaveEvent(QEvent* e) {
  QAbstractButton::leaveEvent(e);
  update();
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  if (underMouse() || down) {
    // A thin raised frame on hover, sunken while pressed.
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }

  // Glyph and caption centred together, the glyph first.
  const QFontMetrics fm(font());
  const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
  // With no caption there is no gap either, so a lone glyph is centred exactly: 16 pixels in 24
  // start at x 4.
  const int gap = (!glyph_.isNull() && textWidth > 0) ? kSpacing : 0;
  const int block = glyph_.width() + gap + textWidth;
  // Pressed, the block shifts one pixel right and down, along with the sunken frame.
  int x = (r.width() - block) / 2 + (down ? 1 : 0);
  const int shift = down ? 1 : 0;
  if (!glyph_.isNull()) {
    p.drawPixmap(x, (r.height() - glyph_.height()) / 2 + shift, glyph_);
    x += glyph_.width() + gap;
  }
  if (textWidth > 0) {
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(QRect(x, shift, textWidth + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
  }
}

}  // namespace dv
