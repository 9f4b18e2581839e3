// Code points of file names and script text: UTF-8 and UTF-16 decoding one
// step at a time, with each byte that is not valid UTF-8 kept as its own
// marker value so it can still be matched, ordered and shown as "?".
#pragma once

#include <cstddef>

#include "engine/Text.h"

namespace dv::cmd {

// A byte that is not valid UTF-8 becomes kInvalidByte + the byte: above
// every real code point, never equal to a character of a pattern.
inline constexpr char32_t kInvalidByte = 0x110000;

inline bool isInvalidByte(char32_t c) { return c >= kInvalidByte; }

// Decodes one code point at p and moves p past it; never reads past end.
inline char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) {
  unsigned b = *p;
  if (b < 0x80) {
    ++p;
    return b;
  }
  int more;
  char32_t cp;
  char32_t least;
  if (b >= 0xC2 && b <= 0xDF) {
    more = 1, cp = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    more = 2, cp = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    more = 3, cp = b & 0x07, least = 0x10000;
  } else {
    ++p;
    return kInvalidByte + b;
  }
  if (end - p <= more) {
    ++p;
    return kInvalidByte + b;
  }
  for (int i = 1; i <= more; ++i) {
    unsigned c = p[i];
    if ((c & 0xC0) != 0x80) {
      ++p;
      return kInvalidByte + b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++p;
    return kInvalidByte + b;
  }
  p += more + 1;
  return cp;
}

// Decodes UTF-16 text into code points; a lone surrogate stays as it is.
std::u32string codePointsOf(TextView text);

}  // namespace dv::cmd
