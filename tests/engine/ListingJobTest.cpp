/*
 * Tests choixClick. It asks for a folder and writes Bat.bat, a script that switches the console
 * code page and lists matching names into Resultats.txt. It then launches the script hidden
 * through the shell and waits on the sleeper. The fixture makes its temporary folder current,
 * captures it as the start folder and sets the program path the folder dialog preselects. Cases
 * cover script bytes, clearing old results, a cancelled dialog, a UTF-8 scratch list, a script
 * that cannot be created and a current folder that has moved.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/Error.h"
#include "engine/ListingJob.h"
#include "engine/WorkingFiles.h"
#include "platform/fakes/Fakes.h"
#include "CommandHarness.h"

using namespace dv;

namespace {

// A start folder that is the current folder, with scripted dialogs.
struct Fixture : test::CommandHarness {
  Fixture() {
    dir.enter();
    // captureStartFolder reads the current folder, so enter must run first.
    captureStartFolder(cat, fs);
    fs.program = u"/opt/dv/Dossivue";
  }
};

}  // namespace

TEST(ListingJob, ScriptBytesForConfirmedChoices) {
  struct Case {
    const char* name;
    Text pattern;
    bool subFolders;
    Text folder;
    std::string script;
    Text target;
  } cases[] = {
      {"with sub-folders", u"*.mp3", true, u"/music",
       "chcp 28591 > nul\r\nDIR /A/B/ON \"/music/*.mp3\"/S >Resultats.txt\r\n", u"\"/music/*.mp3\""},
      {"without sub-folders", u"*.mp3", false, u"/music",
       "chcp 28591 > nul\r\nDIR /A/B/ON \"/music/*.mp3\" >Resultats.txt\r\n", u"\"/music/*.mp3\""},
      {"root folder", u"*.txt", true, u"/", "chcp 28591 > nul\r\nDIR /A/B/ON \"/*.txt\"/S >Resultats.txt\r\n",
       u"\"/*.txt\""},
      {"empty pattern", u"", false, u"/m", "chcp 28591 > nul\r\nDIR /A/B/ON \"/m/\" >Resultats.txt\r\n", u"\"/m/\""},
      {"pattern trimmed", u" \t*.jpg\r\n", false, u"/m",
       "chcp 28591 > nul\r\nDIR /A/B/ON \"/m/*.jpg\" >Resultats.txt\r\n", u"\"/m/*.jpg\""},
      {"Latin-1 folder in ANSI", u"*.mp3", false, u"/Été",
       "chcp 28591 > nul\r\nDIR /A/B/ON \"/\xC9t\xE9/*.mp3\" >Resultats.txt\r\n", u"\"/Été/*.mp3\""},
  };
  for (auto& k : cases) {
    Fixture f;
    f.cat.pattern = k.pattern;
    f.cat.subFolders = k.subFolders;
    // The queued folder answers the dialog. With none queued, the dialog counts as cancelled,
    // which a later test relies on.
    f.dialogs.folders.push_back(k.folder);
    choixClick(f.cat, f.platform);
    EXPECT_EQ(f.dir.read("Bat.bat"), k.script) << k.name;
    EXPECT_EQ(f.cat.targetText, k.target) << k.name;
    EXPECT_EQ(f.cat.folderText, u"\"" + k.folder + u"\"") << k.name;
    ASSERT_EQ(f.shell.calls.size(), 1u) << k.name;
    EXPECT_EQ(f.shell.calls[0].file, "Bat.bat");
    EXPECT_EQ(f.shell.calls[0].operation, "open");
    EXPECT_EQ(f.shell.calls[0].parameters, "");
    EXPECT_EQ(f.shell.calls[0].directory, "");
    EXPECT_EQ(f.shell.calls[0].show, kShowHidden);
    // One wait of 100 is expected around the launch.
    EXPECT_EQ(f.sleeper.waits, std::vector<int>{100});
  }
}

TEST(ListingJob, DialogPreselectsProgramFolderAndConfirmedChoiceClearsOldResults) {
  Fixture f;
  f.dir.write("Resultats.txt", "old\r\n");
  f.dir.write("Bat.bat", "old\r\n");
  f.cat.fullList.setWholeText(u"a\r\nb\r\n");
  f.cat.displayList.setWholeText(u"a\r\n");
  f.cat.scratch.append(u"*.mp3");
  f.cat.pattern = u"*.mp3";
  f.dialogs.folders.push_back(u"/x");
  choixClick(f.cat, f.platform);
  // The log records the title and the initial folder: the folder of fs.program, with its trailing
  // slash.
  EXPECT_EQ(f.dialogs.log.at(0), u"folder:Sélectionnez un dossier|/opt/dv/");
  EXPECT_TRUE(f.cat.fullList.empty());
  // A confirmed choice empties the full list and deletes Resultats.txt. The display list keeps its
  // line and the scratch list gains one.
  EXPECT_EQ(f.cat.displayList.size(), 1u);
  EXPECT_FALSE(f.fs.exists(u"Resultats.txt"));
  EXPECT_EQ(f.cat.scratch.size(), 2u);
}

TEST(ListingJob, CancelledDialogChangesNothing) {
  Fixture f;
  f.dir.write("Resultats.txt", "kept\r\n");
  f.dir.write("Bat.bat", "old script\r\n");
  f.cat.fullList.setWholeText(u"a\r\n");
  f.cat.targetText = u"\"/m/*.mp3\"";
  f.cat.folderText = u"\"/m\"";
  choixClick(f.cat, f.platform);
  EXPECT_EQ(f.cat.fullList.size(), 1u);
  EXPECT_EQ(f.cat.targetText, u"\"/m/*.mp3\"");
  EXPECT_EQ(f.cat.folderText, u"\"/m\"");
  EXPECT_EQ(f.dir.read("Resultats.txt"), "kept\r\n");
  EXPECT_EQ(f.dir.read("Bat.bat"), "old script\r\n");
  EXPECT_TRUE(f.shell.calls.empty());
}

TEST(ListingJob, ScratchListRememberingUtf8WritesTheMark) {
  Fixture f;
  // The scratch list's remembered encoding chooses the script encoding. UTF-8 adds the mark and
  // writes the folder name in UTF-8.
  f.cat.scratch.setEncoding(Encoding::Utf8);
  f.cat.pattern = u"*.mp3";
  f.dialogs.folders.push_back(u"/é");
  choixClick(f.cat, f.platform);
  EXPECT_EQ(f.dir.read("Bat.bat"),
            "\xEF\xBB\xBF" "chcp 28591 > nul\r\nDIR /A/B/ON \"/\xC3\xA9/*.mp3\"/S >Resultats.txt\r\n");
}

TEST(ListingJob, ScriptThatCannotBeCreatedStopsBeforeTheLaunch) {
  Fixture f;
  ::mkdir("Bat.bat", 0755);  // a folder of that name cannot be replaced
  f.cat.pattern = u"*.mp3";
  f.cat.folderText = u"before";
  f.dialogs.folders.push_back(u"/m");
  try {
    choixClick(f.cat, f.platform);
    FAIL();
  } catch (const Error& e) {
    // The error names the script inside the start folder. targetText and the scratch list are
    // already updated, but folderText stays and nothing is launched.
    EXPECT_EQ(e.message(), u"Impossible de créer le fichier \"" + f.cat.startDir + u"/Bat.bat\". Accès refusé");
  }
  EXPECT_EQ(f.cat.targetText, u"\"/m/*.mp3\"");
  EXPECT_EQ(f.cat.scratch.size(), 2u);
  EXPECT_EQ(f.cat.folderText, u"before");
  EXPECT_TRUE(f.shell.calls.empty());
}

TEST(ListingJob, ScriptMissingFromStartFolderLaunchesNothingButSetsFolderText) {
  Fixture f;
  test::TempDir elsewhere;
  elsewhere.enter();  // the current folder moved away from the start folder
  f.cat.pattern = u"*.mp3";
  f.dialogs.folders.push_back(u"/m");
  choixClick(f.cat, f.platform);
  EXPECT_TRUE(f.shell.calls.empty());
  // The script lands in the current folder, as the last check shows, so it is absent from the
  // start folder. Nothing is launched and two waits of 100 occur, yet folderText is still set.
  EXPECT_EQ(f.sleeper.waits, (std::vector<int>{100, 100}));
  EXPECT_EQ(f.cat.folderText, u"\"/m\"");
  EXPECT_NE(elsewhere.read("Bat.bat"), "");
}
