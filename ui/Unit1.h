// TForm1: the one borderless window. Owns the catalogue state of the run and
// every control of the window, built once and never moved; showState()
// puts the catalogue on screen, collectState() takes back what the user
// set. Lives from start-up to the end of the run.
#pragma once

#include <QWidget>

#include "engine/Catalogue.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStatusBar;
class QTextEdit;

namespace dv {

class AutoLabel;
class ListBox;
class Panel;
class Picture;
class SpeedButton;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 1186, kHeight = 904;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  Catalogue& catalogue() { return catalogue_; }
  const Catalogue& catalogue() const { return catalogue_; }

  // Lists, count, target text, pattern, switch, Label1 and which list shows.
  void showState();
  // Pattern, switch and the full list's selection, as the user left them.
  void collectState();

  // Top-left corner of a window centred on the desktop; integer halves, never
  // left of or above the desktop's origin.
  static QPoint desktopCentre(const QRect& desktop, const QSize& window);

  // The window's own controls, bottom to top.
  ListBox* RE4;
  QTextEdit* RE2;
  QStatusBar* EdAdr;
  Panel* Panel1;
  ListBox* RE3;

  // The top band's controls, in creation order.
  AutoLabel* Label6;
  SpeedButton* Choix;
  SpeedButton* Scan;
  AutoLabel* Label1;
  SpeedButton* SpeedButton1;
  SpeedButton* SavListT;
  SpeedButton* Numeroter;
  SpeedButton* BImpr;
  AutoLabel* Label2;
  SpeedButton* VoirNomFich;
  SpeedButton* EfLigns;
  SpeedButton* SpeedButton2;
  SpeedButton* SpeedButton3;
  Picture* Image1;
  SpeedButton* SpeedButton4;
  SpeedButton* BDE1;
  SpeedButton* SpeedButton5;
  QComboBox* Filtre;
  QCheckBox* AvecDirectories;
  QLineEdit* EdNb;

 private:
  void buildWindowControls();
  void buildBand();

  Catalogue catalogue_;
};

}  // namespace dv
