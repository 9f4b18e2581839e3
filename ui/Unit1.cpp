/*
 * Builds the single borderless main window: fixed size, teal palette, every control at a fixed
 * position, then centred on the whole virtual desktop. File-local helpers give labels, speed
 * buttons and lists their fonts and colours. The window owns a Catalogue; showState copies it into
 * the controls and collectState copies the pattern, sub-folder switch and full-list selection
 * back, so the two move state in opposite directions.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>

#include "ui/AutoLabel.h"
#include "ui/Banner.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Glyphs.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

namespace dv {

namespace {

// Text colour for every role a control may draw its text with.
void setTextColour(QWidget* w, QColor colour) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pal.setColor(role, colour);
  w->setPalette(pal);
}

// A background of the control's own, whatever its state.
void setBackground(QWidget* w, QColor colour) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, colour);
  w->setPalette(pal);
  // Without autofill the Window colour would not be painted behind the control.
  w->setAutoFillBackground(true);
}

AutoLabel* label(QWidget* parent, const char* name, QPoint at, const QString& caption, QRgb colour) {
  auto* l = new AutoLabel(parent);
  l->setObjectName(name);
  // Every label is bold Calibri 13 in its given colour.
  l->setFont(Fonts::calibri(13, true));
  setTextColour(l, colour);
  l->move(at);
  l->setCaption(caption);
  return l;
}

SpeedButton* button(QWidget* parent, const char* name, QRect at, const QString& caption, QRgb colour, Glyph glyph,
                    const QString& hint) {
  auto* b = new SpeedButton(parent);
  b->setObjectName(name);
  b->setGeometry(at);
  b->setText(caption);
  // The glyph is drawn here, and setGlyph masks its bottom-left colour.
  b->setGlyph(Glyphs::draw(glyph));
  // Captioned buttons use bold Calibri; the three small ones keep Tahoma.
  b->setFont(caption.isEmpty() ? Fonts::tahoma(11) : Fonts::calibri(13, true));
  setTextColour(b, colour);
  b->setToolTip(hint);
  return b;
}

ListBox* list(QWidget* parent, const char* name, QRect at, const LineList* lines, QRgb background) {
  auto* l = new ListBox(parent, lines);
  l->setObjectName(name);
  l->setGeometry(at);
  // Lists use plain Calibri 13, black on their own background.
  l->setFont(Fonts::calibri(13, false));
  setBackground(l, background);
  setTextColour(l, Qt::black);
  return l;
}

// Sets the widget's font explicitly so it no longer follows its parent.
QFont ownFont(QFont f) {
  // An empty families list is replaced by the single family name.
  f.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
  f.setPointSizeF(f.pointSizeF());
  return f;
}

}  // namespace

// Fonts are installed before any control asks for Calibri or Tahoma, controls are built before
// showState fills them, and the size is fixed before centring, since the centre uses size().
TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  Fonts::install();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Dossiveur - par l'équipe Dossivue"));
  setWindowIcon(QPixmap::fromImage(Banner::icon()));
  setFixedSize(kWidth, kHeight);
  setFont(Fonts::tahoma(11));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(kTeal));
  pal.setColor(QPalette::WindowText, QColor(kWindowText));
  setPalette(pal);
  setAutoFillBackground(true);

  buildWindowControls();
  showState();
  // virtualGeometry spans every screen, so the window centres on the whole desktop rather than one
  // monitor.
  move(desktopCentre(screen()->virtualGeometry(), size()));
}

TForm1::~TForm1() = default;

QPoint TForm1::desktopCentre(const QRect& desktop, const QSize& window) {
  // Example: a 1920x1080 desktop at the origin and the 1186x904 window give left 960 - 593 = 367
  // and top 540 - 452 = 88; a desktop smaller than the window clamps the corner to its origin.
  const int left = desktop.width() / 2 + desktop.left() - window.width() / 2;
  const int top = desktop.height() / 2 + desktop.top() - window.height() / 2;
  return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void TForm1::buildWindowControls() {
  // Creation order is stacking order: RE3, made last, lies on top.
  RE4 = list(this, "RE4", {303, 81, 889, 802}, &catalogue_.displayList, kWindow);

  RE2 = new QTextEdit(this);
  RE2->setObjectName(QStringLiteral("RE2"));
  RE2->setGeometry(0, 80, 297, 802);
  RE2->setFont(Fonts::tahoma(11));
  RE2->document()->setDefaultFont(Fonts::tahoma(11));
  RE2->setReadOnly(true);
  RE2->setEnabled(false);
  RE2->setLineWrapMode(QTextEdit::WidgetWidth);
  RE2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RE2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Disabled only to keep the user out: the notice stays in its own colours.
  QPalette notice = RE2->palette();
  // Setting Base and Text in all three groups stops the disabled pane from taking greyed colours.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    notice.setColor(group, QPalette::Base, QColor(kWindow));
    notice.setColor(group, QPalette::Text, QColor(kWindowText));
  }
  RE2->setPalette(notice);

  EdAdr = new QStatusBar(this);
  EdAdr->setObjectName(QStringLiteral("EdAdr"));
  // The status bar runs from y 882 for 22 pixels, ending at kHeight 904.
  EdAdr->setGeometry(0, 882, kWidth, 22);
  EdAdr->setSizeGripEnabled(false);
  // ownFont fixes the status bar's font so it no longer follows the window's Tahoma.
  EdAdr->setFont(ownFont(QApplication::font("QStatusBar")));
  setBackground(EdAdr, kBtnFace);
  setTextColour(EdAdr, kWindowText);

  Panel1 = new Panel(this, QColor(kTeal));
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // The band is 80 pixels high, so the panes below start at y 80 to 82.
  Panel1->setGeometry(0, 0, kWidth, 80);
  buildBand();

  // RE3 shows the full list on the info background; where both lists are visible, it covers RE4.
  RE3 = list(this, "RE3", {303, 82, 889, 802}, &catalogue_.fullList, kInfoBk);
}

void TForm1::buildBand() {
  QWidget* band = Panel1;
  // Drawn controls first, then the three with windows of their own, so that
  // creation order gives the stacking.
  Label6 = label(band, "Label6", {564, 8}, QStringLiteral("1- Choix Extention ->"), kLime);
  Choix = button(band, "Choix", {935, 8, 129, 19}, QStringLiteral("3- Choix du Chemin"), kLime,
                 Glyph::FolderWithSheet, QStringLiteral("Choisir le chemin"));
  Scan = button(band, "Scan", {1070, 8, 114, 19}, QStringLiteral("4- Affiche-Scan"), kLime, Glyph::Magnifier,
                QStringLiteral("Scanner le chemin"));
  // Label1 starts with the catalogue's caption, and showState refreshes it.
  Label1 = label(band, "Label1", {756, 8}, QString::fromStdU16String(catalogue_.label1Caption), kLime);
  SpeedButton1 = button(band, "SpeedButton1", {617, 59, 168, 17}, QStringLiteral("Sauve Extention préférée"),
                        kMoneyGreen, Glyph::ExT, QStringLiteral("Sauver l'extention"));
  SavListT = button(band, "SavListT", {791, 59, 155, 19}, QStringLiteral("Sauve Liste: TXT ou HTML"), kPaleBlue,
                    Glyph::Diskette, QStringLiteral("Sauver Txt"));
  Numeroter = button(band, "Numeroter", {867, 33, 235, 20}, QStringLiteral("Cliquer pour Numérotation Oui/Non"),
                     kAqua, Glyph::NumberedList, QStringLiteral("Avec ou sans numérotation"));
  BImpr = button(band, "BImpr", {968, 59, 82, 19}, QStringLiteral("Imprimer"), kCream, Glyph::Printer,
                 QStringLiteral("Imprimer la liste format Texte"));
  Label2 = label(band, "Label2", {1108, 60}, QStringLiteral("Fichier(s)"), kPaleViolet);
  VoirNomFich = button(band, "VoirNomFich", {408, 29, 242, 24}, QStringLiteral("Voir:  Lles Noms et Adresses des fichiers"),
                       kAqua, Glyph::LetterBlock, QStringLiteral("Ne voir que les noms des fichiers"));
  EfLigns = button(band, "EfLigns", {408, 59, 193, 15}, QStringLiteral("Effacer les lignes sélectionnés"), kAqua,
                   Glyph::LetterBlock, QStringLiteral("Efface plusieurs lignes"));
  // Its hint is never shown.
  SpeedButton2 = button(band, "SpeedButton2", {416, 6, 113, 17}, QStringLiteral("Nouveau/Effacer"), kCream,
                        Glyph::BlankSheet, QString());
  SpeedButton3 = button(band, "SpeedButton3", {656, 34, 205, 17}, QStringLiteral("Voir:  Que les Noms des fichiers"),
                        kAqua, Glyph::LetterBlock, QStringLiteral("Ne voir que les noms des fichiers"));

  Image1 = new Picture(band);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The banner keeps its natural size, placed right of the three small buttons.
  Image1->setGeometry(55, 2, Banner::kWidth, Banner::kHeight);
  Image1->setImage(Banner::banner());

  const QString site = QStringLiteral("Site Internet");
  // The three small buttons share one hint; their empty captions give them Tahoma.
  SpeedButton4 = button(band, "SpeedButton4", {8, 3, 24, 24}, QString(), kMenuBar, Glyph::Power, site);
  BDE1 = button(band, "BDE1", {8, 51, 24, 24}, QString(), kMenuBar, Glyph::House, site);
  SpeedButton5 = button(band, "SpeedButton5", {8, 28, 24, 24}, QString(), kMenuBar, Glyph::Question, site);

  Filtre = new QComboBox(band);
  Filtre->setObjectName(QStringLiteral("Filtre"));
  Filtre->setGeometry(683, 5, 59, 23);
  Filtre->setEditable(true);
  // Typed patterns are never added to the list.
  Filtre->setInsertPolicy(QComboBox::NoInsert);
  Filtre->setFrame(false);
  Filtre->setMaxVisibleItems(17);
  Filtre->setFont(Fonts::calibri(13, false));
  setBackground(Filtre, kSilver);
  setTextColour(Filtre, kWindowText);
  Filtre->addItems({"*.kar", "*.mid", "*.mp3", "*.kfn", "*.cdg", "*.wav", "*.wma", "*.vog", "*.ogg", "*.bmp",
                    "*.jpg", "*.gif", "*.png", "*.txt", "*.doc", "*.ini", "*.php", "*.htm", "*.html", "*.*"});
  // No item is selected at start; showState writes the catalogue's pattern as the edit text.
  Filtre->setCurrentIndex(-1);
  Filtre->setToolTip(QStringLiteral("Attention! *.* est extrêmement long"));

  AvecDirectories = new QCheckBox(band);
  AvecDirectories->setObjectName(QStringLiteral("AvecDirectories"));
  AvecDirectories->setGeometry(909, 8, 14, 17);
  AvecDirectories->setFont(Fonts::calibri(13, true));
  setTextColour(AvecDirectories, kLime);
  // Its own teal around the box; the box itself keeps the system's white.
  QPalette box = AvecDirectories->palette();
  box.setColor(QPalette::Window, QColor(kTeal));
  box.setColor(QPalette::Button, QColor(kTeal));
  box.setColor(QPalette::Text, QColor(kWindowText));  // the tick
  AvecDirectories->setPalette(box);
  AvecDirectories->setAutoFillBackground(true);
  // Checked at first; showState then sets it from the catalogue's subFolders.
  AvecDirectories->setChecked(true);

  EdNb = new QLineEdit(band);
  EdNb->setObjectName(QStringLiteral("EdNb"));
  EdNb->setGeometry(1108, 34, 51, 21);
  EdNb->setText(QStringLiteral("0"));
  // Typing is held to six digits; the program may set a longer count.
  EdNb->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), EdNb));
  // Read-only and disabled: the count is shown, never typed.
  EdNb->setReadOnly(true);
  EdNb->setEnabled(false);
}

void TForm1::showState() {
  const Catalogue& c = catalogue_;
  // Rows are reloaded before the saved selection is applied to them.
  RE3->reload();
  RE3->selectRows(c.fullSelection);
  RE4->reload();
  EdNb->setText(QString::fromStdU16String(c.count));
  EdAdr->showMessage(QString::fromStdU16String(c.targetText));
  const QString pattern = QString::fromStdU16String(c.pattern);
  // Set only when it differs, so an unchanged pattern leaves the edit and its cursor alone.
  if (Filtre->currentText() != pattern) Filtre->setEditText(pattern);
  AvecDirectories->setChecked(c.subFolders);
  Label1->setCaption(QString::fromStdU16String(c.label1Caption));
  // RE3 hides only when the display list is chosen and RE4 only when the full list is; any other
  // value shows both, with RE3 on top.
  RE3->setVisible(c.visible != VisibleList::Display);
  RE4->setVisible(c.visible != VisibleList::Full);
}

void TForm1::collectState() {
  // currentText is the edit text, typed or picked from the list.
  catalogue_.pattern = Filtre->currentText().toStdU16String();
  catalogue_.subFolders = AvecDirectories->isChecked();
  catalogue_.fullSelection = RE3->selectedRows();
}

}  // namespace dv
