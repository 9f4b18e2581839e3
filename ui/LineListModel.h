// LineListModel: shows a line list of the catalogue to a view, one row a
// line, without copying it. The list belongs to the catalogue and outlives
// the model; whoever changes the list calls reset() before the view looks
// again.
#pragma once

#include <QAbstractListModel>

#include "engine/LineList.h"

namespace dv {

class LineListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  LineListModel(const LineList* lines, int rowHeight, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The list changed: every row is read again.
  void reset();

 private:
  const LineList* lines_;
  int rowHeight_;
  int rows_ = 0;  // the size at the last reset: what the view was told
};

}  // namespace dv
