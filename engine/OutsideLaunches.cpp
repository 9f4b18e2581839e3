/*
 * Opens the help page from the start folder and the web site through the shell's "open"; only the
 * help page reports a failed launch.
 */
#include "engine/OutsideLaunches.h"

namespace dv {

std::string helpPagePath(const Catalogue& c) { return c.startDirAnsi + "/Dossivue.html"; }

void speedButton5Click(Catalogue& c, Platform& p) {
  // A result of 32 or less is taken as failure.
  int result = p.shell.execute(0, "open", "iexplore.exe", helpPagePath(c), "", kShowNormal);
  if (result <= 32) p.dialogs.message(p.appTitle, kBrowserFailure);
}

void bDE1Click(Catalogue&, Platform& p) { p.shell.execute(p.mainWindow, "open", kWebSiteAddress, "", "", kShowNormal); }

}  // namespace dv
