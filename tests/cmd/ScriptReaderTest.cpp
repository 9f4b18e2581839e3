/*
 * Checks that ScriptReader cuts raw script bytes into lines and decodes each line in the code page
 * passed to next, with a byte-order mark taking precedence over that page. The helper drains a
 * reader by calling next until it returns false, reusing one Text buffer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cmd/ScriptReader.h"

using dv::Text;
using dv::cmd::ScriptReader;

namespace {

std::vector<Text> allLines(const std::string& bytes, int codePage) {
  ScriptReader r(bytes);
  std::vector<Text> lines;
  Text line;
  while (r.next(codePage, line)) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ScriptReader, CutsLinesAndDecodesInTheCodePage) {
  struct Case {
    std::string bytes;
    int codePage;
    std::vector<Text> lines;
  } cases[] = {
      {"a\r\nb\r\n", 850, {u"a", u"b"}},
      {"a\nb", 850, {u"a", u"b"}},                          // LF alone; no final break
      {"a\r\n\r\n\n b\r\n", 850, {u"a", u" b"}},            // empty lines skipped
      {"a\rb\r\n", 850, {u"a\rb"}},                         // a lone CR ends nothing
      {"\x82\r\n", 850, {u"é"}},
      {"\xE9\r\n", 28591, {u"é"}},
      {"\x80\r\n", 1252, {u"€"}},
      {"\xC3\xA9\r\n", 65001, {u"é"}},
      {"\xEF\xBB\xBF\xC3\xA9\r\nx\r\n", 850, {u"é", u"x"}},  // a UTF-8 mark wins over the page
      {std::string("\xFF\xFE\xE9\x00\r\x00\n\x00", 8), 850, {u"é"}},
      {std::string("\xFE\xFF\x00\xE9\x00\n", 6), 850, {u"é"}},
  };
  // (&c - cases) is the row's index in the array, so a failure names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(allLines(c.bytes, c.codePage), c.lines) << "case #" << (&c - cases);
}

TEST(ScriptReader, EachLineTakesThePageInForceWhenItIsRead) {
  // The same byte 0xE9 appears twice. Decoded under 850 it gives Ú and under 28591 it gives é,
  // which shows the page is taken per call and not fixed when the reader is built.
  ScriptReader r("\xE9\r\n\xE9\r\n");
  Text line;
  ASSERT_TRUE(r.next(850, line));
  EXPECT_EQ(line, u"Ú");
  ASSERT_TRUE(r.next(28591, line));
  EXPECT_EQ(line, u"é");
  EXPECT_FALSE(r.next(28591, line));
}
