// FileSystem: what the commands ask of the file system, with the Windows
// semantics they rely on (share locks, read-only files, French reasons).
// Relative names resolve against the current folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/Text.h"

namespace dv {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The process's current folder, without a trailing "/" (except "/").
  virtual Text currentFolder() = 0;
  // The program file's full path.
  virtual Text programPath() = 0;
  // A name expanded against the current folder (absolute names unchanged).
  virtual Text fullPath(const Text& name) = 0;

  // Present when the name resolves to a regular file (links followed).
  virtual bool exists(const Text& name) = 0;
  // Deletes a file; a read-only or locked file stays. Reports nothing.
  virtual void remove(const Text& name) = 0;

  // Reads the whole file, shared with readers, not with writers.
  // Throws Error with the file-open message.
  virtual std::string readFile(const Text& name) = 0;
  // Creates or replaces the file whole; the old file stays intact when the
  // write fails. Throws Error with the file-create message.
  virtual void writeFile(const Text& name, std::string_view bytes) = 0;
};

}  // namespace dv
