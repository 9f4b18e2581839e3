/*
 * Prints a line list through one QPainter, line by line: each source line is copied into a reused
 * buffer, split by LinePainter into printed lines, and painted at y, which then moves down by the
 * font's line spacing. A new page starts before any printed line whose text would pass the page
 * height. At each page break the hook can cancel, which aborts the job. A failure in begin,
 * newPage or end throws Error; fail aborts the job first if the painter is still active.
 */
#include "ui/ListPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "engine/Error.h"
#include "ui/LinePainter.h"
#include "ui/PrintFont.h"

namespace dv {

namespace {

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
  const qreal height = printer_.height();
  const qreal ascent = fm.ascent();
  const qreal step = fm.lineSpacing();
  const qreal textHeight = fm.height();
  LinePainter out(painter, printer_.width());

  int pages = 0;
  qreal y = 0;
  Text buf;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    buf.clear();
    lines.appendLineTo(i, buf);
    out.setLine(QString::fromUtf16(buf.data(), static_cast<qsizetype>(buf.size())));
    for (int k = 0; k < out.printedLines(); ++k) {
      // The y > 0 test means a page never breaks before its first line, so even a line taller than
      // the page gets printed instead of producing blank pages forever.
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
      out.paint(k, y + ascent);
      y += step;
    }
  }
  // end() can succeed while the printer has still recorded an error, so both are checked.
  if (!painter.end() || printer_.printerState() == QPrinter::Error) fail();
  return true;
}

}  // namespace dv
