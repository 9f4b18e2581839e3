/*
 * Checks the printing progress box. With a constructor second argument of 100, one finished page
 * shows no visible QProgressDialog. With 100000 and just over a second before page 2, a dialog
 * labelled with the current page appears. Cancelling that dialog makes the next pageDone call
 * return false.
 */
#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QtTest>

#include "ui/PrintProgress.h"

using namespace dv;

namespace {

// The test holds no pointer to the dialog, so it scans the visible top-level widgets for one and
// returns null when none is shown.
QProgressDialog* shownBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

}  // namespace

class PrintProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void aShortJobShowsNoBox() {
    PrintProgress progress(nullptr, 100);
    QVERIFY(progress.pageDone(1, 80));
    QCOMPARE(shownBox(), nullptr);
  }

  void aLongJobShowsThePageCountAndCanBeCancelled() {
    PrintProgress progress(nullptr, 100000);
    QVERIFY(progress.pageDone(1, 80));
    // The box is expected only after this pause of just over a second, so page 2 is reported after
    // the pause.
    QThread::msleep(1100);
    QVERIFY(progress.pageDone(2, 160));
    QProgressDialog* box = shownBox();
    QVERIFY(box);
    QCOMPARE(box->labelText(), QString("Impression : page 2"));

    box->cancel();
    QVERIFY(!progress.pageDone(3, 240));
  }
};

QTEST_MAIN(PrintProgressTest)
#include "PrintProgressTest.moc"
