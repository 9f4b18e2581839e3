/*
 * Checks the engine's text helpers: trimming, quote removal, the application title taken from a
 * program name, full stops in error boxes, strict UTF-8 decoding, and the wording of file error
 * messages.
 */
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Text.h"

using namespace dv;

TEST(Text, TrimRemovesControlAndBlankAtBothEnds) {
  EXPECT_EQ(trim(u" \t*.mp3\r\n"), u"*.mp3");
  // The explicit length keeps the leading NUL, and characters up to \x1F are trimmed like blanks.
  EXPECT_EQ(trim(Text(u"\0x\x1F", 3)), u"x");
  EXPECT_EQ(trim(u"a b"), u"a b");
  EXPECT_EQ(trim(u"\r\n"), u"");
}

TEST(Text, RemoveQuotesDropsEveryDoubleQuoteOnly) {
  EXPECT_EQ(removeQuotes(u"\"C:/a\"b\"'c'"), u"C:/ab'c'");
}

TEST(Text, ApplicationTitle) {
  EXPECT_EQ(applicationTitle(u"Dossivue"), u"Dossivue");
  // The name is cut at its first dot and the rest is lowered. The first letter keeps its case, so
  // "dossiVUE" stays lower-case.
  EXPECT_EQ(applicationTitle(u"DOSSIVUE.bin.x"), u"Dossivue");
  EXPECT_EQ(applicationTitle(u"dossiVUE"), u"dossivue");
}

TEST(Text, ErrorBoxAddsFullStopAfterLetterOrDigitOnly) {
  // A stop is added only after a final letter or digit. ')' or '.' at the end, and empty text,
  // stay as they are. 'é' counts as a letter.
  struct Case { Text in, out; } cases[] = {
      {u"abc", u"abc."},
      {u"Index de liste hors limites (0)", u"Index de liste hors limites (0)"},
      {u"fin.", u"fin."},
      {u"v2", u"v2."},
      {u"", u""},
      {u"é", u"é."},
  };
  for (auto& c : cases) EXPECT_EQ(errorBoxText(c.in), c.out);
}

TEST(Text, Utf8RoundTripAndStrictDecoding) {
  Text t = u"é€𝄞x";
  EXPECT_EQ(fromUtf8(toUtf8(t)), t);
  Text out;
  EXPECT_TRUE(decodeUtf8Strict("caf\xC3\xA9", out));
  EXPECT_EQ(out, u"café");
  // Rejects a cut-short sequence, an overlong form, an encoded surrogate, a byte that never occurs
  // in UTF-8, and a stray continuation byte.
  for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xFF", "a\x80"})
    EXPECT_FALSE(decodeUtf8Strict(bad, out)) << bad;
}

TEST(Text, FileMessagesWordForWord) {
  // The system text loses its trailing ". " and line break before it is joined after the quoted
  // path.
  EXPECT_EQ(fileOpenMessage(u"/a/b.txt", u"Le fichier spécifié est introuvable. \r\n"),
            u"Impossible d'ouvrir le fichier \"/a/b.txt\". Le fichier spécifié est introuvable");
  EXPECT_EQ(fileCreateMessage(u"/x", u"Accès refusé"), u"Impossible de créer le fichier \"/x\". Accès refusé");
}
