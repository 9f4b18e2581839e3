// One script line cut into its command name, its arguments and its output
// redirection (">FILE", "> FILE", ">>FILE", outside double quotes; the
// last one wins). A plain value, made and used within one line's run.
#pragma once

#include "engine/Text.h"

namespace dv::cmd {

struct CommandLine {
  Text name;        // "DIR" in "DIR/A/B", "" for a blank line
  Text arguments;   // the rest, redirections taken out
  bool redirected = false;
  bool append = false;
  Text target;      // the redirection's file name, quotes dropped

  static CommandLine parse(TextView line);
};

}  // namespace dv::cmd
