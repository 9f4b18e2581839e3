// Sleeper: the fixed waits of the commands (Sleep on the UI thread).
#pragma once

namespace dv {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleep(int milliseconds) = 0;
};

}  // namespace dv
