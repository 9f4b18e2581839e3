// A write that fails part-way (a file-size limit standing in for a full
// disk) must leave the earlier file whole and no temporary file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/Error.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TempDir.h"

using namespace dv;

TEST(WriteFault, FailedWriteKeepsTheEarlierFile) {
  test::TempDir dir;
  dir.write("Extension.txt", "*.mp3\r\n");
  pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      PosixFileSystem().writeFile(fromUtf8(dir.file("Extension.txt")), std::string(100000, 'x'));
    } catch (const Error& e) {
      bool named = e.message() == u"Impossible de créer le fichier \"" + fromUtf8(dir.file("Extension.txt")) +
                                      u"\". Espace insuffisant sur le disque";
      ::_exit(named ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: wrong message";
  EXPECT_EQ(dir.read("Extension.txt"), "*.mp3\r\n");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}
