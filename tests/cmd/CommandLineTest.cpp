/*
 * Checks CommandLine::parse on a table of lines: the command name, the arguments left after
 * redirections are cut out, whether output is redirected or appended, and the target.
 */
#include <gtest/gtest.h>

#include "cmd/CommandLine.h"

using dv::Text;
using dv::cmd::CommandLine;

TEST(CommandLine, CutsNameArgumentsAndRedirection) {
  struct Case {
    const char16_t* line;
    // Each redirection, operator and target together, leaves one blank in arguments: "chcp 28591 >
    // nul" gives " 28591 " plus one more blank, and "a >one >two" gives four blanks.
    Text name, arguments;
    bool redirected, append;
    Text target;
  } cases[] = {
      {u"chcp 28591 > nul", u"chcp", u" 28591  ", true, false, u"nul"},
      {u"DIR /A/B/ON \"/x/*.mp3\"/S >Resultats.txt", u"DIR", u" /A/B/ON \"/x/*.mp3\"/S  ", true, false,
       u"Resultats.txt"},
      {u"DIR \"/a>b/*\" >out", u"DIR", u" \"/a>b/*\"  ", true, false, u"out"},  // ">" inside quotes stays
      {u"dir/b>>\"my out.txt\"", u"dir", u"/b ", true, true, u"my out.txt"},
      {u">out DIR x", u"DIR", u" x", true, false, u"out"},
      {u"  @DIR", u"DIR", u"", false, false, u""},
      {u"/usr/bin/rm -rf x", u"/usr/bin/rm", u" -rf x", false, false, u""},
      {u"a >one >two", u"a", u"    ", true, false, u"two"},                     // the last one wins
      {u"   ", u"", u"", false, false, u""},
  };
  for (const auto& c : cases) {
    CommandLine cl = CommandLine::parse(c.line);
    // Labels each failure with the case's index, computed from its address in the array.
    SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
    EXPECT_EQ(cl.name, c.name);
    EXPECT_EQ(cl.arguments, c.arguments);
    EXPECT_EQ(cl.redirected, c.redirected);
    EXPECT_EQ(cl.append, c.append);
    EXPECT_EQ(cl.target, c.target);
  }
}
