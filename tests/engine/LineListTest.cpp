/*
 * Exercises LineList: cutting a whole text into lines, the byte and ANSI paths that must cut as
 * the wide path does, whole-text output with CR LF after every line, number prefixes, quote
 * removal, row erasure, encoding and copy independence. Several tests compare a per-line operation
 * with its definition through wholeText. The last test pushes a million lines through the full
 * cycle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Error.h"
#include "engine/LineList.h"

using namespace dv;

namespace {
std::vector<Text> lines(const LineList& l) {
  std::vector<Text> out;
  for (std::size_t i = 0; i < l.size(); ++i) out.push_back(l.line(i));
  return out;
}
}  // namespace

TEST(LineList, SetWholeTextCutsByTheRules) {
  // CR, LF or CR LF each end a line, and a final break adds no empty line. LF then CR counts as
  // two breaks, and a NUL ends the text. Text starting with NUL gives no lines, while a lone CR LF
  // gives one empty line.
  struct Case { Text text; std::vector<Text> expected; } cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb\nc", {u"a", u"b", u"c"}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\rb", {u"a", u"", u"b"}},
      {u"\r\n", {u""}},
      {u"a\r\n\r\n", {u"a", u""}},
      {Text(u"a\r\nb\0c\r\n", 8), {u"a", u"b"}},
      {Text(u"\0a", 2), {}},
      {u"Ω\r\né", {u"Ω", u"é"}},
  };
  for (auto& c : cases) {
    LineList l;
    l.setWholeText(c.text);
    EXPECT_EQ(lines(l), c.expected);
  }
}

TEST(LineList, BytesCutLikeWideTextAtEveryPosition) {
  // Breaks at every offset around the eight-byte steps of the byte cut; the
  // same text with an "Ω" in front is cut as UTF-16 and must agree.
  const char16_t alphabet[] = {u'a', u'\r', u'\n', u'\xE9', u'\x0D', u'\x0E', u'\x7F', u'b'};
  // A fixed-seed linear congruential generator makes the 2000 rounds repeatable, with lengths from
  // 0 to 39 over the eight-character alphabet.
  std::uint32_t seed = 7;
  for (int round = 0; round < 2000; ++round) {
    Text text;
    int length = round % 40;
    for (int k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      text.push_back(alphabet[(seed >> 16) % 8]);
    }
    // Every 97th round inserts a NUL mid-text, so both paths are checked to stop at it.
    if (round % 97 == 0) text.insert(text.size() / 2, 1, u'\0');
    LineList bytes, wide;
    bytes.setWholeText(text);
    // The leading Ω forces the UTF-16 cut, while the bare text takes the byte cut. That extra
    // character is then removed from the first expected line.
    wide.setWholeText(u"Ω" + text);
    std::vector<Text> expected = lines(wide);
    ASSERT_FALSE(expected.empty());
    expected.front().erase(0, 1);
    // When the text is empty or starts with NUL, the wide copy still holds one line, Ω, which
    // becomes empty after the erase. The byte copy has no lines at all, so the expectation is
    // cleared.
    if (expected.size() == 1 && expected.front().empty() && (text.empty() || text[0] == u'\0')) expected.clear();
    ASSERT_EQ(lines(bytes), expected) << "round " << round;
  }
}

TEST(LineList, AnsiBytesCutTheSameWayAndDecodeAs1252) {
  LineList l;
  // The explicit length 8 keeps every byte. The lone CR and the bare LF cut here as they do in
  // wide text, and the high bytes decode as 1252.
  l.setWholeTextAnsi(std::string("x\x80\r\n\xE9\rz\n", 8), 1);
  EXPECT_EQ(lines(l), (std::vector<Text>{u"€", u"é", u"z"}));
}

TEST(LineList, WholeTextEndsEveryLineWithCrLfAndSingleLinesKeepBreaks) {
  LineList l;
  // append stores its argument as one line even when it holds an LF. wholeText then puts CR LF
  // after every line, including the empty one.
  l.append(u"a\nb");
  l.append(u"");
  EXPECT_EQ(l.size(), 2u);
  EXPECT_EQ(l.line(0), u"a\nb");
  EXPECT_EQ(l.wholeText(), u"a\nb\r\n\r\n");
  LineList empty;
  EXPECT_EQ(empty.wholeText(), u"");
}

TEST(LineList, OutOfRangeLineRaisesListIndexError) {
  LineList l;
  try {
    l.line(0);
    FAIL();
  } catch (const Error& e) {
    // The message carries the index that was asked for.
    EXPECT_EQ(e.message(), u"Index de liste hors limites (0)");
  }
}

TEST(LineList, ClearKeepsRememberedEncoding) {
  LineList l;
  l.setEncoding(Encoding::Utf8);
  l.append(u"x");
  l.clear();
  EXPECT_TRUE(l.empty());
  // clear removes the lines but keeps the encoding set before.
  EXPECT_EQ(l.encoding(), Encoding::Utf8);
}

TEST(LineList, QuoteRemovalMatchesTheWholeTextDefinition) {
  for (Text text : {Text(u"\"a\"\r\nb\r\n\"\"\r\n\"Ω\"x"), Text(u"q\"\r\n")}) {
    LineList fast;
    fast.setWholeText(text);
    LineList slow = fast;
    fast.removeQuotesEverywhere();
    // The slow path strips quotes from the whole text and recuts it. That is the definition the
    // per-line removal must match.
    slow.setWholeText(removeQuotes(slow.wholeText()));
    EXPECT_EQ(lines(fast), lines(slow));
  }
  LineList withBreak;
  withBreak.append(u"\"a\nb\"");
  withBreak.removeQuotesEverywhere();
  // Removing quotes from a line that holds an LF splits it, as recutting the whole text would.
  EXPECT_EQ(lines(withBreak), (std::vector<Text>{u"a", u"b"}));
}

TEST(LineList, CopiesShareTextButChangeIndependently) {
  LineList a;
  a.setWholeText(u"x\r\n\"y\"\r\n");
  // b starts as a copy of a, and later changes to either must not show in the other.
  LineList b = a;
  b.removeQuotesEverywhere();
  b.append(u"z");
  a.append(u"w");
  EXPECT_EQ(lines(a), (std::vector<Text>{u"x", u"\"y\"", u"w"}));
  EXPECT_EQ(lines(b), (std::vector<Text>{u"x", u"y", u"z"}));
}

TEST(LineList, NumbersGoOnAndComeOffExactly) {
  LineList l;
  l.setWholeText(u"a\r\nb\r\n000003 - c\r\n");
  l.addNumbers();
  EXPECT_EQ(l.line(0), u"000001 - a");
  // addNumbers prefixes even a line that already carries a number, so the third line gets two
  // prefixes.
  EXPECT_EQ(l.line(2), u"000003 - 000003 - c");
  EXPECT_EQ(l.wholeText(), u"000001 - a\r\n000002 - b\r\n000003 - 000003 - c\r\n");
  l.removeNumbers();
  EXPECT_EQ(lines(l), (std::vector<Text>{u"a", u"b", u"000003 - c"}));
  // A prefix in the text itself comes off only when it is the line's own.
  l.removeNumbers();
  EXPECT_EQ(lines(l), (std::vector<Text>{u"a", u"b", u"c"}));
  // The prefix grows past six digits to hold the whole number.
  EXPECT_EQ(LineList::numberPrefix(1234567), u"1234567 - ");
}

TEST(LineList, EraseRowsKeepsOrder) {
  LineList l;
  l.setWholeText(u"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  // The indexes refer to rows before erasure, and the remaining rows keep their order.
  l.eraseRows({1, 4, 9});
  EXPECT_EQ(l.wholeText(), u"0\r\n2\r\n3\r\n5\r\n6\r\n7\r\n8\r\n");
}

TEST(LineList, EncodeWholeTextInEachEncoding) {
  LineList l;
  l.setWholeTextAnsi("\xE9\r\n");
  l.append(u"Ω");
  l.addNumbers();
  std::string ansi, utf8;
  l.encodeWholeText(Encoding::Ansi, ansi);
  l.encodeWholeText(Encoding::Utf8, utf8);
  // Ω has no ANSI byte and becomes '?', while UTF-8 keeps it as two bytes.
  EXPECT_EQ(ansi, "000001 - \xE9\r\n000002 - ?\r\n");
  EXPECT_EQ(utf8, "000001 - \xC3\xA9\r\n000002 - \xCE\xA9\r\n");
}

TEST(LineList, MillionLinesRoundTrip) {
  std::string bytes;
  for (int i = 0; i < 1000000; ++i) bytes += "C:/x/\"" + std::to_string(i) + "\".mp3\r\n";
  LineList full;
  full.setWholeTextAnsi(bytes);
  ASSERT_EQ(full.size(), 1000000u);
  // display is a copy, so quote removal and numbering on it leave the quotes in full, as the last
  // check confirms.
  LineList display = full;
  display.removeQuotesEverywhere();
  display.addNumbers();
  EXPECT_EQ(display.line(999999), u"1000000 - C:/x/999999.mp3");
  display.removeNumbers();
  EXPECT_EQ(display.line(999999), u"C:/x/999999.mp3");
  EXPECT_EQ(display.line(0), u"C:/x/0.mp3");
  EXPECT_EQ(full.line(0), u"C:/x/\"0\".mp3");
}
