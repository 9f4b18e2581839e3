// Text: the UTF-16 string every command works on, and the small helpers
// shared by all commands (trim, quote removal, titles, UTF-8 bridges).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

using Text = std::u16string;
using TextView = std::u16string_view;

// Removes every code unit from U+0000 to U+0020 at both ends.
Text trim(TextView text);

// Removes every double quote (U+0022); nothing else changes.
Text removeQuotes(TextView text);

// The program file's name up to its first ".", every letter after the first
// lower-cased ("Dossivue.exe" gives "Dossivue", "DOSSIVUE" gives "Dossivue").
Text applicationTitle(TextView programFileName);

// The error box text: a full stop is added when the last character comes
// after "." in code-unit order.
Text errorBoxText(TextView message);

// "Index de liste hors limites (N)".
Text listIndexError(long long index);

// UTF-8 <-> UTF-16. Invalid UTF-8 bytes become U+FFFD; lone surrogates are
// written as U+FFFD.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

// Strict UTF-8 decoding; returns false on any invalid sequence.
bool decodeUtf8Strict(std::string_view utf8, Text& out);

// Decimal digits of n, no sign for n >= 0.
Text decimal(long long n);

}  // namespace dv
