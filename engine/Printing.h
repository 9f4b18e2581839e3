// Printing: the "Imprimer" command, over the catalogue and a printer.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

namespace dv {

inline constexpr char16_t kPrintJobTitle[] = u"Liste";

// Fills the export buffer with the full list, asks the print dialog, prints
// the buffer as "Liste" when confirmed, then empties the buffer. A printing
// error propagates and leaves the buffer filled.
void bImprClick(Catalogue& c, Platform& p, Printer& printer);

}  // namespace dv
