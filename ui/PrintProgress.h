// PrintProgress: the progress box of a long print job, made for one job.
// It shows after about a second, with the page count and a cancel button,
// and keeps the window repainting between pages.
#pragma once

#include <QProgressDialog>

#include <cstddef>

namespace dv {

class PrintProgress {
 public:
  PrintProgress(QWidget* parent, std::size_t totalLines);
  // A page is done: false once the user has cancelled.
  bool pageDone(int pagesDone, std::size_t linesDone);

 private:
  QProgressDialog dialog_;
  int scale_;  // lines per progress step, so the range fits an int
};

}  // namespace dv
