/*
 * Commands over the catalogue's two result lists. Scanning loads the results file into the full
 * list and a quote-free copy into the display list. Numbering toggles, depending on the display
 * list's first line. Deletion removes the selected rows from the full list only. c.numbered and
 * c.visible record the display state these commands leave behind.
 */
#include "engine/ResultLists.h"

#include <algorithm>

#include "engine/TextListFile.h"
#include "engine/WorkingFiles.h"

namespace dv {

namespace {

// The first line's prefix after numbering; its presence is the only test numeroterClick uses to
// tell a numbered list.
constexpr TextView kFirstPrefix = u"000001 - ";

}  // namespace

void scanClick(Catalogue& c, Platform& p) {
  Text path = startFolderPath(c, kResultsName);
  if (p.fs.exists(path)) {
    readTextListFile(c.fullList, p.fs, path);
    // The display list is never read from a file: it keeps its own encoding.
    Encoding displayEncoding = c.displayList.encoding();
    // Assigning the full list also copies its encoding, so the display list's own encoding is
    // saved beforehand and put back afterwards.
    c.displayList = c.fullList;
    c.displayList.setEncoding(displayEncoding);
    c.displayList.removeQuotesEverywhere();
    // A fresh load carries no numbers, whatever the toggle did before.
    c.numbered = 0;
  } else {
    p.dialogs.message(p.appTitle, kNoResultsMessage);
  }
  // Runs even when the file is missing, so the count then shows the unchanged display list's size.
  c.count = decimal(static_cast<long long>(c.displayList.size()));
}

void numeroterClick(Catalogue& c, Platform&) {
  Text first = c.displayList.line(0);
  if (TextView(first).substr(0, kFirstPrefix.size()) != kFirstPrefix) {
    c.displayList.addNumbers();
    c.numbered = 1;
    c.visible = VisibleList::Display;
  } else {
    c.displayList.removeNumbers();
    c.numbered = 0;
    c.visible = VisibleList::Full;
  }
  c.displayList.removeQuotesEverywhere();
}

// Sorting, deduplicating and cutting at the full list's size give eraseRows each valid row once,
// in ascending order: {5, 2, 2, 9} with 6 lines becomes {2, 5}.
void re3DblClick(Catalogue& c, Platform&) {
  std::vector<std::size_t>& rows = c.fullSelection;
  if (!std::is_sorted(rows.begin(), rows.end())) std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  rows.erase(std::lower_bound(rows.begin(), rows.end(), c.fullList.size()), rows.end());
  c.fullList.eraseRows(rows);
  rows.clear();
}

// Same deletion, from the other list's double-click.
void efLignsClick(Catalogue& c, Platform& p) { re3DblClick(c, p); }

void voirNomFichClick(Catalogue& c, Platform&) { c.visible = VisibleList::Full; }

void speedButton3Click(Catalogue& c, Platform&) { c.visible = VisibleList::Display; }

}  // namespace dv
