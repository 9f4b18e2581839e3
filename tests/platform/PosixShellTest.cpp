/*
 * Tests PosixShell::execute through two paths. In the first, a script named relative to the
 * current folder goes to the interpreter given to the constructor. In the second, a page goes to
 * an xdg-open found on PATH. A recorder script stands in for both programs and logs its working
 * folder and arguments. The tests expect a return above 32 for success, 2 when the script or
 * interpreter is missing, and 32 or less when no opener exists. Tests that change PATH put it back
 * at their end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/posix/PosixShell.h"
#include "support/TempDir.h"

using namespace dv;

namespace {

// A stand-in program that records its arguments, one per line, and its
// working folder.
void writeRecorder(const test::TempDir& dir, const std::string& name, const std::string& log) {
  // The recorder fills log.tmp and only then renames it to log, so once the log exists it is
  // complete. Its first line is the working folder and each later line is one argument.
  dir.write(name, "#!/bin/sh\npwd > '" + log + ".tmp'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log +
                      ".tmp'; done\nmv '" + log + ".tmp' '" + log + "'\n");
  ::chmod(dir.file(name).c_str(), 0755);
}

// Polls up to 200 times at 25 ms, about 5 s in all. If the file never appears it returns a marker
// that makes the caller's comparison fail visibly instead of hanging.
std::string waitFor(const test::TempDir& dir, const std::string& name) {
  for (int i = 0; i < 200; ++i) {
    if (::access(dir.file(name).c_str(), F_OK) == 0) return dir.read(name);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return "<never appeared>";
}

}  // namespace

TEST(PosixShell, ScriptGoesToTheInterpreterInTheCurrentFolder) {
  test::TempDir tools, work;
  writeRecorder(tools, "interp", tools.file("args"));
  work.write("Bat.bat", "x");
  // The script name is relative, so the current folder decides where it is found and what the
  // recorder's pwd prints.
  work.enter();
  PosixShell shell(tools.file("interp"));
  EXPECT_GT(shell.execute(0, "open", "Bat.bat", "", "", kShowHidden), 32);
  // Expects the working folder first, then the script name exactly as passed, as the only
  // argument.
  EXPECT_EQ(waitFor(tools, "args"), work.path() + "\nBat.bat\n");
}

TEST(PosixShell, MissingScriptOrInterpreterGivesFileNotFound) {
  test::TempDir tools, work;
  writeRecorder(tools, "interp", tools.file("args"));
  work.enter();
  // First call has the interpreter but no script; after the script is written, the second call
  // names a missing interpreter. Both give 2.
  EXPECT_EQ(PosixShell(tools.file("interp")).execute(0, "open", "Bat.bat", "", "", kShowHidden), 2);
  work.write("Bat.bat", "x");
  EXPECT_EQ(PosixShell(tools.file("none")).execute(0, "open", "Bat.bat", "", "", kShowHidden), 2);
}

TEST(PosixShell, BrowserGetsThePageAsOneArgumentWithoutAShell) {
  test::TempDir bin;
  writeRecorder(bin, "xdg-open", bin.file("args"));
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.path() + ":" + oldPath).c_str(), 1);
  // A nonexistent command interpreter shows the browser path does not go through it.
  PosixShell shell("/nonexistent/dossivue-cmd");
  // Spaces, quotes and shell characters arrive as they are, in one argument.
  std::string page = "/tmp/a b;$(touch " + bin.file("pwned") + ")'\"/Dossivue.html";
  EXPECT_GT(shell.execute(0, "open", "iexplore.exe", page, "", kShowNormal), 32);
  // Drops the pwd line; the rest must be the page plus one newline, proving it arrived as a single
  // argument.
  EXPECT_EQ(waitFor(bin, "args").substr(waitFor(bin, "args").find('\n') + 1), page + "\n");
  EXPECT_NE(::access(bin.file("pwned").c_str(), F_OK), 0);
  ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(PosixShell, NoOpenerFoundGivesAFailureCode) {
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  test::TempDir empty;
  ::setenv("PATH", empty.path().c_str(), 1);
  PosixShell shell("/nonexistent/dossivue-cmd");
  EXPECT_LE(shell.execute(0, "open", "iexplore.exe", "/x/Dossivue.html", "", kShowNormal), 32);
  ::setenv("PATH", oldPath.c_str(), 1);
}
