// The result-list commands: loading the results file into the full and
// display lists, numbering, deleting selected lines and the view switches.
// Free functions over the catalogue; each runs whole inside one event.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char16_t kNoResultsMessage[] = u"Vous n'avez pas choisi d'Extension et/ou de Chemin.";

// "4- Affiche-Scan": results file into the full list, its quote-free copy
// into the display list, the count. A missing file gives a message.
void scanClick(Catalogue& c, Platform& p);

// Numbers the display list, or takes its own numbers off again when its
// first line starts with "000001 - ". Throws the list-index error when empty.
void numeroterClick(Catalogue& c, Platform& p);

// Deletes the full list's selected lines, whichever list was double-clicked.
void re3DblClick(Catalogue& c, Platform& p);
void efLignsClick(Catalogue& c, Platform& p);

// Shows the full list, or the display list.
void voirNomFichClick(Catalogue& c, Platform& p);
void speedButton3Click(Catalogue& c, Platform& p);

}  // namespace dv
