// The DIR command: parses its arguments, finds the folder and pattern of
// each path argument, and lists them through a TreeWalker into the
// command's output. Messages go to the error output. Lives for one line.
#pragma once

#include <string>

#include "cmd/BufferedWriter.h"
#include "engine/Text.h"

namespace dv::cmd {

class DirCommand {
 public:
  // cwd: the current folder, absolute, in UTF-8.
  DirCommand(int codePage, std::string cwd, BufferedWriter& out, BufferedWriter& errors);

  // False when something was reported on the error output.
  bool run(TextView arguments);

  // Splits a path argument into its folder (absolute, lexically resolved,
  // no trailing "/" except for the root) and its pattern ("*" for all).
  struct Target {
    Text folder;
    Text pattern;
  };
  static Target resolve(TextView path, TextView cwd);

 private:
  void error(TextView message);

  int codePage_;
  std::string cwd_;
  BufferedWriter& out_;
  BufferedWriter& errors_;
};

}  // namespace dv::cmd
