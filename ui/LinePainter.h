// LinePainter: cuts one list line into printed lines no wider than the
// page and paints them. Made per job for the print font on one printer;
// it reuses its buffers from line to line.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRawFont>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace dv {

class LinePainter {
 public:
  // The painter is active on the printer, the print font set.
  LinePainter(QPainter& painter, qreal width);

  // Takes the next list line; an empty line still makes one printed line.
  void setLine(const QString& line);
  int printedLines() const { return static_cast<int>(pieces_.size()); }
  // Paints printed line k with its baseline at y.
  void paint(int k, qreal baselineY);

 private:
  struct Piece {
    qsizetype begin, end;
  };
  // Width of line_[from, from + n).
  qreal widthOf(qsizetype from, qsizetype n) const;
  void cut();

  QPainter& painter_;
  QFontMetricsF metrics_;
  QRawFont raw_;
  qreal width_;

  // Lines made only of characters below this, all in the font, are set
  // from the font's own advances, without shaping: the common case.
  static constexpr char16_t kPlainLimit = 0x300;
  std::array<quint32, kPlainLimit> glyph_{};
  std::array<qreal, kPlainLimit> advance_{};

  QString line_;
  bool plain_ = false;
  std::vector<qreal> x_;  // plain lines: x_[i] is where character i starts
  std::vector<Piece> pieces_;
  QList<quint32> runGlyphs_;
  QList<QPointF> runPositions_;
};

}  // namespace dv
