// The Qt dialogs behind the platform interface, driven as a user would:
// texts, buttons, answers, and what each returns.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "support/TempDir.h"
#include "ui/FolderDialog.h"
#include "ui/QtDialogs.h"

namespace {

// Runs act on the next modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> act) {
  // The timer lives on the heap and polls every 10 ms because the dialog call blocks in its own
  // modal loop, where the timer still fires. It stops before act runs, so act runs once, and
  // deleteLater frees it. If no modal widget ever appears, it keeps polling.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start(10);
}

// Returns the first visible button whose text matches exactly, mnemonic ampersand included, or
// nullptr; callers click it unchecked.
QPushButton* buttonText(QWidget* dialog, const QString& text) {
  for (auto* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text && b->isVisible()) return b;
  return nullptr;
}

// Hidden buttons are left out and the texts sorted, so comparisons do not depend on layout order.
QStringList visibleButtons(QWidget* dialog) {
  QStringList texts;
  for (auto* b : dialog->findChildren<QPushButton*>())
    if (b->isVisible()) texts << b->text();
  texts.sort();
  return texts;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT
  QWidget owner;
  // The dialogs are parented to owner, which initTestCase shows before any dialog opens.
  dv::QtDialogs dialogs{&owner};

 private slots:
  void initTestCase() {
    owner.resize(300, 200);
    owner.show();
  }

  // Each row maps a user action to the integer question must return. Enter giving the same 6 as
  // &Oui means Oui is the default button; Escape and closing the window both give 2.
  void question_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("Oui") << "&Oui" << 6;
    QTest::newRow("Non") << "&Non" << 7;
    QTest::newRow("Enter takes the default") << "enter" << 6;
    QTest::newRow("Escape") << "escape" << 2;
    QTest::newRow("closed") << "close" << 2;
  }
  void question() {
    QFETCH(QString, action);
    QFETCH(int, answer);
    QString title, text;
    QStringList buttons;
    bool icon = true;
    // Capturing locals by reference is sound because the lambda runs inside question's modal loop,
    // before question returns.
    whenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      title = box->windowTitle();
      text = box->text();
      buttons = visibleButtons(box);
      icon = box->icon() != QMessageBox::NoIcon;
      // Enter, Escape and close are simulated; any other action is taken as a button's text and
      // clicked.
      if (action == "enter") QTest::keyClick(box, Qt::Key_Return);
      else if (action == "escape") QTest::keyClick(box, Qt::Key_Escape);
      else if (action == "close") box->close();
      else buttonText(box, action)->click();
    });
    const int got = dialogs.question(u"Dossivue", u"Pour sauver au format TXT cliquez sur CHEM.\nPour le format HTML cliquez sur NON ?");
    QCOMPARE(got, answer);
    QCOMPARE(title, QString("Dossivue"));
    QCOMPARE(text, QString("Pour sauver au format TXT cliquez sur CHEM.\nPour le format HTML cliquez sur NON ?"));
    // Exactly these two visible buttons, in sorted order.
    QCOMPARE(buttons, QStringList({"&Non", "&Oui"}));
    // The question box must show no icon.
    QVERIFY(!icon);
  }

  void messageAndErrorBoxes_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("message") << false;
    QTest::newRow("error") << true;
  }
  void messageAndErrorBoxes() {
    QFETCH(bool, error);
    // Question is neither expected value, so an icon never read from the box fails the comparison.
    QMessageBox::Icon icon = QMessageBox::Question;
    QString title, text;
    QStringList buttons;
    whenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      icon = box->icon();
      title = box->windowTitle();
      text = box->text();
      buttons = visibleButtons(box);
      QTest::keyClick(box, Qt::Key_Return);
    });
    if (error) dialogs.errorBox(u"Dossivue", u"Impossible d'ouvrir le fichier \"/x/Notice.rtf\".");
    else dialogs.message(u"Dossivue", u"Impossible de lancer InternetExplorer.");
    // A message shows no icon, an error the critical icon; both have a single OK button that
    // Return dismisses.
    QCOMPARE(icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(title, QString("Dossivue"));
    QCOMPARE(text, error ? QString("Impossible d'ouvrir le fichier \"/x/Notice.rtf\".")
                         : QString("Impossible de lancer InternetExplorer."));
    QCOMPARE(buttons, QStringList({"OK"}));
  }

  void inputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirm");
    // An invalid QVariant means the call must return an empty optional.
    QTest::addColumn<QVariant>("result");  // invalid: nothing
    QTest::newRow("typed and OK") << "*.mp3" << true << QVariant("*.mp3");
    // Leading and trailing blanks are kept, not trimmed.
    QTest::newRow("blanks kept") << " *.og " << true << QVariant(" *.og ");
    QTest::newRow("empty OK") << "" << true << QVariant("");
    QTest::newRow("Annuler") << "*.mp3" << false << QVariant();
    // With the length limit of 6 given below, typing "*.abcdefgh" stops at "*.abcd".
    QTest::newRow("held to the length") << "*.abcdefgh" << true << QVariant("*.abcd");
  }
  void inputBox() {
    QFETCH(QString, typed);
    QFETCH(bool, confirm);
    QFETCH(QVariant, result);
    QString title, label;
    QStringList buttons;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QInputDialog*>(w);
      title = dialog->windowTitle();
      label = dialog->labelText();
      buttons = visibleButtons(dialog);
      auto* edit = dialog->findChild<QLineEdit*>();
      QTest::keyClicks(edit, typed);
      QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    // The last argument, 6, is the limit the "held to the length" row checks.
    const auto got = dialogs.inputBox(u"Boîte de saisie", u"Veuillez entrer votre Extension!\nExemple d'Extension: *.mp3", 6);
    QCOMPARE(title, QString("Boîte de saisie"));
    QCOMPARE(label, QString("Veuillez entrer votre Extension!\nExemple d'Extension: *.mp3"));
    QCOMPARE(buttons, QStringList({"Annuler", "OK"}));
    // A value comes back exactly when the row expects one; Escape gives none.
    QCOMPARE(got.has_value(), result.isValid());
    if (got) QCOMPARE(QString::fromStdU16String(*got), result.toString());
  }

  // Names listed under each entry: only Fichie*.TXT / Fichie*.HTML, any case.
  void saveDialogListing_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("listed");
    // Of the six files, only names starting "Fichie" with the entry's extension, in any case, are
    // listed: Fiche.txt, notes.txt and page.html are hidden. The folder sub appears under both
    // entries.
    QTest::newRow("txt") << 1 << QStringList({"FICHIER.txt", "Fichier1.TXT", "sub"});
    QTest::newRow("html") << 2 << QStringList({"fichie.html", "sub"});
  }
  void saveDialogListing() {
    QFETCH(int, entry);
    QFETCH(QStringList, listed);
    dv::test::TempDir dir;
    for (const char* name : {"Fichier1.TXT", "FICHIER.txt", "notes.txt", "Fiche.txt", "fichie.html", "page.html"})
      dir.write(name, "x");
    QDir(QString::fromStdString(dir.path())).mkdir("sub");
    const QString cwd = QDir::currentPath();

    QString title, filter, folder;
    QStringList filters, shown;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      title = dialog->windowTitle();
      filters = dialog->nameFilters();
      filter = dialog->selectedNameFilter();
      folder = dialog->directory().absolutePath();
      auto* list = dialog->findChild<QListView*>("listView");
      // The file model fills its rows in the background, so this waits for a first row before
      // reading them.
      QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
      QTest::qWait(200);  // the listing settles
      for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
        shown << list->model()->index(r, 0, list->rootIndex()).data().toString();
      shown.sort();
      // Rejecting makes saveFile return an empty optional, checked just below.
      dialog->reject();
    });
    // The request gives the title, the starting folder, an empty remembered path, a 1-based filter
    // entry and the default extension.
    dv::SaveDialogRequest request{u"Entrez 1 nom pour votre sauvegarde", QString::fromStdString(dir.path()).toStdU16String(),
                                  u"", entry, entry == 1 ? u"txt" : u"html"};
    QVERIFY(!dialogs.saveFile(request));
    QCOMPARE(title, QString("Entrez 1 nom pour votre sauvegarde"));
    QCOMPARE(filters, QStringList({"Fichiers texte (*.txt)", "Fichiers texte (*.html)"}));
    // entry is 1-based, so entry 1 selects the first filter.
    QCOMPARE(filter, filters.at(entry - 1));
    QCOMPARE(folder, QString::fromStdString(dir.path()));
    QCOMPARE(shown, listed);
    // Browsing in the dialog must not change the process's current folder.
    QCOMPARE(QDir::currentPath(), cwd);
  }

  // The remembered full path comes back as the starting name in its own
  // folder; a typed name without extension gets the default one; an
  // existing file is taken without a question; the current folder stays.
  void saveDialogAnswer() {
    dv::test::TempDir start, other;
    // The remembered path points into other, so the dialog must open there rather than in start.
    other.write("Fichier.html", "old");
    const QString cwd = QDir::currentPath();
    QString folder, startName;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      folder = dialog->directory().absolutePath();
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      startName = edit->text();
      // Types a bare name; the request's default extension html must be appended.
      edit->setText("Fichier");
      QTest::keyClick(edit, Qt::Key_Return);
    });
    const std::u16string remembered = QString::fromStdString(other.file("Fichier.html")).toStdU16String();
    dv::SaveDialogRequest request{u"Entrez 1 nom pour votre sauvegarde",
                                  QString::fromStdString(start.path()).toStdU16String(), remembered, 2, u"html"};
    const auto got = dialogs.saveFile(request);
    QCOMPARE(folder, QString::fromStdString(other.path()));
    QCOMPARE(startName, QString("Fichier.html"));
    QVERIFY(got);
    // The existing Fichier.html is returned as is. An overwrite question would be a second modal
    // dialog that nothing answers.
    QCOMPARE(QString::fromStdU16String(*got), QString::fromStdString(other.file("Fichier.html")));
    QCOMPARE(QDir::currentPath(), cwd);
  }

  // The given folder is selected, its branch opened; OK returns it.
  void folderDialog() {
    dv::test::TempDir dir;
    // Creating a/b gives a a child folder, so its branch can be expanded.
    QDir(QString::fromStdString(dir.path())).mkpath("a/b");
    const QString target = QString::fromStdString(dir.path()) + "/a";
    QString prompt, chosen;
    QStringList buttons;
    bool resizable = false, filesShown = true;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<dv::FolderDialog*>(w);
      prompt = dialog->findChild<QLabel*>()->text();
      buttons = visibleButtons(dialog);
      resizable = dialog->isSizeGripEnabled();
      // Expansion may come after the dialog shows, so this retries until the current item is
      // expanded.
      QTRY_VERIFY(dialog->tree()->isExpanded(dialog->tree()->currentIndex()));
      chosen = dialog->chosenFolder();
      auto* files = qobject_cast<QFileSystemModel*>(dialog->tree()->model());
      // Without the Files flag in the model's filter, only folders are listed.
      filesShown = files->filter().testFlag(QDir::Files);
      buttonText(dialog, "OK")->click();
    });
    const auto got = dialogs.chooseFolder(u"Sélectionnez un dossier", target.toStdU16String());
    QCOMPARE(prompt, QString("Sélectionnez un dossier"));
    QCOMPARE(buttons, QStringList({"Annuler", "OK"}));
    QVERIFY(resizable);
    QVERIFY(!filesShown);
    QCOMPARE(chosen, target);
    QVERIFY(got);
    QCOMPARE(QString::fromStdU16String(*got), target);
  }

  void folderDialogCancelled() {
    // Annuler must make chooseFolder return an empty optional.
    whenModal([](QWidget* w) { buttonText(w, "Annuler")->click(); });
    QVERIFY(!dialogs.chooseFolder(u"Sélectionnez un dossier", u"/tmp"));
  }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
