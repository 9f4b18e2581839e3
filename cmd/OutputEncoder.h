// Turns names and texts into the bytes of the console's code page for one
// command's output. One entry is always one line: control characters, what
// the page lacks and bytes that are not UTF-8 each become "?".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cmd/BufferedWriter.h"
#include "engine/Text.h"

namespace dv::cmd {

class OutputEncoder {
 public:
  // 850, 1252, 28591 or 65001.
  explicit OutputEncoder(int codePage);

  // A file-system name (UTF-8, any bytes).
  void putName(std::string_view name, BufferedWriter& out) const;
  void putText(TextView text, BufferedWriter& out) const;
  // The same, appended to a string (the folder part of full paths).
  void appendName(std::string_view name, std::string& out) const;
  std::string encodeText(TextView text) const;

 private:
  // The bytes of one code point (1 to 4) into buf; returns how many.
  std::size_t encode(char32_t cp, char* buf) const;
  template <class Sink>
  void encodeName(std::string_view name, Sink& out) const;

  bool utf8_;
  std::array<unsigned char, 0x180> narrow_{};  // U+0000..U+017F, 0 when missing
  const std::array<char16_t, 128>* high_ = nullptr;
};

}  // namespace dv::cmd
