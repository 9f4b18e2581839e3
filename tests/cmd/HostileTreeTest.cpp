// The interpreter on trees built to hurt it: every run ends, every entry is
// exactly one line, and the results file is complete and unlocked at the end.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "CmdRunner.h"
#include "cmd/NameOrder.h"
#include "support/TempDir.h"

using dv::test::runCmd;
using dv::test::TempDir;

namespace {

// Creates the file relative to dirFd, so it works at depths whose full path is too long for open.
void touchAt(int dirFd, const std::string& name) { ::close(::openat(dirFd, name.c_str(), O_CREAT | O_WRONLY, 0644)); }

// Removes what is below dirFd without full paths (trees deeper than PATH_MAX).
void emptyFolder(int dirFd) {
  // fdopendir takes over the descriptor it is given. A dup is passed so that closedir leaves dirFd
  // open for the caller.
  DIR* d = ::fdopendir(::dup(dirFd));
  std::vector<std::string> names;
  // All names are gathered before any removal, so deleting entries cannot disturb the readdir
  // stream.
  while (dirent* e = ::readdir(d))
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
  ::closedir(d);
  for (auto& n : names) {
    // With O_NOFOLLOW a symbolic link fails to open as a folder. Links are then unlinked
    // themselves, and their targets, such as "/" in the loop test, are never emptied.
    int sub = ::openat(dirFd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (sub >= 0) {
      emptyFolder(sub);
      ::close(sub);
      ::unlinkat(dirFd, n.c_str(), AT_REMOVEDIR);
    } else {
      ::unlinkat(dirFd, n.c_str(), 0);
    }
  }
}

std::string repeat(const std::string& s, int n) {
  std::string r;
  while (n-- > 0) r += s;
  return r;
}

// Splits on CRLF only, so a bare CR or LF stays inside a line, where run catches it. Text after
// the last CRLF becomes a line marked "<unterminated>", so a missing final CRLF fails the
// comparisons.
std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back("<unterminated>" + s.substr(at));
      break;
    }
    lines.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Each test fills a "tree" folder inside a fresh temporary folder; the script and the results file
// go beside it.
class HostileTree : public testing::Test {
 protected:
  void SetUp() override {
    tree_ = tmp_.path() + "/tree";
    ::mkdir(tree_.c_str(), 0755);
  }
  // Empties the temporary folder through descriptors, so trees deeper than PATH_MAX are removed
  // too. This runs before the tmp_ member is destroyed.
  void TearDown() override {
    int fd = ::open(tmp_.path().c_str(), O_RDONLY | O_DIRECTORY);
    emptyFolder(fd);
    ::close(fd);
  }
  // Every line of the results must be one entry: no stray CR or LF.
  std::vector<std::string> run(const std::string& dirLine, int uid = -1, const std::string& chcp = "28591") {
    // The code page is set with its confirmation discarded, then the DIR line is redirected to
    // Resultats.txt, each line ending in CRLF.
    tmp_.write("Bat.bat", "chcp " + chcp + " > nul\r\n" + dirLine + " >Resultats.txt\r\n");
    auto r = runCmd(tmp_.path(), "Bat.bat", uid);
    exitCode_ = r.exitCode;
    err_ = r.err;
    // The listing is read from the results file; the interpreter's own output stream is not used
    // here.
    std::string out = tmp_.read("Resultats.txt");
    auto lines = splitLines(out);
    // A CR or LF left within a line means some name broke the one-entry-per-line rule.
    for (auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
    return lines;
  }

  TempDir tmp_;
  std::string tree_;
  int exitCode_ = -1;
  std::string err_;
};

}  // namespace

// Links are listed as entries, but /S must not descend into them. up, root and slash lead back to
// ancestors or "/", while self and ping/pong never resolve.
TEST_F(HostileTree, LinkLoopsAndLinksToAncestorsAreListedNeverEntered) {
  ::mkdir((tree_ + "/a").c_str(), 0755);
  ::symlink("..", (tree_ + "/a/up").c_str());
  ::symlink(tree_.c_str(), (tree_ + "/a/root").c_str());
  ::symlink("/", (tree_ + "/a/slash").c_str());
  ::symlink("self", (tree_ + "/a/self").c_str());
  ::symlink("ping", (tree_ + "/a/pong").c_str());
  ::symlink("pong", (tree_ + "/a/ping").c_str());
  auto lines = run("DIR /A/B/ON \"" + tree_ + "\"/S");
  EXPECT_EQ(exitCode_, 0);
  // Only tree/a and its six links, in name order; nothing from inside any link appears.
  std::vector<std::string> expected = {tree_ + "/a"};
  for (const char* n : {"ping", "pong", "root", "self", "slash", "up"}) expected.push_back(tree_ + "/a/" + n);
  EXPECT_EQ(lines, expected);
}

TEST_F(HostileTree, NestingDeeperThanPathMaxIsListed) {
  const int depth = 1000;  // 9 bytes a level: about 9,000 bytes of path
  int fd = ::open(tree_.c_str(), O_RDONLY | O_DIRECTORY);
  std::string expected = tree_;
  // Each level is made and opened relative to the one before, because a full path this long would
  // exceed PATH_MAX.
  for (int i = 0; i < depth; ++i) {
    ::mkdirat(fd, "dddddddd", 0755);
    int sub = ::openat(fd, "dddddddd", O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = sub;
    expected += "/dddddddd";
  }
  touchAt(fd, "deep.mp3");
  ::close(fd);
  auto lines = run("DIR /A/B/ON \"" + tree_ + "/*.mp3\"/S");
  EXPECT_EQ(exitCode_, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], expected + "/deep.mp3");
  // A path over 4096 bytes shows the listing was not limited to PATH_MAX on Linux.
  EXPECT_GT(lines[0].size(), 4096u);
}

TEST_F(HostileTree, AHundredThousandEntriesInOneFolderComeWholeAndNoReaderSeesAPart) {
  const int count = 100000;
  std::vector<std::string> names;
  // 7919 shares no factor with 100000, so i * 7919 % count gives each number below 100000 exactly
  // once, in scrambled order; for example, i = 1 gives "f7919.mp3". The extensions alternate case
  // to test case-blind matching.
  for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(i * 7919 % count) + (i % 2 ? ".mp3" : ".MP3"));
  int fd = ::open(tree_.c_str(), O_RDONLY | O_DIRECTORY);
  for (auto& n : names) touchAt(fd, n);
  ::close(fd);

  // A reader polls while the listing runs: whenever it can take the shared
  // lock, the file must already be complete.
  std::atomic<bool> done{false};
  std::vector<off_t> seen;
  // Polls until done. It opens the file without blocking, tries a non-blocking shared lock, and
  // records the size only when the lock is granted.
  std::thread reader([&] {
    std::string path = tmp_.file("Resultats.txt");
    while (!done) {
      int rfd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
      // The results file may not exist yet; the loop simply tries again.
      if (rfd < 0) continue;
      if (::flock(rfd, LOCK_SH | LOCK_NB) == 0) {
        struct stat st;
        ::fstat(rfd, &st);
        seen.push_back(st.st_size);
      }
      ::close(rfd);
    }
  });
  auto lines = run("DIR /A/B/ON \"" + tree_ + "/*.mp3\"");
  done = true;
  reader.join();
  off_t whole = static_cast<off_t>(tmp_.read("Resultats.txt").size());
  // Each size seen under the shared lock must equal the final size, which shows readers were kept
  // out until the listing was complete.
  for (off_t size : seen) ASSERT_EQ(size, whole);
  EXPECT_EQ(exitCode_, 0);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
  // The expected order comes from nameBefore.
  std::sort(names.begin(), names.end(), dv::cmd::nameBefore);
  EXPECT_EQ(lines, names);
}

// In code page 28591, each control or unrepresentable character and each invalid byte becomes "?".
// The last name is 85 single bytes plus 85 two-byte letters, 255 bytes on disk, and comes out as
// 170 bytes.
TEST_F(HostileTree, HostileNamesGiveOneLineEach) {
  struct Case {
    std::string name;
    std::string line;  // in code page 28591
  } cases[] = {
      {"new\nline", "new?line"},     {"car\rret", "car?ret"},        {"tab\tx", "tab?x"},
      {"quo\"te", "quo\"te"},        {"back\\slash", "back\\slash"}, {"co:lon", "co:lon"},
      {"less<", "less<"},            {"more>", "more>"},             {"amp&", "amp&"},
      {"-dash", "-dash"},            {"bad\xff\xfe", "bad??"},       {"\xc0\xaf", "??"},
      {"\x80x", "?x"},               {"\xe2\x82", "??"},             {"del\x7f", "del?"},
      {"c1\xc2\x85", "c1?"},         {"\xc3\xa9t\xc3\xa9", "\xe9t\xe9"},
      {std::string(251, 'n') + ".mp3", std::string(251, 'n') + ".mp3"},  // 255 bytes
      {std::string(85, 'x') + repeat("\xc3\xa9", 85), std::string(85, 'x') + std::string(85, '\xe9')},
  };

  int fd = ::open(tree_.c_str(), O_RDONLY | O_DIRECTORY);
  for (auto& c : cases) touchAt(fd, c.name);
  ::close(fd);
  auto lines = run("DIR /A/B/ON \"" + tree_ + "\"");
  EXPECT_EQ(exitCode_, 0);
  std::multiset<std::string> got(lines.begin(), lines.end()), expected;
  for (auto& c : cases) expected.insert(c.line);
  EXPECT_EQ(got, expected);
}

TEST_F(HostileTree, EntriesChangingDuringTheWalkNeverBreakALine) {
  // Twenty folders of 200 files are built first, so each run has plenty to walk.
  for (int i = 0; i < 20; ++i) {
    std::string d = tree_ + "/d" + std::to_string(i);
    ::mkdir(d.c_str(), 0755);
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY);
    for (int j = 0; j < 200; ++j) touchAt(fd, "f" + std::to_string(j));
    ::close(fd);
  }
  std::atomic<bool> done{false};
  // Keeps creating and deleting files f0 to f399 and a subfolder s in random folders while the
  // listing runs. The fixed seed makes the sequence repeatable.
  std::thread churn([&] {
    std::mt19937 rng(7);
    while (!done) {
      std::string d = tree_ + "/d" + std::to_string(rng() % 20);
      std::string f = d + "/f" + std::to_string(rng() % 400);
      if (rng() % 2) ::close(::open(f.c_str(), O_CREAT | O_WRONLY, 0644));
      else ::unlink(f.c_str());
      std::string sub = d + "/s";
      if (rng() % 2) ::mkdir(sub.c_str(), 0755);
      else ::rmdir(sub.c_str());
    }
  });
  for (int run_ = 0; run_ < 10; ++run_) {
    auto lines = run("DIR /A/B/ON \"" + tree_ + "\"/S");
    EXPECT_EQ(exitCode_, 0) << err_;
    // Which entries appear depends on the race, so lines need only be whole and lie under the
    // tree.
    EXPECT_GT(lines.size(), 20u);
    for (auto& l : lines) EXPECT_TRUE(l.starts_with(tree_ + "/d")) << l;
  }
  done = true;
  churn.join();
}

TEST_F(HostileTree, UnreadableFoldersAreSkippedOrReported) {
  // Switching to another user requires root; without it the test is skipped.
  if (::getuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  const int nobody = 65534;
  ::chmod(tmp_.path().c_str(), 0777);  // the unprivileged run writes its results here
  for (const char* d : {"/open", "/shut", "/open/inner"}) ::mkdir((tree_ + d).c_str(), 0755);
  for (const char* f : {"/a.mp3", "/open/b.mp3", "/shut/c.mp3", "/open/inner/d.mp3"}) tmp_.write("tree" + std::string(f), "");
  ::chmod((tree_ + "/shut").c_str(), 0000);

  // Run unprivileged, the shut folder cannot be read: its c.mp3 is left out without an error, and
  // the run still succeeds.
  auto lines = run("DIR /A/B/ON \"" + tree_ + "/*.mp3\"/S", nobody);
  EXPECT_EQ(exitCode_, 0) << err_;
  EXPECT_EQ(lines, (std::vector<std::string>{tree_ + "/a.mp3", tree_ + "/open/b.mp3", tree_ + "/open/inner/d.mp3"}));

  // Naming the unreadable folder itself fails, with exit code 1, the missing-path message and an
  // empty listing.
  lines = run("DIR /A/B/ON \"" + tree_ + "/shut/*.mp3\"/S", nobody);
  EXPECT_EQ(exitCode_, 1);
  EXPECT_EQ(err_, "Le chemin d'accès spécifié est introuvable.\n");
  EXPECT_TRUE(lines.empty());
  ::chmod((tree_ + "/shut").c_str(), 0755);
}

TEST_F(HostileTree, LongSharedBeginningsAndAccentsKeepTheNameOrder) {
  // Names that agree on their first eight characters or differ only in
  // accents and case, where a quick comparison could go wrong.
  std::vector<std::string> names;
  // Plain letters mixed with multi-byte UTF-8 letters, so random names can differ only by accent,
  // case or ligature spelling.
  const char* pieces[] = {"e", "E", "\xc3\xa9", "\xc3\x89", "\xc5\x93", "oe", "z", "\xcf\x89", "_", "1"};
  std::mt19937 rng(3);
  std::set<std::string> seen;
  while (names.size() < 400) {
    // Half the names get the nine-letter start "commonpre", so comparisons must look past a long
    // shared beginning.
    std::string n = rng() % 2 ? "commonpre" : "";
    for (int k = 0, len = 1 + static_cast<int>(rng() % 6); k < len; ++k) n += pieces[rng() % std::size(pieces)];
    // Duplicates are dropped, because one folder cannot hold the same name twice.
    if (seen.insert(n).second) names.push_back(n);
  }
  int fd = ::open(tree_.c_str(), O_RDONLY | O_DIRECTORY);
  for (auto& n : names) touchAt(fd, n);
  ::close(fd);
  std::sort(names.begin(), names.end(), dv::cmd::nameBefore);
  // Code page 65001 writes names as UTF-8, so they can be compared with the names on disk.
  EXPECT_EQ(run("DIR /A/B/ON \"" + tree_ + "\"", -1, "65001"), names);
  std::reverse(names.begin(), names.end());
  // /O-N must give exactly the reverse of /ON.
  EXPECT_EQ(run("DIR /A/B/O-N \"" + tree_ + "\"", -1, "65001"), names);
}
