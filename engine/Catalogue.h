// Catalogue: the whole state of one run, as plain values the window shows.
// It lives as long as the main window; only files outlive it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/LineList.h"
#include "engine/Text.h"

namespace dv {

enum class VisibleList { Both, Full, Display };

// What the save dialog keeps from one use to the next.
struct SaveDialogState {
  Text fileName;                  // the full path last confirmed
  int filterIndex = 1;            // last set by the export
  Text defaultExtension = u"txt"; // last set by the export
};

struct Catalogue {
  // The window's private fields.
  Text startDir;             // start folder, captured once at activation
  std::int32_t numbered = 0; // which branch the numbering toggle took last
  std::string startDirAnsi;  // start folder in Windows-1252

  // Values the controls hold.
  Text pattern;              // Filtre's text
  bool subFolders = true;    // AvecDirectories checked
  Text targetText;           // EdAdr's simple text
  Text folderText;           // Chemin's caption, never seen
  LineList fullList;         // RE3
  std::vector<std::size_t> fullSelection;  // RE3's selected rows, ascending
  LineList displayList;      // RE4
  Text count = u"0";         // EdNb
  LineList scratch;          // Mem, never seen
  LineList exportBuffer;     // RE1, never seen
  VisibleList visible = VisibleList::Both;
  Text label1Caption = u"2- Avec sous-répertoires ->";
  SaveDialogState saveDialog;
};

}  // namespace dv
