/*
 * Blocks the calling thread for the given number of milliseconds.
 */
#include "platform/posix/PosixSleeper.h"

#include <chrono>
#include <thread>

namespace dv {

void PosixSleeper::sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace dv
