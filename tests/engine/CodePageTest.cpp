/*
 * Checks the single-byte page tables, encoding that writes '?' for characters a page lacks,
 * byte-order marks and UTF-16 output. decodeByte gets its table through highHalf(cp), so the cases
 * use bytes above 0x7F, where the pages differ.
 */
#include <gtest/gtest.h>

#include "engine/CodePage.h"

using namespace dv;

TEST(CodePage, SingleByteDecodingTable) {
  struct Case { int cp; unsigned char byte; char16_t ch; } cases[] = {
      {kAnsiCodePage, 0x80, u'€'}, {kAnsiCodePage, 0x81, 0x81}, {kAnsiCodePage, 0x8D, 0x8D},
      {kAnsiCodePage, 0x9C, u'œ'}, {kAnsiCodePage, 0xE9, u'é'}, {kLatin1CodePage, 0x80, 0x80},
      {kLatin1CodePage, 0xE9, u'é'}, {kOemCodePage, 0x82, u'é'}, {kOemCodePage, 0x87, u'ç'},
      {kOemCodePage, 0xFF, 0xA0}, {kOemCodePage, 0x41, u'A'},
  };
  for (auto& c : cases) EXPECT_EQ(decodeByte(highHalf(c.cp), c.byte), c.ch) << c.cp << " " << int(c.byte);
}

TEST(CodePage, EncodingGivesQuestionMarkForMissingCharacters) {
  EXPECT_EQ(encodeSingleByte(u"é€Ωa", kAnsiCodePage), "\xE9\x80?a");
  EXPECT_EQ(encodeSingleByte(u"é€Ωa", kLatin1CodePage), "\xE9??a");
  EXPECT_EQ(encodeSingleByte(u"éΩ", kOemCodePage), "\x82?");
}

// Decoding all 256 bytes and encoding them back must give the same bytes, so no byte may decode to
// a character that encodes differently.
TEST(CodePage, EveryByteRoundTripsInEachSinglePage) {
  for (int cp : {kAnsiCodePage, kLatin1CodePage, kOemCodePage}) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(encodeSingleByte(decodeSingleByte(all, cp), cp), all) << cp;
  }
}

TEST(CodePage, MarksAndUtf16) {
  EXPECT_EQ(byteOrderMark(Encoding::Utf8), "\xEF\xBB\xBF");
  EXPECT_EQ(byteOrderMark(Encoding::Ansi), "");
  std::string le, be;
  encodeText(u"é", Encoding::Utf16LE, le);
  encodeText(u"é", Encoding::Utf16BE, be);
  // The explicit length of 2 keeps the zero byte in the string. LE puts the low byte first and BE
  // puts it second.
  EXPECT_EQ(le, std::string("\xE9\x00", 2));
  EXPECT_EQ(be, std::string("\x00\xE9", 2));
}
