// RtfTokenizer: cuts rich-text bytes into groups, control words, control
// symbols and text bytes. Lives as long as one read; never reads past the
// end, so a truncated file simply ends.
#pragma once

#include <cstddef>
#include <string_view>

namespace dv {

struct RtfToken {
  enum Kind { End, Open, Close, Word, Symbol, Hex, Char };
  Kind kind = End;
  std::string_view word;  // Word: the letters
  int param = 0;          // Word: the parameter, clamped to +-kMaxParam
  bool hasParam = false;
  unsigned char ch = 0;   // Symbol: the character; Hex, Char: the byte
};

class RtfTokenizer {
 public:
  static constexpr int kMaxParam = 1'000'000'000;

  explicit RtfTokenizer(std::string_view bytes) : bytes_(bytes) {}

  RtfToken next();
  // Steps over raw data (the bytes of \binN), at most up to the end.
  void skipBytes(std::size_t n);

 private:
  RtfToken controlWord();
  RtfToken hexByte();

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace dv
