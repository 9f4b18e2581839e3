// The name order of a French Windows listing (DIR /ON): first by the name
// with case folded and accents removed, then by the lower-cased name with
// its accents, then by the exact characters. Walks keep each entry's first
// level as a key and settle the rare ties from the names themselves.
#pragma once

#include <string>
#include <string_view>

namespace dv::cmd {

// Appends the first-level key of a file-system name (UTF-8, any bytes).
void appendNameKey(std::string_view name, std::u32string& key);

// Compares two names whose first-level keys are equal: <0, 0 or >0.
int compareNameTies(std::string_view a, std::string_view b);

// Whole comparison, for tests and small lists: true when a comes first.
bool nameBefore(std::string_view a, std::string_view b);

}  // namespace dv::cmd
