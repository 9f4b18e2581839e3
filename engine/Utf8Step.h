// One step of UTF-8 decoding, shared by the engine's text helpers and the
// interpreter's name handling. A byte that is not valid UTF-8 comes back as
// kInvalidUtf8Byte + the byte: above every real code point.
#pragma once

namespace dv {

inline constexpr char32_t kInvalidUtf8Byte = 0x110000;

inline bool isInvalidUtf8Byte(char32_t c) { return c >= kInvalidUtf8Byte; }

// Decodes one code point at p and moves p past it; never reads past end.
inline char32_t nextUtf8CodePoint(const unsigned char*& p, const unsigned char* end) {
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
    return kInvalidUtf8Byte + b;
  }
  if (end - p <= more) {
    ++p;
    return kInvalidUtf8Byte + b;
  }
  for (int i = 1; i <= more; ++i) {
    unsigned c = p[i];
    if ((c & 0xC0) != 0x80) {
      ++p;
      return kInvalidUtf8Byte + b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++p;
    return kInvalidUtf8Byte + b;
  }
  p += more + 1;
  return cp;
}

}  // namespace dv
