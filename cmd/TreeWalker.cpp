/*
 * Walks a folder tree depth-first with one reusable Level per depth. walk reads, sorts and lists a
 * folder. It then takes the next folder among the sorted entries, opens it relative to the
 * parent's descriptor and does the same one level lower, until no level has sub-folders left. read
 * keeps the entries that match or must be entered, sort orders their slots by packed head, then
 * key, then ties, and writeMatches prints the matches after the shared prefix_. written_ counts
 * the lines of one walk.
 */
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

// Used when getdents64 gives no type. Links are not followed, and anything neither folder nor link
// counts as a plain file, so it is never entered.
unsigned char typeOf(int dirFd, const char* name) {
  struct stat st;
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
  if (S_ISDIR(st.st_mode)) return DT_DIR;
  if (S_ISLNK(st.st_mode)) return DT_LNK;
  return DT_REG;
}

// Packs up to 8 key characters, one byte each, so that a smaller head
// always means a smaller key; equal heads need the full comparison. A
// character from U+00FF up ends the packing (as 0xFF); a short key is
// padded with 0, below every character of a name.
std::uint64_t headOf(const char32_t* key, std::size_t size) {
  std::uint64_t head = 0;
  int i = 0;
  for (; i < 8 && static_cast<std::size_t>(i) < size; ++i) {
    char32_t c = key[i];
    if (c >= 0xFF) {
      head = (head << 8) | 0xFF;
      ++i;
      break;
    }
    head = (head << 8) | c;
  }
  // Example: the key "ab" packs to 0x6162, shifted left by 48 bits, which sorts below "abc",
  // 0x616263 shifted left by 40.
  return head << (8 * (8 - i));
}

}  // namespace

TreeWalker::TreeWalker(const WildcardPattern& pattern, WalkOptions options, const OutputEncoder& encoder,
                       BufferedWriter& out)
    : pattern_(pattern), options_(options), encoder_(encoder), out_(out), dents_(1 << 16) {}

TreeWalker::~TreeWalker() {
  for (Level& level : levels_)
    if (level.fd >= 0) ::close(level.fd);
}

std::uint64_t TreeWalker::walk(int fd, std::string prefix) {
  prefix_ = std::move(prefix);
  written_ = 0;
  std::size_t depth = 0;
  // Level 0 is created once and reused by later walks.
  if (levels_.empty()) levels_.emplace_back();
  levels_[0].fd = fd;
  levels_[0].prefixSize = prefix_.size();
  read(levels_[0]);
  sort(levels_[0]);
  writeMatches(levels_[0]);

  while (options_.recursive) {
    Level& level = levels_[depth];
    const Entry* child = nullptr;
    // nextChild remembers, per level, how far the sorted entries have been scanned for
    // sub-folders, so a return from a deeper level resumes after the folder just walked.
    while (level.nextChild < level.order.size()) {
      const Entry& e = level.entries[level.order[level.nextChild++].entry];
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
      // Going back up cuts the prefix to the parent's length, which drops the finished folder's
      // name.
      prefix_.resize(levels_[depth].prefixSize);
      continue;
    }
    const char* name = level.names.data() + child->nameAt;
    // O_NOFOLLOW keeps a link from being entered, even one that replaced the folder after it was
    // read.
    int sub = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) continue;  // gone, unreadable, or replaced by a link: skipped
    ++depth;
    // A new depth gets a new Level, and deeper ones are reused, with read clearing what an earlier
    // sibling left. The deque keeps level, and the name pointer into it, valid across this
    // emplace_back.
    if (levels_.size() == depth) levels_.emplace_back();
    Level& next = levels_[depth];
    next.fd = sub;
    // The folder name is appended in output bytes, so lines from below show the full path as
    // encoded.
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
    // A read error ends the folder with the entries read so far.
    if (n <= 0) break;  // end, or a folder that cannot be read further
    for (long at = 0; at < n;) {
      auto* d = reinterpret_cast<const LinuxDirent64*>(dents_.data() + at);
      at += d->reclen;
      const char* name = d->name;
      // Skips "." and "..".
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
      std::size_t size = std::strlen(name);
      unsigned char type = d->type;
      if (type == DT_UNKNOWN) {
        type = typeOf(level.fd, name);
        if (type == DT_UNKNOWN) continue;  // gone since it was read
      }
      bool folder = type == DT_DIR;
      bool matches = (options_.all || name[0] != '.') && pattern_.matches(std::string_view(name, size));
      // In recursive mode a folder is kept even when it is not listed, one with a leading dot
      // included, so the walk still goes into it.
      if (!matches && !(folder && options_.recursive)) continue;
      Entry e;
      e.nameAt = static_cast<std::uint32_t>(level.names.size());
      e.nameSize = static_cast<std::uint16_t>(size);
      // The NUL is stored too, so the name can go straight to openat.
      level.names.append(name, size + 1);
      e.keyAt = static_cast<std::uint32_t>(level.keys.size());
      appendNameKey(std::string_view(name, size), level.keys);
      e.keySize = static_cast<std::uint16_t>(level.keys.size() - e.keyAt);
      e.matches = matches;
      e.folder = folder;
      // The head stays 0 here; sort fills it in.
      level.order.push_back({0, static_cast<std::uint32_t>(level.entries.size())});
      level.entries.push_back(e);
    }
  }
}

void TreeWalker::sort(Level& level) {
  const char* names = level.names.data();
  const char32_t* keys = level.keys.data();
  const auto& entries = level.entries;
  for (Slot& s : level.order) {
    const Entry& e = entries[s.entry];
    s.head = headOf(keys + e.keyAt, e.keySize);
  }
  bool reverse = options_.reverse;
  std::sort(level.order.begin(), level.order.end(), [&](const Slot& sa, const Slot& sb) {
    int c;
    if (sa.head != sb.head) {
      c = sa.head < sb.head ? -1 : 1;
    } else {
      const Entry& a = entries[sa.entry];
      const Entry& b = entries[sb.entry];
      // Equal heads compare the whole keys, and then the names themselves.
      c = std::u32string_view(keys + a.keyAt, a.keySize).compare(std::u32string_view(keys + b.keyAt, b.keySize));
      if (c == 0) c = compareNameTies(std::string_view(names + a.nameAt, a.nameSize),
                                      std::string_view(names + b.nameAt, b.nameSize));
    }
    // With reverse set, the order is descending.
    return reverse ? c > 0 : c < 0;
  });
}

void TreeWalker::writeMatches(const Level& level) {
  for (const Slot& s : level.order) {
    const Entry& e = level.entries[s.entry];
    if (!e.matches) continue;
    // The path prefix is written only with sub-folders, so a flat listing shows bare names.
    if (options_.recursive) out_.write(prefix_);
    encoder_.putName(std::string_view(level.names.data() + e.nameAt, e.nameSize), out_);
    out_.write("\r\n");
    ++written_;
  }
}

}  // namespace dv::cmd
