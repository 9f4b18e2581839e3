// One command's world for a test: a catalogue whose start folder is a fresh
// temporary folder, the real file system and scripted dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/Error.h"
#include "platform/Platform.h"
#include "platform/fakes/Fakes.h"
#include "support/TempDir.h"

namespace dv::test {

struct CommandHarness {
  TempDir dir;
  FakePlatform fakes;
  FakeFileSystem& fs = fakes.fs;
  FakeDialogs& dialogs = fakes.dialogs;
  FakeShell& shell = fakes.shell;
  FakeSleeper& sleeper = fakes.sleeper;
  Platform& platform = fakes.platform;
  Catalogue cat;

  CommandHarness() { cat.startDir = fromUtf8(dir.path()); }
  Text path(const std::string& name) const { return fromUtf8(dir.file(name)); }
};

inline std::vector<Text> linesOf(const LineList& list) {
  std::vector<Text> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.line(i));
  return out;
}

// The message of the Error the call raises, or "<no error>".
inline Text errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    return e.message();
  }
  return u"<no error>";
}

}  // namespace dv::test
