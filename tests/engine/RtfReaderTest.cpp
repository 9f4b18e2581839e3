/*
 * Checks RtfReader by turning each parsed document into a compact string and comparing it with the
 * expected one. describe writes each paragraph as its alignment letter, any nonzero indents, a
 * colon, then every run as bracketed text followed by the formatFlags letters for its character
 * format. allText keeps only the text, one line per paragraph. The cases cover recognition, group
 * scoping, font and colour tables, code pages, Unicode escapes, skipped destinations, and
 * malformed, huge or deeply nested input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/RtfReader.h"

using namespace dv;

namespace {

// One line per document: paragraphs split by " / ", each "<align> <indents>:"
// then its runs as [text] followed by their formatting.
std::string formatFlags(const RtfCharFormat& f) {
  // Unset fields add nothing, so a plain run shows only its brackets. For example, bold at 28
  // half-points in Tahoma gives "bfs28@Tahoma".
  std::string s;
  if (f.bold) s += 'b';
  if (f.italic) s += 'i';
  if (f.underline) s += 'u';
  if (f.strike) s += 's';
  if (f.halfPoints) s += "fs" + std::to_string(f.halfPoints);
  if (f.colour) {
    char rgb[8];
    // %06x pads to six hex digits, so 0x000080 prints as #000080. The 8-byte buffer holds '#', six
    // digits and the terminator.
    std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(*f.colour));
    s += rgb;
  }
  if (!f.font.empty()) s += "@" + toUtf8(f.font);
  return s;
}

std::string describe(const RtfDocument& d) {
  std::string out;
  for (const RtfParagraph& p : d.paragraphs) {
    if (!out.empty()) out += " / ";
    // Indexes the letters by the alignment's underlying value, so left, centre, right and
    // justified must be 0 to 3 in that order, as the \qc, \qr and \qj cases confirm.
    out += "LCRJ"[static_cast<int>(p.alignment)];
    // Zero indents are left out, so a default paragraph shows just "L:".
    if (p.leftIndent) out += " li" + std::to_string(p.leftIndent);
    if (p.rightIndent) out += " ri" + std::to_string(p.rightIndent);
    if (p.firstLineIndent) out += " fi" + std::to_string(p.firstLineIndent);
    out += ":";
    // A paragraph without runs shows nothing after its colon, as in "L: / ".
    for (const RtfRun& r : p.runs) out += "[" + toUtf8(r.text) + "]" + formatFlags(r.format);
  }
  return out;
}

std::string describe(std::string_view rtf) { return describe(RtfReader::read(rtf)); }

// Ignores all formatting, so text from inside groups that are not tracked can still be checked.
std::string allText(const RtfDocument& d) {
  std::string out;
  for (const RtfParagraph& p : d.paragraphs) {
    for (const RtfRun& r : p.runs) out += toUtf8(r.text);
    out += "\n";
  }
  return out;
}

}  // namespace

// Only the exact bytes "{\rtf" at offset zero count. A leading blank, upper case, a UTF-8 mark, or
// a shorter prefix all fail, and so does empty input.
TEST(RtfReader, IsRtfOnlyWhenTheFileStartsWithTheRtfGroup) {
  struct Case { std::string bytes; bool rtf; } cases[] = {
      {"{\\rtf1\\ansi x}", true}, {"{\\rtf", true},      {" {\\rtf1", false},
      {"{\\RTF1", false},        {"\xEF\xBB\xBF{\\rtf1", false}, {"", false}, {"{\\rt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfReader::isRtf(c.bytes), c.rtf) << c.bytes;
}

// Adjacent text with equal formatting forms one run. In "colour table, auto first", \cf0 and the
// out-of-range \cf7 both mean no colour, so d and e merge into [de]. Properties set before \par
// apply to the paragraph it closes and carry into the next one.
TEST(RtfReader, SnippetsGiveTheirParagraphsAndRuns) {
  struct Case { const char* what; std::string rtf; std::string expected; } cases[] = {
      {"plain text", "{\\rtf1 Hello}", "L:[Hello]"},
      {"groups restore the state", "{\\rtf1 a{\\b b{\\i c}d}e}", "L:[a][b]b[c]bi[d]b[e]"},
      {"one delimiting space is eaten", "{\\rtf1\\b  x\\b0 y}", "L:[ x]b[y]"},
      {"parameter 0 switches off", "{\\rtf1\\i1 a\\i0 b\\ul c\\ulnone d\\uldb e\\ul0 f}",
       "L:[a]i[b][c]u[d][e]u[f]"},
      {"strike and size", "{\\rtf1\\strike a\\strike0\\fs28 b}", "L:[a]s[b]fs28"},
      {"plain resets characters only", "{\\rtf1\\qc\\b\\i\\fs20 a\\plain b}", "C:[a]bifs20[b]"},
      {"control symbols", "{\\rtf1 \\\\\\{\\}\\~x}", "L:[\\{}\u00A0x]"},
      {"breaks", "{\\rtf1 a\\par b\\line c\\tab d\\par}", "L:[a] / L:[b\u2028c\td]"},
      {"backslash newline is a paragraph", "{\\rtf1 a\\\r\nb}", "L:[a] / L:[b]"},
      {"raw line breaks are no text", "{\\rtf1 a\r\nb\n}", "L:[ab]"},
      {"empty paragraphs stay", "{\\rtf1 a\\par\\par b}", "L:[a] / L: / L:[b]"},
      {"alignment", "{\\rtf1\\qc a\\par\\qr b\\par\\qj c\\par\\ql d}", "C:[a] / R:[b] / J:[c] / L:[d]"},
      {"signed indents", "{\\rtf1\\li720\\ri-360\\fi-283 a}", "L li720 ri-360 fi-283:[a]"},
      {"pard resets the paragraph", "{\\rtf1\\qc\\li100\\b a\\par\\pard b}", "C li100:[a]b / L:[b]b"},
      {"properties count at the mark", "{\\rtf1 a\\qr\\par b}", "R:[a] / R:[b]"},
      {"group closes before the mark", "{\\rtf1{\\qc a}\\par}", "L:[a]"},
      {"font table and default font",
       "{\\rtf1\\deff1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil Tahoma;}}a\\f0 b\\plain c}",
       "L:[a]@Tahoma[b]@Arial[c]@Tahoma"},
      {"font table without inner groups", "{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier New;}\\f1 x}",
       "L:[x]@Courier New"},
      {"font names skip alternates", "{\\rtf1{\\fonttbl{\\f0 Tahoma{\\*\\panose 020b}{\\*\\falt Verdana};}}\\f0 x}",
       "L:[x]@Tahoma"},
      {"unknown font", "{\\rtf1\\f9 x}", "L:[x]"},
      {"colour table, auto first", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}a\\cf1 b\\cf2 c\\cf0 d\\cf7 e}",
       "L:[a][b]#ff0000[c]#000080[de]"},
      {"colour parts are clamped", "{\\rtf1{\\colortbl\\red999\\green-4\\blue7;}\\cf0 x}", "L:[x]#ff0007"},
      {"hex in 1252 by default", "{\\rtf1 \\'e9\\'80\\'92}", "L:[é€’]"},
      {"hex in the document page", "{\\rtf1\\ansi\\ansicpg850 \\'82\\'e9}", "L:[éÚ]"},
      {"unknown page falls back to 1252", "{\\rtf1\\ansicpg1251 \\'e9}", "L:[é]"},
      {"OEM font charset", "{\\rtf1{\\fonttbl{\\f0\\fcharset255 Terminal;}}\\f0\\'82}", "L:[é]@Terminal"},
      {"hex in a font name", "{\\rtf1{\\fonttbl{\\f0 Caf\\'e9;}}\\f0 x}", "L:[x]@Café"},
      {"unicode with fallback", "{\\rtf1 \\u233?t\\u-4064 ?}", "L:[ét\uF020]"},
      {"negative unicode and pairs", "{\\rtf1 \\u-10179?\\u-8704?}", "L:[\U0001F600]"},
      {"lone surrogates", "{\\rtf1 \\u-10179?x\\u-8704?}", "L:[\uFFFDx\uFFFD]"},
      {"uc sets the fallback length", "{\\rtf1\\uc2\\u233\\'e9\\'e9x\\uc0\\u234 y}", "L:[éxêy]"},
      {"fallback control word counts one", "{\\rtf1\\u233\\emdash x}", "L:[éx]"},
      {"group end cuts the fallback", "{\\rtf1{\\uc3\\u233 a}b}", "L:[éb]"},
      {"uc is scoped to its group", "{\\rtf1{\\uc0 a}\\u233?b}", "L:[aéb]"},
      {"named characters", "{\\rtf1\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
       "L:[—–•‘’“”]"},
      {"starred and unknown destinations", "{\\rtf1 a{\\*\\foo skip {nested}}b{\\*\\pn{\\pntxtb x}}c}", "L:[abc]"},
      {"unknown words are ignored", "{\\rtf1\\fantasy42 a\\zzz b}", "L:[ab]"},
      {"skipped groups", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footerl F}"
                         "{\\pict\\pngblip 89504e}{\\object{\\result R}}a}", "L:[a]"},
      {"fields show their result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt lien}}}", "L:[lien]"},
      {"bin skips raw bytes", std::string("{\\rtf1{\\pict\\bin6 }{\\x\0}}a}", 27), "L:[a]"},
      {"bin outside pictures", "{\\rtf1 a\\bin3 {}}b}", "L:[ab]"},
      {"text after the last brace is ignored", "{\\rtf1 a}b", "L:[a]"},
      {"tab characters", "{\\rtf1 a\tb}", "L:[a\tb]"},
  };
  // Streams the case name so a failure says which row broke.
  for (const Case& c : cases) EXPECT_EQ(describe(c.rtf), c.expected) << c.what;
}

// The paragraph ended by \par has no runs, but its markFormat still records the character format
// in force at the mark.
TEST(RtfReader, EmptyParagraphsKeepTheirMarkFormat) {
  RtfDocument d = RtfReader::read("{\\rtf1\\fs40\\b\\par x}");
  ASSERT_EQ(d.paragraphs.size(), 2u);
  EXPECT_TRUE(d.paragraphs[0].runs.empty());
  EXPECT_EQ(d.paragraphs[0].markFormat.halfPoints, 40);
  EXPECT_TRUE(d.paragraphs[0].markFormat.bold);
}

// Without \deftab the default tab is 720; \deftab709 sets it to 709.
TEST(RtfReader, DefaultTabComesFromTheDocument) {
  EXPECT_EQ(RtfReader::read("{\\rtf1 x}").defaultTab, 720);
  EXPECT_EQ(RtfReader::read("{\\rtf1\\deftab709 x}").defaultTab, 709);
}

TEST(RtfReader, MalformedInputEndsWithWhatCouldBeRead) {
  struct Case { const char* what; std::string rtf; std::string expected; } cases[] = {
      {"missing closing braces", "{\\rtf1 a{\\b b{{", "L:[a][b]b"},
      {"extra closing braces", "{\\rtf1 a}}}}", "L:[a]"},
      {"close before any open", "}}{\\rtf1 a}", "L:[a]"},
      {"truncated control word", "{\\rtf1 a\\", "L:[a]"},
      {"truncated hex", "{\\rtf1 a\\'e", "L:[a]"},
      {"one hex digit", "{\\rtf1 a\\'4g}", "L:[ag]"},
      {"hex without digits", "{\\rtf1 a\\'\\'\\'zb}", "L:[azb]"},
      {"truncated unicode", "{\\rtf1 a\\u", "L:[a]"},
      {"truncated fallback", "{\\rtf1 a\\uc5\\u233", "L:[aé]"},
      {"huge size", "{\\rtf1\\fs99999999999999999999 x}", "L:[x]fs3276"},
      {"huge negative indent", "{\\rtf1\\li-99999999999 x}", "L li-31680:[x]"},
      {"zero or negative size", "{\\rtf1\\fs0 a\\fs-5 b}", "L:[ab]"},
      {"huge bin", "{\\rtf1 a\\bin99999999999 bcd}", "L:[a]"},
      {"negative bin", "{\\rtf1 a\\bin-5 b}", "L:[ab]"},
      {"huge unicode", "{\\rtf1\\u99999999999 ?}", "L:[\uFFFD]"},
      {"huge uc", "{\\rtf1\\uc99999999\\u233 abcdefghijklmnopqrstuvwxyz}", "L:[éqrstuvwxyz]"},
      {"control characters", std::string("{\\rtf1 a\0\x01\x1F b}", 13), "L:[a b]"},
      {"colour index past the table", "{\\rtf1{\\colortbl;}\\cf99999 x}", "L:[x]"},
      {"unfinished font entry", "{\\rtf1{\\fonttbl{\\f0 Arial}}\\f0 x}", "L:[x]@Arial"},
      {"long control word", "{\\rtf1\\" + std::string(10000, 'a') + "1 x}", "L:[x]"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(c.rtf), c.expected) << c.what;
}

TEST(RtfReader, DeepNestingIsCappedAndStillBalanced) {
  const int depth = 200000;
  // Far more groups than kMaxDepth: the text still reads as one paragraph and the braces stay
  // balanced, so 'b' lands inside the document group while 'c' after the final brace is ignored.
  std::string rtf = "{\\rtf1 a" + std::string(depth, '{') + "\\b x" + std::string(depth, '}') + "b}c";
  RtfDocument d = RtfReader::read(rtf);
  EXPECT_EQ(allText(d), "axb\n");
  // Within the cap, state still comes back when the groups close.
  std::string capped = "{\\rtf1" + std::string(RtfReader::kMaxDepth - 2, '{') + "\\b x" +
                       std::string(RtfReader::kMaxDepth - 2, '}') + "y}";
  // The document group plus kMaxDepth-2 inner groups stays within the cap, so closing them
  // restores non-bold for y.
  EXPECT_EQ(describe(capped), "L:[x]b[y]");
}

TEST(RtfReader, ReadsWhatLibreOfficeWrites) {
  // Written by LibreOffice Writer 7.4 (soffice --convert-to rtf) from a small
  // HTML page: title, colours, styles, accents, a bullet, a line break.
  std::ifstream in(std::string(DV_TEST_DATA) + "/libreoffice-notice.rtf", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Asserting first stops the comparison from running on an absent or empty data file, which isRtf
  // rejects.
  ASSERT_TRUE(RtfReader::isRtf(bytes.str()));
  // The second paragraph's line break comes out as U+2028 inside a run. The bullet paragraph
  // carries the indent 709 and the first-line indent -283 from the file.
  EXPECT_EQ(describe(bytes.str()),
            "C:[Notice d’essai]bfs28@Tahoma"
            " / L:[Texte rouge]#c00000@DejaVu Serif[ et ]@DejaVu Serif[italique]i@DejaVu Serif"
            "[, ]@DejaVu Serif[souligné]u@DejaVu Serif[, ]@DejaVu Serif[barré]s@DejaVu Serif"
            "[.\u2028Ligne suivante]@DejaVu Serif"
            " / R:[À droite : élève, œuvre, 20 €]@DejaVu Serif"
            " / L li709 fi-283:[•\t]@OpenSymbol[Puce]@DejaVu Serif"
            " / L li1440:[Retrait gauche — fin]@DejaVu Serif");
}
