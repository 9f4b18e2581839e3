// The working files' names and the two operations on them that several
// commands share: the start folder capture and removing stale files.
#pragma once

#include "engine/Catalogue.h"
#include "platform/FileSystem.h"

namespace dv {

inline constexpr char16_t kScriptName[] = u"Bat.bat";
inline constexpr char16_t kResultsName[] = u"Resultats.txt";
inline constexpr char16_t kPatternFileName[] = u"Extension.txt";
inline constexpr char16_t kNoticeName[] = u"Notice.rtf";
inline constexpr char16_t kHelpPageName[] = u"Dossivue.html";

// StartDir + "/" + name, joined as they are.
Text startFolderPath(const Catalogue& c, TextView name);

// StartDirAnsi from the current folder in Windows-1252, then StartDir.
void captureStartFolder(Catalogue& c, FileSystem& fs);

// Results file first, then script, each only when present; nothing reported.
void removeStaleWorkingFiles(const Catalogue& c, FileSystem& fs);

}  // namespace dv
