/*
 * Splits a script into lines with one cursor, at_. The cursor runs over the raw bytes or, when the
 * constructor found a byte-order mark, over the text decoded once from it. Raw lines are decoded
 * only when next hands them out, so each one uses the code page in force at that call.
 */
#include "cmd/ScriptReader.h"

#include "engine/CodePage.h"

namespace dv::cmd {

namespace {

Text decodeUtf16(std::string_view b, bool bigEndian) {
  Text t;
  t.reserve(b.size() / 2);
  // A trailing odd byte has no pair and is dropped.
  for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
    auto hi = static_cast<unsigned char>(b[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(b[bigEndian ? i + 1 : i]);
    t.push_back(static_cast<char16_t>((hi << 8) | lo));
  }
  return t;
}

// Cuts the next line out of s from at; false when nothing is left.
template <class S, class T>
bool cutLine(const S& s, std::size_t& at, T& line) {
  while (at < s.size()) {
    std::size_t lf = s.find(typename S::value_type('\n'), at);
    std::size_t end = lf == S::npos ? s.size() : lf;
    // Only one CR right before the LF is stripped. A line holding only CR is then empty and
    // skipped, so "a\r\n\r\nb" yields "a" and then "b".
    std::size_t stop = (end > at && s[end - 1] == typename S::value_type('\r')) ? end - 1 : end;
    line.assign(s.data() + at, stop - at);
    at = lf == S::npos ? s.size() : lf + 1;
    if (!line.empty()) return true;
  }
  return false;
}

}  // namespace

ScriptReader::ScriptReader(std::string bytes) : bytes_(std::move(bytes)) {
  std::string_view b(bytes_);
  if (b.substr(0, 3) == "\xEF\xBB\xBF") {
    marked_ = fromUtf8(b.substr(3));
    hasMark_ = true;
  } else if (b.substr(0, 2) == "\xFF\xFE") {
    marked_ = decodeUtf16(b.substr(2), false);
    hasMark_ = true;
  } else if (b.substr(0, 2) == "\xFE\xFF") {
    marked_ = decodeUtf16(b.substr(2), true);
    hasMark_ = true;
  }
  // The raw bytes are not needed once the marked text holds the whole script.
  if (hasMark_) bytes_.clear();
}

bool ScriptReader::next(int codePage, Text& line) {
  if (hasMark_) return cutLine(marked_, at_, line);
  std::string raw;
  if (!cutLine(bytes_, at_, raw)) return false;
  // The code page is read per line, so a chcp run on one line changes how the following raw lines
  // decode.
  line = codePage == kUtf8CodePage ? fromUtf8(raw) : decodeSingleByte(raw, codePage);
  return true;
}

}  // namespace dv::cmd
