// The list export: the display list saved as a TXT file or as an HTML page
// built in the export buffer. Free functions over the catalogue.
#pragma once

#include <string>

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char16_t kSaveDialogTitle[] = u"Entrez 1 nom pour votre sauvegarde";
inline constexpr char16_t kFormatQuestion[] =
    u"Pour sauver au format TXT cliquez sur CHEM.\nPour le format HTML cliquez sur NON ?";

// "Sauve Liste: TXT ou HTML".
void savListTClick(Catalogue& c, Platform& p);

// Fills the export buffer with the HTML page for the display list.
void buildHtmlPage(Catalogue& c);

// The export buffer as saved: the UTF-8 mark, every line in UTF-8 + CR LF.
std::string exportBufferUtf8(const Catalogue& c);

}  // namespace dv
