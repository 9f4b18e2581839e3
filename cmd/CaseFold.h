// Letter case and accents the way a French Windows compares names: lower
// case for matching, and the base letters (accents removed, ligatures
// spelled out) for the first level of the name order.
#pragma once

#include <string>

namespace dv::cmd {

// The lower-case form of a letter of the Latin, Greek or Cyrillic scripts;
// any other code point unchanged.
char32_t lowerCase(char32_t c);

// Appends the base letters of a lower-case code point: "é" gives "e",
// "æ" gives "ae", "ß" gives "ss"; anything else is appended as it is.
void appendBaseLetters(char32_t lower, std::u32string& out);

}  // namespace dv::cmd
