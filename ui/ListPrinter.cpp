#include "ui/ListPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "engine/Error.h"
#include "ui/PrintFont.h"

namespace dv {

namespace {

struct Piece {
  qsizetype end;   // the printed line is [from, end)
  qsizetype next;  // where the following printed line starts
};

bool isSpace(QChar c) { return c == u' '; }

// The longest start of s[from..] that fits in width, broken after the last
// space when there is one, else between characters; never empty.
Piece nextPiece(const QFontMetricsF& fm, const QString& s, qsizetype from, qreal width) {
  const qsizetype size = s.size();
  const QString rest = from == 0 ? s : s.sliced(from);
  if (fm.horizontalAdvance(rest) <= width) return {size, size};

  // Largest n with rest[0, n) fitting; at least one character.
  qsizetype lo = 1, hi = rest.size();
  while (lo < hi) {
    qsizetype mid = (lo + hi + 1) / 2;
    if (fm.horizontalAdvance(rest, static_cast<int>(mid)) <= width) lo = mid;
    else hi = mid - 1;
  }
  qsizetype n = lo;
  if (n < rest.size() && rest[n].isLowSurrogate() && n > 1) --n;  // keep pairs whole

  qsizetype cut = n;
  if (n < rest.size() && !isSpace(rest[n])) {
    qsizetype k = n;
    while (k > 0 && !isSpace(rest[k - 1])) --k;
    if (k > 0) cut = k;  // a space before: the word goes whole to the next line
  }
  qsizetype end = cut;
  while (end > 0 && isSpace(rest[end - 1])) --end;
  qsizetype next = cut;
  while (next < rest.size() && isSpace(rest[next])) ++next;
  if (end == 0) end = cut;  // only spaces fitted: print them rather than loop
  return {from + end, from + next};
}

Text targetName(const QPrinter& p) {
  QString name = p.outputFileName().isEmpty() ? p.printerName() : p.outputFileName();
  return u"\"" + name.toStdU16String() + u"\"";
}

}  // namespace

bool ListPrinter::print(const LineList& lines, const Text& title, const PageHook& hook) {
  printer_.setDocName(QString::fromStdU16String(title));
  QPainter painter;
  if (!painter.begin(&printer_)) throw Error(u"Impossible de lancer l'impression sur " + targetName(printer_));
  auto fail = [&]() {
    if (painter.isActive()) {
      printer_.abort();
      painter.end();
    }
    throw Error(u"L'impression sur " + targetName(printer_) + u" a échoué");
  };

  painter.setFont(PrintFont::font());
  const QFontMetricsF fm(painter.font(), &printer_);
  const qreal width = printer_.width();
  const qreal height = printer_.height();
  const qreal ascent = fm.ascent();
  const qreal step = fm.lineSpacing();
  const qreal textHeight = fm.height();

  int pages = 0;
  qreal y = 0;
  Text buf;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    buf.clear();
    lines.appendLineTo(i, buf);
    const QString s = QString::fromUtf16(buf.data(), static_cast<qsizetype>(buf.size()));
    qsizetype from = 0;
    do {
      if (y > 0 && y + textHeight > height) {
        ++pages;
        if (hook && !hook(pages, i)) {
          printer_.abort();
          painter.end();
          return false;
        }
        if (!printer_.newPage()) fail();
        y = 0;
      }
      Piece piece = nextPiece(fm, s, from, width);
      if (piece.end > from) {
        const bool whole = from == 0 && piece.end == s.size();
        painter.drawText(QPointF(0, y + ascent), whole ? s : s.sliced(from, piece.end - from));
      }
      y += step;
      from = piece.next;
    } while (from < s.size());
  }
  if (!painter.end() || printer_.printerState() == QPrinter::Error) fail();
  return true;
}

}  // namespace dv
