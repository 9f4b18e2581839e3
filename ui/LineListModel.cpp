/*
 * Shows a LineList to a view without storing the lines: each display request copies that one line
 * into a new buffer and converts it to a QString. The row count the view sees is cached in rows_
 * and changes only inside reset(), between beginResetModel and endResetModel. data() still checks
 * each row against the list's live size.
 */
#include "ui/LineListModel.h"

#include <QSize>

namespace dv {

LineListModel::LineListModel(const LineList* lines, int rowHeight, QObject* parent)
    : QAbstractListModel(parent), lines_(lines), rowHeight_(rowHeight), rows_(static_cast<int>(lines->size())) {}

// The list is flat, so a valid parent has no children.
int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  // The list may have shrunk since the last reset: such rows show empty.
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= lines_->size()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      Text line;
      lines_->appendLineTo(static_cast<std::size_t>(index.row()), line);
      return QString::fromStdU16String(line);
    }
    case Qt::SizeHintRole:
      // The width of 1 is only a placeholder; the view uses the fixed row height.
      return QSize(1, rowHeight_);
    default:
      return {};
  }
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void LineListModel::reset() {
  beginResetModel();
  rows_ = static_cast<int>(lines_->size());
  endResetModel();
}

}  // namespace dv
