// Where one command's output goes: the process's standard output, the null
// device, or a redirection file. A redirection file is created under a
// private temporary name, locked exclusively and only then renamed into
// place, so no reader ever finds it unlocked before the command has ended.
// Lives for one command; closing it flushes and releases the lock.
#pragma once

#include <memory>

#include "cmd/BufferedWriter.h"
#include "engine/Text.h"

namespace dv::cmd {

class OutputTarget {
 public:
  static OutputTarget standardOutput();
  // ">name" (append false) or ">>name", relative to the current folder;
  // "nul" in any case is the null device. Throws dv::Error with the
  // system's reason when the file cannot be created.
  static OutputTarget redirection(TextView name, bool append);

  OutputTarget(OutputTarget&&) noexcept;
  OutputTarget& operator=(OutputTarget&&) = delete;
  ~OutputTarget();

  BufferedWriter& writer() { return *writer_; }
  // Flushes and closes; throws dv::Error when the last write fails.
  void close();

 private:
  OutputTarget(int fd, bool owned);

  int fd_;
  bool owned_;
  std::unique_ptr<BufferedWriter> writer_;
};

}  // namespace dv::cmd
