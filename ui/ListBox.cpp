/*
 * A QListView over its own LineListModel, with rows of a fixed height, extended selection, no
 * editing and no horizontal scroll bar. reload() resets the model, which drops the selection.
 * selectedRows() and selectRows() convert between the selection model's ranges and sorted row
 * numbers, so a selection can be taken before a reload and put back after it.
 */
#include "ui/ListBox.h"

#include <QMouseEvent>
#include <algorithm>

#include "ui/LineListModel.h"

namespace dv {

ListBox::ListBox(QWidget* parent, const LineList* lines)
    : QListView(parent), model_(new LineListModel(lines, kRowHeight, this)) {
  setModel(model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
}

void ListBox::reload() { model_->reset(); }

std::vector<std::size_t> ListBox::selectedRows() const {
  std::vector<std::size_t> rows;
  for (const QItemSelectionRange& r : selectionModel()->selection())
    for (int row = r.top(); row <= r.bottom(); ++row) rows.push_back(static_cast<std::size_t>(row));
  std::sort(rows.begin(), rows.end());
  // Overlapping ranges can name a row twice; sorting and then removing duplicates leaves each row
  // once.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void ListBox::selectRows(const std::vector<std::size_t>& ascendingRows) {
  // Runs of neighbouring rows become one range each.
  QItemSelection selection;
  const int count = model_->rowCount();
  for (std::size_t i = 0; i < ascendingRows.size();) {
    std::size_t j = i;
    while (j + 1 < ascendingRows.size() && ascendingRows[j + 1] == ascendingRows[j] + 1) ++j;
    const int top = static_cast<int>(ascendingRows[i]);
    // Rows past the end are cut off: with 10 rows, a run from 8 to 12 selects 8 and 9, and a run
    // starting at 10 is dropped.
    const int bottom = std::min(static_cast<int>(ascendingRows[j]), count - 1);
    if (top < count) selection.select(model_->index(top), model_->index(bottom));
    i = j + 1;
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The base handler runs first, so the click has already updated the selection when dblClick is
  // emitted.
  QListView::mouseDoubleClickEvent(e);
  emit dblClick();
}

}  // namespace dv
