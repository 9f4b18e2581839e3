/*
 * Runs DIR. An unknown switch is reported and stops the command; otherwise each path is resolved
 * to a folder and a wildcard pattern, the folder is opened, and a TreeWalker writes the matching
 * entries to the output, prefixed by the encoded folder. A folder that cannot be opened is
 * reported and the other paths still run. The not-found message is given only when every folder
 * opened and nothing at all was written.
 */
#include "cmd/DirCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "cmd/DirArguments.h"
#include "cmd/OutputEncoder.h"
#include "cmd/TreeWalker.h"
#include "cmd/WildcardPattern.h"

namespace dv::cmd {

namespace {

constexpr char16_t kNotFound[] = u"Fichier introuvable";
constexpr char16_t kPathNotFound[] = u"Le chemin d'accès spécifié est introuvable.";

// "/a//b/./c/../d" gives "/a/b/d"; ".." above the root stays at the root.
Text normalize(TextView absolute) {
  std::vector<TextView> parts;
  std::size_t i = 0;
  while (i < absolute.size()) {
    std::size_t j = absolute.find(u'/', i);
    if (j == TextView::npos) j = absolute.size();
    TextView part = absolute.substr(i, j - i);
    if (part == u"..") {
      // ".." with nothing left to remove is dropped, so the path stays at the root.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  Text out;
  for (TextView p : parts) {
    out += u'/';
    out += p;
  }
  return out.empty() ? Text(u"/") : out;
}

bool isFolder(const Text& path) {
  struct stat st;
  return ::stat(toUtf8(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

DirCommand::DirCommand(int codePage, std::string cwd, BufferedWriter& out, BufferedWriter& errors)
    : codePage_(codePage), cwd_(std::move(cwd)), out_(out), errors_(errors) {}

DirCommand::Target DirCommand::resolve(TextView path, TextView cwd) {
  auto absolute = [&](TextView folder) {
    if (!folder.empty() && folder[0] == u'/') return normalize(folder);
    return normalize(Text(cwd) + u"/" + Text(folder));
  };
  std::size_t slash = path.rfind(u'/');
  // With cwd "/home": "a/b" gives folder "a" and last "b"; "/x" keeps "/" as its folder; "x" has
  // no folder and resolves to cwd itself.
  TextView folder = slash == TextView::npos ? TextView() : path.substr(0, slash == 0 ? 1 : slash);
  TextView last = slash == TextView::npos ? path : path.substr(slash + 1);
  // A trailing slash, as in "a/", lists everything in that folder.
  if (last.empty()) return {absolute(folder), u"*"};
  bool wild = last.find_first_of(u"*?") != TextView::npos;
  // A name without "*" or "?" that is an existing folder lists that folder's contents instead of
  // matching the name.
  if (!wild && isFolder(absolute(path))) return {absolute(path), u"*"};
  return {absolute(folder), Text(last)};
}

bool DirCommand::run(TextView arguments) {
  DirArguments args = DirArguments::parse(arguments);
  if (!args.valid) {
    error(u"Paramètre non valide - " + args.badSwitch);
    return false;
  }
  // No path argument means the current folder: an empty path resolves to cwd with the pattern "*".
  if (args.paths.empty()) args.paths.emplace_back();

  OutputEncoder encoder(codePage_);
  Text cwd = fromUtf8(cwd_);
  std::uint64_t written = 0;
  bool ok = true;
  for (const Text& path : args.paths) {
    Target target = resolve(path, cwd);
    int fd = ::open(toUtf8(target.folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      error(kPathNotFound);
      ok = false;
      continue;
    }
    std::string prefix = encoder.encodeText(target.folder);
    // The root already ends in "/"; every other folder gets one added.
    if (prefix.back() != '/') prefix.push_back('/');
    WildcardPattern pattern(target.pattern);
    TreeWalker walker(pattern, {args.all, args.recursive, args.reverse}, encoder, out_);
    written += walker.walk(fd, std::move(prefix));
  }
  // written sums what the walkers report over all paths.
  if (ok && written == 0) {
    error(kNotFound);
    return false;
  }
  return ok;
}

void DirCommand::error(TextView message) {
  // The listing is flushed first so anything already produced appears before the message.
  out_.flush();
  errors_.write(toUtf8(message));
  errors_.write("\n");
  errors_.flush();
}

}  // namespace dv::cmd
