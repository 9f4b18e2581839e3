// Runs the built dossivue-cmd on a script in a given folder, optionally as
// an unprivileged user, and collects its exit code, output and errors.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace dv::test {

struct CmdResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// uid < 0: run as ourselves. Output and errors go through files beside
// the folder (folder + ".out", ".err"), not into it.
inline CmdResult runCmd(const std::string& folder, const std::string& script = "Bat.bat", int uid = -1) {
  std::string outPath = folder + ".out", errPath = folder + ".err";
  pid_t pid = ::fork();
  if (pid == 0) {
    int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    if (uid >= 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
    ::execl(DV_BIN_DIR "/dossivue-cmd", "dossivue-cmd", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  CmdResult r;
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(outPath);
  r.err = slurp(errPath);
  ::unlink(outPath.c_str());
  ::unlink(errPath.c_str());
  return r;
}

}  // namespace dv::test
