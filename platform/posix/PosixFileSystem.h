// PosixFileSystem: the Windows file semantics the commands rely on, over
// POSIX. Share modes are advisory flock locks among our own processes; the
// read-only attribute is a file without write permission bits; writes go to
// a private temporary file beside the target and replace it when complete.
#pragma once

#include "platform/FileSystem.h"

namespace dv {

class PosixFileSystem : public FileSystem {
 public:
  Text currentFolder() override;
  Text programPath() override;
  Text fullPath(const Text& name) override;
  bool exists(const Text& name) override;
  void remove(const Text& name) override;
  std::string readFile(const Text& name) override;
  void writeFile(const Text& name, std::string_view bytes) override;
};

}  // namespace dv
