/*
 * Builds a folder chooser over a QFileSystemModel that lists only directories and drives, shown as
 * a single-column tree. The constructor makes OK usable only while the tree has a current item,
 * makes the preselected folder current when it exists, and centres the dialog on its owner's
 * screen. Folders load in the background, so each directoryLoaded signal calls bringIntoView
 * again, which re-expands and re-scrolls the chosen folder while its ancestors arrive.
 * chosenFolder() reads the current index.
 */
#include "ui/FolderDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace dv {

FolderDialog::FolderDialog(QWidget* owner, const QString& prompt, const QString& preselect)
    : QDialog(owner), model_(new QFileSystemModel(this)), tree_(new QTreeView(this)) {
  setWindowTitle(QStringLiteral("Rechercher un dossier"));
  setSizeGripEnabled(true);

  model_->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
  model_->setReadOnly(true);
  model_->setRootPath(QStringLiteral("/"));
  tree_->setModel(model_);
  tree_->setHeaderHidden(true);
  // Only the name column stays; the model's other columns are hidden.
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  // OK starts disabled, and the lambda below turns it on only while the current index is valid.
  ok_->setEnabled(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { ok_->setEnabled(current.isValid()); });

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  layout->addWidget(tree_, 1);
  layout->addWidget(buttons);

  // Folders load in the background: keep the chosen one in view as they come.
  if (!preselect.isEmpty() && QFileInfo(preselect).isDir()) {
    // The absolute path is kept because bringIntoView compares it, as a text prefix, with the
    // folder paths the model reports.
    preselect_ = QFileInfo(preselect).absoluteFilePath();
    const QModelIndex index = model_->index(preselect_);
    tree_->setCurrentIndex(index);
    tree_->expand(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    connect(model_, &QFileSystemModel::directoryLoaded, this, &FolderDialog::bringIntoView);
  }

  resize(380, 460);
  // With no owner, the dialog uses its own screen.
  const QScreen* screen = owner ? owner->screen() : this->screen();
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void FolderDialog::bringIntoView(const QString& loadedFolder) {
  // Only while the folder's own branch is loading and the user has not moved on.
  if (!(preselect_ + '/').startsWith(loadedFolder == "/" ? loadedFolder : loadedFolder + '/')) return;
  const QModelIndex index = model_->index(preselect_);
  // Stops re-scrolling once the current item is no longer the preselected folder.
  if (tree_->currentIndex() != index) return;
  tree_->expand(index);
  tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString FolderDialog::chosenFolder() const {
  const QModelIndex current = tree_->currentIndex();
  // Returns an empty string when no item is current.
  return current.isValid() ? model_->filePath(current) : QString();
}

}  // namespace dv
