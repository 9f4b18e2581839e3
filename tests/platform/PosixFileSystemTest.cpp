/*
 * Checks PosixFileSystem and systemErrorText against a real temporary folder. LockHolder forks a
 * child that takes a flock on a file and keeps it until the holder is destroyed, so the file
 * system meets a lock held by another process. The tests cover which entries exist() accepts,
 * reads and writes refused under an exclusive lock, deletions that spare read-only and held files,
 * writes that replace content without leaving a temporary file, path resolution, and the French
 * errno texts.
 */
#include <gtest/gtest.h>

#include <sys/file.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/Error.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemErrorText.h"
#include "support/TempDir.h"

using namespace dv;

namespace {

Text T(const std::string& s) { return fromUtf8(s); }

// A child process that holds the file under a flock until told to stop.
class LockHolder {
 public:
  // The ready pipe makes the constructor return only after the child holds the lock. The stop pipe
  // keeps the child waiting until the destructor writes to it.
  LockHolder(const std::string& path, int how) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(stop_), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      int fd = ::open(path.c_str(), O_RDONLY);
      ::flock(fd, how);
      // Writing one byte tells the parent the flock call has returned.
      char c = 1;
      (void)!::write(ready[1], &c, 1);
      (void)!::read(stop_[0], &c, 1);
      ::_exit(0);
    }
    // Blocks until the child has taken its lock, so the test never races the lock.
    char c;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  // Wakes the child and reaps it, so the lock is released before the next block of the test runs.
  ~LockHolder() {
    char c = 1;
    (void)!::write(stop_[1], &c, 1);
    ::waitpid(pid_, nullptr, 0);
    ::close(stop_[0]);
    ::close(stop_[1]);
  }

 private:
  pid_t pid_;
  // Both ends stay open in the parent, and the destructor closes them after the child has exited.
  int stop_[2];
};

// Returns "<no error>" when nothing throws, so a missing error shows up as a plain mismatch.
Text messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.message();
  }
  return u"<no error>";
}

}  // namespace

// Regular files count, including one reached through a symlink and one with no read permission. A
// folder, a dangling link, and an absent name do not count.
TEST(PosixFileSystem, ExistenceTestCountsRegularFilesOnly) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("f", "x");
  ::mkdir(dir.file("Resultats.txt").c_str(), 0755);
  ::symlink("f", dir.file("good-link").c_str());
  ::symlink("nowhere", dir.file("dangling").c_str());
  dir.write("unreadable", "x");
  ::chmod(dir.file("unreadable").c_str(), 0);
  EXPECT_TRUE(fs.exists(T(dir.file("f"))));
  EXPECT_FALSE(fs.exists(T(dir.file("Resultats.txt"))));
  EXPECT_TRUE(fs.exists(T(dir.file("good-link"))));
  EXPECT_FALSE(fs.exists(T(dir.file("dangling"))));
  EXPECT_FALSE(fs.exists(T(dir.file("none"))));
  EXPECT_TRUE(fs.exists(T(dir.file("unreadable"))));
}

// Under an exclusive lock, both reading and writing are refused with the sharing-violation text.
// Under a shared lock, reading succeeds. Each inner block ends its holder's lock.
TEST(PosixFileSystem, ReadRefusedWhileAWriterHoldsTheFile) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("r.txt", "a\r\n");
  {
    LockHolder writer(dir.file("r.txt"), LOCK_EX);
    EXPECT_EQ(messageOf([&] { fs.readFile(T(dir.file("r.txt"))); }),
              fileOpenMessage(T(dir.file("r.txt")), kSharingViolationText));
    EXPECT_EQ(messageOf([&] { fs.writeFile(T(dir.file("r.txt")), "b"); }),
              fileCreateMessage(T(dir.file("r.txt")), kSharingViolationText));
  }
  {
    LockHolder reader(dir.file("r.txt"), LOCK_SH);
    EXPECT_EQ(fs.readFile(T(dir.file("r.txt"))), "a\r\n");
  }
}

// remove does not throw for the read-only file or the one under a shared lock; it just leaves
// them, and only the plain file goes.
TEST(PosixFileSystem, DeletionSparesReadOnlyAndHeldFiles) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("ro", "x");
  ::chmod(dir.file("ro").c_str(), 0444);
  dir.write("held", "x");
  dir.write("plain", "x");
  LockHolder holder(dir.file("held"), LOCK_SH);
  fs.remove(T(dir.file("ro")));
  fs.remove(T(dir.file("held")));
  fs.remove(T(dir.file("plain")));
  EXPECT_TRUE(fs.exists(T(dir.file("ro"))));
  EXPECT_TRUE(fs.exists(T(dir.file("held"))));
  EXPECT_FALSE(fs.exists(T(dir.file("plain"))));
}

// A read-only file and a folder both give the access-denied text, and a missing parent folder
// gives the path wording. The old content survives the refused write.
TEST(PosixFileSystem, WriteRefusesReadOnlyTargetAndFolderAndKeepsOldFile) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("ro", "old");
  ::chmod(dir.file("ro").c_str(), 0444);
  ::mkdir(dir.file("folder").c_str(), 0755);
  EXPECT_EQ(messageOf([&] { fs.writeFile(T(dir.file("ro")), "new"); }),
            fileCreateMessage(T(dir.file("ro")), u"Accès refusé"));
  EXPECT_EQ(dir.read("ro"), "old");
  EXPECT_EQ(messageOf([&] { fs.writeFile(T(dir.file("folder")), "new"); }),
            fileCreateMessage(T(dir.file("folder")), u"Accès refusé"));
  EXPECT_EQ(messageOf([&] { fs.writeFile(T(dir.file("none/x")), "new"); }),
            fileCreateMessage(T(dir.file("none/x")), u"Le chemin d'accès spécifié est introuvable"));
}

// The shorter new content fully replaces the old, the mode 0640 is kept, and the folder still
// holds a single entry afterwards.
TEST(PosixFileSystem, WriteReplacesWholeAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  PosixFileSystem fs;
  dir.write("t", "a much longer old content");
  ::chmod(dir.file("t").c_str(), 0640);
  fs.writeFile(T(dir.file("t")), "new");
  EXPECT_EQ(dir.read("t"), "new");
  struct stat st;
  ::stat(dir.file("t").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

// Relative names are joined to the current folder with '/', and absolute names pass through
// unchanged.
TEST(PosixFileSystem, FullPathAndCurrentFolder) {
  test::TempDir dir;
  dir.enter();
  PosixFileSystem fs;
  EXPECT_EQ(fs.currentFolder(), T(dir.path()));
  EXPECT_EQ(fs.fullPath(u"Notice.rtf"), T(dir.path()) + u"/Notice.rtf");
  EXPECT_EQ(fs.fullPath(u"/abs"), u"/abs");
  EXPECT_FALSE(fs.programPath().empty());
}

TEST(SystemErrorText, FrenchTextsByErrno) {
  EXPECT_EQ(systemErrorText(ENOSPC), u"Espace insuffisant sur le disque");
  EXPECT_EQ(systemErrorText(EACCES), u"Accès refusé");
  EXPECT_EQ(systemErrorText(ENAMETOOLONG), u"Le nom de fichier ou l'extension est trop long");
  EXPECT_EQ(systemErrorText(EILSEQ), u"La syntaxe du nom de fichier, de répertoire ou de volume est incorrecte");
  // The second argument selects the path wording over the file wording for ENOENT.
  EXPECT_EQ(systemErrorText(ENOENT, true), u"Le chemin d'accès spécifié est introuvable");
}
