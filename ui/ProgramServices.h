// ProgramServices: the program's own file system, dialogs, launcher, waits
// and printer, made with the main window and living as long as it.
#pragma once

#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixShell.h"
#include "platform/posix/PosixSleeper.h"
#include "ui/QtDialogs.h"
#include "ui/QtPrinter.h"

namespace dv {

struct ProgramServices {
  explicit ProgramServices(QWidget* owner)
      : dialogs(owner), shell(PosixShell::interpreterBesideProgram()), printer(owner) {}
  PosixFileSystem fs;
  QtDialogs dialogs;
  PosixShell shell;
  PosixSleeper sleeper;
  QtPrinter printer;
};

}  // namespace dv
