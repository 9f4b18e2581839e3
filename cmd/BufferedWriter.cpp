/*
 * Collects bytes in a fixed buffer and hands them to write(2) only when the buffer is full or on
 * flush, so put and write do not call the system for each byte.
 */
#include "cmd/BufferedWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Error.h"
#include "platform/posix/SystemErrorText.h"

namespace dv::cmd {

BufferedWriter::BufferedWriter(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity) {}

void BufferedWriter::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (used_ == buffer_.size()) drain();
    std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, bytes.data(), n);
    used_ += n;
    bytes.remove_prefix(n);
  }
}

void BufferedWriter::flush() { drain(); }

void BufferedWriter::drain() {
  std::size_t done = 0;
  // With a descriptor of -1 the loop never runs and used_ is reset, so output is discarded.
  // Partial writes loop until every buffered byte is out, and EINTR retries.
  while (fd_ >= 0 && done < used_) {
    ssize_t n = ::write(fd_, buffer_.data() + done, used_ - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      // The buffer is emptied before throwing so a later flush does not send the failed bytes
      // again.
      used_ = 0;
      throw Error(systemErrorText(e));
    }
    done += static_cast<std::size_t>(n);
  }
  used_ = 0;
}

}  // namespace dv::cmd
