/*
 * Carries out the shell's "open" by starting a detached child process from an argument vector. A
 * name ending in ".bat" is run by the interpreter given at construction. A name ending in
 * "iexplore.exe", a web address or an existing file is handed to the opener. The file, parameters
 * and folder are converted from the ANSI code page to UTF-8 before any check. Each child starts in
 * a new session with standard input from /dev/null, and a detached thread waits on it; execute
 * returns only kSuccess or kFileNotFound.
 */
#include "platform/posix/PosixShell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "engine/CodePage.h"
#include "platform/posix/PosixFileSystem.h"

// posix_spawn and posix_spawnp take the environment explicitly; children get ours unchanged.
extern char** environ;

namespace dv {

namespace {

constexpr int kFileNotFound = 2;  // what ShellExecute returns for a missing file
// execute returns this whenever a child was started.
constexpr int kSuccess = 42;

// 8-bit Windows-1252 text to the UTF-8 names the system takes.
std::string native(const std::string& ansi) { return toUtf8(decodeSingleByte(ansi, kAnsiCodePage)); }

// Folds only ASCII capitals in s, so suffix must already be lower case: ".BAT" and ".Bat" match
// ".bat", but a suffix with a capital never matches anything.
bool endsWithNoCase(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = s[s.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i]) return false;
  }
  return true;
}

bool isWebAddress(const std::string& s) {
  for (const char* scheme : {"http://", "https://", "mailto:"})
    if (s.rfind(scheme, 0) == 0) return true;
  return false;
}

// Starts argv[0] with argv in dir (empty: ours), detached; 0 on success.
int spawnDetached(const std::vector<std::string>& args, const std::string& dir, bool hidden, bool searchPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child never reads our standard input; its output and errors stay shared with ours unless
  // hidden.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (hidden) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // POSIX_SPAWN_SETSID gives the child its own session, detached from our terminal and process
  // group.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);

  std::vector<char*> argv;
  // argv points into the strings of args, so args must outlive the spawn call.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = searchPath ? posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ)
                      : posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // A failed spawn returns its error number, and no waiting thread is started because no child
  // exists.
  if (rc != 0) return rc;
  // Reaps the child once, retrying only when a signal interrupts waitpid. Without this the exited
  // child would remain a zombie; the detached thread holds nothing but the pid.
  std::thread([pid] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

// stat follows links, so a link to a regular file counts; folders, missing paths and dangling
// links do not.
bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

PosixShell::PosixShell(std::string interpreter, std::string opener)
    : interpreter_(std::move(interpreter)), opener_(std::move(opener)) {}

// Keeps everything up to and including the last "/": "/opt/app/bin/prog" gives
// "/opt/app/bin/dossivue-cmd". A path with no "/" gives npos + 1 = 0, which leaves just
// "dossivue-cmd".
std::string PosixShell::interpreterBesideProgram() {
  std::string program = toUtf8(PosixFileSystem().programPath());
  return program.substr(0, program.rfind('/') + 1) + "dossivue-cmd";
}

int PosixShell::execute(WindowHandle, const std::string& operation, const std::string& file,
                        const std::string& parameters, const std::string& directory, int show) {
  // Only the "open" verb is carried out. Any other operation, an empty file and each failure below
  // are all reported as a missing file.
  if (operation != "open" || file.empty()) return kFileNotFound;
  std::string name = native(file), params = native(parameters), dir = native(directory);
  bool hidden = show == kShowHidden;

  if (endsWithNoCase(name, ".bat")) {
    // A relative name is checked inside dir: "Bat.bat" with dir "/tmp/w" checks "/tmp/w/Bat.bat".
    // An absolute name, or an empty dir, is checked as given.
    std::string script = name[0] == '/' || dir.empty() ? name : dir + "/" + name;
    if (!isFile(script) || !isFile(interpreter_)) return kFileNotFound;
    // The interpreter gets the name as given, not script, because the child starts in dir.
    // interpreter_ is run by its path and never looked up on PATH.
    return spawnDetached({interpreter_, name}, dir, hidden, false) == 0 ? kSuccess : kFileNotFound;
  }
  // The help page's browser and web addresses: the desktop's opener, with
  // the page or address as its one argument.
  std::string target = endsWithNoCase(name, "iexplore.exe") ? params : name;
  // For iexplore.exe the page in params is passed on unchecked. Any other name must be a web
  // address or an existing file, and a relative name is checked against our own folder.
  if (!endsWithNoCase(name, "iexplore.exe") && !isWebAddress(name) && !isFile(name)) return kFileNotFound;
  // An opener without "/" is found through PATH by posix_spawnp; one with a "/" is run from that
  // path.
  bool searchPath = opener_.find('/') == std::string::npos;
  return spawnDetached({opener_, target}, dir, hidden, searchPath) == 0 ? kSuccess : kFileNotFound;
}

}  // namespace dv
