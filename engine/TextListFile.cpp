/*
 * Reads and writes a line list as a text-list file. The first bytes choose the encoding through a
 * byte-order mark, and the decoder turns the remaining bytes into the list's whole text. Writing
 * puts the remembered encoding's mark before the list's own encoding of its text. Reading runs
 * readFile, then detectEncoding, then decodeIntoList, and encodeTextListFile relies on
 * decodeIntoList having stored the encoding.
 */
#include "engine/TextListFile.h"

#include "engine/Error.h"

namespace dv {

Encoding detectEncoding(std::string_view b, std::size_t& markLength) {
  if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") { markLength = 3; return Encoding::Utf8; }
  if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") { markLength = 2; return Encoding::Utf16LE; }
  if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") { markLength = 2; return Encoding::Utf16BE; }
  // With no mark, the whole buffer is ANSI text, and markLength 0 makes decoding start at byte 0.
  markLength = 0;
  return Encoding::Ansi;
}

void decodeIntoList(LineList& list, std::string bytes, std::size_t from, Encoding e) {
  // The encoding is stored before any decoding, so a failed UTF-8 decoding still leaves the list
  // remembering Utf8.
  list.setEncoding(e);
  switch (e) {
    case Encoding::Ansi:
      list.setWholeTextAnsi(std::move(bytes), from);
      return;
    case Encoding::Utf8: {
      Text text;
      // Decoding goes into a local text, so the throw comes before setWholeText and the old lines
      // stay.
      if (!decodeUtf8Strict(std::string_view(bytes).substr(from), text)) throw Error(decodingMessage());
      // The raw bytes are freed before the list builds its lines from the text.
      bytes = std::string();
      list.setWholeText(text);
      return;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
      // An odd last byte is no character and is dropped.
      bool le = e == Encoding::Utf16LE;
      // For example, 7 bytes with a 2-byte mark give (7 - 2) / 2 = 2 code units, and the last byte
      // is dropped.
      std::size_t n = (bytes.size() - from) / 2;
      Text text(n, u'\0');
      const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + from;
      for (std::size_t i = 0; i < n; ++i)
        text[i] = le ? char16_t(p[2 * i] | (p[2 * i + 1] << 8)) : char16_t((p[2 * i] << 8) | p[2 * i + 1]);
      bytes = std::string();
      list.setWholeText(text);
      return;
    }
  }
}

void readTextListFile(LineList& list, FileSystem& fs, const Text& name) {
  std::string bytes = fs.readFile(name);
  std::size_t mark = 0;
  Encoding e = detectEncoding(bytes, mark);
  decodeIntoList(list, std::move(bytes), mark, e);
}

std::string encodeTextListFile(const LineList& list) {
  std::string out(byteOrderMark(list.encoding()));
  list.encodeWholeText(list.encoding(), out);
  return out;
}

void writeTextListFile(const LineList& list, FileSystem& fs, const Text& name) {
  fs.writeFile(name, encodeTextListFile(list));
}

}  // namespace dv
