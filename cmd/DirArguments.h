// The arguments of one DIR command: its switches and its path arguments.
// Blanks outside double quotes separate arguments; quotes group and are
// dropped; outside quotes a "/" starts a switch, so switches may be glued
// ("/A/B/ON") or follow a closing quote directly. A plain value.
#pragma once

#include <vector>

#include "engine/Text.h"

namespace dv::cmd {

struct DirArguments {
  bool all = false;        // /A: names starting with "." too
  bool bare = false;       // /B
  bool reverse = false;    // /O-N
  bool recursive = false;  // /S
  std::vector<Text> paths;
  bool valid = true;
  Text badSwitch;          // what follows "/" in the first unknown switch

  static DirArguments parse(TextView arguments);
};

}  // namespace dv::cmd
