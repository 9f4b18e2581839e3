/*
 * Encodes code points for one console code page. UTF-8 output goes through UTF-16 and toUtf8,
 * while any other page uses a table built in the constructor plus a scan of the page's upper half.
 * encodeName copies printable ASCII runs unchanged and passes every other code point through
 * encode, as putText does for each one, so controls and unknown characters become "?".
 * BufferedWriter and the local StringSink serve as interchangeable sinks.
 */
#include "cmd/OutputEncoder.h"

#include "cmd/CodePoint.h"
#include "engine/CodePage.h"

namespace dv::cmd {

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

OutputEncoder::OutputEncoder(int codePage) : utf8_(codePage == kUtf8CodePage) {
  if (utf8_) return;
  high_ = &highHalf(codePage);
  // Printable ASCII maps to itself; the page's upper half then fills the slots of characters below
  // U+0180, and 0 is left for characters the page lacks.
  for (unsigned c = 0x20; c < 0x7F; ++c) narrow_[c] = static_cast<unsigned char>(c);
  for (unsigned i = 0; i < 128; ++i) {
    char16_t ch = (*high_)[i];
    if (ch < narrow_.size() && !isControl(ch)) narrow_[ch] = static_cast<unsigned char>(0x80 + i);
  }
}

std::size_t OutputEncoder::encode(char32_t cp, char* buf) const {
  // A lone surrogate is treated like a byte that is not UTF-8, and so becomes "?".
  if (cp >= 0xD800 && cp <= 0xDFFF) cp = kInvalidByte;  // a lone surrogate
  if (isControl(cp) || isInvalidByte(cp)) {
    buf[0] = '?';
    return 1;
  }
  if (utf8_) {
    char16_t units[2];
    std::size_t n = 1;
    if (cp < 0x10000) {
      units[0] = static_cast<char16_t>(cp);
    } else {
      // Example: U+1F600 minus 0x10000 is 0xF600, giving the pair D83D DE00, which toUtf8 turns
      // into four bytes.
      units[0] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units[1] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      n = 2;
    }
    std::string s = toUtf8(TextView(units, n));
    s.copy(buf, 4);
    return s.size();
  }
  unsigned char b = 0;
  if (cp < narrow_.size()) {
    b = narrow_[cp];
  } else if (cp < 0x10000) {
    for (unsigned i = 0; i < 128 && !b; ++i)
      if ((*high_)[i] == cp) b = static_cast<unsigned char>(0x80 + i);
  }
  buf[0] = b ? static_cast<char>(b) : '?';
  return 1;
}

namespace {

// Appends to a string the way BufferedWriter takes bytes.
class StringSink {
 public:
  explicit StringSink(std::string& s) : s_(s) {}
  void put(char c) { s_.push_back(c); }
  void write(std::string_view b) { s_.append(b); }

 private:
  std::string& s_;
};

}  // namespace

template <class Sink>
void OutputEncoder::encodeName(std::string_view name, Sink& out) const {
  auto* p = reinterpret_cast<const unsigned char*>(name.data());
  auto* end = p + name.size();
  char buf[4];
  while (p < end) {
    // Printable ASCII is the same byte in every page we know: copied in runs.
    auto* run = p;
    while (p < end && *p >= 0x20 && *p < 0x7F) ++p;
    if (p > run) out.write(std::string_view(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)));
    if (p < end) out.write(std::string_view(buf, encode(nextCodePoint(p, end), buf)));
  }
}

void OutputEncoder::putName(std::string_view name, BufferedWriter& out) const { encodeName(name, out); }

void OutputEncoder::appendName(std::string_view name, std::string& out) const {
  StringSink sink(out);
  encodeName(name, sink);
}

void OutputEncoder::putText(TextView text, BufferedWriter& out) const {
  char buf[4];
  for (char32_t cp : codePointsOf(text)) out.write(std::string_view(buf, encode(cp, buf)));
}

std::string OutputEncoder::encodeText(TextView text) const {
  std::string s;
  char buf[4];
  for (char32_t cp : codePointsOf(text)) s.append(buf, encode(cp, buf));
  return s;
}

}  // namespace dv::cmd
