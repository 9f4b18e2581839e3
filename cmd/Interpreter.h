// Runs a batch script the way the Windows command interpreter runs our two
// lines, and nothing more: it knows chcp and DIR, complains about any other
// command and goes on, and never starts another program. Holds the
// console's code page (850 at start) for one run.
#pragma once

#include <string>

#include "cmd/BufferedWriter.h"
#include "engine/Text.h"

namespace dv::cmd {

class Interpreter {
 public:
  // Standard output and error as descriptors; cwd: the current folder.
  Interpreter(int outFd, int errFd, std::string cwd);

  // Runs every line; returns 0 when the last command succeeded, else 1.
  int runScript(std::string bytes);
  // Runs one line; false when the command failed or was unknown.
  bool runLine(TextView line);

  int codePage() const { return codePage_; }

 private:
  bool chcp(TextView arguments, BufferedWriter& out);
  void error(TextView message);

  int outFd_;
  BufferedWriter errors_;
  std::string cwd_;
  int codePage_;
};

}  // namespace dv::cmd
