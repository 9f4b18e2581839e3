#include "engine/ListExport.h"

#include <algorithm>
#include <optional>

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

template <class Out, class Range>
void appendEscaped(Out& out, const Range& text) {
  for (auto ch : text) {
    const char* ref = reference(static_cast<unsigned>(static_cast<std::make_unsigned_t<decltype(ch)>>(ch)));
    if (!ref) {
      out.push_back(ch);
      continue;
    }
    for (; *ref; ++ref) out.push_back(static_cast<decltype(ch)>(*ref));
  }
}

template <class Range>
std::size_t fileCellStart(const Range& line) {
  for (std::size_t k = line.size(); k > 0; --k)
    if (line[k - 1] == '/' || line[k - 1] == ':') return k;
  return 0;
}

// The number cell's content, or nothing when no number cell is written.
template <class Out, class Range>
bool appendNumberCell(Out& out, const Catalogue& c, std::size_t i, const Range& line) {
  if (c.numbered == 0) {
    out.push_back('-');
    return true;
  }
  if (c.numbered != 1) return false;
  if (std::size_t n = c.displayList.ownNumber(i)) {
    Text prefix = LineList::numberPrefix(n);
    for (std::size_t k = 0; k + 3 < prefix.size(); ++k) out.push_back(static_cast<char>(prefix[k]));
  } else {
    appendEscaped(out, std::basic_string_view(line.data(), std::min<std::size_t>(6, line.size())));
  }
  return true;
}

template <class Out, class Str>
void appendRow(Out& out, const Catalogue& c, std::size_t i, const Str& line, const Str& folderCell) {
  using View = std::basic_string_view<typename Str::value_type>;
  auto put = [&](const char* ascii) {
    for (; *ascii; ++ascii) out.push_back(static_cast<typename Str::value_type>(*ascii));
  };
  put("<tr>");
  std::size_t before = out.size();
  put("<td>");
  if (appendNumberCell(out, c, i, line)) put("</td>");
  else out.resize(before);
  out += folderCell;
  put("<td>");
  appendEscaped(out, View(line).substr(fileCellStart(line)));
  put("</td></tr>");
}

template <class Str>
Str folderCellOf(const Text& folder) {
  Str out;
  for (char c : std::string_view("<td>")) out.push_back(static_cast<typename Str::value_type>(c));
  if constexpr (std::is_same_v<Str, std::string>) {
    appendEscaped(out, encodeSingleByte(folder, kAnsiCodePage));
  } else {
    appendEscaped(out, folder);
  }
  for (char c : std::string_view("</td>")) out.push_back(static_cast<typename Str::value_type>(c));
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
  for (std::size_t i = 0; i < list.size(); ++i) {
    line.clear();
    if (folderFits && list.appendLineAnsi(i, line)) {
      row.clear();
      appendRow(row, c, i, line, folderBytes);
      page.appendAnsi(row);
    } else {
      lineWide.clear();
      list.appendLineTo(i, lineWide);
      rowWide.clear();
      appendRow(rowWide, c, i, lineWide, folderWide);
      page.append(rowWide);
    }
  }
  page.append(kClosingLine);
}

std::string exportBufferUtf8(const Catalogue& c) {
  std::string out(byteOrderMark(Encoding::Utf8));
  c.exportBuffer.encodeWholeText(Encoding::Utf8, out);
  return out;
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
