#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cmd/NameOrder.h"

using dv::cmd::nameBefore;

TEST(NameOrder, SortsAsAFrenchWindowsListing) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> sorted;
  } cases[] = {
      // accents are removed first: "é" sits with the e's, not after "z"
      {{"z.mp3", "Sp ace.mp3", "é.mp3", "dir.mp3"}, {"dir.mp3", "é.mp3", "Sp ace.mp3", "z.mp3"}},
      // case folded at the first level
      {{"b", "A", "a", "B"}, {"A", "a", "B", "b"}},
      // then the lower-cased name with its accents, then the exact text
      {{"é", "E", "e", "É"}, {"E", "e", "É", "é"}},
      {{"cote", "côte", "coté", "côté"}, {"cote", "coté", "côte", "côté"}},
      // ligatures and sharp s spelled out
      {{"af", "æb", "ad"}, {"ad", "æb", "af"}},
      {{"oef", "œa", "oeb"}, {"œa", "oeb", "oef"}},
      {{"st", "ßa", "ssb"}, {"ßa", "ssb", "st"}},
      {{"Ça", "cb", "CA"}, {"CA", "Ça", "cb"}},
      {{"p", "øa", "ob"}, {"øa", "ob", "p"}},
      // a shorter name first
      {{"abc", "ab", "a"}, {"a", "ab", "abc"}},
      // punctuation and digits by code point, after lower-casing
      {{"b", "_a", "1"}, {"1", "_a", "b"}},
  };
  for (auto& c : cases) {
    std::vector<std::string> v = c.given;
    std::sort(v.begin(), v.end(), nameBefore);
    EXPECT_EQ(v, c.sorted) << "case #" << (&c - cases);
  }
}

TEST(NameOrder, InvalidBytesSortAfterLettersAndStayDistinct) {
  EXPECT_TRUE(nameBefore("z", "\xff"));
  EXPECT_TRUE(nameBefore("\xfe", "\xff"));
  EXPECT_FALSE(nameBefore("\xff", "\xff"));
}
