// ListBox: a read-only list of lines over a catalogue line list, several
// lines selectable, fixed row height; reports a double-click anywhere in it.
// Lives as long as the window; owns its model.
#pragma once

#include <QListView>
#include <vector>

#include "engine/LineList.h"

namespace dv {

class LineListModel;

class ListBox : public QListView {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 15;

  ListBox(QWidget* parent, const LineList* lines);

  // Reads the list again; the selection goes.
  void reload();
  // Selected rows, ascending.
  std::vector<std::size_t> selectedRows() const;
  // Selects exactly these rows (ascending).
  void selectRows(const std::vector<std::size_t>& ascendingRows);
  LineListModel* lineModel() const { return model_; }

 signals:
  void dblClick();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  LineListModel* model_;
};

}  // namespace dv
