#include "engine/Activation.h"

#include "engine/PreferredPattern.h"
#include "engine/WorkingFiles.h"

namespace dv {

void activationBegin(Catalogue& c, FileSystem& fs) {
  captureStartFolder(c, fs);
  c.fullList.clear();
  c.fullSelection.clear();
  c.scratch.clear();
}

void activationEnd(Catalogue& c, Platform& p) {
  preferredPatternIntoFiltre(c, p, kPatternFileName);
  c.numbered = 0;
}

void speedButton2Click(Catalogue& c, Platform& p) {
  c.scratch.clear();
  c.fullList.clear();
  c.fullSelection.clear();
  c.displayList.clear();
  // The display list holds no number now; the export must not take the
  // first characters of file names for numbers.
  c.numbered = 0;
  c.folderText.clear();
  removeStaleWorkingFiles(c, p.fs);
  preferredPatternIntoFiltre(c, p, startFolderPath(c, kPatternFileName));
  c.targetText.clear();
}

void avecDirectoriesClick(Catalogue& c, bool checked) {
  c.subFolders = checked;
  c.label1Caption = checked ? u"2- Avec sous-répertoires" : u"2- Sans sous-répertoires";
}

}  // namespace dv
