/*
 * Draws the program's banner and window icon with QPainter calls into new opaque images filled
 * with the band's teal. banner() paints the emblem at the left, then the name twice (a dark copy
 * offset by two pixels as a shadow, then the light text), then a small credit line at the top
 * right, and finally the portrait at the right edge. icon() reuses the same portrait drawing and
 * scales the painter so that a 32-unit layout fills any requested size. Both helpers save and
 * restore the painter, so each caller's pen, brush and clip stay as they were.
 */
#include "ui/Banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace dv {

namespace {

// A head-and-shoulders portrait filling r: sky behind, jacket, face, hair.
void portrait(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath frame;
  frame.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
  // Everything drawn until clipping is turned off stays inside the rounded frame, so the jacket
  // ellipse, which reaches down to 1.32 h, is cut at the frame's bottom edge.
  p.setClipPath(frame);
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(180, 215, 230));
  sky.setColorAt(1, QColor(90, 150, 170));
  p.fillRect(r, sky);

  // Shapes are placed as fractions of w and h from the centre line cx and the top, so the figure
  // scales with r; in the banner's 54 x 72 rect the face ellipse is 21.6 wide and 33.12 tall.
  const double w = r.width(), h = r.height(), cx = r.center().x();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 55, 90));  // jacket
  p.drawEllipse(QRectF(cx - w * 0.48, r.top() + h * 0.70, w * 0.96, h * 0.62));
  p.setBrush(Qt::white);  // collar
  p.drawPolygon(QPolygonF({{cx - w * 0.12, r.top() + h * 0.71}, {cx, r.top() + h * 0.86}, {cx + w * 0.12, r.top() + h * 0.71}}));
  p.setBrush(QColor(226, 180, 150));  // neck and face
  p.drawRect(QRectF(cx - w * 0.09, r.top() + h * 0.55, w * 0.18, h * 0.18));
  p.drawEllipse(QRectF(cx - w * 0.2, r.top() + h * 0.18, w * 0.4, h * 0.46));
  p.setBrush(QColor(70, 45, 30));  // hair
  QPainterPath hair;
  hair.moveTo(cx - w * 0.21, r.top() + h * 0.40);
  // The outer curve arches over the head from temple to temple at 0.40 h, and the second curve
  // comes back lower, so the hair stays a closed band that leaves the face below it uncovered.
  hair.cubicTo(cx - w * 0.26, r.top() + h * 0.08, cx + w * 0.26, r.top() + h * 0.06, cx + w * 0.21, r.top() + h * 0.40);
  hair.cubicTo(cx + w * 0.14, r.top() + h * 0.26, cx - w * 0.10, r.top() + h * 0.28, cx - w * 0.21, r.top() + h * 0.40);
  p.drawPath(hair);
  p.setBrush(QColor(40, 30, 30));  // eyes
  // qMax keeps each eye at least one unit in radius: at the icon's width of 30, w * 0.035 is 1.05.
  const double eyeY = r.top() + h * 0.40, eye = qMax(1.0, w * 0.035);
  p.drawEllipse(QPointF(cx - w * 0.08, eyeY), eye, eye);
  p.drawEllipse(QPointF(cx + w * 0.08, eyeY), eye, eye);
  // Clipping goes off before the border is stroked, so the outer half of the pen is not cut away
  // by the frame it outlines.
  p.setClipping(false);
  p.setPen(QPen(QColor(230, 230, 230), qMax(1.0, w * 0.03)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
  p.restore();
}

// The round emblem: a ring holding a folder under a magnifying glass.
void emblem(QPainter& p, const QPointF& c, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  disc.setColorAt(0, QColor(70, 190, 190));
  disc.setColorAt(1, QColor(0, 70, 75));
  p.setBrush(disc);
  p.setPen(QPen(QColor(235, 200, 90), 3));
  p.drawEllipse(c, radius, radius);
  p.setPen(QPen(QColor(250, 235, 170), 1));
  p.setBrush(Qt::NoBrush);
  // The inner ring sits a fixed 4 pixels inside the outer one, and this gap does not scale with
  // the radius.
  p.drawEllipse(c, radius - 4, radius - 4);

  // u is a tenth of the radius, and the folder and magnifier are laid out in these units around c;
  // at the banner's radius of 33, one unit is 3.3 pixels.
  const double u = radius / 10;
  p.setPen(QPen(QColor(120, 80, 10), 1));
  p.setBrush(QColor(214, 160, 40));
  p.drawRect(QRectF(c.x() - 6 * u, c.y() - 3 * u, 10 * u, 8 * u));
  p.drawRect(QRectF(c.x() - 6 * u, c.y() - 4.2 * u, 4 * u, 1.2 * u));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(c.x() - 4 * u, c.y() - 5 * u, 7 * u, 7 * u));
  p.setBrush(QColor(250, 212, 96));
  p.drawPolygon(QPolygonF({{c.x() - 6 * u, c.y() + 5 * u}, {c.x() - 4 * u, c.y() - 0.5 * u}, {c.x() + 5 * u, c.y() - 0.5 * u}, {c.x() + 3.5 * u, c.y() + 5 * u}}));
  p.setPen(QPen(QColor(60, 35, 20), 2.6 * u, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn before the lens, so the translucent lens (alpha 200) lies over the
  // handle's rounded inner end.
  p.drawLine(QPointF(c.x() + 4.6 * u, c.y() + 2.6 * u), QPointF(c.x() + 7 * u, c.y() + 5 * u));
  p.setPen(QPen(QColor(30, 30, 30), 1.2 * u));
  p.setBrush(QColor(190, 225, 250, 200));
  p.drawEllipse(QPointF(c.x() + 2.4 * u, c.y() + 0.4 * u), 3 * u, 3 * u);
  p.restore();
}

}  // namespace

QImage Banner::banner() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kTeal);
  QPainter p(&image);
  // With centre (37, 39) and radius 33, the emblem spans x 4 to 70 and y 6 to 72, inside the
  // 78-pixel height.
  emblem(p, QPointF(37, 39), 33);

  p.setRenderHint(QPainter::TextAntialiasing);
  QFont name = Fonts::calibri(40, true);
  p.setFont(name);
  // The box runs from x 76, right of the emblem's edge at 70, to x 252, left of the portrait at
  // 257.
  const QRect nameBox(76, 22, 176, 50);
  p.setPen(QColor(0, 70, 70));
  p.drawText(nameBox.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dossivue"));
  p.setPen(QColor(200, 200, 200));
  p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dossivue"));

  p.setFont(Fonts::tahoma(9));
  p.setPen(QColor(215, 235, 235));
  // The box is right-aligned and ends at x 250, which keeps the credit line clear of the portrait.
  p.drawText(QRect(100, 3, 150, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("par l'équipe Dossivue"));

  // The portrait covers x 257 to 311 and y 4 to 76, which leaves a 2-pixel teal margin at the
  // right and at the bottom.
  portrait(p, QRectF(257, 4, 54, 72));
  return image;
}

QImage Banner::icon(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(kTeal);
  QPainter p(&image);
  // Scaling by size / 32 also scales pen widths; at size 48 the factor is 1.5, so the 30-unit rect
  // becomes 45 pixels with a 1.5-pixel margin.
  p.scale(size / 32.0, size / 32.0);
  portrait(p, QRectF(1, 1, 30, 30));
  return image;
}

}  // namespace dv
