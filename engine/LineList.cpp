/*
 * Stores lines as views into shared chunks that only ever grow, using Windows-1252 bytes when
 * every character fits and UTF-16 otherwise, so existing offsets stay valid while new text goes to
 * this list's tail chunk. Number prefixes live in each line's number field and are formatted only
 * when a line is read or written, or baked into its text by materialize. Bulk loads cut one chunk
 * into lines in place, scanning eight bytes at a time. Export paths copy bytes straight out or
 * re-encode them through a table without building UTF-16. The mayHoldBreaks_ flag, set by single
 * appends and replaces, decides whether quote removal may work line by line.
 */
#include "engine/LineList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Error.h"

namespace dv {

namespace {

const std::array<char16_t, 128>& ansiHigh() { return highHalf(kAnsiCodePage); }

const SingleByteEncoder& ansiEncoder() {
  // A function-local static, so it is built on first use and reused by every later call.
  static const SingleByteEncoder enc(kAnsiCodePage);
  return enc;
}

// Digits of the prefix number, at least six, written backwards into the
// end of buf; returns where they start.
char* formatNumberDigits(std::size_t n, char* end) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  while (end - p < 6) *--p = '0';
  return p;
}

// Length of the prefix for number n: its digits (six at least) and " - ".
std::size_t prefixLength(std::size_t n) {
  std::size_t digits = 6;
  // Worked example: 1234567 passes the 1000000 limit once, giving 7 digits and a length of 10; the
  // cap of 20 stops the loop at the digit count of the largest 64-bit value.
  for (std::size_t limit = 1000000; n >= limit && digits < 20; limit *= 10) ++digits;
  return digits + 3;
}

// Bytes from 0x80 up in p[0, n): each takes two or three bytes in UTF-8.
std::size_t highBytes(const char* p, std::size_t n) {
  std::size_t count = 0, i = 0;
  // Two bytes at 0xC3 among six ASCII bytes set the low bit in two lanes; the multiply sums all
  // lanes into the top byte (2), which the shift brings down. The sum is at most 8, so no lane
  // carries into the next.
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    // One in each byte's low bit for a high byte, summed by the multiply.
    count += static_cast<std::size_t>((((w >> 7) & 0x0101010101010101ULL) * 0x0101010101010101ULL) >> 56);
  }
  // Leftover bytes of a length not a multiple of eight: the top bit is one exactly for 0x80 and
  // above.
  for (; i < n; ++i) count += static_cast<unsigned char>(p[i]) >> 7;
  return count;
}

void appendNumberDigits(std::size_t n, Text& out) {
  char buf[24];
  char* end = buf + sizeof buf;
  for (char* p = formatNumberDigits(n, end); p < end; ++p) out.push_back(static_cast<char16_t>(*p));
}

void appendNumberPrefixBytes(std::size_t n, std::string& out) {
  char buf[24];
  char* end = buf + sizeof buf;
  // The digits end three bytes short of the buffer's end so " - " fits after them: 42 gives
  // "000042 - ".
  char* p = formatNumberDigits(n, end - 3);
  std::memcpy(end - 3, " - ", 3);
  out.append(p, end);
}

// UTF-8 of each Windows-1252 byte: length then up to three bytes.
struct Utf8Table {
  std::array<std::array<char, 4>, 256> seq{};
  Utf8Table() {
    const auto& high = highHalf(kAnsiCodePage);
    for (int b = 0; b < 256; ++b) {
      char16_t c = decodeByte(high, static_cast<unsigned char>(b));
      auto& s = seq[b];
      // Every decoded unit is below 0x10000, so lengths run 1 to 3. For example, U+00E9 takes the
      // two-byte branch: 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
      if (c < 0x80) { s = {1, static_cast<char>(c)}; }
      else if (c < 0x800) { s = {2, static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}; }
      else {
        s = {3, static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))};
      }
    }
  }
};

void appendAnsiAsUtf8(std::string_view bytes, std::string& out) {
  static const Utf8Table table;
  std::size_t at = out.size();
  // Three bytes per input byte is the worst case, so writing through a raw pointer never overruns;
  // the resize at the end trims to what was written.
  out.resize(at + bytes.size() * 3);
  char* w = out.data() + at;
  const char* r = bytes.data();
  const char* end = r + bytes.size();
  while (r < end) {
    // Eight ASCII bytes at a time are already UTF-8.
    if (end - r >= 8) {
      std::uint64_t word;
      std::memcpy(&word, r, 8);
      // No byte has its top bit set, so all eight are ASCII and copy unchanged.
      if ((word & 0x8080808080808080ULL) == 0) {
        std::memcpy(w, r, 8);
        w += 8;
        r += 8;
        continue;
      }
    }
    unsigned char b = static_cast<unsigned char>(*r++);
    if (b < 0x80) { *w++ = static_cast<char>(b); continue; }
    const auto& s = table.seq[b];
    for (int k = 1; k <= s[0]; ++k) *w++ = s[k];
  }
  out.resize(static_cast<std::size_t>(w - out.data()));
}

bool isBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == 0; }

// True when one of the eight bytes of w is below 0x0E (CR, LF, NUL live
// there); bytes from 0x80 up never count.
bool hasControlByte(std::uint64_t w) {
  // Worked example: byte 0x0A minus 0x0E borrows and sets the top bit, and ~0x0A has it too, so
  // the byte counts; 0x41 minus 0x0E gives 0x33, with no top bit.
  return ((w - 0x0E0E0E0E0E0E0E0EULL) & ~w & 0x8080808080808080ULL) != 0;
}

bool holdsBreak(std::string_view bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    // The fast scan stops at the first word holding a byte below 0x0E; tab and other such bytes
    // also flag a word, so the rest is checked exactly, byte by byte.
    if (hasControlByte(w)) break;
  }
  return std::any_of(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
                     [](char c) { return isBreak(static_cast<unsigned char>(c)); });
}

}  // namespace

Text LineList::numberPrefix(std::size_t position) {
  Text out;
  appendNumberDigits(position, out);
  out += u" - ";
  return out;
}

void LineList::appendLineTo(std::size_t i, Text& out) const {
  const Line& l = lines_[i];
  // Number 0 means no prefix; a stored number is formatted here on every read and never kept as
  // text.
  if (l.number) {
    appendNumberDigits(l.number, out);
    out += u" - ";
  }
  const Chunk& c = *chunks_[l.chunk];
  if (c.wide) {
    out.append(c.text, l.off, l.len);
  } else {
    const auto& high = ansiHigh();
    std::size_t at = out.size();
    out.resize(at + l.len);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(c.bytes.data()) + l.off;
    // Each byte decodes to one unit, so len counts characters in either chunk kind.
    for (std::uint32_t k = 0; k < l.len; ++k) out[at + k] = decodeByte(high, p[k]);
  }
}

Text LineList::line(std::size_t i) const {
  // Only line() and replace() check the range; the other accessors take i unchecked.
  if (i >= lines_.size()) throw Error(listIndexError(static_cast<long long>(i)));
  Text out;
  appendLineTo(i, out);
  return out;
}

std::size_t LineList::lineLength(std::size_t i) const {
  const Line& l = lines_[i];
  std::size_t n = l.len;
  if (l.number) n += prefixLength(l.number);
  return n;
}

std::size_t LineList::totalLength() const {
  std::size_t n = 0;
  // Example: "ab" numbered 1 plus an unnumbered "c" gives 2 + 9 + 1 = 12.
  for (const Line& l : lines_) n += l.len + (l.number ? prefixLength(l.number) : 0);
  return n;
}

bool LineList::lineContains(std::size_t i, char16_t ch) const {
  const Line& l = lines_[i];
  const Chunk& c = *chunks_[l.chunk];
  if (c.wide) return std::find(c.text.begin() + l.off, c.text.begin() + l.off + l.len, ch) != c.text.begin() + l.off + l.len;
  // A character from U+0080 up may sit at a different byte value in Windows-1252, so the line is
  // decoded and searched as UTF-16; below 0x80 byte and unit agree, and memchr searches the bytes
  // directly.
  if (ch >= 0x80) return line(i).find(ch) != Text::npos;
  return std::memchr(c.bytes.data() + l.off, ch, l.len) != nullptr;
}

LineList::Chunk& LineList::ownTail(bool wide) {
  // Tail chunks are made lazily, one per kind. Copies of the list share chunks, and since chunks
  // only grow, appending never moves an existing line's offset.
  int& idx = wide ? tailWide_ : tailBytes_;
  if (idx < 0) {
    auto c = std::make_shared<Chunk>();
    c->wide = wide;
    chunks_.push_back(std::move(c));
    idx = static_cast<int>(chunks_.size() - 1);
  }
  return *chunks_[idx];
}

LineList::Line LineList::store(TextView text) {
  const SingleByteEncoder& enc = ansiEncoder();
  // Bytes are chosen only when every unit exists in Windows-1252, so the encoder writes one byte
  // per unit and no '?', and len is the same count in either chunk.
  bool narrow = std::all_of(text.begin(), text.end(), [&](char16_t c) { return enc.has(c); });
  Line l{};
  l.len = static_cast<std::uint32_t>(text.size());
  if (narrow) {
    Chunk& c = ownTail(false);
    l.chunk = tailBytes_;
    l.off = c.bytes.size();
    encodeSingleByte(text, kAnsiCodePage, c.bytes);
  } else {
    Chunk& c = ownTail(true);
    l.chunk = tailWide_;
    l.off = c.text.size();
    c.text.append(text);
  }
  return l;
}

void LineList::append(TextView text) {
  // Once set, the flag stays until clear().
  if (std::any_of(text.begin(), text.end(), isBreak)) mayHoldBreaks_ = true;
  lines_.push_back(store(text));
}

void LineList::reserveAnsi(std::size_t lines, std::size_t bytes) {
  lines_.reserve(lines_.size() + lines);
  Chunk& c = ownTail(false);
  c.bytes.reserve(c.bytes.size() + bytes);
}

void LineList::appendAnsi(std::string_view bytes) {
  if (holdsBreak(bytes)) mayHoldBreaks_ = true;
  Chunk& c = ownTail(false);
  Line l{};
  l.chunk = tailBytes_;
  l.off = c.bytes.size();
  l.len = static_cast<std::uint32_t>(bytes.size());
  // Stored unchanged; one byte is one character, so len is the byte count.
  c.bytes.append(bytes);
  lines_.push_back(l);
}

bool LineList::appendLineAnsi(std::size_t i, std::string& out) const {
  const Line& l = lines_[i];
  const Chunk& c = *chunks_[l.chunk];
  // A UTF-16 line may hold characters the page lacks, so it is not given as bytes.
  if (c.wide) return false;
  if (l.number) appendNumberPrefixBytes(l.number, out);
  out.append(c.bytes, l.off, l.len);
  return true;
}

void LineList::replace(std::size_t i, TextView text) {
  if (i >= lines_.size()) throw Error(listIndexError(static_cast<long long>(i)));
  if (std::any_of(text.begin(), text.end(), isBreak)) mayHoldBreaks_ = true;
  // The old text stays in its chunk; only clear() lets it go.
  lines_[i] = store(text);
}

void LineList::clear() {
  lines_.clear();
  // Chunks still held by another list's copy live on through their shared pointers; encoding_ is
  // left as it was.
  chunks_.clear();
  tailBytes_ = tailWide_ = -1;
  mayHoldBreaks_ = false;
}

Text LineList::wholeText() const {
  Text out;
  std::size_t total = 0;
  // The reserve counts stored text and CR LF; prefixes grow the string past it.
  for (std::size_t i = 0; i < lines_.size(); ++i) total += lines_[i].len + 2;
  out.reserve(total);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    appendLineTo(i, out);
    out += u"\r\n";
  }
  return out;
}

namespace {

// How many lines a cut of p[from, to) gives at most: one per CR LF, lone
// CR or LF, plus one. Reserving them first saves the vector's growth,
// whose copies and fresh pages cost more than the count.
std::size_t linesAtMost(const char16_t* p, std::size_t from, std::size_t to) {
  if (from >= to) return 0;
  std::size_t n = 1;
  // A branch-free count in which CR LF counts once, at its LF: "a\r\nb" gives 2.
  for (std::size_t i = from; i + 1 < to; ++i) n += (p[i] == u'\n') | ((p[i] == u'\r') & (p[i + 1] != u'\n'));
  // A final break adds one more, so "a\n" is bounded by 2 while the cut gives 1.
  return n + (p[to - 1] == u'\n' || p[to - 1] == u'\r');
}

// The same for bytes, counting LFs only (exact for LF and CR LF text, which
// is what files hold); lone CRs just let the vector grow.
std::size_t linesAtMost(const char* p, std::size_t from, std::size_t to) {
  std::size_t n = from < to ? 1 : 0;
  // Example: "a\nb\n" gives 3 here, and the cut gives 2.
  for (const char* q = p + from; (q = static_cast<const char*>(std::memchr(q, '\n', p + to - q))); ++q) ++n;
  return n;
}

}  // namespace

// Cuts chunk[from, to) into lines by the whole-text rules.
void LineList::cutInto(std::size_t chunkIndex, std::size_t from, std::size_t to) {
  const Chunk& c = *chunks_[chunkIndex];
  lines_.reserve(lines_.size() + (c.wide ? linesAtMost(c.text.data(), from, to) : linesAtMost(c.bytes.data(), from, to)));
  auto emit = [&](std::size_t b, std::size_t e) {
    Line l{};
    l.off = b;
    l.chunk = chunkIndex;
    l.len = static_cast<std::uint32_t>(e - b);
    lines_.push_back(l);
  };
  std::size_t start = from, i = from;
  if (c.wide) {
    const char16_t* p = c.text.data();
    for (; i < to; ++i) {
      char16_t ch = p[i];
      // Every unit above CR is plain text; only CR, LF and NUL act.
      if (ch > u'\r') continue;
      // NUL ends the cut, and the rest of the range becomes no line.
      if (ch == 0) break;
      if (ch == u'\n') { emit(start, i); start = i + 1; }
      else if (ch == u'\r') {
        emit(start, i);
        // CR LF is one break: skipping the LF keeps it from emitting an empty line.
        if (i + 1 < to && p[i + 1] == u'\n') ++i;
        start = i + 1;
      }
    }
  } else {
    const char* p = c.bytes.data();
    while (i < to) {
      // Eight bytes at a time past plain text; byte by byte near a break.
      if (i + 8 <= to) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (!hasControlByte(w)) {
          i += 8;
          continue;
        }
      }
      bool ended = false;
      // At most eight bytes are examined before the word skip is tried again; skipping a CR LF's
      // LF may take i past stop, and the loop still ends.
      for (std::size_t stop = std::min(i + 8, to); i < stop; ++i) {
        char ch = p[i];
        if (static_cast<unsigned char>(ch) > '\r') continue;
        if (ch == 0) { ended = true; break; }
        if (ch == '\n') { emit(start, i); start = i + 1; }
        else if (ch == '\r') {
          emit(start, i);
          if (i + 1 < to && p[i + 1] == '\n') ++i;
          start = i + 1;
        }
      }
      if (ended) break;
    }
  }
  // Text after the last break becomes the last line. A final break leaves i equal to start and
  // adds none: "a\n\n" gives "a" and "".
  if (i > start) emit(start, i);
}

void LineList::setWholeText(TextView text) {
  clear();
  const SingleByteEncoder& enc = ansiEncoder();
  auto c = std::make_shared<Chunk>();
  // Index 0 holds, since clear() emptied chunks_. tailBytes_ and tailWide_ stay -1, so later
  // appends open a new chunk and never grow this one.
  if (std::all_of(text.begin(), text.end(), [&](char16_t ch) { return enc.has(ch); })) {
    encodeSingleByte(text, kAnsiCodePage, c->bytes);
  } else {
    c->wide = true;
    c->text.assign(text);
  }
  std::size_t n = c->wide ? c->text.size() : c->bytes.size();
  chunks_.push_back(std::move(c));
  cutInto(0, 0, n);
}

void LineList::setWholeTextAnsi(std::string bytes, std::size_t from) {
  clear();
  auto c = std::make_shared<Chunk>();
  c->bytes = std::move(bytes);
  std::size_t n = c->bytes.size();
  chunks_.push_back(std::move(c));
  // from is clamped, so a from past the end gives an empty list; bytes before from stay in the
  // chunk but belong to no line.
  cutInto(0, std::min(from, n), n);
}

void LineList::encodeWholeText(Encoding e, std::string& out) const {
  Text scratch;
  // One allocation for the whole text: regrowing a big string copies it and
  // touches fresh pages, which cost more than this pass.
  std::size_t estimate = out.size();
  for (const Line& l : lines_) {
    const Chunk& c = *chunks_[l.chunk];
    estimate += l.len + 2 + (l.number ? prefixLength(l.number) : 0);
    // For UTF-8, a UTF-16 unit takes up to three bytes and a byte from 0x80 up takes up to three,
    // hence two extra each; for UTF-16 the whole count is added again, doubling it.
    if (e == Encoding::Utf8) estimate += c.wide ? 2 * l.len : 2 * highBytes(c.bytes.data() + l.off, l.len);
    else if (e != Encoding::Ansi) estimate += l.len + 2 + (l.number ? prefixLength(l.number) : 0);
  }
  out.reserve(estimate);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    const Chunk& c = *chunks_[l.chunk];
    // Byte lines go out with no UTF-16 step: copied as they are for ANSI, or through the table for
    // UTF-8.
    if (!c.wide && e == Encoding::Ansi) {
      if (l.number) appendNumberPrefixBytes(l.number, out);
      out.append(c.bytes, l.off, l.len);
      out += "\r\n";
    } else if (!c.wide && e == Encoding::Utf8) {
      // The prefix is ASCII, so its bytes are already UTF-8.
      if (l.number) appendNumberPrefixBytes(l.number, out);
      appendAnsiAsUtf8(std::string_view(c.bytes).substr(l.off, l.len), out);
      out += "\r\n";
    } else {
      scratch.clear();
      appendLineTo(i, scratch);
      scratch += u"\r\n";
      // Every other case goes through UTF-16 and encodeText; a UTF-16 line written as ANSI gets
      // '?' for what the page lacks.
      encodeText(scratch, e, out);
    }
  }
}

void LineList::removeQuotesEverywhere() {
  // A line holding a break would cut into different lines, so the exact general route is taken.
  if (mayHoldBreaks_) {
    setWholeText(removeQuotes(wholeText()));
    return;
  }
  // Lines hold no break, so cutting the quote-free whole text gives back the
  // same lines, each without its quotes. A line that was only its quotes
  // stays as an empty line.
  Text buf;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!lineContains(i, u'"')) continue;
    buf.clear();
    Line& l = lines_[i];
    std::uint32_t number = l.number;
    // Clearing the number makes buf hold only the stored text; the new line gets the number back.
    l.number = 0;
    appendLineTo(i, buf);
    Line n = store(removeQuotes(buf));
    n.number = number;
    l = n;
  }
}

void LineList::eraseRows(const std::vector<std::size_t>& rows) {
  if (rows.empty()) return;
  std::size_t w = rows.front(), r = rows.front(), k = 0;
  for (; r < lines_.size(); ++r) {
    if (k < rows.size() && rows[k] == r) { ++k; continue; }
    lines_[w++] = lines_[r];
  }
  lines_.resize(w);
}

void LineList::materialize(std::size_t i) {
  Text t;
  appendLineTo(i, t);
  // store() returns number 0, so the prefix becomes plain text and the line is stored anew in a
  // tail chunk.
  lines_[i] = store(t);
}

bool LineList::rawStartsWith(const Line& l, TextView prefix) const {
  if (l.len < prefix.size()) return false;
  const Chunk& c = *chunks_[l.chunk];
  for (std::size_t k = 0; k < prefix.size(); ++k) {
    // Compares against the stored text only, decoded unit by unit, never against a stored number.
    char16_t ch = c.wide ? c.text[l.off + k] : decodeByte(ansiHigh(), static_cast<unsigned char>(c.bytes[l.off + k]));
    if (ch != prefix[k]) return false;
  }
  return true;
}

void LineList::addNumbers() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A stored prefix is baked into the text first, so numbering twice gives "000001 - 000001 -
    // text".
    if (lines_[i].number) materialize(i);
    lines_[i].number = static_cast<std::uint32_t>(i + 1);
  }
}

std::size_t LineList::ownNumber(std::size_t i) const {
  const Line& l = lines_[i];
  if (l.number) return l.number == i + 1 ? l.number : 0;
  return rawStartsWith(l, numberPrefix(i + 1)) ? i + 1 : 0;
}

void LineList::removeNumbers() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& l = lines_[i];
    // A stored number that does not match the position becomes text, and is then checked against
    // the line's own prefix like any other text.
    if (l.number && l.number != i + 1) materialize(i);
    if (l.number) {
      l.number = 0;
      continue;
    }
    Text prefix = numberPrefix(i + 1);
    if (rawStartsWith(l, prefix)) {
      // Offsets count units in either chunk kind, so moving past the prefix drops it without
      // copying.
      l.off += prefix.size();
      l.len -= static_cast<std::uint32_t>(prefix.size());
    }
  }
}

std::size_t LineList::memoryBytes() const {
  std::size_t n = lines_.capacity() * sizeof(Line);
  // Capacities are counted, with two bytes per UTF-16 unit; a chunk shared with another list
  // counts in full in each.
  for (const auto& c : chunks_) n += c->bytes.capacity() + c->text.capacity() * 2;
  return n;
}

}  // namespace dv
