/*
 * Checks reading and writing of line-list files through the real POSIX file system in a temporary
 * folder. readTextListFile picks the encoding from a leading mark (no mark means Ansi), skips the
 * mark, remembers the encoding on the list, and ends every line with CRLF in the whole text.
 * writeTextListFile writes the list back in its remembered encoding, led by that encoding's mark.
 */
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/TextListFile.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TempDir.h"

using namespace dv;

namespace {
Text T(const std::string& s) { return fromUtf8(s); }
}  // namespace

TEST(TextListFile, MarksChooseTheEncodingAndAreSkipped) {
  // The two-byte row is a cut-short UTF-8 mark, so it is read as Ansi text. In the seven-byte
  // UTF-16 LE row, the trailing odd byte adds nothing to the text.
  struct Case { std::string bytes; Encoding enc; Text whole; } cases[] = {
      {"a\r\n\xE9", Encoding::Ansi, u"a\r\né\r\n"},
      {"\xEF\xBB\xBF*.gif\r\n", Encoding::Utf8, u"*.gif\r\n"},
      {"\xEF\xBB\xBF", Encoding::Utf8, u""},
      {std::string("\xFF\xFE\xE9\x00\n\x00x", 7), Encoding::Utf16LE, u"é\r\n"},
      {std::string("\xFE\xFF\x00\xE9", 4), Encoding::Utf16BE, u"é\r\n"},
      {"\xEF\xBB", Encoding::Ansi, u"ï»\r\n"},
  };
  test::TempDir dir;
  PosixFileSystem fs;
  for (auto& c : cases) {
    dir.write("f.txt", c.bytes);
    LineList l;
    readTextListFile(l, fs, T(dir.file("f.txt")));
    EXPECT_EQ(l.encoding(), c.enc);
    EXPECT_EQ(l.wholeText(), c.whole);
  }
}

// The list's earlier lines survive the decoding error, but its encoding is already UTF-8 because
// the mark was read first.
TEST(TextListFile, InvalidUtf8AfterMarkKeepsLinesAndRemembersUtf8) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("bad.txt", "\xEF\xBB\xBF\xC3(\r\n");
  LineList l;
  l.append(u"keep");
  try {
    readTextListFile(l, fs, T(dir.file("bad.txt")));
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), decodingMessage());
  }
  EXPECT_EQ(l.wholeText(), u"keep\r\n");
  EXPECT_EQ(l.encoding(), Encoding::Utf8);
}

// In Ansi, Ω has no byte and is written as '?'. In the UTF-16 rows, the mark and the CRLF use the
// row's byte order.
TEST(TextListFile, WriteUsesRememberedEncodingWithItsMark) {
  test::TempDir dir;
  PosixFileSystem fs;
  struct Case { Encoding enc; std::string bytes; } cases[] = {
      {Encoding::Ansi, "\xE9?\r\n"},
      {Encoding::Utf8, "\xEF\xBB\xBF\xC3\xA9\xCE\xA9\r\n"},
      {Encoding::Utf16LE, std::string("\xFF\xFE\xE9\x00\xA9\x03\r\x00\n\x00", 10)},
      {Encoding::Utf16BE, std::string("\xFE\xFF\x00\xE9\x03\xA9\x00\r\x00\n", 10)},
  };
  for (auto& c : cases) {
    LineList l;
    l.setEncoding(c.enc);
    l.append(u"éΩ");
    writeTextListFile(l, fs, T(dir.file("o.txt")));
    EXPECT_EQ(dir.read("o.txt"), c.bytes);
  }
  // An empty list gives a zero-byte file with no mark.
  LineList empty;
  writeTextListFile(empty, fs, T(dir.file("e.txt")));
  EXPECT_EQ(dir.read("e.txt"), "");
}

// A relative name is reported with the full path built from the current folder.
TEST(TextListFile, MissingFileGivesFileOpenErrorWithFullPath) {
  test::TempDir dir;
  dir.enter();
  PosixFileSystem fs;
  LineList l;
  try {
    readTextListFile(l, fs, u"absent.txt");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), u"Impossible d'ouvrir le fichier \"" + T(dir.path()) +
                               u"/absent.txt\". Le fichier spécifié est introuvable");
  }
  // When the folder itself is missing, the message uses the path wording instead of the file
  // wording.
  try {
    readTextListFile(l, fs, T(dir.file("no/absent.txt")));
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(e.message().find(u"Le chemin d'accès spécifié est introuvable"), Text::npos);
  }
}
