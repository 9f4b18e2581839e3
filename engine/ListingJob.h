// The listing job ("3- Choix du Chemin"): asks for a folder, writes the
// two-line listing script and has the interpreter run it, hidden, without
// waiting for it.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char16_t kFolderPrompt[] = u"Sélectionnez un dossier";

// The program file's own folder, with its trailing "/".
Text programFolder(const Text& programPath);

void choixClick(Catalogue& c, Platform& p);

}  // namespace dv
