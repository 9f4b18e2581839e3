/*
 * Runs the folder listing in one call: choixClick asks for a folder, clears the full list, its
 * selection and the scratch list, and removes the working files. It then writes a two-line script
 * through the scratch list and launches it through the shell. A cancelled dialog returns before
 * anything is cleared.
 */
#include "engine/ListingJob.h"

#include "engine/CodePage.h"
#include "engine/TextListFile.h"
#include "engine/WorkingFiles.h"

namespace dv {

// Keeps everything up to and including the last '/', so "a/b/prog" gives "a/b/"; a path with no
// '/' gives an empty text.
Text programFolder(const Text& programPath) {
  auto slash = programPath.rfind(u'/');
  if (slash == Text::npos) return Text();
  return programPath.substr(0, slash + 1);
}

namespace {

void launchScript(Platform& p) {
  p.shell.execute(p.mainWindow, "open", encodeSingleByte(kScriptName, kAnsiCodePage), "", "", kShowHidden);
}

}  // namespace

void choixClick(Catalogue& c, Platform& p) {
  // The folder is asked for first: a cancelled dialog leaves every list,
  // file and text as it was.
  Text chosen = programFolder(p.fs.programPath());
  std::optional<Text> answer = p.dialogs.chooseFolder(kFolderPrompt, chosen);
  if (!answer) return;
  chosen = *answer;

  c.fullList.clear();
  c.fullSelection.clear();
  c.scratch.clear();
  removeStaleWorkingFiles(c, p.fs);

  Text target = chosen;
  // Adds a separator only when one is missing, so "C:/x" and "C:/x/" both become "C:/x/" before
  // the trimmed pattern is appended.
  if (target.empty() || target.back() != u'/') target += u'/';
  target += trim(c.pattern);
  c.targetText = u"\"" + target + u"\"";

  Text subFolders = c.subFolders ? u"/S" : u"";
  c.scratch.append(u"chcp 28591 > nul");
  c.scratch.append(u"DIR /A/B/ON " + trim(c.targetText) + subFolders + u" >Resultats.txt");
  writeTextListFile(c.scratch, p.fs, kScriptName);

  // Gives the written script time to appear: the file is checked once, then once more after a
  // second wait, and nothing is launched if both checks fail.
  p.sleeper.sleep(100);
  Text script = startFolderPath(c, kScriptName);
  if (p.fs.exists(script)) {
    launchScript(p);
  } else {
    p.sleeper.sleep(100);
    if (p.fs.exists(script)) launchScript(p);
  }
  // The quoted folder is stored whether or not the script was launched.
  c.folderText = u"\"" + chosen + u"\"";
}

}  // namespace dv
