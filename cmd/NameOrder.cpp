/*
 * Orders names in three levels: appendNameKey builds the first-level key, compareNameTies settles
 * names whose keys are equal, and nameBefore chains the two for a whole comparison.
 */
#include "cmd/NameOrder.h"

#include <algorithm>

#include "cmd/CaseFold.h"
#include "cmd/CodePoint.h"

namespace dv::cmd {

void appendNameKey(std::string_view name, std::u32string& key) {
  auto* p = reinterpret_cast<const unsigned char*>(name.data());
  auto* end = p + name.size();
  while (p < end) {
    // Plain ASCII is its own key once lower-cased.
    if (*p < 0x80) {
      char32_t c = *p++;
      key.push_back((c >= 'A' && c <= 'Z') ? c + 0x20 : c);
      continue;
    }
    // Any other byte starts a UTF-8 sequence; its code point is lower-cased and handed to
    // appendBaseLetters, which appends its key characters.
    appendBaseLetters(lowerCase(nextCodePoint(p, end)), key);
  }
}

int compareNameTies(std::string_view a, std::string_view b) {
  auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  auto* ea = pa + a.size();
  auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  auto* eb = pb + b.size();
  int exact = 0;  // first difference in the exact characters
  while (pa < ea && pb < eb) {
    char32_t ca = nextCodePoint(pa, ea);
    char32_t cb = nextCodePoint(pb, eb);
    char32_t la = lowerCase(ca), lb = lowerCase(cb);
    if (la != lb) return la < lb ? -1 : 1;
    // Example: "A" and "a" lower-case alike, but 0x41 < 0x61 sets exact to -1, so "A" sorts first
    // unless a later lower-cased character differs.
    if (exact == 0 && ca != cb) exact = ca < cb ? -1 : 1;
  }
  // When one name is a prefix of the other, the longer one comes last.
  if (pa < ea) return 1;
  if (pb < eb) return -1;
  return exact;
}

bool nameBefore(std::string_view a, std::string_view b) {
  std::u32string ka, kb;
  appendNameKey(a, ka);
  appendNameKey(b, kb);
  if (ka != kb) return ka < kb;
  return compareNameTies(a, b) < 0;
}

}  // namespace dv::cmd
