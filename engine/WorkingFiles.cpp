/*
 * Joins names onto the recorded start folder and records that folder in two forms, one UTF-16 and
 * one single-byte. It also deletes leftover results and script files found there.
 */
#include "engine/WorkingFiles.h"

#include "engine/CodePage.h"

namespace dv {

Text startFolderPath(const Catalogue& c, TextView name) { return c.startDir + u"/" + Text(name); }

void captureStartFolder(Catalogue& c, FileSystem& fs) {
  c.startDirAnsi = encodeSingleByte(fs.currentFolder(), kAnsiCodePage);
  c.startDir = fs.currentFolder();
}

void removeStaleWorkingFiles(const Catalogue& c, FileSystem& fs) {
  for (TextView name : {TextView(kResultsName), TextView(kScriptName)}) {
    Text path = startFolderPath(c, name);
    if (fs.exists(path)) fs.remove(path);
  }
}

}  // namespace dv
