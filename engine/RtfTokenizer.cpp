/*
 * Scans the bytes once, with pos_ only moving forward. next returns one token per call, skips CR
 * and LF, and hands control words and hex escapes to helpers. End is returned at the end of the
 * bytes and on every later call.
 */
#include "engine/RtfTokenizer.h"

namespace dv {

namespace {
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
RtfToken token(RtfToken::Kind kind, unsigned char ch = 0) {
  RtfToken t;
  t.kind = kind;
  t.ch = ch;
  return t;
}
int hexValue(unsigned char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

RtfToken RtfTokenizer::next() {
  while (pos_ < bytes_.size()) {
    unsigned char c = static_cast<unsigned char>(bytes_[pos_]);
    if (c == '{') { ++pos_; return token(RtfToken::Open); }
    if (c == '}') { ++pos_; return token(RtfToken::Close); }
    if (c == '\r' || c == '\n') { ++pos_; continue; }  // line breaks in the file are no text
    if (c != '\\') {
      ++pos_;
      return token(RtfToken::Char, c);
    }
    // A backslash as the final byte is dropped, and the scan ends.
    if (pos_ + 1 >= bytes_.size()) { pos_ = bytes_.size(); break; }  // a lone final backslash
    unsigned char s = static_cast<unsigned char>(bytes_[pos_ + 1]);
    if (isLetter(s)) return controlWord();
    if (s == '\'') return hexByte();
    pos_ += 2;
    // Backslash plus CR becomes '\n'; backslash plus LF already is '\n', so both read as a
    // paragraph mark.
    return token(RtfToken::Symbol, s == '\r' ? '\n' : s);  // backslash + line break is a paragraph mark
  }
  return token(RtfToken::End);
}

RtfToken RtfTokenizer::controlWord() {
  RtfToken t = token(RtfToken::Word);
  std::size_t start = ++pos_;
  while (pos_ < bytes_.size() && isLetter(static_cast<unsigned char>(bytes_[pos_]))) ++pos_;
  t.word = bytes_.substr(start, pos_ - start);
  bool negative = false;
  // A minus counts only when a digit follows it: in "\li-x" the '-' stays in the input as a text
  // byte.
  if (pos_ + 1 < bytes_.size() && bytes_[pos_] == '-' && isDigit(static_cast<unsigned char>(bytes_[pos_ + 1]))) {
    negative = true;
    ++pos_;
  }
  long long value = 0;
  while (pos_ < bytes_.size() && isDigit(static_cast<unsigned char>(bytes_[pos_]))) {
    t.hasParam = true;
    // Saturate rather than overflow; every digit still belongs to the word.
    value = value * 10 + (bytes_[pos_] - '0');
    // Saturation keeps value within int, so "\fs99999999999" gives kMaxParam and no overflow.
    if (value > kMaxParam) value = kMaxParam;
    ++pos_;
  }
  t.param = static_cast<int>(negative ? -value : value);
  // One space ends the word and is consumed; a second space is text.
  if (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
  return t;
}

RtfToken RtfTokenizer::hexByte() {
  pos_ += 2;
  int value = 0, digits = 0;
  // Reads up to two hex digits: "\'e9" gives 0xE9, "\'4z" gives 0x04 and leaves "z" as text.
  while (digits < 2 && pos_ < bytes_.size()) {
    int h = hexValue(static_cast<unsigned char>(bytes_[pos_]));
    if (h < 0) break;
    value = value * 16 + h;
    ++digits;
    ++pos_;
  }
  // "\'" without hex digits stands for nothing: an unknown symbol.
  return token(digits == 0 ? RtfToken::Symbol : RtfToken::Hex, static_cast<unsigned char>(value));
}

void RtfTokenizer::skipBytes(std::size_t n) {
  // Comparing n with the bytes left, rather than adding first, keeps pos_ + n from overflowing.
  pos_ = n >= bytes_.size() - pos_ ? bytes_.size() : pos_ + n;
}

}  // namespace dv
