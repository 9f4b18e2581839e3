// dossivue-cmd SCRIPT: runs the listing script in the current folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include "cmd/Interpreter.h"

namespace {

bool readWhole(const char* path, std::string& bytes) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[1 << 14];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A read error ends the loop like end of file; what was read is kept, and the file still
    // counts as found.
    if (n <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

// Exit status is 2 for a wrong argument count, 1 when the script or the current folder cannot be
// read, and otherwise the script's own result.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dossivue-cmd SCRIPT\n", stderr);
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  // Each folder on the way down holds a descriptor: allow deep trees.
  struct rlimit lim;
  // Raises the soft descriptor limit to the hard one; a failing setrlimit is ignored and the limit
  // stays as it was.
  if (::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
    lim.rlim_cur = lim.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &lim);
  }
  std::string script;
  if (!readWhole(argv[1], script)) {
    std::fputs("Le fichier spécifié est introuvable.\n", stderr);
    return 1;
  }
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) {
    std::fputs("Le chemin d'accès spécifié est introuvable.\n", stderr);
    return 1;
  }
  // The interpreter gets the current folder as the absolute path from getcwd.
  return dv::cmd::Interpreter(STDOUT_FILENO, STDERR_FILENO, cwd).runScript(std::move(script));
}
