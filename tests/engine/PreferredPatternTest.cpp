/*
 * Checks the two preferred-pattern commands against a harness that holds a scratch folder, fake
 * dialogs and a catalogue. speedButton1Click asks for a pattern in an input box and writes it to
 * Extension.txt through the catalogue's scratch list. The encoding that list remembers decides the
 * bytes and the leading mark. preferredPatternIntoFiltre reads the file back into the catalogue's
 * pattern and leaves the file's encoding remembered on the scratch list, so a read followed by a
 * save keeps the file's encoding.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "CommandHarness.h"
#include "engine/PreferredPattern.h"

using namespace dv;
using dv::test::CommandHarness;
using dv::test::errorOf;

// Each row gives the input box's answer, the encoding the scratch list remembers, and the exact
// bytes expected on disk. The typed text is written untrimmed. In Ansi, a character outside code
// page 1252 becomes '?'. Even an empty answer produces one line break.
TEST(SpeedButton1Click, WritesWhatTheInputBoxGives) {
  struct Case {
    const char* what;
    // An empty optional is a cancelled input box: the file is still rewritten, either empty or
    // holding only the UTF-8 mark.
    std::optional<Text> typed;
    Encoding remembered;
    std::string bytes;
  };
  const Case cases[] = {
      {"OK with a pattern", u"*.mp3", Encoding::Ansi, "*.mp3\r\n"},
      {"OK untrimmed, outside 1252", u" *.Ω ", Encoding::Ansi, " *.? \r\n"},
      {"OK empty", u"", Encoding::Ansi, "\r\n"},
      {"Annuler", std::nullopt, Encoding::Ansi, ""},
      {"Annuler, scratch remembers UTF-8", std::nullopt, Encoding::Utf8, "\xEF\xBB\xBF"},
      {"OK, scratch remembers UTF-8", u"*.Ω", Encoding::Utf8, "\xEF\xBB\xBF*.\xCE\xA9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandHarness h;
    // An older file is present, so each expected byte string also proves that the old content is
    // fully replaced.
    h.dir.write("Extension.txt", "*.old\r\n");
    h.cat.scratch.setEncoding(c.remembered);
    // The left-over scratch text never shows up in the expected bytes, and the scratch list ends
    // empty in every case.
    h.cat.scratch.append(u"left over");
    // Saving must not touch the pattern in use; only a later read changes it.
    h.cat.pattern = u"*.avi";
    h.dialogs.inputs.push_back(c.typed);
    speedButton1Click(h.cat, h.platform);
    EXPECT_EQ(h.dir.read("Extension.txt"), c.bytes);
    EXPECT_TRUE(h.cat.scratch.empty());
    EXPECT_EQ(h.cat.pattern, u"*.avi");
    // Exactly one input box is shown per click, with this title and prompt.
    EXPECT_EQ(h.dialogs.log, (std::vector<Text>{u"input:Boîte de saisie|Veuillez entrer votre Extension!\n"
                                                 u"Exemple d'Extension: *.mp3|255"}));
  }
}

// With a read-only target, the write fails with the file-create message, the old bytes stay, and
// the typed line is still in the scratch list, so the list is only cleared after a successful
// write.
TEST(SpeedButton1Click, UnwritableFileGivesFileCreateErrorAndKeepsTheOldFile) {
  CommandHarness h;
  h.dir.write("Extension.txt", "*.old\r\n");
  ASSERT_EQ(::chmod(h.dir.file("Extension.txt").c_str(), 0444), 0);
  h.dialogs.inputs.push_back(u"*.new");
  EXPECT_EQ(errorOf([&] { speedButton1Click(h.cat, h.platform); }),
            u"Impossible de créer le fichier \"" + h.path("Extension.txt") + u"\". Accès refusé");
  EXPECT_EQ(h.dir.read("Extension.txt"), "*.old\r\n");
  EXPECT_EQ(h.cat.scratch.line(0), u"*.new");
}

TEST(PreferredPatternIntoFiltre, PatternFromTheFile) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file
    Text pattern;
    Encoding remembered;
  };
  // When there is no file, an empty file, or only a mark, the pattern keeps its starting value
  // *.txt. Otherwise the pattern becomes the whole text, with every break (LF, CR or CRLF) turned
  // into CRLF and a final CRLF added. The string length of 8 keeps the zero bytes of the UTF-16
  // row.
  const Case cases[] = {
      {"no file", std::nullopt, u"*.txt", Encoding::Ansi},
      {"empty file", "", u"*.txt", Encoding::Ansi},
      {"one pattern, no final break", "*.mp3", u"*.mp3\r\n", Encoding::Ansi},
      {"one empty line", "\r\n", u"\r\n", Encoding::Ansi},
      {"several lines, mixed breaks", "*.mp3\n*.jpg\r*.gif\r\n", u"*.mp3\r\n*.jpg\r\n*.gif\r\n", Encoding::Ansi},
      {"UTF-8 mark", "\xEF\xBB\xBF*.gif\r\n", u"*.gif\r\n", Encoding::Utf8},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", u"*.txt", Encoding::Utf8},
      {"UTF-16 LE mark", std::string("\xFF\xFE*\0.\0\xE9\0", 8), u"*.é\r\n", Encoding::Utf16LE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandHarness h;
    if (c.file) h.dir.write("Extension.txt", *c.file);
    preferredPatternIntoFiltre(h.cat, h.platform, h.path("Extension.txt"));
    EXPECT_EQ(h.cat.pattern, c.pattern);
    EXPECT_EQ(h.cat.scratch.encoding(), c.remembered);
  }
}

// A bare file name is resolved against the current folder, which enter() has just set to the
// scratch folder.
TEST(PreferredPatternIntoFiltre, BareNameReachesTheCurrentFolder) {
  CommandHarness h;
  h.dir.write("Extension.txt", "*.flac\r\n");
  h.dir.enter();
  preferredPatternIntoFiltre(h.cat, h.platform, u"Extension.txt");
  EXPECT_EQ(h.cat.pattern, u"*.flac\r\n");
}

TEST(PreferredPatternIntoFiltre, HandMadeUtf8FileKeepsItsMarkAtTheNextSave) {
  CommandHarness h;
  h.dir.write("Extension.txt", "\xEF\xBB\xBF*.gif\r\n");
  preferredPatternIntoFiltre(h.cat, h.platform, h.path("Extension.txt"));
  EXPECT_EQ(h.cat.pattern, u"*.gif\r\n");
  // The read remembered UTF-8 from the hand-made mark, so this save writes the mark and UTF-8
  // bytes instead of Ansi.
  h.dialogs.inputs.push_back(u"*.été");
  speedButton1Click(h.cat, h.platform);
  EXPECT_EQ(h.dir.read("Extension.txt"), "\xEF\xBB\xBF*.\xC3\xA9t\xC3\xA9\r\n");
}

// A bad sequence after the UTF-8 mark raises the decoding message and leaves the pattern as it
// was. The UTF-8 encoding is still remembered, because the mark was seen before decoding failed.
TEST(PreferredPatternIntoFiltre, InvalidUtf8AfterAMarkGivesDecodingErrorAndKeepsThePattern) {
  CommandHarness h;
  h.dir.write("Extension.txt", "\xEF\xBB\xBF*.\xC3(\r\n");
  h.cat.pattern = u"*.avi";
  EXPECT_EQ(errorOf([&] { preferredPatternIntoFiltre(h.cat, h.platform, h.path("Extension.txt")); }),
            u"Aucun mappage pour le caractère Unicode n'existe dans la page de code multi-octet cible");
  EXPECT_EQ(h.cat.pattern, u"*.avi");
  EXPECT_EQ(h.cat.scratch.encoding(), Encoding::Utf8);
}
