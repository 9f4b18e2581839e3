#include <gtest/gtest.h>

#include "cmd/WildcardPattern.h"

using dv::cmd::WildcardPattern;

TEST(WildcardPattern, MatchesAsWindowsDoes) {
  struct Case {
    const char16_t* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {u"*.mp3", "a.mp3", true},
      {u"*.mp3", "B.MP3", true},            // case ignored
      {u"*.MP3", "b.mp3", true},
      {u"*.mp3", "a.mp3x", false},          // no short names to match
      {u"*.mp3", "mp3", false},
      {u"*.mp3", ".mp3", true},
      {u"*.mp3", "x.y.mp3", true},
      {u"*.*", "noext", true},              // every name
      {u"*.*", "a.b", true},
      {u"*", ".hidden", true},
      {u"*.", "noext", true},               // names without a dot
      {u"*.", "a.b", false},
      {u"abc.", "abc", true},
      {u"a?c", "abc", true},
      {u"a?c", "ac", false},
      {u"a?c", "abbc", false},
      {u"?", "é", true},                    // one character, not one byte
      {u"É*", "école", true},               // accents fold with case
      {u"é*", "École", true},
      {u"é*", "ecole", false},              // but are not removed
      {u"Ω*", "ω.txt", true},
      {u"Д.txt", "д.TXT", true},
      {u"x*.*", "x", true},
      {u"x*.*", "xyz.txt", true},
      {u"x*.*", "yx.txt", false},
      {u"*a*b*", "zzazzbzz", true},
      {u"*a*b*", "zzbzza", false},
      {u"a**b", "ab", true},
      {u"", "anything", true},              // empty pattern: all
      {u"?.txt", "\xff.txt", true},         // an invalid byte is one character
      {u"\uFFFD.txt", "\xff.txt", false},   // and no real character
      {u"Sp ace.mp3", "sp ACE.mp3", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardPattern(c.pattern).matches(c.name), c.match)
        << std::string(c.name) << " against pattern #" << (&c - cases);
  }
}

TEST(WildcardPattern, KnowsWhenEveryNameMatches) {
  EXPECT_TRUE(WildcardPattern(u"*").matchesAll());
  EXPECT_TRUE(WildcardPattern(u"*.*").matchesAll());
  EXPECT_TRUE(WildcardPattern(u"").matchesAll());
  EXPECT_FALSE(WildcardPattern(u"*.").matchesAll());
  EXPECT_FALSE(WildcardPattern(u"*.mp3").matchesAll());
}

TEST(WildcardPattern, ManyStarsOnALongNameStayFast) {
  std::string name(255, 'a');
  WildcardPattern p(u"*a*a*a*a*a*a*a*a*b");
  EXPECT_FALSE(p.matches(name));  // must return at once, not explode
}
