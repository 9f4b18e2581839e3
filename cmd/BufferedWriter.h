// One output buffer in front of a file descriptor (not owned): a listing
// becomes a few large writes. A descriptor of -1 is the null device.
// Lives as long as the command's output target.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace dv::cmd {

class BufferedWriter {
 public:
  explicit BufferedWriter(int fd, std::size_t capacity = 1 << 16);
  ~BufferedWriter() = default;
  BufferedWriter(const BufferedWriter&) = delete;
  BufferedWriter& operator=(const BufferedWriter&) = delete;

  void put(char c) {
    if (used_ == buffer_.size()) drain();
    buffer_[used_++] = c;
  }
  void write(std::string_view bytes);
  // Writes out what is buffered; throws dv::Error with the system's reason.
  void flush();

 private:
  void drain();

  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace dv::cmd
