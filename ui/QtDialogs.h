// QtDialogs: the modal dialogs the commands ask for, in Qt, each owned by
// the main window while it is open. Holds only the owner; lives as long as
// the window.
#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace dv {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}

  std::optional<Text> chooseFolder(const Text& prompt, const Text& preselect) override;
  std::optional<Text> saveFile(const SaveDialogRequest& request) override;
  int question(const Text& caption, const Text& text) override;
  std::optional<Text> inputBox(const Text& caption, const Text& prompt, int maxLength) override;
  void message(const Text& caption, const Text& text) override;
  void errorBox(const Text& caption, const Text& text) override;

 private:
  void box(const Text& caption, const Text& text, bool error);

  QWidget* owner_;
};

}  // namespace dv
