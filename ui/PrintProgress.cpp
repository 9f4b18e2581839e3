#include "ui/PrintProgress.h"

#include <QCoreApplication>

#include <climits>

namespace dv {

namespace {
constexpr int kShowAfterMs = 1000;
}

PrintProgress::PrintProgress(QWidget* parent, std::size_t totalLines)
    : dialog_(QString(), QStringLiteral("Annuler"), 0, 0, parent),
      scale_(static_cast<int>(totalLines / INT_MAX + 1)) {
  // Modal: no other command may run, nor the list change, while the job
  // reads it between pages.
  dialog_.setWindowModality(Qt::ApplicationModal);
  dialog_.setMinimumDuration(kShowAfterMs);
  dialog_.setAutoReset(false);
  dialog_.setAutoClose(false);
  dialog_.setMaximum(static_cast<int>(totalLines / scale_));
  dialog_.setValue(0);
}

bool PrintProgress::pageDone(int pagesDone, std::size_t linesDone) {
  dialog_.setLabelText(QStringLiteral("Impression : page %1").arg(pagesDone));
  dialog_.setValue(static_cast<int>(linesDone / scale_));
  // Before the box shows, repaint only: a click must not start another
  // command in the middle of the job.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                      : QEventLoop::ExcludeUserInputEvents);
  return !dialog_.wasCanceled();
}

}  // namespace dv
