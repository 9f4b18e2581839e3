// LineList: an ordered list of lines (the full, display and scratch lists
// and the export buffer). Lines live in shared, append-only chunks: a chunk
// holds either Windows-1252 bytes (what a results file is) or UTF-16. A line
// is a view into a chunk plus an optional number prefix, so a million-line
// listing costs its file's bytes plus 16 bytes a line, copies share chunks,
// and numbering touches no text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/CodePage.h"
#include "engine/Text.h"

namespace dv {

class LineList {
 public:
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }

  // Line i; throws Error("Index de liste hors limites (i)") when out of range.
  Text line(std::size_t i) const;
  // Appends line i's text to out (no range check).
  void appendLineTo(std::size_t i, Text& out) const;
  std::size_t lineLength(std::size_t i) const;
  // Sum of every line's length, prefixes included.
  std::size_t totalLength() const;
  // True when line i (its stored text, without prefix) holds c.
  bool lineContains(std::size_t i, char16_t c) const;

  // A line added or replaced singly keeps its text exactly, breaks included.
  void append(TextView text);
  void replace(std::size_t i, TextView text);
  // Appends a line given as Windows-1252 bytes, stored as they are.
  void appendAnsi(std::string_view bytes);
  // Room for that many more lines and bytes appended with appendAnsi, so a
  // big list is built without regrowing (a hint; more still fits).
  void reserveAnsi(std::size_t lines, std::size_t bytes);
  // Appends line i (prefix included) as Windows-1252 bytes and returns true
  // when the line is held as bytes; returns false, appending nothing, when
  // it is held as UTF-16 (the caller then takes line()).
  bool appendLineAnsi(std::size_t i, std::string& out) const;

  // Empties the list; the remembered encoding stays.
  void clear();

  // Every line followed by CR LF.
  Text wholeText() const;
  // Cuts at CR LF, lone CR, lone LF; a final break adds no line; NUL ends.
  void setWholeText(TextView text);
  // The same cut over Windows-1252 bytes, kept as they are (no decoding).
  void setWholeTextAnsi(std::string bytes, std::size_t from = 0);

  // Encodes the whole text (no mark) in e, appending to out.
  void encodeWholeText(Encoding e, std::string& out) const;

  // The remembered encoding: only a read sets it.
  Encoding encoding() const { return encoding_; }
  void setEncoding(Encoding e) { encoding_ = e; }

  // Quote removal applied to the whole text, set back: same as
  // setWholeText(removeQuotes(wholeText())), without the copies.
  void removeQuotesEverywhere();
  // Deletes the given rows (ascending, no duplicates), in one linear pass.
  void eraseRows(const std::vector<std::size_t>& ascendingRows);

  // Number prefixes: line i (0-based) carries its own prefix when it starts
  // with the 1-based position formatted "000000" then " - ".
  static Text numberPrefix(std::size_t position);
  // Puts the own prefix in front of every line.
  void addNumbers();
  // Drops the own prefix from every line that carries it; others stay.
  void removeNumbers();
  // The prefix number line i carries (0 when it carries none of its own).
  std::size_t ownNumber(std::size_t i) const;

  // Approximate heap bytes held (lines and chunks, shared chunks counted).
  std::size_t memoryBytes() const;

 private:
  struct Chunk {
    bool wide = false;
    std::string bytes;   // Windows-1252 when !wide
    std::u16string text; // when wide
  };
  struct Line {
    std::uint64_t off : 48;
    std::uint64_t chunk : 16;
    std::uint32_t len;
    std::uint32_t number;  // 0: no stored prefix; else the prefix's number
  };
  static_assert(sizeof(Line) == 16);

  Chunk& ownTail(bool wide);
  Line store(TextView text);
  void cutInto(std::size_t chunk, std::size_t from, std::size_t to);
  void materialize(std::size_t i);
  bool rawStartsWith(const Line& l, TextView prefix) const;

  std::vector<std::shared_ptr<Chunk>> chunks_;
  std::vector<Line> lines_;
  int tailBytes_ = -1;  // index of the chunk this list appends bytes to
  int tailWide_ = -1;
  bool mayHoldBreaks_ = false;  // a singly added line held CR, LF or NUL
  Encoding encoding_ = Encoding::Ansi;
};

}  // namespace dv
