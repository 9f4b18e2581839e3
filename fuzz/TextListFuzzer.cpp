// Text-list file decoding under every mark and the ANSI fallback. Property:
// what a decoding gives survives an encode and a second decoding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Error.h"
#include "engine/TextListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::size_t mark = 0;
  dv::Encoding e = dv::detectEncoding(bytes, mark);
  dv::LineList first;
  try {
    dv::decodeIntoList(first, bytes, mark, e);
  } catch (const dv::Error&) {
    if (e != dv::Encoding::Utf8) std::abort();  // only invalid UTF-8 may fail
    return 0;
  }
  if (first.encoding() != e) std::abort();
  std::string again = dv::encodeTextListFile(first);
  dv::LineList second;
  std::size_t mark2 = 0;
  dv::Encoding e2 = dv::detectEncoding(again, mark2);
  // An ANSI text starting with bytes that look like a mark is read back
  // under that mark: the round trip holds only when the marks agree.
  if (e2 != e) return 0;
  dv::decodeIntoList(second, again, mark2, e2);
  if (second.wholeText() != first.wholeText()) std::abort();
  return 0;
}
