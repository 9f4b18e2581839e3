// Reading and writing a line list as a text-list file: byte-order marks,
// the ANSI fallback and the remembered encoding.
#pragma once

#include <string>
#include <string_view>

#include "engine/LineList.h"
#include "platform/FileSystem.h"

namespace dv {

// The encoding the first bytes choose, and the mark's length.
Encoding detectEncoding(std::string_view bytes, std::size_t& markLength);

// Decodes bytes (mark already skipped) into the list as its whole text.
// The list remembers e first; invalid UTF-8 throws the decoding error and
// leaves the lines as they were.
void decodeIntoList(LineList& list, std::string bytes, std::size_t from, Encoding e);

// Reads the named file into the list. Throws Error (file-open, decoding).
void readTextListFile(LineList& list, FileSystem& fs, const Text& name);

// The bytes a write produces: the mark, then the whole text.
std::string encodeTextListFile(const LineList& list);

// Writes the list in its remembered encoding. Throws Error (file-create).
void writeTextListFile(const LineList& list, FileSystem& fs, const Text& name);

}  // namespace dv
