/*
 * Paints each speed-button picture into a new image, 16 x 16 or 24 x 24, prefilled with the band's
 * teal. draw() picks the size from the kind (Power, House and Question are 24), then hands one
 * painter to the helper for that kind, which draws in pixel coordinates. Teal is also the buttons'
 * transparent colour and is read from the bottom-left pixel, so roundedPlate paints it back into
 * the plate's corners. Helpers that switch antialiasing on leave it on only for the rest of their
 * own drawing, because each call gets a new painter.
 */
#include "ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/Fonts.h"
#include "ui/Colours.h"

namespace dv {

namespace {

// This is the dark colour shared by the text, the list bars and the block lettering.
const QColor kInk(20, 20, 20);

void folderWithSheet(QPainter& p) {
  p.setPen(QColor(120, 80, 10));
  p.setBrush(QColor(214, 160, 40));
  p.drawRect(1, 3, 12, 10);  // back of the folder
  p.drawRect(1, 2, 5, 1);    // its tab
  p.setBrush(Qt::white);
  p.setPen(QColor(110, 110, 110));
  p.drawRect(4, 1, 8, 9);  // the sheet
  p.setPen(QColor(150, 150, 150));
  // Draws three rules on the sheet, at y 3, 5 and 7.
  for (int y = 3; y <= 7; y += 2) p.drawLine(6, y, 10, y);
  // Antialiasing comes on only now, so the rectangles above stay sharp on the pixel grid.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(120, 80, 10));
  p.setBrush(QColor(250, 212, 96));
  p.drawPolygon(QPolygonF({{1.5, 14.5}, {4.5, 7.5}, {15.5, 7.5}, {12.5, 14.5}}));  // open flap
}

void magnifier(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 40, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  p.setPen(QPen(QColor(40, 40, 40), 1.6));
  p.setBrush(QColor(190, 225, 250));
  p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
  p.setPen(QPen(Qt::white, 1.2));
  // Angles are in sixteenths of a degree: the glint starts at 100 degrees and spans 70.
  p.drawArc(QRectF(3.5, 3.5, 6, 6), 100 * 16, 70 * 16);  // glint
}

void roundedPlate(QPainter& p, const QRect& r, const QColor& fill, const QColor& edge) {
  p.setPen(edge);
  p.setBrush(fill);
  // An outlined rectangle with a one-pixel pen covers one pixel more than its size on each axis,
  // so shrinking r by one makes the plate fill r exactly; for QRect(0, 1, 16, 14), it covers x 0
  // to 15 and y 1 to 14.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // Knock the corners back to the band so the bottom-left stays transparent.
  p.setPen(QColor(kTeal));
  // QRect corners are inclusive pixels, so these four points are exactly the plate's corner
  // pixels, including the bottom-left one that must read as teal.
  for (QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) p.drawPoint(c);
}

void exT(QPainter& p) {
  roundedPlate(p, QRect(0, 1, 16, 14), QColor(250, 250, 240), QColor(90, 90, 90));
  QFont f = Fonts::tahoma(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRect(1, 1, 5, 13), Qt::AlignCenter, QStringLiteral("E"));
  p.drawText(QRect(10, 1, 5, 13), Qt::AlignCenter, QStringLiteral("T"));
  p.setPen(QColor(220, 20, 20));
  // The red x is drawn last, in the gap between E and T.
  p.drawText(QRect(5, 2, 6, 12), Qt::AlignCenter, QStringLiteral("x"));
}

void diskette(QPainter& p) {
  QPainterPath body;
  body.moveTo(1, 1);
  body.lineTo(13, 1);
  body.lineTo(15, 3);
  body.lineTo(15, 15);
  body.lineTo(1, 15);
  body.closeSubpath();
  // The body's cut top-right corner runs from (13, 1) to (15, 3).
  p.fillPath(body, QColor(30, 60, 150));
  p.fillRect(4, 1, 8, 5, QColor(200, 205, 210));    // shutter
  p.fillRect(9, 2, 2, 3, QColor(30, 60, 150));      // its window
  p.fillRect(3, 8, 10, 7, QColor(250, 250, 250));   // label
  p.setPen(QColor(160, 160, 200));
  p.drawLine(4, 10, 11, 10);
  p.drawLine(4, 12, 11, 12);
  p.setPen(QColor(kTeal));
  p.drawPoint(0, 15);
}

void numberedList(QPainter& p) {
  roundedPlate(p, QRect(0, 0, 16, 16), Qt::white, QColor(120, 120, 120));
  // Pixel digits 1, 2, 3 (3 x 4 each) beside three lines.
  static const char* kDigits[3][4] = {{".#.", "##.", ".#.", "###"},
                                      {"##.", "..#", ".#.", "###"},
                                      {"##.", ".##", "..#", "##."}};
  for (int d = 0; d < 3; ++d) {
    // Digits start at rows 2, 6 and 10, each 4 rows high, and each bar sits on the middle two rows
    // of its digit.
    const int top = 2 + d * 4;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 3; ++x)
        if (kDigits[d][y][x] == '#') p.fillRect(2 + x, top + y, 1, 1, QColor(200, 30, 30));
    p.fillRect(7, top + 1, 7, 2, kInk);
  }
}

void printer(QPainter& p) {
  p.fillRect(4, 1, 8, 6, Qt::white);  // paper in
  p.setPen(QColor(110, 110, 110));
  // The 7 x 6 outline covers 8 pixels across, the same width as the fill.
  p.drawRect(4, 1, 7, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 100));
  // The body is drawn after the incoming paper, so it hides the paper's lower edge.
  p.drawRect(1, 6, 14, 6);  // body
  p.fillRect(2, 7, 12, 1, QColor(150, 150, 160));
  p.fillRect(12, 9, 2, 1, QColor(90, 230, 90));  // power light
  p.fillRect(4, 11, 8, 4, Qt::white);            // paper out
  p.setPen(QColor(110, 110, 110));
  p.drawRect(4, 11, 7, 3);
  p.drawLine(5, 13, 10, 13);
}

void letterBlock(QPainter& p) {
  // A white edge makes the plate look borderless while its corners still return to teal.
  roundedPlate(p, QRect(0, 0, 16, 16), Qt::white, Qt::white);
  // Twelve capitals, 3 x 4 pixels each, three rows of four.
  static const char* kLetters[12][4] = {
      {".#.", "#.#", "###", "#.#"}, {"##.", "###", "#.#", "##."}, {"###", "#..", "#..", "###"},
      {"##.", "#.#", "#.#", "##."}, {"###", "##.", "#..", "###"}, {"###", "#..", "##.", "#.."},
      {"###", "#..", "#.#", "###"}, {"#.#", "###", "#.#", "#.#"}, {"###", ".#.", ".#.", "###"},
      {"..#", "..#", "#.#", "###"}, {"#.#", "##.", "#.#", "#.#"}, {"#..", "#..", "#..", "###"}};
  for (int i = 0; i < 12; ++i) {
    // i % 4 picks the column and i / 4 the row: letter 5 sits at left 5, top 6.
    const int left = 1 + (i % 4) * 4, top = 1 + (i / 4) * 5;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 3; ++x)
        if (kLetters[i][y][x] == '#') p.fillRect(left + x, top + y, 1, 1, Qt::black);
  }
}

void blankSheet(QPainter& p) {
  QPolygon sheet({{2, 0}, {10, 0}, {14, 4}, {14, 15}, {2, 15}});
  p.setPen(QColor(100, 100, 100));
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.setBrush(QColor(215, 215, 215));
  p.drawPolygon(QPolygon({{10, 0}, {10, 4}, {14, 4}}));  // folded corner
}

void power(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 130, 20));
  p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // A 300-degree arc starting at 120 degrees ends at 60 degrees, leaving a gap at the top for the
  // stroke drawn next.
  p.drawArc(QRectF(6, 6.5, 12, 12), 120 * 16, 300 * 16);
  p.drawLine(QPointF(12, 4.5), QPointF(12, 11.5));
}

void house(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 40), 1));
  p.setBrush(QColor(250, 240, 210));
  p.drawRect(QRectF(5.5, 11.5, 13, 10));  // walls
  p.setBrush(QColor(200, 40, 30));
  p.drawPolygon(QPolygonF({{2.5, 12.5}, {12, 3}, {21.5, 12.5}}));  // roof
  // The chimney is filled after the roof, so it sits on top of the roof's outline.
  p.fillRect(QRectF(16, 4, 2.5, 5), QColor(120, 60, 40));           // chimney
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(130, 80, 40));
  p.drawRect(QRectF(8, 15, 4, 6.5));  // door
  p.setBrush(QColor(120, 190, 240));
  p.drawRect(QRectF(14, 14, 3, 3));  // window
}

void question(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 100, 210));
  p.drawEllipse(QRectF(1, 1, 22, 22));
  QFont f = Fonts::tahoma(17);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(1, 1, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QImage Glyphs::draw(Glyph glyph) {
  // Only these three kinds get the 24 x 24 size.
  const bool large = glyph == Glyph::Power || glyph == Glyph::House || glyph == Glyph::Question;
  QImage image(large ? 24 : 16, large ? 24 : 16, QImage::Format_RGB32);
  image.fill(kTeal);
  QPainter p(&image);
  // Each of the eleven kinds has a case; any other value leaves only the teal fill.
  switch (glyph) {
    case Glyph::FolderWithSheet: folderWithSheet(p); break;
    case Glyph::Magnifier: magnifier(p); break;
    case Glyph::ExT: exT(p); break;
    case Glyph::Diskette: diskette(p); break;
    case Glyph::NumberedList: numberedList(p); break;
    case Glyph::Printer: printer(p); break;
    case Glyph::LetterBlock: letterBlock(p); break;
    case Glyph::BlankSheet: blankSheet(p); break;
    case Glyph::Power: power(p); break;
    case Glyph::House: house(p); break;
    case Glyph::Question: question(p); break;
  }
  return image;
}

}  // namespace dv
