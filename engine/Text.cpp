/*
 * Text helpers: trimming, quote removal, shaping of titles and messages, decimal numbers, and
 * conversion between UTF-8 and the UTF-16 Text. Invalid UTF-8 is either refused (decodeUtf8Strict)
 * or replaced by U+FFFD (fromUtf8). toUtf8 replaces unpaired surrogates with U+FFFD.
 */
#include "engine/Text.h"

#include "engine/Utf8Step.h"

namespace dv {

// Every code unit up to and including the space counts as blank, so tabs, line breaks and other
// control characters are trimmed too.
Text trim(TextView text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return Text(text.substr(b, e - b));
}

Text removeQuotes(TextView text) {
  Text out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (c != u'"') out.push_back(c);
  return out;
}

Text applicationTitle(TextView name) {
  // Keeps the name up to its first '.', then lowercases every letter after the first. ASCII and
  // Latin-1 capitals are lowered, except 0xD7, which is not a letter: "ABC.EXE" gives "Abc".
  Text out(name.substr(0, name.find(u'.')));
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i] >= u'A' && out[i] <= u'Z') out[i] = out[i] + (u'a' - u'A');
    else if ((out[i] >= 0xC0 && out[i] <= 0xDE && out[i] != 0xD7)) out[i] = out[i] + 0x20;
  return out;
}

Text errorBoxText(TextView message) {
  Text out(message);
  // A period is added only when the last character sorts above '.', so "Erreur" gets one, while
  // "Fin!" and a closing ')' do not.
  if (!out.empty() && out.back() > u'.') out.push_back(u'.');
  return out;
}

Text decimal(long long n) {
  std::string s = std::to_string(n);
  return Text(s.begin(), s.end());
}

Text listIndexError(long long index) {
  return u"Index de liste hors limites (" + decimal(index) + u")";
}

namespace {

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1.
long decodeOne(std::string_view s, std::size_t& i) {
  auto* begin = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* p = begin + i;
  char32_t cp = nextUtf8CodePoint(p, begin + s.size());
  // i moves to wherever the step function stopped, so the caller's loop always advances.
  i = static_cast<std::size_t>(p - begin);
  return isInvalidUtf8Byte(cp) ? -1 : static_cast<long>(cp);
}

void put(Text& out, unsigned long cp) {
  // Code points above the BMP become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
  // 0xD83D and 0xDE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

}  // namespace

bool decodeUtf8Strict(std::string_view s, Text& out) {
  out.clear();
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // ASCII bytes are copied directly, without the step function.
    if (c < 0x80) { out.push_back(c); ++i; continue; }
    long cp = decodeOne(s, i);
    // Stops at the first invalid sequence; out then holds only the text decoded before it.
    if (cp < 0) return false;
    put(out, static_cast<unsigned long>(cp));
  }
  return true;
}

Text fromUtf8(std::string_view s) {
  Text out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) { out.push_back(c); ++i; continue; }
    long cp = decodeOne(s, i);
    put(out, cp < 0 ? 0xFFFD : static_cast<unsigned long>(cp));
  }
  return out;
}

std::string toUtf8(TextView t) {
  std::string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned long cp = t[i];
    // A high half followed by a low half is combined into one code point; any other surrogate
    // becomes U+FFFD, written as three bytes.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    // The number of bytes follows the code point's range: below 0x80 one, below 0x800 two, below
    // 0x10000 three, otherwise four.
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace dv
