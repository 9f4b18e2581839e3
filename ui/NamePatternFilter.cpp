/*
 * Shows only files whose names match a case-insensitive wildcard, folders aside; setPattern
 * rebuilds the expression and re-filters, and filterAcceptsRow applies it to each row.
 */
#include "ui/NamePatternFilter.h"

#include <QFileSystemModel>

namespace dv {

NamePatternFilter::NamePatternFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

void NamePatternFilter::setPattern(const QString& wildcard) {
  pattern_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                                QRegularExpression::CaseInsensitiveOption);
  invalidateFilter();
}

bool NamePatternFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  const QModelIndex index = sourceModel()->index(row, 0, parent);
  // Any other source model, an invalid expression or the default empty one lets every row through.
  if (!files || files->isDir(index) || !pattern_.isValid() || pattern_.pattern().isEmpty()) return true;
  return pattern_.match(files->fileName(index)).hasMatch();
}

}  // namespace dv
