#include "cmd/TreeWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cmd/NameOrder.h"

namespace dv::cmd {

namespace {

// The kernel's record for one entry, as getdents64 fills it.
struct LinuxDirent64 {
  std::uint64_t ino;
  std::int64_t off;
  unsigned short reclen;
  unsigned char type;
  char name[1];
};

unsigned char typeOf(int dirFd, const char* name) {
  struct stat st;
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
  if (S_ISDIR(st.st_mode)) return DT_DIR;
  if (S_ISLNK(st.st_mode)) return DT_LNK;
  return DT_REG;
}

}  // namespace

TreeWalker::TreeWalker(const WildcardPattern& pattern, WalkOptions options, const OutputEncoder& encoder,
                       BufferedWriter& out)
    : pattern_(pattern), options_(options), encoder_(encoder), out_(out), dents_(1 << 16) {}

std::uint64_t TreeWalker::walk(int fd, std::string prefix) {
  prefix_ = std::move(prefix);
  written_ = 0;
  std::size_t depth = 0;
  if (levels_.empty()) levels_.emplace_back();
  levels_[0].fd = fd;
  levels_[0].prefixSize = prefix_.size();
  read(levels_[0]);
  sort(levels_[0]);
  writeMatches(levels_[0]);

  while (options_.recursive) {
    Level& level = levels_[depth];
    const Entry* child = nullptr;
    while (level.nextChild < level.order.size()) {
      const Entry& e = level.entries[level.order[level.nextChild++]];
      if (e.folder) {
        child = &e;
        break;
      }
    }
    if (!child) {
      ::close(level.fd);
      level.fd = -1;
      if (depth == 0) return written_;
      --depth;
      prefix_.resize(levels_[depth].prefixSize);
      continue;
    }
    const char* name = level.names.data() + child->nameAt;
    int sub = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) continue;  // gone, unreadable, or replaced by a link: skipped
    ++depth;
    if (levels_.size() == depth) levels_.emplace_back();
    Level& next = levels_[depth];
    next.fd = sub;
    encoder_.appendName(std::string_view(name, child->nameSize), prefix_);
    prefix_.push_back('/');
    next.prefixSize = prefix_.size();
    read(next);
    sort(next);
    writeMatches(next);
  }
  ::close(levels_[0].fd);
  levels_[0].fd = -1;
  return written_;
}

void TreeWalker::read(Level& level) {
  level.entries.clear();
  level.order.clear();
  level.names.clear();
  level.keys.clear();
  level.nextChild = 0;
  for (;;) {
    long n = ::syscall(SYS_getdents64, level.fd, dents_.data(), dents_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // end, or a folder that cannot be read further
    for (long at = 0; at < n;) {
      auto* d = reinterpret_cast<const LinuxDirent64*>(dents_.data() + at);
      at += d->reclen;
      const char* name = d->name;
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
      std::size_t size = std::strlen(name);
      unsigned char type = d->type;
      if (type == DT_UNKNOWN) {
        type = typeOf(level.fd, name);
        if (type == DT_UNKNOWN) continue;  // gone since it was read
      }
      bool folder = type == DT_DIR;
      bool matches = (options_.all || name[0] != '.') && pattern_.matches(std::string_view(name, size));
      if (!matches && !(folder && options_.recursive)) continue;
      Entry e;
      e.nameAt = static_cast<std::uint32_t>(level.names.size());
      e.nameSize = static_cast<std::uint16_t>(size);
      level.names.append(name, size + 1);
      e.keyAt = static_cast<std::uint32_t>(level.keys.size());
      appendNameKey(std::string_view(name, size), level.keys);
      e.keySize = static_cast<std::uint16_t>(level.keys.size() - e.keyAt);
      e.matches = matches;
      e.folder = folder;
      level.order.push_back(static_cast<std::uint32_t>(level.entries.size()));
      level.entries.push_back(e);
    }
  }
}

void TreeWalker::sort(Level& level) {
  const char* names = level.names.data();
  const char32_t* keys = level.keys.data();
  const auto& entries = level.entries;
  bool reverse = options_.reverse;
  std::sort(level.order.begin(), level.order.end(), [&](std::uint32_t ia, std::uint32_t ib) {
    const Entry& a = entries[ia];
    const Entry& b = entries[ib];
    std::u32string_view ka(keys + a.keyAt, a.keySize), kb(keys + b.keyAt, b.keySize);
    int c = ka.compare(kb);
    if (c == 0) c = compareNameTies(std::string_view(names + a.nameAt, a.nameSize),
                                    std::string_view(names + b.nameAt, b.nameSize));
    return reverse ? c > 0 : c < 0;
  });
}

void TreeWalker::writeMatches(const Level& level) {
  for (std::uint32_t i : level.order) {
    const Entry& e = level.entries[i];
    if (!e.matches) continue;
    if (options_.recursive) out_.write(prefix_);
    encoder_.putName(std::string_view(level.names.data() + e.nameAt, e.nameSize), out_);
    out_.write("\r\n");
    ++written_;
  }
}

}  // namespace dv::cmd
