// A fresh folder under /tmp for one test, removed afterwards; the test may
// chdir into it (the current folder is restored).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dv::test {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dvtest-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
    old_ = std::filesystem::current_path();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    // Give back write bits so the removal cannot fail on read-only leftovers.
    for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void enter() const { std::filesystem::current_path(path_); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
  std::filesystem::path old_;
};

}  // namespace dv::test
