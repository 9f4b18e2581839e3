// The main window as construction leaves it: every control's place, look
// and hint, the stacking, the presets, the centring, and the state mirror.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QValidator>

#include "ui/AutoLabel.h"
#include "ui/Banner.h"
#include "ui/LineListModel.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Unit1.h"

using dv::TForm1;

namespace {

// Returns the names of direct widget children in children() order and skips unnamed ones. raise()
// and lower() reorder this list, and the last entry is drawn on top, so the order is the stacking
// from bottom to top.
QStringList childNames(const QWidget* parent) {
  QStringList names;
  for (QObject* o : parent->children())
    if (o->isWidgetType() && !o->objectName().isEmpty()) names << o->objectName();
  return names;
}

// childAt returns the deepest widget under a point, such as a list's viewport. So this accepts the
// widget itself or any descendant, and returns false for null.
bool within(const QWidget* w, const QWidget* ancestor) { return w && (w == ancestor || ancestor->isAncestorOf(w)); }

}  // namespace

// Each test function gets a fresh window: init builds and shows one, and cleanup deletes it.
class WindowTest : public QObject {
  Q_OBJECT
  TForm1* form = nullptr;

 private slots:
  void init() {
    form = new TForm1;
    form->show();
    // Waits until the window is exposed, so geometry and visibility checks see it as shown rather
    // than merely constructed.
    QVERIFY(QTest::qWaitForWindowExposed(form));
  }
  void cleanup() { delete form; }

  // Equal minimum and maximum sizes fix the window at 1186 by 904. The title must be "Dossiveur"
  // followed by something more.
  void window() {
    QCOMPARE(form->objectName(), QString("Form1"));
    QCOMPARE(form->size(), QSize(1186, 904));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form->windowTitle().startsWith("Dossiveur"));
    QVERIFY(form->windowTitle().size() > QString("Dossiveur").size());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(QFontInfo(form->font()).family(), QString("Tahoma"));
    // The form's font is set by pixel size, not point size, so pixelSize() must report 11.
    QCOMPARE(form->font().pixelSize(), 11);
    QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(form->toolTip(), QString());
    QCOMPARE(form->Panel1->toolTip(), QString());
  }

  // One row per widget. The row tag is the object name looked up by findChild. An invalid
  // rectangle skips the geometry check (labels are checked in labels()). An empty family means the
  // widget must not carry the form's Tahoma. An invalid colour skips the background check, an
  // empty hint requires no tooltip, and an empty size means no glyph.
  void components_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");  // invalid: not checked
    QTest::addColumn<QString>("hint");   // empty: none shown
    QTest::addColumn<QSize>("glyph");    // empty: no glyph

    const QString calibri = "Carlito", tahoma = "Tahoma", sb = "dv::SpeedButton", lab = "dv::AutoLabel";
    const QColor lime(0, 255, 0), aqua(0, 255, 255), cream(255, 251, 240), black(0, 0, 0), none, menu(240, 240, 240);
    const QSize g16(16, 16), g24(24, 24), noGlyph;
    // QTest::newRow returns a reference; returning its address lets each row read as *row(name) <<
    // ... without repeating the call.
    auto row = [](const char* name) { return &QTest::newRow(name); };
    // Labels size themselves; their rectangles are checked apart.
    *row("RE4") << "Form1" << "dv::ListBox" << QRect(303, 81, 889, 802) << calibri << 13 << false << black
                << QColor(255, 255, 255) << "" << noGlyph;
    *row("RE2") << "Form1" << "QTextEdit" << QRect(0, 80, 297, 802) << tahoma << 11 << false << black
                << QColor(255, 255, 255) << "" << noGlyph;
    *row("EdAdr") << "Form1" << "QStatusBar" << QRect(0, 882, 1186, 22) << QString() << -1 << false << black
                  << QColor(240, 240, 240) << "" << noGlyph;
    *row("Panel1") << "Form1" << "dv::Panel" << QRect(0, 0, 1186, 80) << tahoma << 11 << false << black
                   << QColor(0, 128, 128) << "" << noGlyph;
    *row("RE3") << "Form1" << "dv::ListBox" << QRect(303, 82, 889, 802) << calibri << 13 << false << black
                << QColor(255, 255, 225) << "" << noGlyph;
    *row("Label6") << "Panel1" << lab << QRect() << calibri << 13 << true << lime << none << "" << noGlyph;
    *row("Choix") << "Panel1" << sb << QRect(935, 8, 129, 19) << calibri << 13 << true << lime << none
                  << "Choisir le chemin" << g16;
    *row("Scan") << "Panel1" << sb << QRect(1070, 8, 114, 19) << calibri << 13 << true << lime << none
                 << "Scanner le chemin" << g16;
    *row("Label1") << "Panel1" << lab << QRect() << calibri << 13 << true << lime << none << "" << noGlyph;
    *row("SpeedButton1") << "Panel1" << sb << QRect(617, 59, 168, 17) << calibri << 13 << true
                         << QColor(192, 220, 192) << none << "Sauver l'extention" << g16;
    *row("SavListT") << "Panel1" << sb << QRect(791, 59, 155, 19) << calibri << 13 << true << QColor(201, 222, 245)
                     << none << "Sauver Txt" << g16;
    *row("Numeroter") << "Panel1" << sb << QRect(867, 33, 235, 20) << calibri << 13 << true << aqua << none
                      << "Avec ou sans numérotation" << g16;
    *row("BImpr") << "Panel1" << sb << QRect(968, 59, 82, 19) << calibri << 13 << true << cream << none
                  << "Imprimer la liste format Texte" << g16;
    *row("Label2") << "Panel1" << lab << QRect() << calibri << 13 << true << QColor(234, 213, 255) << none << ""
                   << noGlyph;
    *row("VoirNomFich") << "Panel1" << sb << QRect(408, 29, 242, 24) << calibri << 13 << true << aqua << none
                        << "Ne voir que les noms des fichiers" << g16;
    *row("EfLigns") << "Panel1" << sb << QRect(408, 59, 193, 15) << calibri << 13 << true << aqua << none
                    << "Efface plusieurs lignes" << g16;
    *row("SpeedButton2") << "Panel1" << sb << QRect(416, 6, 113, 17) << calibri << 13 << true << cream << none
                         << "" << g16;
    *row("SpeedButton3") << "Panel1" << sb << QRect(656, 34, 205, 17) << calibri << 13 << true << aqua << none
                         << "Ne voir que les noms des fichiers" << g16;
    *row("Image1") << "Panel1" << "dv::Picture" << QRect(55, 2, 313, 78) << tahoma << 11 << false << black << none
                   << "" << noGlyph;
    *row("SpeedButton4") << "Panel1" << sb << QRect(8, 3, 24, 24) << tahoma << 11 << false << menu << none
                         << "Site Internet" << g24;
    *row("BDE1") << "Panel1" << sb << QRect(8, 51, 24, 24) << tahoma << 11 << false << menu << none
                 << "Site Internet" << g24;
    *row("SpeedButton5") << "Panel1" << sb << QRect(8, 28, 24, 24) << tahoma << 11 << false << menu << none
                         << "Site Internet" << g24;
    *row("Filtre") << "Panel1" << "QComboBox" << QRect(683, 5, 59, 23) << calibri << 13 << false << black
                   << QColor(192, 192, 192) << "Attention! *.* est extrêmement long" << noGlyph;
    *row("AvecDirectories") << "Panel1" << "QCheckBox" << QRect(909, 8, 14, 17) << calibri << 13 << true << lime
                            << QColor(0, 128, 128) << "" << noGlyph;
    *row("EdNb") << "Panel1" << "QLineEdit" << QRect(1108, 34, 51, 21) << tahoma << 11 << false << black << none
                 << "" << noGlyph;
  }

  void components() {
    QFETCH(QString, parent);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(QString, hint);
    QFETCH(QSize, glyph);

    // The data tag doubles as the object name, so a row with a misspelt name fails on the null
    // check below.
    auto* w = form->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(w);
    // Both the parent and the exact class name (dv:: prefix included, from the meta-object) must
    // match, so reparenting or swapping a widget type shows up here.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(QString(w->metaObject()->className()), className);
    // Labels carry an invalid QRect and skip this; their position and size are compared in
    // labels().
    if (geometry.isValid()) QCOMPARE(w->geometry(), geometry);
    if (!family.isEmpty()) {
      QCOMPARE(QFontInfo(w->font()).family(), family);
      QCOMPARE(w->font().pixelSize(), pixels);
      QCOMPARE(w->font().bold(), bold);
    } else {
      // Only the status bar takes this branch. Its family must differ from Tahoma, showing it does
      // not inherit the form's font.
      QVERIFY(QFontInfo(w->font()).family() != "Tahoma");  // the system's font
    }
    // The foreground is read from the Active group, the colour drawn while the window has focus.
    QCOMPARE(w->palette().color(QPalette::Active, w->foregroundRole()), ink);
    if (ground.isValid()) {
      // For scroll areas such as the lists and the notice pane, the visible background is the Base
      // role. Other widgets use their own background role.
      const auto role = qobject_cast<QAbstractScrollArea*>(w) ? QPalette::Base : w->backgroundRole();
      QCOMPARE(w->palette().color(role), ground);
    }
    // An empty string here requires that no tooltip is set at all.
    QCOMPARE(w->toolTip(), hint);
    QVERIFY(w->isVisible());
    // Speed buttons must not take focus. Their glyph must be the listed size (24 for the three
    // side buttons, 16 for the rest), with a fully transparent bottom-left pixel and a fully
    // opaque centre pixel.
    if (auto* b = qobject_cast<dv::SpeedButton*>(w)) {
      QCOMPARE(b->glyph().size(), glyph);
      QCOMPARE(b->focusPolicy(), Qt::NoFocus);
      const QImage image = b->glyph().toImage();
      QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
      QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
  }

  // Labels sit where placed and take their caption's size.
  void labels_data() {
    // The designed rectangles give both the expected top-left and the expected size after the
    // caption is set.
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label6") << QRect(564, 8, 113, 15) << "1- Choix Extention ->";
    QTest::newRow("Label1") << QRect(756, 8, 147, 15) << "2- Avec sous-répertoires ->";
    QTest::newRow("Label2") << QRect(1108, 60, 49, 15) << "Fichier(s)";
  }
  void labels() {
    QFETCH(QRect, designed);
    QFETCH(QString, caption);
    // findChild with QLabel finds AutoLabel too, since it derives from QLabel.
    auto* l = form->findChild<QLabel*>(QTest::currentDataTag());
    QCOMPARE(l->text(), caption);
    // AutoLabel::setCaption resizes without moving, so the top-left stays where construction
    // placed it.
    QCOMPARE(l->pos(), designed.topLeft());
    // Carlito, hinted to whole pixels, gives the designed sizes exactly.
    QCOMPARE(l->size(), designed.size());
  }

  // RE3 is created last, so it sits above RE4, the status bar and the band.
  void stacking() {
    QCOMPARE(childNames(form), QStringList({"RE4", "RE2", "EdAdr", "Panel1", "RE3"}));
    QCOMPARE(childNames(form->Panel1),
             QStringList({"Label6", "Choix", "Scan", "Label1", "SpeedButton1", "SavListT", "Numeroter", "BImpr",
                          "Label2", "VoirNomFich", "EfLigns", "SpeedButton2", "SpeedButton3", "Image1",
                          "SpeedButton4", "BDE1", "SpeedButton5", "Filtre", "AvecDirectories", "EdNb"}));
    // RE4 shows its top pixel row above RE3; RE3 covers the status bar's top two rows.
    QVERIFY(within(form->childAt(700, 81), form->RE4));
    // RE4 covers rows 81 to 882 and RE3 covers rows 82 to 883 (82 + 802 - 1), so row 81 is the
    // only place RE4 shows through.
    QVERIFY(within(form->childAt(700, 82), form->RE3));
    QVERIFY(within(form->childAt(700, 883), form->RE3));
    // The status bar starts at row 882, but RE3 covers rows 882 and 883, so row 884 is the first
    // one that reaches EdAdr.
    QVERIFY(within(form->childAt(700, 884), form->EdAdr));
    // Column 300 lies right of RE2 (columns 0 to 296) and left of the lists (from 303). childAt
    // ignores the form itself and returns null there.
    QCOMPARE(form->childAt(300, 500), nullptr);  // the teal strip between pane and lists
    // The lists start at 303 and are 889 wide, reaching 1191, past the form's width of 1186. So
    // the last column 1185 is still RE3, clipped at the edge.
    QVERIFY(within(form->childAt(1185, 500), form->RE3));
  }

  // The combo box must list exactly these twenty patterns in this order, show at most 17 at once,
  // have no frame and start with an empty edit text.
  void presets() {
    QStringList items;
    for (int i = 0; i < form->Filtre->count(); ++i) items << form->Filtre->itemText(i);
    QCOMPARE(items, QStringList({"*.kar", "*.mid", "*.mp3", "*.kfn", "*.cdg", "*.wav", "*.wma", "*.vog", "*.ogg",
                                 "*.bmp", "*.jpg", "*.gif", "*.png", "*.txt", "*.doc", "*.ini", "*.php", "*.htm",
                                 "*.html", "*.*"}));
    QCOMPARE(form->Filtre->maxVisibleItems(), 17);
    QVERIFY(!form->Filtre->hasFrame());
    QCOMPARE(form->Filtre->currentText(), QString());
    // A pattern outside the presets is taken as typed and adds no preset.
    form->Filtre->setFocus();
    QTest::keyClicks(form->Filtre->lineEdit(), "*.xyz");
    QTest::keyClick(form->Filtre->lineEdit(), Qt::Key_Return);
    QCOMPARE(form->Filtre->currentText(), QString("*.xyz"));
    // Twenty is the preset count, so Return typed after *.xyz must not insert a new entry.
    QCOMPARE(form->Filtre->count(), 20);
  }

  // The count box is disabled and read-only, and its validator accepts at most six digits. Text
  // set by the program is not validated, so a seven-digit count from the catalogue still shows in
  // full.
  void countBox() {
    QLineEdit* nb = form->EdNb;
    QCOMPARE(nb->text(), QString("0"));
    QVERIFY(!nb->isEnabled());
    QVERIFY(nb->isReadOnly());
    int pos = 0;
    QString typed = "123456";
    QCOMPARE(nb->validator()->validate(typed, pos), QValidator::Acceptable);
    typed = "1234567";
    QCOMPARE(nb->validator()->validate(typed, pos), QValidator::Invalid);
    typed = "12a";
    QCOMPARE(nb->validator()->validate(typed, pos), QValidator::Invalid);
    form->catalogue().count = u"1234567";
    form->showState();
    QCOMPARE(nb->text(), QString("1234567"));
  }

  // After construction alone the notice pane is empty, disabled and read-only. It wraps at its own
  // width and never shows scroll bars, which is why the notice has to fit its height.
  void noticePane() {
    QTextEdit* re2 = form->RE2;
    QVERIFY(!re2->isEnabled());
    QVERIFY(re2->isReadOnly());
    QCOMPARE(re2->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(re2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(re2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(re2->toPlainText(), QString());
  }

  // The status bar has no size grip, which matches the fixed window size, and starts with no
  // message.
  void statusBar() {
    QVERIFY(!form->EdAdr->isSizeGripEnabled());
    QCOMPARE(form->EdAdr->currentMessage(), QString());
  }

  // Both lists use uniform item sizes and extended selection. Once rows exist, each row is
  // expected to be 15 pixels high.
  void lists() {
    for (dv::ListBox* list : {form->RE3, form->RE4}) {
      QVERIFY(list->uniformItemSizes());
      QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    form->catalogue().fullList.setWholeText(u"a\r\nb\r\n");
    form->showState();
    QCOMPARE(form->RE3->visualRect(form->RE3->model()->index(0, 0)).height(), 15);
  }

  // The expected corner is the desktop's left plus half the spare width, rounded down, and
  // likewise for the top. Full HD gives (1920 - 1186) / 2 = 367 and (1080 - 904) / 2 = 88. Width
  // 1281 gives 95 / 2 = 47. A desktop starting at -1280 and 3200 wide gives -1280 + 1007 = -273.
  // When the desktop is smaller than the window in both directions, the expected corner is the
  // desktop's own top-left.
  void centring_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QPoint(367, 88);
    QTest::newRow("odd width") << QRect(0, 0, 1281, 1025) << QPoint(47, 60);
    QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080) << QPoint(1327, 88);
    QTest::newRow("screen left of the primary") << QRect(-1280, 0, 3200, 1024) << QPoint(-273, 60);
    QTest::newRow("too small: held at the origin") << QRect(0, 0, 1024, 768) << QPoint(0, 0);
    QTest::newRow("too small, origin elsewhere") << QRect(-100, -50, 1000, 700) << QPoint(-100, -50);
  }
  void centring() {
    QFETCH(QRect, desktop);
    QFETCH(QPoint, topLeft);
    QCOMPARE(TForm1::desktopCentre(desktop, QSize(1186, 904)), topLeft);
  }
  // The shown window must stand exactly where desktopCentre puts it over the virtual desktop of
  // its screen.
  void placedByTheFormula() {
    QCOMPARE(form->pos(), TForm1::desktopCentre(form->screen()->virtualGeometry(), form->size()));
  }

  // At start both lists are visible, the sub-folder box is checked and Label1 reads the "Avec"
  // caption.
  void startState() {
    QVERIFY(form->RE3->isVisible());
    QVERIFY(form->RE4->isVisible());
    QVERIFY(form->AvecDirectories->isChecked());
    QCOMPARE(form->Label1->text(), QString("2- Avec sous-répertoires ->"));
  }

  // Fills every mirrored catalogue field, then checks that a single showState call pushes each one
  // into its widget.
  void showState() {
    dv::Catalogue& c = form->catalogue();
    c.fullList.setWholeText(u"\"/a/x.txt\"\r\n\"/a/y.txt\"\r\n\"/a/z.txt\"");
    c.displayList.setWholeText(u"/a/x.txt\r\n/a/y.txt");
    c.fullSelection = {0, 2};
    c.count = u"3";
    c.targetText = u"\"/a/*.txt\"";
    c.pattern = u"*.mp3\r\n";
    c.subFolders = false;
    c.label1Caption = u"2- Sans sous-répertoires";
    c.visible = dv::VisibleList::Display;
    const int wideLabel = form->Label1->width();
    form->showState();

    QCOMPARE(form->RE3->model()->rowCount(), 3);
    QCOMPARE(form->RE3->model()->index(2, 0).data().toString(), QString("\"/a/z.txt\""));
    QCOMPARE(form->RE4->model()->rowCount(), 2);
    QCOMPARE(form->RE3->selectedRows(), std::vector<std::size_t>({0, 2}));
    QCOMPARE(form->EdNb->text(), QString("3"));
    QCOMPARE(form->EdAdr->currentMessage(), QString("\"/a/*.txt\""));
    // The pattern reaches the combo box verbatim, trailing CRLF included.
    QCOMPARE(form->Filtre->currentText(), QString("*.mp3\r\n"));
    QVERIFY(!form->AvecDirectories->isChecked());
    QCOMPARE(form->Label1->text(), QString("2- Sans sous-répertoires"));
    // AutoLabel resizes to its caption, so the shorter "Sans" caption leaves Label1 narrower than
    // before.
    QVERIFY(form->Label1->width() < wideLabel);
    QVERIFY(!form->RE3->isVisible());
    QVERIFY(form->RE4->isVisible());

    // Switching the visible list back to Full reverses which list is shown.
    c.visible = dv::VisibleList::Full;
    form->showState();
    QVERIFY(form->RE3->isVisible());
    QVERIFY(!form->RE4->isVisible());

    // A list that shrank before the view was told shows empty rows, not a fault.
    c.fullList.clear();
    // The model is not refreshed after the clear, so row 1 is asked for after the list behind it
    // has emptied. The expected answer is an invalid QVariant.
    QCOMPARE(form->RE3->model()->index(1, 0).data(), QVariant());
  }

  // The reverse of showState: the edit text, the check box and the selection are copied back into
  // the catalogue.
  void collectState() {
    form->catalogue().fullList.setWholeText(u"a\r\nb\r\nc\r\nd");
    form->showState();
    form->Filtre->setEditText("*.ogg");
    form->AvecDirectories->setChecked(false);
    auto* sel = form->RE3->selectionModel();
    sel->select(form->RE3->model()->index(3, 0), QItemSelectionModel::Select);
    sel->select(form->RE3->model()->index(1, 0), QItemSelectionModel::Select);
    form->collectState();
    QCOMPARE(form->catalogue().pattern, std::u16string(u"*.ogg"));
    QVERIFY(!form->catalogue().subFolders);
    // Rows selected in the order 3 then 1 come back ascending as {1, 3}.
    QCOMPARE(form->catalogue().fullSelection, std::vector<std::size_t>({1, 3}));
  }

  // A press on the bare band or the banner, any button, is reported; one on
  // a label or the disabled count box is not.
  void pressesForTheDrag() {
    // The spies count the mousePressed signals from the band and the banner separately.
    QSignalSpy band(form->Panel1, &dv::Panel::mousePressed);
    QSignalSpy banner(form->Image1, &dv::Picture::mousePressed);
    QTest::mousePress(form->Panel1, Qt::RightButton, {}, QPoint(1170, 70));
    QCOMPARE(band.count(), 1);
    // The signal's first argument carries the button pressed, here the right one.
    QCOMPARE(band.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QTest::mousePress(form->Image1, Qt::MiddleButton, {}, QPoint(100, 40));
    QCOMPARE(banner.count(), 1);
    // A press on the banner must not also reach the band's signal.
    QCOMPARE(band.count(), 1);
    QTest::mousePress(form->Label2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(form->EdNb, Qt::LeftButton, {}, QPoint(5, 5));
    // The band count stays at 1 after pressing the label and the count box, so neither press is
    // passed on to the band.
    QCOMPARE(band.count(), 1);
  }

  // RE3 reports a double click both on a row and on empty space below the last row. RE4 reports
  // one only after showState has made it the visible list.
  void doubleClicks() {
    form->catalogue().fullList.setWholeText(u"a\r\nb");
    form->showState();
    QSignalSpy re3(form->RE3, &dv::ListBox::dblClick);
    QSignalSpy re4(form->RE4, &dv::ListBox::dblClick);
    QTest::mouseDClick(form->RE3->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseDClick(form->RE3->viewport(), Qt::LeftButton, {}, QPoint(20, 400));  // below the last line
    QCOMPARE(re3.count(), 2);
    form->catalogue().visible = dv::VisibleList::Display;
    form->showState();
    QTest::mouseDClick(form->RE4->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(re4.count(), 1);
  }

  // A million quoted paths must load, scroll to the bottom and repaint in under 500 ms. This leans
  // on the uniform item sizes checked in lists().
  void millionLines() {
    std::string bytes;
    // Each line ends in CRLF like the other list texts, and the whole buffer is moved into the
    // list in one call.
    for (int i = 0; i < 1000000; ++i) bytes += "\"/home/user/music/album " + std::to_string(i) + "/piste.mp3\"\r\n";
    form->catalogue().fullList.setWholeTextAnsi(std::move(bytes));
    QElapsedTimer timer;
    timer.start();
    form->showState();
    form->RE3->scrollToBottom();
    form->RE3->viewport()->repaint();
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms < 500, qPrintable(QString("%1 ms").arg(ms)));
    QCOMPARE(form->RE3->model()->rowCount(), 1000000);
  }

  // The banner must match Image1's 313 by 78 rectangle with no alpha channel, and its top-left
  // pixel must share the form's teal. The icon must be an opaque 32 by 32 image.
  void pictures() {
    const QImage banner = form->Image1->image();
    QCOMPARE(banner.size(), QSize(313, 78));
    QVERIFY(!banner.hasAlphaChannel());
    QCOMPARE(QColor(banner.pixel(0, 0)), QColor(0, 128, 128));
    QCOMPARE(dv::Banner::icon().size(), QSize(32, 32));
    QVERIFY(!dv::Banner::icon().hasAlphaChannel());
  }

  // Saves a picture of the window under the build directory. The test fails only if the file
  // cannot be written.
  void screenshot() {
    QDir().mkpath(DV_BUILD_DIR "/screenshots");
    QVERIFY(form->grab().save(DV_BUILD_DIR "/screenshots/window.png"));
  }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
