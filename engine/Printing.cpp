#include "engine/Printing.h"

namespace dv {

void bImprClick(Catalogue& c, Platform&, Printer& printer) {
  c.exportBuffer.clear();
  // The full list is only ever cut from a whole text and thinned by
  // deletions, so its lines hold no breaks: a copy is exactly what cutting
  // its whole text again would give, and shares the text instead of
  // building it twice.
  c.exportBuffer = c.fullList;
  if (printer.printDialog()) printer.print(c.exportBuffer, kPrintJobTitle);
  c.exportBuffer.clear();
}

}  // namespace dv
