// The help page ("Dossivue.html" in the start folder, in the web browser)
// and the maker's web site, through the shell's "open".
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char kWebSiteAddress[] = "https://dossivue.example.org/";
inline constexpr char16_t kBrowserFailure[] = u"Impossible de lancer InternetExplorer.";

// StartDirAnsi followed by "/Dossivue.html", no separator check.
std::string helpPagePath(const Catalogue& c);

void speedButton5Click(Catalogue& c, Platform& p);
void bDE1Click(Catalogue& c, Platform& p);

}  // namespace dv
