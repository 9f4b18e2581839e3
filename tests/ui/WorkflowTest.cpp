// The whole window at work, offscreen: activation, the catalogue cycle with
// the real interpreter, exports, the preferred pattern, the reset and the
// error box, with scripted dialogs in a temporary start folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/fakes/FakePrinter.h"
#include "platform/fakes/Fakes.h"
#include "platform/posix/PosixShell.h"
#include "support/TempDir.h"
#include "ui/ListBox.h"
#include "ui/SpeedButton.h"
#include "ui/Unit1.h"

using namespace dv;

namespace {

// Converts the program's UTF-16 Text into a QString so that comparisons print readably.
QString q(const Text& t) { return QString::fromStdU16String(t); }

// One run of the program in a fresh start folder.
struct Run {
  test::TempDir dir;
  FakeFileSystem fs;
  FakeDialogs dialogs;
  // Commands go through the dossivue-cmd binary built alongside the tests. The other services are
  // fakes that the tests script or inspect.
  PosixShell shell{DV_BUILD_DIR "/bin/dossivue-cmd"};
  FakeSleeper sleeper;
  FakePrinter printer;
  std::unique_ptr<TForm1> form;

  // enter() runs before the form starts, so activation records this folder as the start folder.
  // Leaving out Notice.rtf provokes the activation error, and a non-empty pattern becomes the
  // stored Extension.txt.
  explicit Run(bool notice = true, const std::string& pattern = "") {
    dir.enter();
    if (notice) std::filesystem::copy_file(DV_SOURCE_DIR "/share/Notice.rtf", dir.file("Notice.rtf"));
    if (!pattern.empty()) dir.write("Extension.txt", pattern);
    fs.program = u"/opt/dv/Dossivue";
  }
  // Returns false if activation has not happened within five seconds, so the caller's QVERIFY
  // fails instead of hanging.
  bool start() {
    form = std::make_unique<TForm1>();
    form->useServices(fs, dialogs, shell, sleeper, printer);
    form->show();
    if (!QTest::qWaitFor([&] { return form->activated(); }, 5000)) return false;
    QTest::qWait(50);  // the activation routine runs right after
    return true;
  }
  Catalogue& cat() { return form->catalogue(); }
  // Reads the display string of every row the list's model currently reports.
  std::vector<QString> rows(ListBox* list) {
    std::vector<QString> out;
    for (int r = 0; r < list->model()->rowCount(); ++r) out.push_back(list->model()->index(r, 0).data().toString());
    return out;
  }
};

// The interpreter writes the results file in its own time.
bool waitForResults(const test::TempDir& dir) {
  // Polls up to 400 times, 25 ms apart, so it waits about ten seconds at most.
  for (int i = 0; i < 400; ++i) {
    // It is renamed into place when complete and let go of just after.
    int fd = ::open(dir.file("Resultats.txt").c_str(), O_RDONLY);
    if (fd >= 0) {
      // The non-blocking shared lock fails while another process holds an exclusive lock. An
      // existing file that can be locked counts as finished.
      bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
      ::close(fd);
      if (free) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

}  // namespace

class WorkflowTest : public QObject {
  Q_OBJECT
 private slots:
  // The stored pattern is loaded with its CRLF intact, and the start folder is the one entered
  // before start().
  void activationShowsNoticeAndStoredPattern() {
    Run run(true, "*.mp3\r\n");
    QVERIFY(run.start());
    QVERIFY(run.dialogs.errors.empty());
    QVERIFY(run.form->RE2->toPlainText().contains(QStringLiteral("Choix du Chemin")));
    QCOMPARE(run.cat().pattern, Text(u"*.mp3\r\n"));
    QCOMPARE(run.cat().startDir, fromUtf8(run.dir.path()));
  }

  // Without Notice.rtf, activation reports exactly one error naming the full path and leaves the
  // pattern empty.
  void activationWithoutFilesShowsTheErrorAndDefaultsNothing() {
    Run run(false);
    QVERIFY(run.start());
    QCOMPARE(run.dialogs.errors.size(), size_t(1));
    QCOMPARE(q(run.dialogs.errors[0]),
             QStringLiteral("Dossivue|Impossible d'ouvrir le fichier \"%1/Notice.rtf\". "
                            "Le fichier spécifié est introuvable.")
                 .arg(QString::fromStdString(run.dir.path())));
    QCOMPARE(run.form->Filtre->currentText(), QString());
    // The reset then applies the preferred-pattern rule.
    run.form->SpeedButton2->click();
    // With no Extension.txt present, the reset is expected to choose *.txt.
    QCOMPARE(run.form->Filtre->currentText(), QStringLiteral("*.txt"));
  }

  // Changing folder, sending deactivate and activate events, and minimising then restoring must
  // not rerun activation. Otherwise startDir would point at the other folder and the pattern would
  // be reset.
  void activationRunsOnceOnly() {
    Run run;
    QVERIFY(run.start());
    run.cat().pattern = u"*.gif";
    run.form->showState();
    test::TempDir other;
    other.enter();
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(run.form.get(), &deactivate);
    QApplication::sendEvent(run.form.get(), &activate);
    run.form->showMinimized();
    run.form->showNormal();
    QTest::qWait(50);
    QCOMPARE(run.cat().startDir, fromUtf8(run.dir.path()));
    QCOMPARE(run.form->Filtre->currentText(), QStringLiteral("*.gif"));
  }

  // A tree of four files plus one in a sub-folder; notes.txt must be left out by the *.mp3
  // pattern.
  void fullCatalogueCycle() {
    Run run;
    test::TempDir tree;
    for (const char* name : {"b.mp3", "A.MP3", "notes.txt", "q\"uote.mp3"}) tree.write(name, "x");
    std::filesystem::create_directory(tree.file("sub"));
    tree.write("sub/c.mp3", "x");
    QVERIFY(run.start());

    run.form->Filtre->setEditText(QStringLiteral("*.mp3"));
    run.dialogs.folders.push_back(fromUtf8(tree.path()));
    run.form->Choix->click();
    // The chosen folder appears in the status bar as a quoted folder/pattern target. The results
    // file is then awaited before Scan reads it.
    QCOMPARE(run.form->EdAdr->currentMessage(), QStringLiteral("\"%1/*.mp3\"").arg(QString::fromStdString(tree.path())));
    QVERIFY(waitForResults(run.dir));

    run.form->Scan->click();
    const QString root = QString::fromStdString(tree.path());
    std::vector<QString> full{root + "/A.MP3", root + "/b.mp3", root + "/q\"uote.mp3", root + "/sub/c.mp3"};
    // A.MP3 is matched despite its case and sorts before b.mp3. The sub-folder file comes last,
    // and the full list keeps the quote inside the file name.
    QCOMPARE(run.rows(run.form->RE3), full);
    // The display list drops the quote character from the name.
    QCOMPARE(run.rows(run.form->RE4)[2], root + "/quote.mp3");
    QCOMPARE(run.form->EdNb->text(), QStringLiteral("4"));

    run.form->Numeroter->click();
    QVERIFY(run.form->RE4->isVisible());
    QVERIFY(!run.form->RE3->isVisible());
    // Numbering switches to RE4 and prefixes each line with a six-digit number and " - ".
    QCOMPARE(run.rows(run.form->RE4)[0], QStringLiteral("000001 - ") + root + "/A.MP3");

    // Delete the first line of the full list from the button.
    run.form->VoirNomFich->click();
    run.form->RE3->selectRows({0, 3});
    run.form->EfLigns->click();
    QCOMPARE(run.rows(run.form->RE3), (std::vector<QString>{full[1], full[2]}));
    // Rows 0 and 3 are both removed, leaving rows 1 and 2, yet the count box still shows 4.
    QCOMPARE(run.form->EdNb->text(), QStringLiteral("4"));

    // TXT export of the numbered display list.
    run.dialogs.answers.push_back(kAnswerYes);
    run.dialogs.saveAnswers.push_back(fromUtf8(run.dir.file("Fichier.txt")));
    run.form->SavListT->click();
    QVERIFY(run.dialogs.errors.empty());
    QVERIFY(run.dir.read("Fichier.txt").rfind("000001 - " + tree.path() + "/A.MP3\r\n", 0) == 0);

    // HTML export: the folder cell holds the chosen folder without quotes.
    run.dialogs.answers.push_back(kAnswerNo);
    run.dialogs.saveAnswers.push_back(fromUtf8(run.dir.file("Fichier.html")));
    run.form->SavListT->click();
    std::string page = run.dir.read("Fichier.html");
    QVERIFY(page.rfind("\xEF\xBB\xBF<!DOCTYPE html>", 0) == 0);
    // Row 000002 is b.mp3: the folder cell holds the tree path unquoted and the name cell holds
    // the bare file name.
    QVERIFY(page.find("<tr><td>000002</td><td>" + tree.path() + "</td><td>b.mp3</td></tr>") != std::string::npos);

    // Printing takes the full list as it stands.
    run.form->BImpr->click();
    QCOMPARE(run.printer.jobs.size(), size_t(1));
    // After the deletion two lines remain in the full list, so the single print job carries two
    // lines.
    QCOMPARE(run.printer.jobs[0].lines.size(), size_t(2));

    // The preferred pattern, then the reset.
    run.dialogs.inputs.push_back(Text(u"*.jpg"));
    run.form->SpeedButton1->click();
    QCOMPARE(run.dir.read("Extension.txt"), std::string("*.jpg\r\n"));
    run.form->SpeedButton2->click();
    QCOMPARE(run.form->RE3->model()->rowCount(), 0);
    QCOMPARE(run.form->RE4->model()->rowCount(), 0);
    QCOMPARE(run.cat().pattern, Text(u"*.jpg\r\n"));
    QCOMPARE(run.form->EdAdr->currentMessage(), QString());
    QVERIFY(!std::filesystem::exists(run.dir.file("Resultats.txt")));
    QVERIFY(!std::filesystem::exists(run.dir.file("Bat.bat")));
  }

  // Numbering with no list loaded lands in the error box with the index message. Scan with no
  // pattern or folder gives an ordinary message instead.
  void commandErrorsGoToTheErrorBox() {
    Run run;
    QVERIFY(run.start());
    run.form->Numeroter->click();
    QCOMPARE(run.dialogs.errors.size(), size_t(1));
    QCOMPARE(q(run.dialogs.errors[0]), QStringLiteral("Dossivue|Index de liste hors limites (0)"));
    run.form->Scan->click();
    QCOMPARE(q(run.dialogs.messages.at(0)),
             QStringLiteral("Dossivue|Vous n'avez pas choisi d'Extension et/ou de Chemin."));
  }

  // Each click flips subFolders and swaps Label1's caption between the "Sans" and "Avec" forms.
  void subFolderSwitchRecaptionsLabel() {
    Run run;
    QVERIFY(run.start());
    run.form->AvecDirectories->click();
    QCOMPARE(q(run.cat().label1Caption), QStringLiteral("2- Sans sous-répertoires"));
    QVERIFY(!run.cat().subFolders);
    run.form->AvecDirectories->click();
    QCOMPARE(q(run.cat().label1Caption), QStringLiteral("2- Avec sous-répertoires"));
  }

  // Clicking SpeedButton4 must hide the window.
  void closeButtonClosesTheWindow() {
    Run run;
    QVERIFY(run.start());
    run.form->SpeedButton4->click();
    QVERIFY(!run.form->isVisible());
  }
};

QTEST_MAIN(WorkflowTest)
#include "WorkflowTest.moc"
