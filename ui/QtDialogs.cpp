/*
 * Implements the Dialogs interface with modal Qt dialogs parented to the owner widget, converting
 * Text to and from QString. Each call builds its dialog on the stack, runs exec and maps the
 * outcome to an optional text or an answer code. Cancelling or dismissing gives nullopt or
 * kAnswerCancel.
 */
#include "ui/QtDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/FolderDialog.h"
#include "ui/NamePatternFilter.h"

namespace dv {

namespace {

QString q(const Text& t) { return QString::fromStdU16String(t); }

// Entry i shows shown[i] and lists the names matching listed[i].
QStringList shownFilters() {
  return {QStringLiteral("Fichiers texte (*.txt)"), QStringLiteral("Fichiers texte (*.html)")};
}
QStringList listedFilters() { return {QStringLiteral("Fichie*.TXT"), QStringLiteral("Fichie*.HTML")}; }

}  // namespace

std::optional<Text> QtDialogs::chooseFolder(const Text& prompt, const Text& preselect) {
  FolderDialog dialog(owner_, q(prompt), q(preselect));
  // A cancelled dialog and an empty choice both count as no folder.
  if (dialog.exec() != QDialog::Accepted || dialog.chosenFolder().isEmpty()) return std::nullopt;
  return dialog.chosenFolder().toStdU16String();
}

std::optional<Text> QtDialogs::saveFile(const SaveDialogRequest& request) {
  // Qt's own widgets, never the desktop's dialog: it lists files by the
  // hidden pattern of each entry and leaves the current folder alone.
  QFileDialog dialog(owner_, q(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // No overwrite prompt: the chosen path goes back to the caller as is.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Parented to the dialog, so it is destroyed with it.
  auto* filter = new NamePatternFilter(&dialog);
  dialog.setProxyModel(filter);
  dialog.setNameFilters(shownFilters());
  // The entry is found by its shown text, and the hidden pattern at the same index becomes the
  // filter.
  QObject::connect(&dialog, &QFileDialog::filterSelected, filter, [filter](const QString& shown) {
    filter->setPattern(listedFilters().value(shownFilters().indexOf(shown)));
  });
  // filterIndex is one-based and clamped: 0 or less picks the first entry, anything above 2 the
  // second.
  const int entry = std::clamp(request.filterIndex, 1, static_cast<int>(shownFilters().size())) - 1;
  dialog.selectNameFilter(shownFilters().at(entry));
  filter->setPattern(listedFilters().at(entry));
  dialog.setDefaultSuffix(q(request.defaultExtension));

  // A remembered full path brings its own folder; a bare name takes the initial one.
  const QString name = q(request.fileName);
  const QFileInfo remembered(name);
  // Example: "/a/b/list.txt" opens /a/b with list.txt selected; a bare "list.txt" opens
  // initialFolder with it selected.
  dialog.setDirectory(name.contains('/') ? remembered.absolutePath() : q(request.initialFolder));
  if (!name.isEmpty()) dialog.selectFile(remembered.fileName());

  // Accepted with no file is treated as cancel; otherwise the first selected path is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdU16String();
}

int QtDialogs::question(const Text& caption, const Text& text) {
  QMessageBox box(QMessageBox::NoIcon, q(caption), q(text), QMessageBox::NoButton, owner_);
  QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  // Escape and the close box answer with neither button.
  QPushButton* away = box.addButton(QString(), QMessageBox::RejectRole);
  // The button stays hidden yet, as the escape button, is what clickedButton reports then, so the
  // answer falls through to kAnswerCancel.
  away->hide();
  box.setEscapeButton(away);
  // Enter answers Oui.
  box.setDefaultButton(yes);
  box.exec();
  if (box.clickedButton() == yes) return kAnswerYes;
  if (box.clickedButton() == no) return kAnswerNo;
  return kAnswerCancel;
}

std::optional<Text> QtDialogs::inputBox(const Text& caption, const Text& prompt, int maxLength) {
  QInputDialog dialog(owner_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(q(caption));
  dialog.setLabelText(q(prompt));
  // The field always starts empty.
  dialog.setTextValue(QString());
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Annuler"));
  // The length cap reaches the dialog's inner line edit; if none is found the text is left
  // uncapped.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdU16String();
}

void QtDialogs::message(const Text& caption, const Text& text) { box(caption, text, false); }

void QtDialogs::errorBox(const Text& caption, const Text& text) { box(caption, text, true); }

// Shared by message and errorBox, which differ only in the Critical icon; the single OK button is
// also the default.
void QtDialogs::box(const Text& caption, const Text& text, bool error) {
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, q(caption), q(text), QMessageBox::NoButton,
                  owner_);
  box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace dv
