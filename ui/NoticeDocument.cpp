/*
 * Fills a notice pane's QTextDocument from a file. RTF bytes go through RtfReader and become
 * formatted blocks and runs; any other bytes are decoded into lines and set as plain text. Both
 * paths first reset the document to the pane's font and a tab stop converted from twips to pixels.
 */
#include "ui/NoticeDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "engine/RtfReader.h"
#include "engine/TextListFile.h"

namespace dv {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch, 96 pixels an inch

QString toQString(const Text& text) { return QString::fromStdU16String(text); }

Qt::Alignment toQt(RtfAlignment a) {
  switch (a) {
    case RtfAlignment::Center: return Qt::AlignHCenter;
    case RtfAlignment::Right: return Qt::AlignRight;
    case RtfAlignment::Justified: return Qt::AlignJustify;
    case RtfAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

QFont NoticeDocument::paneFont() {
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  return f;
}

void NoticeDocument::reset(QTextDocument& document, int defaultTabTwips) const {
  document.clear();
  document.setDefaultFont(font_);
  QTextOption option = document.defaultTextOption();
  // Example: 720 twips over 15 gives a 48-pixel tab stop.
  option.setTabStopDistance(defaultTabTwips / kTwipsPerPixel);
  document.setDefaultTextOption(option);
}

void NoticeDocument::fill(QTextDocument& document, const RtfDocument& rtf) const {
  reset(document, rtf.defaultTab);
  QTextCursor cursor(&document);
  // The edit block makes the whole fill one undo step.
  cursor.beginEditBlock();
  bool first = true;
  for (const RtfParagraph& p : rtf.paragraphs) {
    // A cleared document still holds one empty block, so the first paragraph formats it instead of
    // inserting another, which would leave a blank first line.
    if (first) {
      cursor.setBlockFormat(blockFormat(p));
      cursor.setBlockCharFormat(charFormat(p.markFormat));
      first = false;
    } else {
      cursor.insertBlock(blockFormat(p), charFormat(p.markFormat));
    }
    for (const RtfRun& run : p.runs) cursor.insertText(toQString(run.text), charFormat(run.format));
  }
  cursor.endEditBlock();
}

void NoticeDocument::fillPlain(QTextDocument& document, const LineList& lines) const {
  // Plain files always get 720 twips, a 48-pixel tab stop.
  reset(document, 720);
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The newline goes only between lines, so no empty block trails the last one.
    if (i) text += QChar(u'\n');
    text += toQString(lines.line(i));
  }
  document.setPlainText(text);
}

void NoticeDocument::load(QTextEdit& pane, FileSystem& fs, const Text& name) const {
  std::string bytes = fs.readFile(name);
  if (RtfReader::isRtf(bytes)) {
    fill(*pane.document(), RtfReader::read(bytes));
    return;
  }
  // Decoded before the pane is touched, so a decoding error leaves it as it was.
  LineList lines;
  std::size_t mark = 0;
  Encoding encoding = detectEncoding(bytes, mark);
  decodeIntoList(lines, std::move(bytes), mark, encoding);
  fillPlain(*pane.document(), lines);
}

QTextCharFormat NoticeDocument::charFormat(const RtfCharFormat& f) const {
  QTextCharFormat c;
  // A run with no font name falls back to the pane's family.
  c.setFontFamilies(QStringList{f.font.empty() ? font_.family() : toQString(f.font)});
  // RTF sizes are half points, so 24 becomes 12 pt. Without a size, the pane font's own unit is
  // kept: paneFont's 11 pixels take the pixel branch.
  if (f.halfPoints > 0)
    c.setFontPointSize(f.halfPoints / 2.0);
  else if (font_.pixelSize() > 0)
    c.setProperty(QTextFormat::FontPixelSize, font_.pixelSize());
  else
    c.setFontPointSize(font_.pointSizeF());
  c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.italic);
  c.setFontUnderline(f.underline);
  c.setFontStrikeOut(f.strike);
  // The colour packs red, green and blue in bits 16-23, 8-15 and 0-7: 0xFF8000 gives (255, 128,
  // 0).
  if (f.colour) c.setForeground(QColor((*f.colour >> 16) & 0xFF, (*f.colour >> 8) & 0xFF, *f.colour & 0xFF));
  return c;
}

QTextBlockFormat NoticeDocument::blockFormat(const RtfParagraph& p) {
  QTextBlockFormat b;
  b.setAlignment(toQt(p.alignment));
  // Indents are twips: 300 twips becomes a 20-pixel margin.
  b.setLeftMargin(p.leftIndent / kTwipsPerPixel);
  b.setRightMargin(p.rightIndent / kTwipsPerPixel);
  b.setTextIndent(p.firstLineIndent / kTwipsPerPixel);
  return b;
}

}  // namespace dv
