// Lists the entries of one folder, and with sub-folders of every real
// folder below it, for one DIR command. Each folder is read whole with
// getdents64 on a descriptor opened relative to its parent's, its kept
// entries are sorted in name order, the matching ones written, and then its
// sub-folders walked depth-first. Links are listed but never entered;
// folders that cannot be opened are skipped. Per-folder buffers are reused
// from one folder to the next, so the walk allocates nothing per entry.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "cmd/BufferedWriter.h"
#include "cmd/OutputEncoder.h"
#include "cmd/WildcardPattern.h"

namespace dv::cmd {

struct WalkOptions {
  bool all = false;        // names starting with "." too
  bool recursive = false;  // sub-folders, full paths
  bool reverse = false;    // descending name order
};

class TreeWalker {
 public:
  TreeWalker(const WildcardPattern& pattern, WalkOptions options, const OutputEncoder& encoder, BufferedWriter& out);
  // Closes the folders still open when a write failed part-way.
  ~TreeWalker();
  TreeWalker(const TreeWalker&) = delete;
  TreeWalker& operator=(const TreeWalker&) = delete;

  // Walks the folder open as fd (the walker closes it). prefix: the
  // folder's full path in output bytes, ending in "/"; used with
  // sub-folders only. Returns the number of lines written.
  std::uint64_t walk(int fd, std::string prefix);

 private:
  struct Entry {
    std::uint32_t nameAt;   // in Level::names, NUL-terminated
    std::uint32_t keyAt;    // in Level::keys
    std::uint16_t nameSize;
    std::uint16_t keySize;
    bool matches;
    bool folder;
  };
  // Sorted in place of entries: the key's first characters packed so that
  // most comparisons are one integer comparison.
  struct Slot {
    std::uint64_t head;
    std::uint32_t entry;
  };
  // One open folder on the way down; kept and reused at its depth.
  struct Level {
    int fd = -1;
    std::size_t prefixSize = 0;
    std::vector<Entry> entries;
    std::vector<Slot> order;
    std::string names;
    std::u32string keys;
    std::size_t nextChild = 0;
  };

  void read(Level& level);
  void sort(Level& level);
  void writeMatches(const Level& level);

  const WildcardPattern& pattern_;
  WalkOptions options_;
  const OutputEncoder& encoder_;
  BufferedWriter& out_;
  std::deque<Level> levels_;  // references stay valid as it grows
  std::vector<char> dents_;
  std::string prefix_;
  std::uint64_t written_ = 0;
};

}  // namespace dv::cmd
