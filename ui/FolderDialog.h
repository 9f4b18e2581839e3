// FolderDialog: the folder chooser. A prompt over a tree of the folders from
// "/" down (no files, no way to make or type one), the given folder
// selected and in view, "OK" and "Annuler". Lives for one choice.
#pragma once

#include <QDialog>

class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace dv {

class FolderDialog : public QDialog {
  Q_OBJECT
 public:
  FolderDialog(QWidget* owner, const QString& prompt, const QString& preselect);

  // The selected folder's full path; empty when none is selected.
  QString chosenFolder() const;
  QTreeView* tree() const { return tree_; }

 private:
  void bringIntoView(const QString& loadedFolder);

  QFileSystemModel* model_;
  QTreeView* tree_;
  QPushButton* ok_;
  QString preselect_;
};

}  // namespace dv
