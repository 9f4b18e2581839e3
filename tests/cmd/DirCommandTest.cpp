#include <gtest/gtest.h>

#include "cmd/DirCommand.h"
#include "support/TempDir.h"

using dv::Text;
using dv::cmd::DirCommand;

TEST(DirCommand, ResolvesTheFolderAndPatternOfAPathArgument) {
  dv::test::TempDir tmp;
  tmp.write("file.txt", "x");
  std::filesystem::create_directory(tmp.file("sub"));
  Text cwd = dv::fromUtf8(tmp.path());
  struct Case {
    Text path;
    Text folder, pattern;
  } cases[] = {
      {u"", cwd, u"*"},                                        // empty: all of the current folder
      {u"*.mp3", cwd, u"*.mp3"},
      {u"/", u"/", u"*"},                                      // the root keeps its one "/"
      {u"/*.mp3", u"/", u"*.mp3"},
      {u"/..//./tmp/", u"/tmp", u"*"},
      {u"sub", cwd + u"/sub", u"*"},                           // a folder alone: all of it
      {u"sub/", cwd + u"/sub", u"*"},
      {u"file.txt", cwd, u"file.txt"},                         // a file: its name is the pattern
      {u"missing", cwd, u"missing"},
      {u"sub/../sub/x?", cwd + u"/sub", u"x?"},
      {cwd + u"/sub/*.*", cwd + u"/sub", u"*.*"},
  };
  for (const auto& c : cases) {
    auto t = DirCommand::resolve(c.path, cwd);
    EXPECT_EQ(t.folder, c.folder) << dv::toUtf8(c.path);
    EXPECT_EQ(t.pattern, c.pattern) << dv::toUtf8(c.path);
  }
}
