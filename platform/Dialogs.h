// Dialogs: the modal dialogs the commands ask for. The window implements
// them with Qt; tests script them.
#pragma once

#include <optional>

#include "engine/Text.h"

namespace dv {

// Answer codes of a message box.
enum AnswerCode : int { kAnswerYes = 6, kAnswerNo = 7, kAnswerCancel = 2 };

// The save dialog's settings for one use.
struct SaveDialogRequest {
  Text title;             // "Entrez 1 nom pour votre sauvegarde"
  Text initialFolder;     // folder shown when fileName has none
  Text fileName;          // starting name (the last confirmed full path)
  int filterIndex = 1;    // 1: "Fichiers texte (*.txt)", 2: "Fichiers texte (*.html)"
  Text defaultExtension;  // appended to a name typed without one
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The folder chooser: the chosen folder's full path, or nothing.
  virtual std::optional<Text> chooseFolder(const Text& prompt, const Text& preselect) = 0;
  // The save dialog: the chosen file's full path, or nothing.
  virtual std::optional<Text> saveFile(const SaveDialogRequest& request) = 0;
  // The format question ("&Oui" / "&Non", no icon): an answer code.
  virtual int question(const Text& caption, const Text& text) = 0;
  // The input box: the typed text, or nothing for "Annuler".
  virtual std::optional<Text> inputBox(const Text& caption, const Text& prompt, int maxLength) = 0;
  // A plain message box without icon, button "OK".
  virtual void message(const Text& caption, const Text& text) = 0;
  // The error box: error icon, button "OK".
  virtual void errorBox(const Text& caption, const Text& text) = 0;
};

}  // namespace dv
