/*
 * Tests the two commands that pass work to the shell. speedButton5Click opens the help page under
 * startDirAnsi in the browser and shows a message when the launch result reports failure.
 * bDE1Click opens kWebSiteAddress with the main window handle as owner and checks no result. The
 * fixture builds a Platform from separate fakes, passing the name and the owner handle 77 that the
 * site launch must use.
 */
#include <gtest/gtest.h>

#include "engine/OutsideLaunches.h"
#include "platform/fakes/Fakes.h"

using namespace dv;

namespace {
struct Fixture {
  FakeFileSystem fs;
  FakeDialogs dialogs;
  FakeShell shell;
  FakeSleeper sleeper;
  Platform platform{fs, dialogs, shell, sleeper, u"Dossivue", 77};
  Catalogue cat;
};
}  // namespace

TEST(OutsideLaunches, HelpPageGoesToTheBrowserAsOneUnquotedParameter) {
  // The parameter is the folder plus "/Dossivue.html" with no quotes, even with spaces. The root
  // folder gives a doubled slash.
  struct Case { std::string startDirAnsi, parameter; } cases[] = {
      {"/home/a b/Dossivue", "/home/a b/Dossivue/Dossivue.html"},
      {"/", "//Dossivue.html"},
      {"/home/?", "/home/?/Dossivue.html"},  // a character 1252 lacks arrived as "?"
  };
  for (auto& k : cases) {
    Fixture f;
    f.cat.startDirAnsi = k.startDirAnsi;
    speedButton5Click(f.cat, f.platform);
    // Two clicks check that each one launches again with the same arguments.
    speedButton5Click(f.cat, f.platform);
    ASSERT_EQ(f.shell.calls.size(), 2u);
    for (auto& call : f.shell.calls) {
      EXPECT_EQ(call.owner, 0u);
      EXPECT_EQ(call.operation, "open");
      EXPECT_EQ(call.file, "iexplore.exe");
      EXPECT_EQ(call.parameters, k.parameter);
      EXPECT_EQ(call.directory, "");
      EXPECT_EQ(call.show, kShowNormal);
    }
    EXPECT_TRUE(f.dialogs.messages.empty());
  }
}

TEST(OutsideLaunches, BrowserThatCannotStartGivesTheMessage) {
  // Results 0, 2 and 32 all count as failure, and each produces exactly one message.
  for (int result : {0, 2, 32}) {
    Fixture f;
    f.shell.result = result;
    speedButton5Click(f.cat, f.platform);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0], u"Dossivue|Impossible de lancer InternetExplorer.");
  }
}

TEST(OutsideLaunches, WebSiteOpensWithTheMainWindowAsOwnerAndNoCheck) {
  Fixture f;
  f.shell.result = 0;
  // The result is set to 0, which counts as failure for the help page, yet no message follows
  // here.
  bDE1Click(f.cat, f.platform);
  ASSERT_EQ(f.shell.calls.size(), 1u);
  EXPECT_EQ(f.shell.calls[0].owner, 77u);
  EXPECT_EQ(f.shell.calls[0].file, kWebSiteAddress);
  EXPECT_EQ(f.shell.calls[0].parameters, "");
  EXPECT_EQ(f.shell.calls[0].show, kShowNormal);
  EXPECT_TRUE(f.dialogs.messages.empty());
}
