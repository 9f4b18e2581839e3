/*
 * Opens where a command's output goes and owns the descriptor when it opened it. Standard output
 * is borrowed, "nul" gets no descriptor, ">>" locks the file in place, and ">" checks the old
 * file, then renames a locked temporary over it. Every failure throws dv::Error from an errno
 * value.
 */
#include "cmd/OutputTarget.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/Error.h"
#include "platform/posix/SystemErrorText.h"

namespace dv::cmd {

namespace {

[[noreturn]] void fail(int e) { throw Error(systemErrorText(e, e == ENOENT)); }

bool isNullDevice(TextView name) {
  if (name.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if ((name[i] | 0x20) != u"nul"[i]) return false;
  return true;
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // Examples: "out.txt" gives ".", "/out.txt" gives "/", "a/b/out.txt" gives "a/b".
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens a new file beside the target under a name nobody can guess.
int createTemporaryBeside(const std::string& path, std::string& tmp) {
  std::string dir = folderOf(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long long r[2] = {0, 0};
    // If getrandom fails, the suffix still varies with the stack address and the attempt number;
    // O_EXCL below refuses any name that already exists.
    if (::getrandom(r, sizeof r, 0) != static_cast<ssize_t>(sizeof r)) r[0] ^= reinterpret_cast<std::uintptr_t>(&r) + attempt;
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".dv-%016llx%016llx.tmp", r[0], r[1]);
    tmp = (dir == "/" ? "" : dir) + "/" + suffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) fail(errno);
  }
  // After 100 names that all existed, gives up with EEXIST.
  fail(EEXIST);
}

}  // namespace

OutputTarget::OutputTarget(int fd, bool owned)
    : fd_(fd), owned_(owned), writer_(std::make_unique<BufferedWriter>(fd)) {}

OutputTarget::OutputTarget(OutputTarget&& other) noexcept
    : fd_(other.fd_), owned_(other.owned_), writer_(std::move(other.writer_)) {
  // The source gives up ownership, so only the new object closes the descriptor.
  other.owned_ = false;
}

OutputTarget::~OutputTarget() {
  if (owned_) ::close(fd_);
}

OutputTarget OutputTarget::standardOutput() { return OutputTarget(STDOUT_FILENO, false); }

OutputTarget OutputTarget::redirection(TextView name, bool append) {
  if (isNullDevice(name)) return OutputTarget(-1, false);
  std::string path = toUtf8(name);
  if (path.empty()) fail(ENOENT);

  if (append) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) fail(errno);
    // A lock held elsewhere makes ">>" fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      fail(EWOULDBLOCK);
    }
    return OutputTarget(fd, true);
  }

  // The target's own state refuses the write as on Windows: a folder, a
  // read-only file, a file another process holds.
  mode_t keepMode = 0;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) fail(EACCES);
    if (S_ISREG(st.st_mode)) {
      if ((st.st_mode & 0222) == 0) fail(EACCES);
      int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      // A read-only descriptor is enough to try the exclusive lock; it is closed at once and only
      // tells whether another process holds the file.
      bool busy = held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) != 0;
      if (held >= 0) ::close(held);
      if (busy) fail(EWOULDBLOCK);
      keepMode = st.st_mode & 07777;
    }
  } else if (errno != ENOENT) {
    fail(errno);
  }

  std::string tmp;
  int fd = createTemporaryBeside(path, tmp);
  ::flock(fd, LOCK_EX);
  // An existing file's permission bits carry over; a new file keeps mode 0666 as reduced by the
  // umask.
  if (keepMode) ::fchmod(fd, keepMode);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    fail(e);
  }
  return OutputTarget(fd, true);
}

void OutputTarget::close() {
  BufferedWriter* w = writer_.get();
  if (!w) return;
  auto release = [this] {
    if (owned_) ::close(fd_);
    owned_ = false;
    writer_.reset();
  };
  try {
    w->flush();
  } catch (...) {
    // The descriptor is given up even when the flush throws, and the error still reaches the
    // caller.
    release();
    throw;
  }
  release();
}

}  // namespace dv::cmd
