// Shell: the stand-in for ShellExecuteA. Texts are 8-bit, Windows-1252.
#pragma once

#include <cstdint>
#include <string>

namespace dv {

using WindowHandle = std::uintptr_t;  // 0: no owner

enum ShowCommand : int { kShowHidden = 0, kShowNormal = 1 };

class Shell {
 public:
  virtual ~Shell() = default;
  // Returns a result code; above 32 means success.
  virtual int execute(WindowHandle owner, const std::string& operation, const std::string& file,
                      const std::string& parameters, const std::string& directory, int show) = 0;
};

}  // namespace dv
