// The window's own routines over the catalogue: the activation at first
// show (split around the notice pane, which the window fills), the reset
// "Nouveau/Effacer" and the sub-folder label.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

// Steps before the notice: start folder capture, empty RE3 and Mem.
void activationBegin(Catalogue& c, FileSystem& fs);
// Steps after the notice: the preferred pattern by its bare name, Numbered 0.
void activationEnd(Catalogue& c, Platform& p);

// "Nouveau/Effacer".
void speedButton2Click(Catalogue& c, Platform& p);

// The switch was changed to `checked`: Label1 loses its arrow for good.
void avecDirectoriesClick(Catalogue& c, bool checked);

}  // namespace dv
