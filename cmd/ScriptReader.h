// Hands out the lines of a batch script one at a time. Bytes are decoded in
// the console's code page at the moment each line is read (chcp changes it
// between lines); a script that starts with a UTF-8 or UTF-16 byte-order
// mark is decoded in that encoding instead. A line ends at CR LF or LF;
// empty lines are skipped. Lives for one run of the interpreter.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Text.h"

namespace dv::cmd {

class ScriptReader {
 public:
  explicit ScriptReader(std::string bytes);

  // The next non-empty line, decoded in codePage unless a mark chose the
  // encoding; false at the end of the script.
  bool next(int codePage, Text& line);

 private:
  std::string bytes_;
  Text marked_;      // the whole text when a byte-order mark chose it
  bool hasMark_ = false;
  std::size_t at_ = 0;
};

}  // namespace dv::cmd
