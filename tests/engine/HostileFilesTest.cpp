// Working files no program of ours wrote: the pattern file and the results
// file with broken encodings, NULs, lone CRs and enormous lines.
#include <gtest/gtest.h>

#include "CommandHarness.h"
#include "engine/PreferredPattern.h"
#include "engine/ResultLists.h"
#include "engine/WorkingFiles.h"

using namespace dv;
using test::CommandHarness;

// Each case starts from the pattern u"avant", so an unchanged pattern shows the read failed. Only
// the invalid UTF-8 case raises an error. The odd trailing UTF-16 byte is dropped, a NUL ends the
// text, and each lone CR becomes a CR LF break.
TEST(HostileFiles, PatternFileVariants) {
  struct Case {
    const char* name;
    std::string bytes;
    Text pattern;       // the pattern afterwards
    bool error;
  } cases[] = {
      {"invalid UTF-8 after a mark", "\xEF\xBB\xBF*.mp3\xC3\r\n", u"avant", true},
      {"UTF-16 with an odd byte count", std::string("\xFF\xFE*\0.\0m\0p\0""3\0x", 13), u"*.mp3\r\n", false},
      {"NUL ends the text", std::string("*.gif\r\n\0*.exe\r\n", 15), u"*.gif\r\n", false},
      {"lone CRs", "*.a\r*.b\r", u"*.a\r\n*.b\r\n", false},
  };
  for (auto& k : cases) {
    CommandHarness h;
    h.dir.write("Extension.txt", k.bytes);
    h.cat.pattern = u"avant";
    // errorOf returns either the message or the <no error> marker, so comparing with the marker
    // turns the result into a bool.
    Text error = test::errorOf([&] { preferredPatternIntoFiltre(h.cat, h.platform, h.path("Extension.txt")); });
    EXPECT_EQ(error != u"<no error>", k.error) << k.name;
    EXPECT_EQ(h.cat.pattern, k.pattern) << k.name;
  }
}

TEST(HostileFiles, TenMegabytesOfOneLinePattern) {
  CommandHarness h;
  h.dir.write("Extension.txt", std::string(10 * 1024 * 1024, 'x'));
  preferredPatternIntoFiltre(h.cat, h.platform, h.path("Extension.txt"));
  // The single 10 MiB line has no break, and reading appends CR LF, which gives exactly two more
  // units.
  EXPECT_EQ(h.cat.pattern.size(), 10u * 1024 * 1024 + 2);
}

TEST(HostileFiles, ResultsFileWithNulsLoneCrsAndHugeLines) {
  CommandHarness h;
  std::string huge(10'000'000, 'a');
  // Four lines result. The lone CR splits "un" from "deux", a bare LF ends "trois", and the NUL
  // stops reading before "apres".
  h.dir.write("Resultats.txt", "un\rdeux\r\n" + huge + "\r\ntrois\n" + std::string("\0apres", 6));
  scanClick(h.cat, h.platform);
  ASSERT_EQ(h.cat.fullList.size(), 4u);
  EXPECT_EQ(h.cat.fullList.line(1), u"deux");
  EXPECT_EQ(h.cat.fullList.lineLength(2), huge.size());
  EXPECT_EQ(h.cat.fullList.line(3), u"trois");
  EXPECT_EQ(h.cat.count, u"4");
}
