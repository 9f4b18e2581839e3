/*
 * Maps code points to lower case by range arithmetic and, for Latin-1 and Latin Extended-A, to
 * base-letter strings looked up in two tables indexed from U+00E0 and U+0100. appendBaseLetters
 * expects the result of lowerCase and appends the table entry's ASCII letters.
 */
#include "cmd/CaseFold.h"

namespace dv::cmd {

namespace {

// Base letters of U+00E0..U+00FF (lower-case Latin-1).
constexpr const char* kLatin1Base[32] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y",
};

// Base letters of U+0100..U+017F (Latin Extended-A), both cases.
constexpr const char* kExtendedABase[128] = {
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",    // 100
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",    // 110
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",    // 120
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",  // 130
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",    // 140
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",  // 150
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",    // 160
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",    // 170
};

}  // namespace

char32_t lowerCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  // U+00C0..U+00DE are capitals 0x20 below their small letters; U+00D7, the multiplication sign,
  // is skipped.
  if (c < 0x100) return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
  if (c < 0x180) {
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    // In Latin Extended-A capitals and small letters alternate. In the even-upper ranges the
    // capital is the even code point, in the odd-upper ranges the odd one, and its small letter is
    // c + 1: U+0100 gives U+0101, U+0139 gives U+013A.
    bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
    return c;
  }
  // Greek capitals U+0391..U+03AB lie 0x20 below their small letters; U+03A2 has no character
  // assigned.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  // Accented Greek capitals map by fixed offsets: U+0388 + 0x25 gives U+03AD.
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // Cyrillic U+0410..U+042F lie 0x20 below their small letters and U+0400..U+040F lie 0x50 below:
  // U+0401 gives U+0451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

void appendBaseLetters(char32_t c, std::u32string& out) {
  const char* base = nullptr;
  if (c == 0xDF) base = "ss";
  else if (c >= 0xE0 && c <= 0xFF) base = kLatin1Base[c - 0xE0];
  else if (c >= 0x100 && c < 0x180) base = kExtendedABase[c - 0x100];
  // A null table entry, or any code point outside the tables, is appended unchanged.
  if (!base) {
    out.push_back(c);
    return;
  }
  for (; *base; ++base) out.push_back(static_cast<char32_t>(*base));
}

}  // namespace dv::cmd
