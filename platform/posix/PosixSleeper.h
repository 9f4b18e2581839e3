// PosixSleeper: a real wait on the calling thread.
#pragma once

#include "platform/Sleeper.h"

namespace dv {

class PosixSleeper : public Sleeper {
 public:
  void sleep(int milliseconds) override;
};

}  // namespace dv
