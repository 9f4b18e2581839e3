#include "ui/QtPrinter.h"

#include <QPrintDialog>

#include "ui/ListPrinter.h"
#include "ui/PrintProgress.h"

namespace dv {

bool QtPrinter::printDialog() {
  QPrintDialog dialog(&printer_, parent_);
  // Every job prints the whole list: no range, no selection to offer.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrinter::print(const LineList& buffer, const Text& title) {
  PrintProgress progress(parent_, buffer.size());
  ListPrinter(printer_).print(buffer, title, [&](int pages, std::size_t lines) {
    return progress.pageDone(pages, lines);
  });
}

}  // namespace dv
