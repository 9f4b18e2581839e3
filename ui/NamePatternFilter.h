// NamePatternFilter: narrows a file dialog's listing to the file names that
// match one wildcard pattern, letter case aside; folders always show. Lives
// as long as its dialog.
#pragma once

#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace dv {

class NamePatternFilter : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit NamePatternFilter(QObject* parent);
  void setPattern(const QString& wildcard);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  QRegularExpression pattern_;
};

}  // namespace dv
