// Platform: the services one command may call, handed to it by the window.
#pragma once

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "platform/Sleeper.h"

namespace dv {

struct Platform {
  FileSystem& fs;
  Dialogs& dialogs;
  Shell& shell;
  Sleeper& sleeper;
  Text appTitle = u"Dossivue";  // captions the program's own boxes
  WindowHandle mainWindow = 0;  // owner of launched programs
};

}  // namespace dv
