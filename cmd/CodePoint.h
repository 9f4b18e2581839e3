// Code points of file names and script text: UTF-8 and UTF-16 decoding one
// step at a time, with each byte that is not valid UTF-8 kept as its own
// marker value so it can still be matched, ordered and shown as "?".
#pragma once

#include <cstddef>

#include "engine/Text.h"
#include "engine/Utf8Step.h"

namespace dv::cmd {

// A byte that is not valid UTF-8 becomes kInvalidByte + the byte: above
// every real code point, never equal to a character of a pattern.
inline constexpr char32_t kInvalidByte = kInvalidUtf8Byte;

inline bool isInvalidByte(char32_t c) { return isInvalidUtf8Byte(c); }

inline char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) { return nextUtf8CodePoint(p, end); }

// Decodes UTF-16 text into code points; a lone surrogate stays as it is.
std::u32string codePointsOf(TextView text);

}  // namespace dv::cmd
