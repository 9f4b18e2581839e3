// A DIR pattern compiled once and matched against every name of a walk, as
// Windows matches: letter case ignored, "*" any run, "?" one character,
// "*.*" every name, a final "." for names without a dot. Lives for one DIR.
#pragma once

#include <string>
#include <string_view>

#include "engine/Text.h"

namespace dv::cmd {

class WildcardPattern {
 public:
  explicit WildcardPattern(TextView pattern);

  // True when every name matches ("*", "*.*", "**"...).
  bool matchesAll() const { return all_; }
  // A name as the file system gives it (UTF-8, any bytes).
  bool matches(std::string_view name) const;

 private:
  bool matchesFolded(const char32_t* name, std::size_t size) const;
  static bool glob(const std::u32string& pattern, const char32_t* name, std::size_t size);

  std::u32string main_;
  std::u32string alternative_;  // "x.*" also matches what "x" matches
  bool hasAlternative_ = false;
  bool noDot_ = false;          // the pattern ended in "."
  bool all_ = false;
};

}  // namespace dv::cmd
