/*
 * Checks the print command bImprClick with fake platform services and a fake printer that counts
 * dialogs, records each job's title and lines, and can be set to be cancelled (confirm) or to
 * fail. The full list, not the display list, goes to the page through the catalogue's export
 * buffer. The buffer ends empty after a confirmed or cancelled dialog, stays filled when printing
 * throws, and is refilled from scratch on the next click.
 */
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Printing.h"
#include "platform/fakes/FakePrinter.h"
#include "platform/fakes/Fakes.h"

using namespace dv;

namespace {

struct Printing : ::testing::Test {
  FakeFileSystem fs;
  FakeDialogs dialogs;
  FakeShell shell;
  FakeSleeper sleeper;
  Platform platform{fs, dialogs, shell, sleeper};
  FakePrinter printer;
  Catalogue cat;

  // Sets the lists as a scan leaves them: the full list keeps its quotes and the display list gets
  // a quote-free copy.
  void load(TextView whole) {
    cat.fullList.setWholeText(whole);
    cat.displayList.setWholeText(removeQuotes(whole));
  }
};

}  // namespace

// Quotes and empty lines reach the page exactly as the full list holds them, and the stale export
// text is not printed.
TEST_F(Printing, ConfirmedDialogPrintsTheFullListAsListeThenEmptiesTheBuffer) {
  load(u"\"C:\\a b\\1.mp3\"\r\n\r\nC:\\été.mp3\r\n");
  cat.exportBuffer.append(u"<html> left by an interrupted export");

  bImprClick(cat, platform, printer);

  EXPECT_EQ(printer.dialogs, 1);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].title, u"Liste");
  EXPECT_EQ(printer.jobs[0].lines, (std::vector<Text>{u"\"C:\\a b\\1.mp3\"", u"", u"C:\\été.mp3"}));
  EXPECT_TRUE(cat.exportBuffer.empty());
  EXPECT_EQ(cat.fullList.size(), 3u);
}

TEST_F(Printing, CancelledDialogPrintsNothingAndStillEmptiesTheBuffer) {
  load(u"a\r\nb\r\n");
  cat.exportBuffer.append(u"stale");
  printer.confirm = false;

  bImprClick(cat, platform, printer);

  EXPECT_EQ(printer.dialogs, 1);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(cat.exportBuffer.empty());
}

// An empty full list still opens the dialog's job, with the title and no lines.
TEST_F(Printing, EmptyFullListStillMakesOneJob) {
  bImprClick(cat, platform, printer);

  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].title, u"Liste");
  EXPECT_TRUE(printer.jobs[0].lines.empty());
}

// Only the full list's remaining rows are printed. The numbered display list is neither printed
// nor changed.
TEST_F(Printing, NumberedDisplayAndDeletedLinesDoNotReachThePage) {
  load(u"a\r\nb\r\nc\r\nd\r\n");
  cat.displayList.addNumbers();
  cat.numbered = 1;
  cat.fullList.eraseRows({1, 3});

  bImprClick(cat, platform, printer);

  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].lines, (std::vector<Text>{u"a", u"c"}));
  EXPECT_EQ(cat.displayList.line(0), u"000001 - a");
}

// When the printer throws, the error reaches the caller unchanged and the buffer still holds the
// full list's text.
TEST_F(Printing, PrintingErrorPropagatesAndLeavesTheBufferFilled) {
  load(u"x\r\ny\r\n");
  printer.failure = u"Impossible de lancer l'impression";

  try {
    bImprClick(cat, platform, printer);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), u"Impossible de lancer l'impression");
  }
  EXPECT_EQ(cat.exportBuffer.wholeText(), u"x\r\ny\r\n");

  // The next use starts from a clean buffer again.
  printer.failure.reset();
  // If the buffer were not cleared before filling, this job would still carry x and y.
  cat.fullList.setWholeText(u"z");
  bImprClick(cat, platform, printer);
  EXPECT_EQ(printer.jobs.back().lines, (std::vector<Text>{u"z"}));
  EXPECT_TRUE(cat.exportBuffer.empty());
}
