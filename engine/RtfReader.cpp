#include "engine/RtfReader.h"

#include <algorithm>

namespace dv {

namespace {

constexpr int kMaxLength = 31680;  // 22 inches in twips; keeps layout sane
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// A toggle word with no parameter, or any nonzero one, switches on; \b0 switches off.
bool on(const RtfToken& t) { return !t.hasParam || t.param != 0; }
// Lengths are kept within plus or minus kMaxLength, so \li99999 gives 31680.
int length(const RtfToken& t) { return std::clamp(t.param, -kMaxLength, kMaxLength); }

// Groups whose text is never shown.
constexpr std::string_view kSkipped[] = {
    "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "pict", "object", "fldinst", "footnote", "annotation", "atnid", "atnauthor", "bkmkstart",
    "bkmkend", "xe", "tc", "txe", "rxe", "themedata", "colorschememapping", "datastore", "latentstyles",
    "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl", "falt", "panose",
    "nonshppict", "shp", "template", "userprops", "docvar", "pgdsctbl", "xmlnstbl", "pn", "pntxta",
    "pntxtb", "fchars", "lchars", "mmathPr",
};

// Words that stand for one character.
struct NamedCharacter {
  std::string_view word;
  char16_t c;
};
// \cell maps to a tab, so the cells of a table row read as tab-separated text, and \row ends the
// paragraph.
constexpr NamedCharacter kNamedCharacters[] = {
    {"tab", u'\t'},        {"cell", u'\t'},       {"line", kLineSeparator}, {"emdash", 0x2014},
    {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},       {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},      {"enspace", 0x2002},
    {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
};

// Only charset 255 picks a page; every other charset gives 0, which means the document's page
// applies.
int codePageOfCharset(int charset) {
  return charset == 255 ? kOemCodePage : 0;  // OEM fonts use the console's page
}

}  // namespace

// Input shorter than five bytes yields a shorter view and so never matches.
bool RtfReader::isRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

RtfDocument RtfReader::read(std::string_view bytes) { return RtfReader(bytes).run(); }

RtfDocument RtfReader::run() {
  for (;;) {
    RtfToken t = tokens_.next();
    if (t.kind == RtfToken::End) break;
    if (fallbackToSkip_ > 0) {
      // After \uN the next characters are the fallback for older readers;
      // a group boundary ends it early.
      if (t.kind != RtfToken::Open && t.kind != RtfToken::Close) {
        --fallbackToSkip_;
        if (t.kind == RtfToken::Word && t.word == "bin" && t.param > 0) tokens_.skipBytes(t.param);
        continue;
      }
      fallbackToSkip_ = 0;
    }
    switch (t.kind) {
      case RtfToken::Open: openGroup(); break;
      case RtfToken::Close:
        // The outermost group's close stops the read; any bytes after it are ignored.
        if (!closeGroup()) goto done;
        break;
      case RtfToken::Word: controlWord(t); break;
      case RtfToken::Symbol: controlSymbol(t.ch); break;
      case RtfToken::Hex:
      case RtfToken::Char: byte(t.ch); break;
      case RtfToken::End: break;
    }
  }
done:
  // A final paragraph without \par is kept only when it has runs or a pending surrogate half.
  if (pendingHigh_ || !paragraph_.runs.empty()) endParagraph();
  return std::move(document_);
}

void RtfReader::openGroup() {
  // Past kMaxDepth, opens are only counted, and each matching close takes one off the count, so
  // the stack never grows beyond kMaxDepth entries.
  if (overflowDepth_ > 0 || static_cast<int>(stack_.size()) >= kMaxDepth) {
    ++overflowDepth_;
    return;
  }
  stack_.push_back(state_);
}

bool RtfReader::closeGroup() {
  if (overflowDepth_ > 0) {
    --overflowDepth_;
    return true;
  }
  if (stack_.empty()) return true;  // a stray close before the first group
  // The outermost group's close ends the document, with its state still on.
  if (stack_.size() == 1) return false;
  // A last font entry not ended by ';' is saved before the table group's state is dropped.
  if (state_.destination == Destination::FontTable && !fontEntry_.name.empty()) finishFontEntry();
  state_ = stack_.back();
  stack_.pop_back();
  // The restored state may carry another font or colour, so the resolved format must be rebuilt.
  formatStale_ = true;
  return true;
}

void RtfReader::controlWord(const RtfToken& t) {
  std::string_view w = t.word;
  if (w == "bin") {
    if (t.param > 0) tokens_.skipBytes(t.param);
    return;
  }
  if (w == "u") {
    if (!t.hasParam) return;
    // Negative values count from 65536; what fits in neither range is no character.
    bool valid = t.param >= -32768 && t.param <= 65535;
    character(valid ? static_cast<char16_t>(t.param & 0xFFFF) : kReplacement);
    fallbackToSkip_ = state_.unicodeSkip;
    return;
  }
  if (w == "uc") {
    state_.unicodeSkip = std::clamp(t.param, 0, 16);
    return;
  }
  // The destination belongs to the group's state, so it ends when that group closes.
  if (destinationWord(w)) return;
  // Inside the tables, only their own words count; inside skipped groups, nothing does.
  switch (state_.destination) {
    case Destination::Skip: return;
    case Destination::FontTable: fontTableWord(w, t); return;
    case Destination::ColourTable: colourTableWord(w, t); return;
    case Destination::Text: break;
  }
  if (w == "par" || w == "page" || w == "sect" || w == "row") {
    endParagraph();
    return;
  }
  for (const NamedCharacter& s : kNamedCharacters)
    if (w == s.word) {
      character(s.c);
      return;
    }
  if (characterWord(w, t) || paragraphWord(w, t)) return;
  // A page that isn't single-byte falls back to the ANSI page.
  if (w == "ansicpg") codePage_ = isSingleByteCodePage(t.param) ? t.param : kAnsiCodePage;
  else if (w == "pca") codePage_ = kOemCodePage;
  else if (w == "deftab" && t.param > 0) document_.defaultTab = std::min(t.param, kMaxLength);
  else if (w == "deff") {
    // The default font matters whenever the state's font is -1, so the format is marked for
    // rebuilding.
    defaultFont_ = t.param;
    formatStale_ = true;
  }
}

bool RtfReader::destinationWord(std::string_view w) {
  if (w == "fonttbl") state_.destination = Destination::FontTable;
  else if (w == "colortbl") state_.destination = Destination::ColourTable;
  else if (std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped))
    state_.destination = Destination::Skip;
  else
    return false;
  return true;
}

bool RtfReader::characterWord(std::string_view w, const RtfToken& t) {
  if (w == "plain") {
    State fresh;
    state_.bold = fresh.bold, state_.italic = fresh.italic, state_.underline = fresh.underline;
    state_.strike = fresh.strike, state_.halfPoints = fresh.halfPoints;
    state_.colour = fresh.colour, state_.font = fresh.font;
  } else if (w == "b") state_.bold = on(t);
  else if (w == "i") state_.italic = on(t);
  else if (w == "ulnone") state_.underline = false;
  else if (w.substr(0, 2) == "ul" && w != "ulc") state_.underline = on(t);  // \ul and its styles (\uldb, \ulw...)
  else if (w == "strike" || w == "striked") state_.strike = on(t);
  else if (w == "fs") state_.halfPoints = t.hasParam && t.param > 0 ? std::clamp(t.param, 2, 3276) : 0;
  else if (w == "cf") state_.colour = t.param >= 0 ? t.param : -1;
  else if (w == "f") state_.font = t.param;
  else return false;
  // Reached by every matched word, so any character change rebuilds the resolved format before the
  // next character.
  formatStale_ = true;
  return true;
}

bool RtfReader::paragraphWord(std::string_view w, const RtfToken& t) {
  // Resets only the paragraph fields, leaving character formatting alone.
  if (w == "pard") {
    State fresh;
    state_.alignment = fresh.alignment;
    state_.leftIndent = fresh.leftIndent, state_.rightIndent = fresh.rightIndent;
    state_.firstLineIndent = fresh.firstLineIndent;
  } else if (w == "ql") state_.alignment = RtfAlignment::Left;
  else if (w == "qc") state_.alignment = RtfAlignment::Center;
  else if (w == "qr") state_.alignment = RtfAlignment::Right;
  else if (w == "qj") state_.alignment = RtfAlignment::Justified;
  else if (w == "li") state_.leftIndent = length(t);
  else if (w == "ri") state_.rightIndent = length(t);
  else if (w == "fi") state_.firstLineIndent = length(t);
  else return false;
  return true;
}

void RtfReader::controlSymbol(unsigned char c) {
  switch (c) {
    // Marks the rest of the group as skipped; a later destination word in the same group can still
    // set another destination.
    case '*': state_.destination = Destination::Skip; return;
    // An escaped brace or backslash is a literal byte and is decoded like text.
    case '\\': case '{': case '}': byte(c); return;
    case '~': character(0x00A0); return;
    case '_': character(0x2011); return;
    case '-': character(0x00AD); return;
    // The tokenizer turns a backslash followed by a line break into '\n'; only in text does it end
    // a paragraph.
    case '\n':
      if (state_.destination == Destination::Text) endParagraph();
      return;
    default: return;  // \| \: and the unknown ones
  }
}

void RtfReader::fontTableWord(std::string_view w, const RtfToken& t) {
  // Each \f starts a new entry; an earlier entry not ended by ';' is saved first.
  if (w == "f") {
    if (!fontEntry_.name.empty()) finishFontEntry();
    fontEntry_ = Font{t.param, 0, {}};
  } else if (w == "fcharset") {
    fontEntry_.codePage = codePageOfCharset(t.param);
  }
}

void RtfReader::colourTableWord(std::string_view w, const RtfToken& t) {
  // Words other than the three colour parts are ignored.
  int part = w == "red" ? 0 : w == "green" ? 1 : w == "blue" ? 2 : -1;
  if (part < 0) return;
  colourEntry_[part] = std::clamp(t.param, 0, 255);
  colourEntrySet_ = true;
}

void RtfReader::byte(unsigned char b) {
  switch (state_.destination) {
    case Destination::Skip: return;
    case Destination::ColourTable:
      // ';' ends a colour entry, so "\red255\green0\blue0;" gives 0xFF0000. A bare ';' gives an
      // empty entry, which is why table index 0 is usually "auto".
      if (b == ';') {
        if (colourEntrySet_)
          colours_.push_back((colourEntry_[0] << 16) | (colourEntry_[1] << 8) | colourEntry_[2]);
        else
          colours_.push_back(std::nullopt);  // "auto": the pane's colour
        colourEntry_ = {};
        colourEntrySet_ = false;
        formatStale_ = true;
      }
      return;
    case Destination::FontTable:
      if (b == ';') {
        finishFontEntry();
        return;
      }
      // Font names are decoded with the entry's own page when it has one, and with the document's
      // page otherwise.
      character(decodeByte(highHalf(fontEntry_.codePage ? fontEntry_.codePage : codePage_), b));
      return;
    case Destination::Text:
      // Text bytes are decoded with the page of the current font, or of the default font when the
      // state's font is -1.
      character(decodeByte(highHalf(codePageFor(state_.font)), b));
      return;
  }
}

void RtfReader::character(char16_t c) {
  // Control characters are dropped, except the tab; U+2028 from \line is above the cutoff and
  // passes through.
  if (c < 0x20 && c != u'\t') return;
  if (state_.destination == Destination::Text) output(c);
  else if (state_.destination == Destination::FontTable) fontEntry_.name += c;
}

void RtfReader::output(char16_t c) {
  // A new run starts only when the format differs from the last run's format, so equal formatting
  // merges into one run.
  auto append = [this](char16_t u) {
    const RtfCharFormat& f = currentFormat();
    if (paragraph_.runs.empty() || paragraph_.runs.back().format != f) paragraph_.runs.push_back({{}, f});
    paragraph_.runs.back().text += u;
  };
  // Surrogates come in pairs from two \uN; a lone half becomes U+FFFD.
  if (isHighSurrogate(c)) {
    if (pendingHigh_) append(kReplacement);
    pendingHigh_ = c;
    return;
  }
  if (isLowSurrogate(c)) {
    if (pendingHigh_) {
      append(pendingHigh_);
      append(c);
      pendingHigh_ = 0;
    } else {
      append(kReplacement);
    }
    return;
  }
  if (pendingHigh_) {
    append(kReplacement);
    pendingHigh_ = 0;
  }
  append(c);
}

void RtfReader::endParagraph() {
  // A pending high half is flushed as U+FFFD before the paragraph takes its attributes. The state
  // at the paragraph mark therefore sets the alignment and indents for the whole paragraph.
  if (pendingHigh_) {
    pendingHigh_ = 0;
    output(kReplacement);
  }
  paragraph_.alignment = state_.alignment;
  paragraph_.leftIndent = state_.leftIndent;
  paragraph_.rightIndent = state_.rightIndent;
  paragraph_.firstLineIndent = state_.firstLineIndent;
  paragraph_.markFormat = currentFormat();
  document_.paragraphs.push_back(std::move(paragraph_));
  // The moved-from paragraph is reset before the next one starts.
  paragraph_ = RtfParagraph();
}

void RtfReader::finishFontEntry() {
  Text& name = fontEntry_.name;
  while (!name.empty() && name.back() == u' ') name.pop_back();
  // A later entry with the same number replaces the earlier one.
  fonts_[fontEntry_.number] = fontEntry_;
  fontEntry_.name.clear();
  formatStale_ = true;
}

int RtfReader::codePageFor(int fontNumber) const {
  // A font of -1 stands for the default font; an unknown font or page 0 falls back to the
  // document's page.
  auto it = fonts_.find(fontNumber < 0 ? defaultFont_ : fontNumber);
  return it != fonts_.end() && it->second.codePage ? it->second.codePage : codePage_;
}

const RtfCharFormat& RtfReader::currentFormat() {
  if (!formatStale_) return format_;
  format_.bold = state_.bold;
  format_.italic = state_.italic;
  format_.underline = state_.underline;
  format_.strike = state_.strike;
  format_.halfPoints = state_.halfPoints;
  // A colour index outside the table, including -1, gives no colour.
  format_.colour = state_.colour >= 0 && state_.colour < static_cast<int>(colours_.size())
                       ? colours_[state_.colour]
                       : std::nullopt;
  auto font = fonts_.find(state_.font < 0 ? defaultFont_ : state_.font);
  format_.font = font != fonts_.end() ? font->second.name : Text();
  formatStale_ = false;
  return format_;
}

}  // namespace dv
