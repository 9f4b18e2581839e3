// PosixShell: the stand-in for the Windows shell's "open". A ".bat" script
// goes to our own interpreter, dossivue-cmd; "iexplore.exe", web addresses
// and documents go to the desktop's opener, xdg-open. Never through a shell:
// every program gets an argument vector. Children run in their own session
// and are reaped by a detached thread, so none lingers as a zombie.
#pragma once

#include <string>

#include "platform/Shell.h"

namespace dv {

class PosixShell : public Shell {
 public:
  // interpreter: the full path of dossivue-cmd; opener: the program that
  // opens documents and addresses, looked up on PATH when it has no "/".
  PosixShell(std::string interpreter, std::string opener = "xdg-open");

  int execute(WindowHandle owner, const std::string& operation, const std::string& file,
              const std::string& parameters, const std::string& directory, int show) override;

  // dossivue-cmd beside the running program file.
  static std::string interpreterBesideProgram();

 private:
  std::string interpreter_;
  std::string opener_;
};

}  // namespace dv
