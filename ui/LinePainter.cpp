#include "ui/LinePainter.h"

#include <QGlyphRun>
#include <QPainter>

namespace dv {

namespace {
bool isSpace(QChar c) { return c == u' '; }
}  // namespace

LinePainter::LinePainter(QPainter& painter, qreal width)
    : painter_(painter),
      metrics_(painter.font(), painter.device()),
      raw_(QRawFont::fromFont(QFont(painter.font(), painter.device()))),
      width_(width) {
  QString all(kPlainLimit, Qt::Uninitialized);
  for (char16_t c = 0; c < kPlainLimit; ++c) all[c] = QChar(c);
  const QList<quint32> glyphs = raw_.glyphIndexesForString(all);
  if (glyphs.size() != kPlainLimit) return;  // leaves every line to shaping
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  for (char16_t c = 0; c < kPlainLimit; ++c) {
    // Controls and the Latin-1 C1 range go through shaping like the rest.
    bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    glyph_[c] = control ? 0 : glyphs[c];
    advance_[c] = advances[c].x();
  }
}

void LinePainter::setLine(const QString& line) {
  line_ = line;
  plain_ = true;
  for (QChar c : line_) {
    if (c.unicode() >= kPlainLimit || glyph_[c.unicode()] == 0) {
      plain_ = false;
      break;
    }
  }
  if (plain_) {
    x_.resize(static_cast<std::size_t>(line_.size()) + 1);
    qreal x = 0;
    for (qsizetype i = 0; i < line_.size(); ++i) {
      x_[i] = x;
      x += advance_[line_[i].unicode()];
    }
    x_[line_.size()] = x;
  }
  cut();
}

qreal LinePainter::widthOf(qsizetype from, qsizetype n) const {
  if (plain_) return x_[from + n] - x_[from];
  return metrics_.horizontalAdvance(from == 0 ? line_ : line_.sliced(from), static_cast<int>(n));
}

// Each printed line takes the longest start of what is left that fits,
// broken after its last space when it has one, else between characters,
// and never less than one character.
void LinePainter::cut() {
  pieces_.clear();
  const qsizetype size = line_.size();
  qsizetype from = 0;
  do {
    const qsizetype left = size - from;
    if (widthOf(from, left) <= width_) {
      pieces_.push_back({from, size});
      break;
    }
    qsizetype lo = 1, hi = left;
    while (lo < hi) {
      qsizetype mid = (lo + hi + 1) / 2;
      if (widthOf(from, mid) <= width_) lo = mid;
      else hi = mid - 1;
    }
    qsizetype cut = from + lo;
    if (line_[cut].isLowSurrogate() && lo > 1) --cut;  // keep pairs whole
    if (!isSpace(line_[cut])) {
      qsizetype k = cut;
      while (k > from && !isSpace(line_[k - 1])) --k;
      if (k > from) cut = k;  // the word goes whole to the next line
    }
    qsizetype end = cut;
    while (end > from && isSpace(line_[end - 1])) --end;
    if (end == from) end = cut;  // only spaces fitted: print them rather than loop
    pieces_.push_back({from, end});
    from = cut;
    while (from < size && isSpace(line_[from])) ++from;
  } while (from < size);
}

void LinePainter::paint(int k, qreal baselineY) {
  const Piece p = pieces_[k];
  if (p.end == p.begin) return;
  if (!plain_) {
    const bool whole = p.begin == 0 && p.end == line_.size();
    painter_.drawText(QPointF(0, baselineY), whole ? line_ : line_.sliced(p.begin, p.end - p.begin));
    return;
  }
  runGlyphs_.resize(p.end - p.begin);
  runPositions_.resize(p.end - p.begin);
  const qreal x0 = x_[p.begin];
  for (qsizetype i = p.begin; i < p.end; ++i) {
    runGlyphs_[i - p.begin] = glyph_[line_[i].unicode()];
    runPositions_[i - p.begin] = QPointF(x_[i] - x0, 0);
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(runGlyphs_);
  run.setPositions(runPositions_);
  painter_.drawGlyphRun(QPointF(0, baselineY), run);
}

}  // namespace dv
