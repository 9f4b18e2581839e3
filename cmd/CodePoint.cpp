/*
 * Joins each high surrogate followed by a low surrogate into one code point: D83D DE00 gives
 * U+1F600. Every other unit passes through unchanged.
 */
#include "cmd/CodePoint.h"

namespace dv::cmd {

std::u32string codePointsOf(TextView text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace dv::cmd
