#include "engine/ListExport.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/CodePage.h"

namespace dv {

namespace {

constexpr char16_t kPageHead[] =
    u"<!DOCTYPE html><html><head><meta content='text/html; charset=utf-8' http-equiv='Content-Type'>"
    u"<meta content='fr' http-equiv='Content-Language'><title>Listing Dossivue2</title>"
    u"<style type='text/css'>table { border-collapse: collapse; } table td { font-family: Verdana, Tahoma, "
    u"Arial, sans-serif;font-size: 9pt; color: #000; border-right: 1px solid #C0C0C0; border-left: 1px solid "
    u"#C0C0C0; border-top: 1px solid #C0C0C0; border-bottom: 1px solid #C0C0C0; }th { font-family: Verdana, "
    u"Tahoma, Arial, sans-serif; font-size: 9pt; color: red; }.auto-style1 {background-color: #F0F0F0; }"
    u"</style></head><body><h1 style='color:navy'>Liste - Listing</h1><table style='width: 100%'><tr>";
constexpr char16_t kHeaderRow[] =
    u"<th class='auto-style1'>No</th><th class='auto-style1'>Chemin - Directory</th>"
    u"<th class='auto-style1'>Fichier - File</th></tr>";
constexpr char16_t kClosingLine[] =
    u"</table><p style='color:teal'>Une création de l'équipe Dossivue</p></body></html>";

// The character reference for the five characters that would change the
// page; names on Linux may hold any of them.
const char* reference(unsigned c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return nullptr;
  }
}

void appendAscii(std::string& out, std::string_view ascii) { out.append(ascii); }
void appendAscii(Text& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

// Appends text with its special characters as references, copying the runs
// between them whole.
template <class Out, class Ch>
void appendEscaped(Out& out, std::basic_string_view<Ch> text) {
  std::size_t run = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    auto ch = static_cast<std::make_unsigned_t<Ch>>(text[k]);
    if (ch > '>') continue;
    const char* ref = reference(ch);
    if (!ref) continue;
    out.append(text.data() + run, k - run);
    appendAscii(out, ref);
    run = k + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

template <class Ch>
std::size_t fileCellStart(std::basic_string_view<Ch> line) {
  for (std::size_t k = line.size(); k > 0; --k)
    if (line[k - 1] == '/' || line[k - 1] == ':') return k;
  return 0;
}

// The number cell, when one is written: the line's own number with all its
// digits, else the line's first six characters; "-" for an unnumbered list.
template <class Out, class Ch>
void appendNumberCell(Out& out, const Catalogue& c, std::size_t i, std::basic_string_view<Ch> line) {
  if (c.numbered == 0) {
    appendAscii(out, "<td>-</td>");
  } else if (c.numbered == 1) {
    appendAscii(out, "<td>");
    if (std::size_t n = c.displayList.ownNumber(i)) {
      char digits[24];
      char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
      for (std::ptrdiff_t pad = 6 - (end - digits); pad > 0; --pad) appendAscii(out, "0");
      appendAscii(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    } else {
      appendEscaped(out, line.substr(0, 6));
    }
    appendAscii(out, "</td>");
  }
}

template <class Out, class Ch>
void appendRow(Out& out, const Catalogue& c, std::size_t i, std::basic_string_view<Ch> line,
               std::basic_string_view<Ch> folderCell) {
  appendAscii(out, "<tr>");
  appendNumberCell(out, c, i, line);
  out.append(folderCell);
  appendAscii(out, "<td>");
  appendEscaped(out, line.substr(fileCellStart(line)));
  appendAscii(out, "</td></tr>");
}

template <class Out>
Out folderCellOf(const Text& folder) {
  Out out;
  appendAscii(out, "<td>");
  if constexpr (std::is_same_v<Out, std::string>) {
    appendEscaped(out, std::string_view(encodeSingleByte(folder, kAnsiCodePage)));
  } else {
    appendEscaped(out, TextView(folder));
  }
  appendAscii(out, "</td>");
  return out;
}

bool fitsAnsi(const Text& text) {
  static const SingleByteEncoder enc(kAnsiCodePage);
  return std::all_of(text.begin(), text.end(), [](char16_t ch) { return enc.has(ch); });
}

SaveDialogRequest requestFrom(const Catalogue& c, int filterIndex, TextView extension) {
  SaveDialogRequest r;
  r.title = kSaveDialogTitle;
  r.initialFolder = c.startDir;
  r.fileName = c.saveDialog.fileName;
  r.filterIndex = filterIndex;
  r.defaultExtension = Text(extension);
  return r;
}

// Shows the save dialog and remembers what it was given and what it chose.
std::optional<Text> askFileName(Catalogue& c, Platform& p, int filterIndex, TextView extension) {
  c.saveDialog.filterIndex = filterIndex;
  c.saveDialog.defaultExtension = Text(extension);
  std::optional<Text> chosen = p.dialogs.saveFile(requestFrom(c, filterIndex, extension));
  if (chosen) c.saveDialog.fileName = *chosen;
  return chosen;
}

// The export buffer as saved: the UTF-8 mark, every line in UTF-8 + CR LF.
std::string exportBufferUtf8(const Catalogue& c) {
  std::string out(byteOrderMark(Encoding::Utf8));
  c.exportBuffer.encodeWholeText(Encoding::Utf8, out);
  return out;
}

}  // namespace

void buildHtmlPage(Catalogue& c) {
  LineList& page = c.exportBuffer;
  page.append(kPageHead);
  page.append(kHeaderRow);
  // Rows go in as Windows-1252 bytes when the folder and the line allow it;
  // otherwise as UTF-16, so the page keeps every character.
  bool folderFits = fitsAnsi(c.folderText);
  std::string folderBytes = folderFits ? folderCellOf<std::string>(c.folderText) : std::string();
  Text folderWide = folderCellOf<Text>(c.folderText);
  std::string line, row;
  Text lineWide, rowWide;
  const LineList& list = c.displayList;
  // Room for the rows in one piece: the cells' fixed texts, the folder and
  // the line (the file cell is part of it), a little more for references.
  std::size_t textBytes = list.totalLength();
  page.reserveAnsi(list.size() + 1, textBytes + textBytes / 16 + list.size() * (34 + folderBytes.size()) + 128);
  for (std::size_t i = 0; i < list.size(); ++i) {
    line.clear();
    if (folderFits && list.appendLineAnsi(i, line)) {
      row.clear();
      appendRow(row, c, i, std::string_view(line), std::string_view(folderBytes));
      page.appendAnsi(row);
    } else {
      lineWide.clear();
      list.appendLineTo(i, lineWide);
      rowWide.clear();
      appendRow(rowWide, c, i, TextView(lineWide), TextView(folderWide));
      page.append(rowWide);
    }
  }
  page.append(kClosingLine);
}

void savListTClick(Catalogue& c, Platform& p) {
  c.folderText = removeQuotes(c.folderText);
  if (p.dialogs.question(p.appTitle, kFormatQuestion) == kAnswerYes) {
    std::optional<Text> path = askFileName(c, p, 1, u"txt");
    if (!path) return;
    // The display list is never read from a file, so it is written in the
    // ANSI code page whatever it remembers.
    std::string bytes;
    c.displayList.encodeWholeText(Encoding::Ansi, bytes);
    p.fs.writeFile(*path, bytes);
    return;
  }
  p.sleeper.sleep(50);
  c.exportBuffer.clear();
  buildHtmlPage(c);
  std::optional<Text> path = askFileName(c, p, 2, u"html");
  // A failed write leaves the page in the buffer, as the printing expects.
  if (path) p.fs.writeFile(*path, exportBufferUtf8(c));
  c.exportBuffer.clear();
}

}  // namespace dv
