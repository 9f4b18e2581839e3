// libFuzzer entry for the notice reader: any bytes must read to a document
// that keeps the reader's promises, in bounded time and memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/RtfReader.h"

namespace {

bool keepsPromises(const dv::RtfDocument& d) {
  for (const dv::RtfParagraph& p : d.paragraphs) {
    for (const dv::RtfRun& r : p.runs) {
      if (r.text.empty()) return false;
      if (r.format.halfPoints < 0 || r.format.halfPoints > 3276) return false;
      // Surrogates only in well-formed pairs.
      for (std::size_t i = 0; i < r.text.size(); ++i) {
        char16_t c = r.text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
          if (i + 1 >= r.text.size() || r.text[i + 1] < 0xDC00 || r.text[i + 1] > 0xDFFF) return false;
          ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
          return false;
        } else if (c < 0x20 && c != u'\t') {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!keepsPromises(dv::RtfReader::read(bytes))) __builtin_trap();
  return 0;
}
