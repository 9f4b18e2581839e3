/*
 * Implements the file-system interface over POSIX with Windows-like refusals. Names become UTF-8
 * paths, a file with no write bits counts as read-only, and a file counts as held when a
 * non-blocking exclusive flock on it fails. A read keeps a shared flock for its whole length. A
 * write checks the target, fills an exclusively created temporary file in the same folder, syncs
 * it and renames it over the target. Every failure throws Error built from the full path and a
 * system-error reason.
 */
#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <vector>

#include "engine/Error.h"
#include "platform/posix/SystemErrorText.h"

namespace dv {

namespace {

std::string native(const Text& name) { return toUtf8(name); }

// Closes a descriptor when it leaves scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  // Only non-negative descriptors are closed, so a failed open's -1 can be wrapped and is never
  // passed to close.
  ~Fd() { if (fd >= 0) ::close(fd); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// True when a folder on the way to the name is missing.
bool parentMissing(const std::string& path) {
  auto slash = path.rfind('/');
  // A bare name or a name directly under the root has no folder to check, so "a.txt" and "/a.txt"
  // both give false.
  if (slash == std::string::npos || slash == 0) return false;
  struct stat st;
  return ::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

Text PosixFileSystem::currentFolder() {
  std::vector<char> buf(PATH_MAX);
  // getcwd reports ERANGE when the buffer is short, so the buffer doubles until the path fits, and
  // any other failure gives an empty text.
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return Text();
    buf.resize(buf.size() * 2);
  }
  return fromUtf8(buf.data());
}

Text PosixFileSystem::programPath() {
  std::vector<char> buf(PATH_MAX + 1);
  // readlink writes no terminating zero, so the returned length bounds the view.
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return Text();
  return fromUtf8(std::string_view(buf.data(), static_cast<std::size_t>(n)));
}

Text PosixFileSystem::fullPath(const Text& name) {
  if (!name.empty() && name[0] == u'/') return name;
  Text cwd = currentFolder();
  // Only the root ends in "/", and this branch avoids "//name".
  if (!cwd.empty() && cwd.back() == u'/') return cwd + name;
  return cwd + u"/" + name;
}

bool PosixFileSystem::exists(const Text& name) {
  struct stat st;
  return ::stat(native(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void PosixFileSystem::remove(const Text& name) {
  std::string path = native(name);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & 0222) == 0) return;  // read-only: Windows refuses
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  // When the file cannot be opened, the lock test is skipped and the unlink is still tried.
  if (fd.fd >= 0 && ::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) return;  // held by another process
  ::unlink(path.c_str());
}

std::string PosixFileSystem::readFile(const Text& name) {
  std::string path = native(name);
  // The second reason argument is true only for ENOENT when a folder on the way is missing.
  auto fail = [&](int e) { throw Error(fileOpenMessage(fullPath(name), systemErrorText(e, e == ENOENT && parentMissing(path)))); };
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.fd < 0) fail(errno);
  struct stat st;
  if (::fstat(fd.fd, &st) != 0) fail(errno);
  // Opening a folder read-only succeeds on POSIX, so a folder is refused here with EACCES.
  if (S_ISDIR(st.st_mode)) fail(EACCES);
  // A writer holding the exclusive lock makes this fail at once instead of waiting.
  if (::flock(fd.fd, LOCK_SH | LOCK_NB) != 0) fail(errno == EWOULDBLOCK ? EWOULDBLOCK : errno);
  std::string data;
  // The size is only a reservation, and reading goes on until end of file.
  if (S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // With O_NONBLOCK a read can report EAGAIN, and the loop simply retries.
      if (errno == EAGAIN) continue;
      fail(errno);
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  return data;
}

void PosixFileSystem::writeFile(const Text& name, std::string_view bytes) {
  std::string path = native(name);
  auto fail = [&](int e) { throw Error(fileCreateMessage(fullPath(name), systemErrorText(e, e == ENOENT))); };

  // The target's own state: a folder, a read-only file or a file another
  // process holds refuse the write, as on Windows.
  mode_t mode = 0666;
  bool keepMode = false;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) fail(EACCES);
    if (S_ISREG(st.st_mode)) {
      if ((st.st_mode & 0222) == 0) fail(EACCES);
      Fd held(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
      // The test lock is released when held closes at the end of this block, before the temporary
      // file is made.
      if (held.fd >= 0 && ::flock(held.fd, LOCK_EX | LOCK_NB) != 0) fail(EWOULDBLOCK);
      // The replacement takes the old file's permission bits, including the setuid, setgid and
      // sticky bits.
      mode = st.st_mode & 07777;
      keepMode = true;
    }
  } else if (errno != ENOENT) {
    fail(errno);
  } else if (parentMissing(path)) {
    fail(ENOENT);
  }

  // A private temporary name beside the target, created exclusively.
  std::string dir = folderOf(path);
  std::random_device rd;
  std::string tmp;
  int fdNum = -1;
  // Up to 100 random names are tried, O_EXCL refuses any existing file, and only EEXIST leads to
  // another try.
  for (int attempt = 0; attempt < 100 && fdNum < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".dv-%08x%08x.tmp", rd(), rd());
    // Under the root, dir is "/", and the join leaves it out to avoid "//".
    tmp = (dir == "/" ? "" : dir) + "/" + suffix;
    fdNum = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fdNum < 0 && errno != EEXIST) fail(errno);
  }
  if (fdNum < 0) fail(EEXIST);
  Fd fd(fdNum);
  ::flock(fd.fd, LOCK_EX | LOCK_NB);
  // Without keepMode, the new file keeps mode 0666 as reduced by the umask.
  if (keepMode) ::fchmod(fd.fd, mode);
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::unlink(tmp.c_str());
      fail(e);
    }
    // A write may store fewer bytes than asked, and the loop resumes after the part already
    // written.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // EINVAL and EROFS from fsync are not treated as failures.
  if (::fsync(fd.fd) != 0 && errno != EINVAL && errno != EROFS) {
    int e = errno;
    ::unlink(tmp.c_str());
    fail(e);
  }
  // rename replaces the target in one step within the folder, so the target is either the old file
  // or the complete new one.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    fail(e);
  }
}

}  // namespace dv
