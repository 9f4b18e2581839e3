// Single-byte code pages (Windows-1252, ISO 8859-1, OEM 850) and the
// encodings a text-list file can carry. Tables are ours; no locale is used.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Text.h"

namespace dv {

// Code page numbers as Windows names them.
enum CodePageId : int {
  kAnsiCodePage = 1252,   // the system's ANSI code page
  kLatin1CodePage = 28591,
  kOemCodePage = 850,     // the console's code page at start
  kUtf8CodePage = 65001,
};

// The encodings a text-list file can be in.
enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

// True for the single-byte pages we know (1252, 28591, 850).
bool isSingleByteCodePage(int codePage);

// High half (0x80..0xFF) of a single-byte page; the low half is ASCII.
const std::array<char16_t, 128>& highHalf(int codePage);

// Byte -> UTF-16 code unit in a single-byte page.
inline char16_t decodeByte(const std::array<char16_t, 128>& high, unsigned char b) {
  return b < 0x80 ? char16_t(b) : high[b - 0x80];
}

// Reverse table for one single-byte page: UTF-16 code unit -> byte, or '?'
// for a character the page lacks.
class SingleByteEncoder {
 public:
  explicit SingleByteEncoder(int codePage);
  unsigned char operator()(char16_t c) const {
    if (c < 0x80) return static_cast<unsigned char>(c);
    if (c < 0x100) return low_[c - 0x80];
    for (unsigned i = 0; i < 128; ++i)
      if (high_[i] == c) return static_cast<unsigned char>(0x80 + i);
    return '?';
  }
  bool has(char16_t c) const { return c < 0x80 || (*this)(c) != '?'; }

 private:
  const std::array<char16_t, 128>& high_;
  std::array<unsigned char, 128> low_{};  // U+0080..U+00FF
};

Text decodeSingleByte(std::string_view bytes, int codePage);
void encodeSingleByte(TextView text, int codePage, std::string& out);
std::string encodeSingleByte(TextView text, int codePage);

// The byte-order mark written before text in this encoding ("" for ANSI).
std::string_view byteOrderMark(Encoding e);

// Encodes text in a file encoding (no mark); ANSI gives '?' for what
// Windows-1252 lacks.
void encodeText(TextView text, Encoding e, std::string& out);

}  // namespace dv
