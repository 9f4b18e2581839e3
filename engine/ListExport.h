// The list export: the display list saved as a TXT file or as an HTML page
// built in the export buffer. Free functions over the catalogue.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char16_t kSaveDialogTitle[] = u"Entrez 1 nom pour votre sauvegarde";
inline constexpr char16_t kFormatQuestion[] =
    u"Pour sauver au format TXT cliquez sur CHEM.\nPour le format HTML cliquez sur NON ?";

// "Sauve Liste: TXT ou HTML".
void savListTClick(Catalogue& c, Platform& p);

// Appends the HTML page for the display list to the export buffer.
void buildHtmlPage(Catalogue& c);

}  // namespace dv
