/*
 * Checks DirArguments::parse: which of the all, recursive and reverse switches it sets and which
 * paths remain. An unknown switch must make the result invalid and keep its text in badSwitch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cmd/DirArguments.h"

using dv::Text;
using dv::cmd::DirArguments;

TEST(DirArguments, ParsesSwitchesAndPaths) {
  struct Case {
    const char16_t* args;
    // all, recursive and reverse are set by /A, /S and /O-N in these cases; /B and /ON set none of
    // them.
    bool all, recursive, reverse;
    std::vector<Text> paths;
  } cases[] = {
      {u" /A/B/ON \"/home/u/*.mp3\"", true, false, false, {u"/home/u/*.mp3"}},
      {u" /A/B/ON \"/home/u/*.mp3\"/S", true, true, false, {u"/home/u/*.mp3"}},  // glued after a quote
      {u" /a/b/on \"/x/y z/*.*\"/s", true, true, false, {u"/x/y z/*.*"}},       // any case; blanks in quotes
      {u" /B /O-N x", false, false, true, {u"x"}},
      {u" /A/B/ON \"\"", true, false, false, {u""}},                             // empty argument
      {u" /A/B/ON", true, false, false, {}},
      {u" \"a\"\"b\" c", false, false, false, {u"ab", u"c"}},                    // quotes group, are dropped
      {u" \"/a/S\"", false, false, false, {u"/a/S"}},                            // no switch inside quotes
      {u" \"/a\" \"/b\"", false, false, false, {u"/a", u"/b"}},
      {u"\t/S\tx", false, true, false, {u"x"}},
      {u" /A/B/ON \"/x/\"\"*.mp3\"\"\"/S", true, true, false, {u"/x/*.mp3"}},  // doubled quotes
  };
  for (const auto& c : cases) {
    DirArguments a = DirArguments::parse(c.args);
    SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
    // Every case in this table must parse as valid; invalid switches are covered by the next test.
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.all, c.all);
    EXPECT_EQ(a.recursive, c.recursive);
    EXPECT_EQ(a.reverse, c.reverse);
    EXPECT_EQ(a.paths, c.paths);
  }
}

TEST(DirArguments, AnUnknownSwitchIsReportedByItsText) {
  struct Case {
    const char16_t* args;
    Text bad;
  } cases[] = {
      {u" /A/X/B", u"X"},
      {u" /OD", u"OD"},
      {u" /home/u/*.mp3", u"home"},  // a bare path's "/" starts a switch
      {u" \"x\"/Q", u"Q"},
  };
  for (const auto& c : cases) {
    DirArguments a = DirArguments::parse(c.args);
    EXPECT_FALSE(a.valid);
    // badSwitch carries the switch text without its "/".
    EXPECT_EQ(a.badSwitch, c.bad);
  }
}
