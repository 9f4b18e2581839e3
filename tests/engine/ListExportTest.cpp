/*
 * Tests savListTClick. It asks whether to save as TXT or HTML, opens a save dialog, then writes
 * either the display list in ANSI or an HTML page built by buildHtmlPage into exportBuffer. Every
 * answer but kAnswerYes leads to HTML, which starts with a UTF-8 mark and the doctype. The helper
 * queues dialog answers in the order the command takes them: the question's answer first, then the
 * save path. Golden files under DV_TEST_DATA hold the exact expected pages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CommandHarness.h"
#include "engine/ListExport.h"
#include "engine/ResultLists.h"

using namespace dv;
using dv::test::CommandHarness;
using dv::test::errorOf;

namespace {

std::string golden(const std::string& name) {
  // Reading in binary lets the golden bytes, CR LF included, compare exactly. A file that cannot
  // be opened yields an empty string.
  std::ifstream in(std::string(DV_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves through the dialogs the test scripted: the answer, then the path.
void exportTo(CommandHarness& h, int answer, const std::string& name) {
  h.dialogs.answers.push_back(answer);
  h.dialogs.saveAnswers.push_back(h.path(name));
  savListTClick(h.cat, h.platform);
}

}  // namespace

TEST(SavListTClick, TxtIsTheDisplayListInAnsiWithQuestionMarks) {
  CommandHarness h;
  h.cat.displayList.setWholeText(u"/m/Café.mp3\r\n/m/Ωmega.mp3\r\n\r\n");
  h.cat.displayList.setEncoding(Encoding::Utf8);  // never read: ANSI all the same
  numeroterClick(h.cat, h.platform);
  exportTo(h, kAnswerYes, "liste.txt");
  // Numbering comes first, so every line carries a prefix, the empty third line too. é keeps its
  // single ANSI byte and Ω becomes '?'.
  EXPECT_EQ(h.dir.read("liste.txt"), "000001 - /m/Caf\xE9.mp3\r\n000002 - /m/?mega.mp3\r\n000003 - \r\n");
  EXPECT_EQ(h.dialogs.log, (std::vector<Text>{u"question:Dossivue|Pour sauver au format TXT cliquez sur CHEM.\n"
                                               u"Pour le format HTML cliquez sur NON ?"}));
  ASSERT_EQ(h.dialogs.saveRequests.size(), 1u);
  const SaveDialogRequest& r = h.dialogs.saveRequests[0];
  EXPECT_EQ(r.title, u"Entrez 1 nom pour votre sauvegarde");
  // On first use the dialog opens in the start folder with no name offered. Filter index 1 and txt
  // go with the TXT choice.
  EXPECT_EQ(r.initialFolder, h.cat.startDir);
  EXPECT_EQ(r.fileName, u"");
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.defaultExtension, u"txt");
  EXPECT_TRUE(h.sleeper.waits.empty());
}

TEST(SavListTClick, EmptyDisplayListGivesAnEmptyTxtFile) {
  CommandHarness h;
  // An existing file is truncated, not kept, when the display list is empty.
  h.dir.write("liste.txt", "old contents");
  exportTo(h, kAnswerYes, "liste.txt");
  EXPECT_TRUE(std::filesystem::exists(h.dir.file("liste.txt")));
  EXPECT_EQ(h.dir.read("liste.txt"), "");
}

TEST(SavListTClick, HtmlEscapesEveryCellAndKeepsEveryCharacter) {
  CommandHarness h;
  h.cat.folderText = u"\"/data/Mes <docs> & co\"";
  h.cat.displayList.setWholeText(
      u"/data/Mes <docs> & co/R&B <live>.mp3\r\n/data/Mes <docs> & co/sub/l'été \"bis\".mp3\r\n"
      u"bare name.txt\r\n/data/a:b.txt\r\n/data/Ωmega>.mp3\r\n");
  exportTo(h, kAnswerNo, "page.html");
  EXPECT_EQ(h.dir.read("page.html"), golden("export-plain.html"));
  // Export strips the surrounding quotes from folderText and empties exportBuffer after the write.
  // The HTML path here records one wait of 50.
  EXPECT_EQ(h.cat.folderText, u"/data/Mes <docs> & co");
  EXPECT_EQ(h.sleeper.waits, (std::vector<int>{50}));
  EXPECT_TRUE(h.cat.exportBuffer.empty());
  ASSERT_EQ(h.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(h.dialogs.saveRequests[0].filterIndex, 2);
  EXPECT_EQ(h.dialogs.saveRequests[0].defaultExtension, u"html");
}

TEST(SavListTClick, HtmlOfANumberedListFromTheResultsFile) {
  CommandHarness h;
  h.cat.folderText = u"\"/data/Mes <docs> & co\"";
  h.dir.write("Resultats.txt",
              "/data/Mes <docs> & co/R&B <live>.mp3\r\n/data/Mes <docs> & co/sub/\"l'\xE9t\xE9\".mp3\r\n"
              "bare name.txt\r\n/data/a:b.txt\r\n");
  // The list comes from raw ANSI bytes in the results file through scanClick and is numbered
  // before export.
  scanClick(h.cat, h.platform);
  numeroterClick(h.cat, h.platform);
  exportTo(h, kAnswerNo, "page.html");
  EXPECT_EQ(h.dir.read("page.html"), golden("export-numbered.html"));
}

TEST(SavListTClick, EveryAnswerButOuiLeadsToHtml) {
  // kAnswerNo, kAnswerCancel and three arbitrary values must all take the HTML path.
  for (int answer : {int(kAnswerNo), int(kAnswerCancel), 0, 1, -1}) {
    SCOPED_TRACE(answer);
    CommandHarness h;
    exportTo(h, answer, "page.html");
    std::string page = h.dir.read("page.html");
    // Eighteen bytes cover the three-byte mark and the fifteen-character doctype.
    EXPECT_EQ(page.substr(0, 18), "\xEF\xBB\xBF<!DOCTYPE html>");
    EXPECT_EQ(h.dialogs.saveRequests.at(0).filterIndex, 2);
  }
}

TEST(SavListTClick, NumberCellHoldsEveryDigitPastAMillion) {
  CommandHarness h;
  std::string bytes;
  for (int i = 1; i <= 1000001; ++i) bytes += "/d/" + std::to_string(i) + ".mp3\r\n";
  h.dir.write("Resultats.txt", bytes);
  scanClick(h.cat, h.platform);
  numeroterClick(h.cat, h.platform);
  buildHtmlPage(h.cat);
  const LineList& page = h.cat.exportBuffer;
  ASSERT_EQ(page.size(), 1000001u + 3);
  // The number cell holds every digit, the middle cell is empty here, and the last cell has the
  // text after the final slash.
  EXPECT_EQ(page.line(2 + 999998), u"<tr><td>999999</td><td></td><td>999999.mp3</td></tr>");
  EXPECT_EQ(page.line(2 + 1000000), u"<tr><td>1000001</td><td></td><td>1000001.mp3</td></tr>");
}

TEST(SavListTClick, NumberCellFallsBackToTheFirstSixCharactersOfAnUnnumberedLine) {
  CommandHarness h;
  h.cat.displayList.setWholeText(u"a<b>cdefgh\r\nxy\r\n");
  // numbered is set but no prefix was added, so the number cell takes the first six characters of
  // the line and escapes them after the cut. "a<b>cd" becomes a&lt;b&gt;cd, and a shorter line is
  // taken whole.
  h.cat.numbered = 1;
  buildHtmlPage(h.cat);
  EXPECT_EQ(h.cat.exportBuffer.line(2), u"<tr><td>a&lt;b&gt;cd</td><td></td><td>a&lt;b&gt;cdefgh</td></tr>");
  EXPECT_EQ(h.cat.exportBuffer.line(3), u"<tr><td>xy</td><td></td><td>xy</td></tr>");
}

TEST(SavListTClick, CancelWritesNothingAndClearsTheBuffer) {
  // No save path is queued, so the save dialog is cancelled for either choice. Nothing is written
  // and folderText still loses its quotes, while the cleared buffer is checked only on the HTML
  // path.
  for (int answer : {int(kAnswerYes), int(kAnswerNo)}) {
    SCOPED_TRACE(answer);
    CommandHarness h;
    h.cat.folderText = u"\"/x\"";
    h.cat.displayList.setWholeText(u"a\r\n");
    h.cat.exportBuffer.setWholeText(u"left by a printing\r\n");
    h.dialogs.answers.push_back(answer);
    savListTClick(h.cat, h.platform);
    EXPECT_TRUE(std::filesystem::is_empty(h.dir.path()));
    EXPECT_EQ(h.cat.folderText, u"/x");
    EXPECT_EQ(h.cat.saveDialog.fileName, u"");
    if (answer == kAnswerNo) {
      EXPECT_TRUE(h.cat.exportBuffer.empty());
    }
  }
}

TEST(SavListTClick, SaveElsewhereLeavesTheCurrentFolderAndIsOfferedAgain) {
  CommandHarness h;
  dv::test::TempDir elsewhere;
  h.dir.enter();
  Text before = h.fs.currentFolder();
  Text target = fromUtf8(elsewhere.file("liste.txt"));
  // The first call saves TXT and the second saves HTML, both to the same file outside the start
  // folder.
  h.dialogs.answers = {kAnswerYes, kAnswerNo};
  h.dialogs.saveAnswers = {target, target};
  savListTClick(h.cat, h.platform);
  // Saving to another folder must leave the current folder unchanged.
  EXPECT_EQ(h.fs.currentFolder(), before);
  savListTClick(h.cat, h.platform);
  EXPECT_EQ(h.fs.currentFolder(), before);
  // The second use offers the first name; an HTML page may go under ".txt".
  ASSERT_EQ(h.dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(h.dialogs.saveRequests[1].fileName, target);
  EXPECT_EQ(h.dialogs.saveRequests[1].initialFolder, h.cat.startDir);
  EXPECT_EQ(elsewhere.read("liste.txt").substr(0, 18), "\xEF\xBB\xBF<!DOCTYPE html>");
  // The dialog keeps the HTML filter and extension from its last use.
  EXPECT_EQ(h.cat.saveDialog.filterIndex, 2);
  EXPECT_EQ(h.cat.saveDialog.defaultExtension, u"html");
}

TEST(SavListTClick, UnwritableTargetGivesFileCreateErrorAndKeepsThePage) {
  CommandHarness h;
  // A read-only file refuses the write, for root too.
  h.dir.write("page.html", "kept");
  // Mode 0444 makes the file read-only. The assertion stops the test if chmod fails.
  ASSERT_EQ(::chmod(h.dir.file("page.html").c_str(), 0444), 0);
  h.cat.folderText = u"\"/x\"";
  h.cat.displayList.setWholeText(u"a\r\n");
  Text target = h.path("page.html");
  h.dialogs.answers.push_back(kAnswerNo);
  h.dialogs.saveAnswers.push_back(target);
  EXPECT_EQ(errorOf([&] { savListTClick(h.cat, h.platform); }),
            u"Impossible de créer le fichier \"" + target + u"\". Accès refusé");
  EXPECT_EQ(h.dir.read("page.html"), "kept");
  EXPECT_EQ(h.cat.folderText, u"/x");
  // On failure the built page stays in exportBuffer, four lines for one row, and saveDialog
  // remembers the chosen name.
  EXPECT_EQ(h.cat.exportBuffer.size(), 4u);
  EXPECT_EQ(h.cat.saveDialog.fileName, target);
}
