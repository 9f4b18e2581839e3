/*
 * Saves the typed pattern to the pattern file through the scratch list, and reads a stored file
 * back into the pattern box.
 */
#include "engine/PreferredPattern.h"

#include "engine/TextListFile.h"
#include "engine/WorkingFiles.h"

namespace dv {

void speedButton1Click(Catalogue& c, Platform& p) {
  c.scratch.clear();
  if (auto typed = p.dialogs.inputBox(kInputBoxCaption, kPatternPrompt, kPatternMaxLength))
    c.scratch.append(*typed);
  writeTextListFile(c.scratch, p.fs, startFolderPath(c, kPatternFileName));
  // Emptied again after writing, so the next command starts from an empty scratch list.
  c.scratch.clear();
}

void preferredPatternIntoFiltre(Catalogue& c, Platform& p, const Text& name) {
  if (p.fs.exists(name)) readTextListFile(c.scratch, p.fs, name);
  Text whole = c.scratch.wholeText();
  // An empty whole text gives the default pattern.
  c.pattern = whole.empty() ? Text(kDefaultPattern) : whole;
}

}  // namespace dv
