/*
 * Checks the result-list commands. scanClick loads Resultats.txt into the full list, puts a
 * quote-free copy in the display list, and sets the count. numeroterClick toggles numbering on the
 * display list and switches which list is visible. efLignsClick and re3DblClick delete the full
 * list's selected rows. showLines writes the results file and runs a scan, so each test starts
 * from the state a real load leaves.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "CommandHarness.h"
#include "engine/ResultLists.h"
#include "platform/posix/SystemErrorText.h"

using namespace dv;
using dv::test::CommandHarness;
using dv::test::errorOf;
using dv::test::linesOf;

namespace {

using Lines = std::vector<Text>;

// A harness whose display list holds the given lines, as a load leaves it.
void showLines(CommandHarness& h, const std::string& bytes) {
  // Overwrites any earlier results file, so a second call replaces both lists.
  h.dir.write("Resultats.txt", bytes);
  scanClick(h.cat, h.platform);
}

}  // namespace

// Without a mark the bytes are read as Ansi. Quotes are stripped only in the display copy. The
// count includes the empty line and the last line that has no break, giving 4. A load resets the
// numbering flag but leaves the visible-list choice alone.
TEST(ScanClick, LoadsFullListAndQuoteFreeCopyAndCount) {
  CommandHarness h;
  h.cat.numbered = 1;
  h.cat.visible = VisibleList::Full;
  // Latin-1 bytes from the listing, one line with quotes.
  showLines(h, "/m/\"Caf\xE9\" \"x\".mp3\r\n/m/b.mp3\r\n\r\n/m/c.mp3");
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"/m/\"Café\" \"x\".mp3", u"/m/b.mp3", u"", u"/m/c.mp3"}));
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"/m/Café x.mp3", u"/m/b.mp3", u"", u"/m/c.mp3"}));
  EXPECT_EQ(h.cat.count, u"4");
  EXPECT_EQ(h.cat.numbered, 0);  // a fresh load carries no numbers
  EXPECT_EQ(h.cat.visible, VisibleList::Full);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

// Only the full list takes UTF-8 from the mark; the display copy keeps Ansi and still holds the
// same decoded text.
TEST(ScanClick, DisplayListKeepsItsOwnEncodingWhenTheResultsCarryAMark) {
  CommandHarness h;
  showLines(h, "\xEF\xBB\xBF/m/\xC3\xA9.mp3\r\n");
  EXPECT_EQ(h.cat.fullList.encoding(), Encoding::Utf8);
  EXPECT_EQ(h.cat.displayList.encoding(), Encoding::Ansi);
  EXPECT_EQ(h.cat.displayList.line(0), u"/m/é.mp3");
}

// A missing results file shows one message box, and the count is taken from whatever the display
// list holds.
TEST(ScanClick, MissingFileShowsMessageAndCountsWhatTheDisplayListHolds) {
  CommandHarness h;
  scanClick(h.cat, h.platform);
  EXPECT_EQ(h.dialogs.messages, (Lines{u"Dossivue|Vous n'avez pas choisi d'Extension et/ou de Chemin."}));
  EXPECT_EQ(h.cat.count, u"0");

  // Second round: the display list is numbered, then the file is removed and the full list
  // emptied. The scan must still recount the three display lines over the stale count.
  showLines(h, "a\r\nb\r\nc\r\n");
  numeroterClick(h.cat, h.platform);
  ::unlink(h.dir.file("Resultats.txt").c_str());
  h.cat.fullList.clear();
  h.cat.count = u"stale";
  scanClick(h.cat, h.platform);
  EXPECT_EQ(h.dialogs.messages.size(), 2u);
  EXPECT_EQ(h.cat.count, u"3");
  EXPECT_TRUE(h.cat.fullList.empty());
  EXPECT_EQ(h.cat.displayList.line(0), u"000001 - a");
  EXPECT_EQ(h.cat.numbered, 1);  // nothing was loaded, the numbers stay
}

// An empty file clears what the previous load left and counts zero.
TEST(ScanClick, EmptyFileGivesEmptyListsAndZero) {
  CommandHarness h;
  showLines(h, "old\r\n");
  showLines(h, "");
  EXPECT_TRUE(h.cat.fullList.empty());
  EXPECT_TRUE(h.cat.displayList.empty());
  EXPECT_EQ(h.cat.count, u"0");
}

// New content is written first, so a read that got through would show x, y and z. Another open
// descriptor on the same file holds an exclusive flock, and the scan must refuse with the
// sharing-violation text.
TEST(ScanClick, FileHeldByAWriterGivesFileOpenErrorAndChangesNothing) {
  CommandHarness h;
  showLines(h, "a\r\nb\r\n");
  h.dir.write("Resultats.txt", "x\r\ny\r\nz\r\n");
  int fd = ::open(h.dir.file("Resultats.txt").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(errorOf([&] { scanClick(h.cat, h.platform); }),
            u"Impossible d'ouvrir le fichier \"" + h.path("Resultats.txt") + u"\". " + kSharingViolationText);
  ::close(fd);
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"a", u"b"}));
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"a", u"b"}));
  EXPECT_EQ(h.cat.count, u"2");
}

// Numbering prefixes each line with its position padded to six digits and " - ", sets numbered to
// 1, and shows the display list. A second click strips the prefixes and shows the full list again.
// The full list is never numbered.
TEST(NumeroterClick, NumbersThenGivesBackTheLines) {
  CommandHarness h;
  showLines(h, "a\r\nb\r\nc\r\n");
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"000001 - a", u"000002 - b", u"000003 - c"}));
  EXPECT_EQ(h.cat.numbered, 1);
  EXPECT_EQ(h.cat.visible, VisibleList::Display);
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"a", u"b", u"c"}));
  EXPECT_EQ(h.cat.numbered, 0);
  EXPECT_EQ(h.cat.visible, VisibleList::Full);
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"a", u"b", u"c"}));
}

// The toggle looks only at the first display line: unless it starts with exactly "000001 - ", the
// click numbers. Each of these lines is therefore numbered, not stripped.
TEST(NumeroterClick, FirstLinesThatAreNotAFirstPrefixGetNumbered) {
  // Shorter than six, six digits alone, the prefix without its last blank.
  for (std::string first : {"", "abc", "00000", "000001", "000001 -", "000001.jpg"}) {
    SCOPED_TRACE(first);
    CommandHarness h;
    showLines(h, first + "\r\nz\r\n");
    numeroterClick(h.cat, h.platform);
    EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"000001 - " + fromUtf8(first), u"000002 - z"}));
    EXPECT_EQ(h.cat.numbered, 1);
  }
}

// Removing the numbers strips exactly the " - " prefix, so names that start with digits come back
// whole.
TEST(NumeroterClick, CameraNamesComeBackWhole) {
  CommandHarness h;
  showLines(h, "000001.jpg\r\n000002.jpg\r\n000003.jpg\r\n");
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(h.cat.displayList.line(0), u"000001 - 000001.jpg");
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"000001.jpg", u"000002.jpg", u"000003.jpg"}));
}

TEST(NumeroterClick, LinesThatDoNotCarryTheirOwnPrefixStayWhenUnnumbering) {
  CommandHarness h;
  // Read from a file that already looks numbered, with one line out of step.
  showLines(h, "000001 - a\r\n000007 - b\r\n000003 - \r\n");
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.displayList), (Lines{u"a", u"000007 - b", u""}));
  EXPECT_EQ(h.cat.visible, VisibleList::Full);
}

// Past 999999 the number simply grows to seven digits ("1000000 - "), and unnumbering still
// recognises the wider prefix at rows 999999 and beyond.
TEST(NumeroterClick, MillionLinesNumberAndUnnumberCleanly) {
  CommandHarness h;
  std::string bytes;
  for (int i = 1; i <= 1000002; ++i) bytes += "/d/" + std::to_string(i) + ".mp3\r\n";
  showLines(h, bytes);
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(h.cat.displayList.line(999998), u"999999 - /d/999999.mp3");
  EXPECT_EQ(h.cat.displayList.line(999999), u"1000000 - /d/1000000.mp3");
  EXPECT_EQ(h.cat.displayList.line(1000001), u"1000002 - /d/1000002.mp3");
  numeroterClick(h.cat, h.platform);
  EXPECT_EQ(h.cat.displayList.line(999999), u"/d/1000000.mp3");
  EXPECT_EQ(h.cat.displayList.line(1000001), u"/d/1000002.mp3");
  EXPECT_EQ(h.cat.displayList.size(), 1000002u);
}

// With an empty display list, reading the first line fails with the list-index message before
// numbered or visible change.
TEST(NumeroterClick, EmptyDisplayListGivesListIndexErrorAndChangesNothing) {
  CommandHarness h;
  h.cat.numbered = 1;
  h.cat.visible = VisibleList::Both;
  EXPECT_EQ(errorOf([&] { numeroterClick(h.cat, h.platform); }), u"Index de liste hors limites (0)");
  EXPECT_EQ(h.cat.numbered, 1);
  EXPECT_EQ(h.cat.visible, VisibleList::Both);
}

// Rows 2, 5 and 9 go from the full list only. The display list and the count stay at ten, and the
// selection is emptied.
TEST(RE3DblClick, DeletesTheFullListsSelectedLinesOnly) {
  CommandHarness h;
  showLines(h, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  h.cat.fullSelection = {2, 5, 9};
  efLignsClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"0", u"1", u"3", u"4", u"6", u"7", u"8"}));
  EXPECT_EQ(h.cat.displayList.size(), 10u);
  EXPECT_EQ(h.cat.count, u"10");
  EXPECT_TRUE(h.cat.fullSelection.empty());
}

// Index 7 is past the end and is skipped, the duplicate 2 removes one row, and the order does not
// matter, so rows 0 and 2 go and only b remains.
TEST(RE3DblClick, UnorderedOrStaleSelectionNeverGrowsOrReordersTheList) {
  CommandHarness h;
  showLines(h, "a\r\nb\r\nc\r\n");
  h.cat.fullSelection = {7, 2, 0, 2};
  re3DblClick(h.cat, h.platform);
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"b"}));
  re3DblClick(h.cat, h.platform);  // nothing selected: nothing happens
  EXPECT_EQ(linesOf(h.cat.fullList), (Lines{u"b"}));
}
