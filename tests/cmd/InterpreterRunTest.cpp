// Runs the built interpreter on a small tree and compares the bytes of the
// results file with what the Windows interpreter would write.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>

#include "CmdRunner.h"
#include "support/TempDir.h"

using dv::test::runCmd;
using dv::test::TempDir;

namespace {

// The tree under <temp>/tré: mixed case, hidden, blanks, quotes, accents, a
// name outside Latin-1, a newline in a name, a link loop, a folder link.
class InterpreterRun : public testing::Test {
 protected:
  // Builds names whose order, hiding, quoting and encoding the tests depend on; the folder
  // "dir.mp3" itself matches *.mp3.
  void SetUp() override {
    root_ = tmp_.path() + "/tr\xC3\xA9";  // "tré" on disk
    std::string t = root_;
    // The empty suffix creates root_ first, before its subfolders.
    for (const char* d : {"", "/Sub", "/.hid", "/dir.mp3"}) ::mkdir((t + d).c_str(), 0755);
    for (const char* f : {"/a.mp3", "/B.MP3", "/\xC3\xA9.mp3", "/Sp ace.mp3", "/quo\"te.mp3", "/.hidden.mp3",
                          "/\xCF\x89.mp3", "/new\nline.mp3", "/notes.txt", "/a.mp3x", "/Sub/c.mp3", "/.hid/d.mp3",
                          "/dir.mp3/inner.MP3"})
      tmp_.write("tr\xC3\xA9" + std::string(f), "x");
    ::symlink("..", (t + "/Sub/loop.mp3").c_str());
    ::symlink("Sub", (t + "/link").c_str());
  }

  // The script as the program writes it: the folder in 1252 bytes.
  void writeScript(const std::string& dirLine, const std::string& mark = "") {
    // mark goes before the first line, for the byte-order-mark test.
    tmp_.write("Bat.bat", mark + "chcp 28591 > nul\r\n" + dirLine + "\r\n");
  }
  std::string results() { return tmp_.read("Resultats.txt"); }

  TempDir tmp_;
  std::string root_;
};

// Ends every line with CRLF, as the results file is expected to.
std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  for (auto& l : ls) s += l + "\r\n";
  return s;
}

}  // namespace

TEST_F(InterpreterRun, ListsMatchingEntriesOfEveryFolderWithFullPaths) {
  std::string t = tmp_.path() + "/tr\xE9";  // in 1252 and in 28591
  writeScript("DIR /A/B/ON \"" + t + "/*.mp3\"/S >Resultats.txt");
  auto r = runCmd(tmp_.path());
  // Exit 0 and both streams empty: all output went to the results file.
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  // The folder's own matches come first in name order, then each subfolder's matches in subfolder
  // order. .hid is walked, "link" is not entered, Sub/loop.mp3 is listed but not followed, and the
  // name outside Latin-1 shows as "?".
  EXPECT_EQ(results(), lines({t + "/.hidden.mp3", t + "/a.mp3", t + "/B.MP3", t + "/dir.mp3", t + "/\xE9.mp3",
                              t + "/new?line.mp3", t + "/quo\"te.mp3", t + "/Sp ace.mp3", t + "/?.mp3",
                              t + "/.hid/d.mp3", t + "/dir.mp3/inner.MP3", t + "/Sub/c.mp3", t + "/Sub/loop.mp3"}));
}

TEST_F(InterpreterRun, AScriptWithAUtf8MarkGivesTheSameListing) {
  std::string t1252 = tmp_.path() + "/tr\xE9";
  // The same folder is given in UTF-8 after a UTF-8 byte order mark, yet the paths still come back
  // as 28591 bytes.
  writeScript("DIR /A/B/ON \"" + root_ + "/*.mp3\"/S >Resultats.txt", "\xEF\xBB\xBF");
  auto r = runCmd(tmp_.path());
  EXPECT_EQ(r.err, "");
  std::string out = results();
  EXPECT_TRUE(out.starts_with(t1252 + "/.hidden.mp3\r\n" + t1252 + "/a.mp3\r\n")) << out;
  // Thirteen CRLF-terminated lines, matching the full listing above.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 13);
}

TEST_F(InterpreterRun, WithoutSubFoldersGivesBareNamesOfOneFolder) {
  std::string t = tmp_.path() + "/tr\xE9";
  writeScript("DIR /A/B/ON \"" + t + "/*.mp3\" >Resultats.txt");
  runCmd(tmp_.path());
  // Without /S the names are bare, without their folder.
  EXPECT_EQ(results(), lines({".hidden.mp3", "a.mp3", "B.MP3", "dir.mp3", "\xE9.mp3", "new?line.mp3", "quo\"te.mp3",
                              "Sp ace.mp3", "?.mp3"}));
}

TEST_F(InterpreterRun, AllEntriesListsFoldersLinksAndFilesButNotDotEntries) {
  struct Case {
    std::string argument;
  } cases[] = {{"/*.*"}, {"/"}, {""}};  // "*.*", folder alone, folder with "/"
  for (const auto& c : cases) {
    writeScript("DIR /A/B/ON \"" + tmp_.path() + "/tr\xE9" + c.argument + "\" >Resultats.txt");
    runCmd(tmp_.path());
    // Each entry appears once, folders and the link included, but never "." or "..". "*.*" also
    // matches names with no dot, such as link and Sub.
    EXPECT_EQ(results(), lines({".hid", ".hidden.mp3", "a.mp3", "a.mp3x", "B.MP3", "dir.mp3", "\xE9.mp3", "link",
                                "new?line.mp3", "notes.txt", "quo\"te.mp3", "Sp ace.mp3", "Sub", "?.mp3"}))
        << c.argument;
  }
}

TEST_F(InterpreterRun, WithoutSlashAHiddenNamesAreLeftOutButHiddenFoldersAreWalked) {
  std::string t = tmp_.path() + "/tr\xE9";
  writeScript("DIR /B/ON \"" + t + "/*.mp3\"/S >Resultats.txt");
  runCmd(tmp_.path());
  std::string out = results();
  // Without /A the dot-named file is left out, yet the dot-named folder is still searched.
  EXPECT_EQ(out.find(".hidden.mp3"), std::string::npos);
  EXPECT_NE(out.find(t + "/.hid/d.mp3\r\n"), std::string::npos);
}

TEST_F(InterpreterRun, RelativeAndUntidyFoldersGiveCleanFullPaths) {
  std::string t = tmp_.path() + "/tr\xE9";
  struct Case {
    std::string argument;
  } cases[] = {{"tr\xE9/Sub/*.mp3"}, {"./tr\xE9//Sub/./*.mp3"}, {"tr\xE9/Sub/../Sub/c.mp3"}};
  for (const auto& c : cases) {
    writeScript("DIR /A/B/ON \"" + c.argument + "\"/S >Resultats.txt");
    runCmd(tmp_.path());
    // The last case names a single file, so only it matches; the others also list the loop.mp3
    // link.
    std::string expected = c.argument.ends_with("c.mp3") ? lines({t + "/Sub/c.mp3"})
                                                         : lines({t + "/Sub/c.mp3", t + "/Sub/loop.mp3"});
    EXPECT_EQ(results(), expected) << c.argument;
  }
}

TEST_F(InterpreterRun, FailuresLeaveAnEmptyResultsFileAndAMessage) {
  struct Case {
    std::string dirLine;
    std::string err;
  } cases[] = {
      {"DIR /A/B/ON \"" + tmp_.path() + "/missing/*.mp3\"/S >Resultats.txt",
       "Le chemin d'accès spécifié est introuvable.\n"},
      {"DIR /A/B/ON \"" + tmp_.path() + "/tr\xE9/*.flac\"/S >Resultats.txt", "Fichier introuvable\n"},
      {"DIR /A/B/Z \"" + tmp_.path() + "\" >Resultats.txt", "Paramètre non valide - Z\n"},
  };
  for (const auto& c : cases) {
    // Old contents go in first, to show that a failure leaves the results file present but empty.
    tmp_.write("Resultats.txt", "old contents\r\n");
    writeScript(c.dirLine);
    auto r = runCmd(tmp_.path());
    // Each failure exits with 1: a missing folder, a pattern with no match, or an unknown switch.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.err);
    ASSERT_TRUE(std::filesystem::exists(tmp_.file("Resultats.txt")));
    EXPECT_EQ(results(), "");
  }
}

TEST_F(InterpreterRun, OtherCommandsAreRefusedAndTheScriptGoesOn) {
  // A pattern with a line break cuts the DIR line in two; the second piece
  // opens a quote, so its ">" redirects nothing, and it runs nothing.
  std::string t = tmp_.path() + "/tr\xE9";
  tmp_.write("Bat.bat", "chcp 28591 > nul\r\nDIR /A/B/ON \"" + t + "/*.mp3\r\nrm -rf " + t +
                            "\"/S >Resultats.txt\r\necho pwned > pwned.txt\r\nchcp\r\n");
  auto r = runCmd(tmp_.path());
  const std::string unknown =
      "' n'est pas reconnu en tant que commande interne ou externe, un programme exécutable ou un fichier de "
      "commandes.\n";
  EXPECT_EQ(r.err, "'rm" + unknown + "'echo" + unknown);
  // The first DIR piece's ">" moved to the next line, so its bare names went to standard output;
  // the final bare chcp reports the page.
  EXPECT_EQ(r.out, lines({".hidden.mp3", "a.mp3", "B.MP3", "dir.mp3", "\xE9.mp3", "new?line.mp3", "quo\"te.mp3",
                          "Sp ace.mp3", "?.mp3", "Page de codes active : 28591"}));
  // No piece redirected to Resultats.txt, so it was never created.
  EXPECT_FALSE(std::filesystem::exists(tmp_.file("Resultats.txt")));
  EXPECT_EQ(tmp_.read("pwned.txt"), "");  // the redirection is made even for an unknown command
  // rm never ran, so the tree is still intact.
  EXPECT_TRUE(std::filesystem::exists(root_ + "/a.mp3"));
}

TEST_F(InterpreterRun, ChcpReportsInTheNewPageAndRefusesUnknownPages) {
  // chcp 1252 is accepted and chcp 12345 refused, then the bare chcp reports the page still in
  // force.
  tmp_.write("Bat.bat", "chcp 1252\r\nchcp 12345\r\nchcp\r\nDIR /B \"" + root_ + "/\xC3\xA9.mp3\"\r\n");
  auto r = runCmd(tmp_.path());
  // Still 1252 after the refusal; the last line was read in 1252 too, so
  // its UTF-8 bytes name "Ã©.mp3", which does not exist.
  EXPECT_EQ(r.out, "Page de codes active : 1252\r\nPage de codes active : 1252\r\n");
  EXPECT_EQ(r.err, "Page de codes non valide\nLe chemin d'accès spécifié est introuvable.\n");
}

TEST_F(InterpreterRun, TheResultsFileEndsUnlockedWithTheUsersPermissions) {
  writeScript("DIR /A/B/ON \"" + root_ + "/*.mp3\"/S >Resultats.txt");
  runCmd(tmp_.path());
  int fd = ::open(tmp_.file("Resultats.txt").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // An exclusive non-blocking lock succeeds only if the interpreter released its lock on the
  // results file.
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  struct stat st;
  ::fstat(fd, &st);
  // umask can only be read by setting it, so it is set to 0 and restored at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // The ordinary creation mode 0666 less the umask: umask 022 gives 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  ::close(fd);
  // No temporary file left behind.
  int files = 0;
  // Only regular files are counted, so the tree folder is left out; any leftover temporary results
  // file would raise the count.
  for (auto& e : std::filesystem::directory_iterator(tmp_.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);  // Bat.bat and Resultats.txt
}
