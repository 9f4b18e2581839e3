/*
 * Tests the start-up and reset commands. activationBegin records the current folder as the start
 * folder and empties the full list. activationEnd reads the preferred pattern from Extension.txt
 * and sets numbered back to zero. speedButton2Click empties lists and texts, deletes the working
 * files and rereads the pattern. The fixture enters its temporary folder first, because the start
 * folder is taken from the current folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Activation.h"
#include "engine/Error.h"
#include "engine/WorkingFiles.h"
#include "platform/fakes/Fakes.h"
#include "CommandHarness.h"

using namespace dv;

namespace {
struct Fixture : test::CommandHarness {
  // activationBegin captures the current folder, so each fixture must make its temporary folder
  // current before that call.
  Fixture() { dir.enter(); }
};
}  // namespace

TEST(Activation, CapturesStartFolderAndTakesThePreferredPattern) {
  // A missing file, or one holding only a UTF-8 mark, leaves the default u"*.txt". Otherwise the
  // text is kept and ends with CR LF, even when the file has no final break.
  struct Case { const char* name; std::string file; bool present; Text pattern; } cases[] = {
      {"no file", "", false, u"*.txt"},
      {"one line", "*.mp3\r\n", true, u"*.mp3\r\n"},
      {"no final break", "*.mp3", true, u"*.mp3\r\n"},
      {"empty line", "\r\n", true, u"\r\n"},
      {"mark alone", "\xEF\xBB\xBF", true, u"*.txt"},
  };
  for (auto& k : cases) {
    Fixture f;
    if (k.present) f.dir.write("Extension.txt", k.file);
    // The seeded line and numbered flag show that begin empties the full list and end resets
    // numbering.
    f.cat.fullList.setWholeText(u"x\r\n");
    f.cat.numbered = 1;
    activationBegin(f.cat, f.fs);
    EXPECT_EQ(f.cat.startDir, fromUtf8(f.dir.path())) << k.name;
    EXPECT_TRUE(f.cat.fullList.empty());
    activationEnd(f.cat, f.platform);
    EXPECT_EQ(f.cat.pattern, k.pattern) << k.name;
    EXPECT_EQ(f.cat.numbered, 0);
  }
}

TEST(Activation, StartDirAnsiIsTheFolderInWindows1252) {
  Fixture f;
  test::TempDir outer;
  std::string sub = outer.file("Été Ω");
  std::filesystem::create_directory(sub);
  std::filesystem::current_path(sub);
  activationBegin(f.cat, f.fs);
  // Ω is outside Windows-1252, so it arrives as '?' in the ANSI form, while the accented letters
  // keep one byte each.
  EXPECT_EQ(f.cat.startDirAnsi, outer.path() + "/\xC9t\xE9 ?");
  EXPECT_EQ(f.cat.startDir, fromUtf8(sub));
}

TEST(Reset, EmptiesListsAndTextsRemovesWorkingFilesAndRereadsPattern) {
  Fixture f;
  activationBegin(f.cat, f.fs);
  f.dir.write("Resultats.txt", "r\r\n");
  f.dir.write("Bat.bat", "b\r\n");
  f.dir.write("Extension.txt", "*.jpg\r\n");
  f.cat.fullList.setWholeText(u"a\r\n");
  f.cat.displayList.setWholeText(u"000001 - a\r\n");
  f.cat.numbered = 1;
  f.cat.count = u"1";
  f.cat.folderText = u"/m";
  f.cat.targetText = u"\"/m/*.mp3\"";
  f.cat.visible = VisibleList::Display;
  // The reset runs after the working files exist, so it must delete them and pick up the new
  // Extension.txt.
  speedButton2Click(f.cat, f.platform);
  EXPECT_TRUE(f.cat.fullList.empty());
  EXPECT_TRUE(f.cat.displayList.empty());
  EXPECT_EQ(f.cat.scratch.size(), 1u);  // the lines read stay for the next user
  EXPECT_EQ(f.cat.folderText, u"");
  EXPECT_EQ(f.cat.targetText, u"");
  EXPECT_EQ(f.cat.pattern, u"*.jpg\r\n");
  EXPECT_EQ(f.cat.numbered, 0);
  // count and visible keep the values set above, which shows the reset does not touch them.
  EXPECT_EQ(f.cat.count, u"1");
  EXPECT_EQ(f.cat.visible, VisibleList::Display);
  EXPECT_FALSE(f.fs.exists(u"Resultats.txt"));
  EXPECT_FALSE(f.fs.exists(u"Bat.bat"));
}

TEST(Reset, UnreadablePatternFileKeepsPatternAndTargetText) {
  Fixture f;
  activationBegin(f.cat, f.fs);
  // A UTF-8 mark followed by an undecodable byte makes the read fail. The reset throws Error, yet
  // folderText is already cleared while pattern and targetText keep their earlier values.
  f.dir.write("Extension.txt", "\xEF\xBB\xBF\xFF\r\n");
  f.cat.pattern = u"*.mp3";
  f.cat.targetText = u"\"/m/*.mp3\"";
  f.cat.folderText = u"/m";
  EXPECT_THROW(speedButton2Click(f.cat, f.platform), Error);
  EXPECT_EQ(f.cat.pattern, u"*.mp3");
  EXPECT_EQ(f.cat.targetText, u"\"/m/*.mp3\"");
  EXPECT_EQ(f.cat.folderText, u"");
}

TEST(SubFolderLabel, LosesTheArrowAtTheFirstChange) {
  Catalogue c;
  // The default caption ends with an arrow. Each click rewrites the caption from the flag alone,
  // so the arrow never comes back.
  EXPECT_EQ(c.label1Caption, u"2- Avec sous-répertoires ->");
  avecDirectoriesClick(c, false);
  EXPECT_EQ(c.label1Caption, u"2- Sans sous-répertoires");
  avecDirectoriesClick(c, true);
  EXPECT_EQ(c.label1Caption, u"2- Avec sous-répertoires");
}
