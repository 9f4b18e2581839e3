// TForm1: the one borderless window. Owns the catalogue state of the run and
// every control of the window, built once and never moved; showState()
// puts the catalogue on screen, collectState() takes back what the user
// set. Lives from start-up to the end of the run.
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "engine/Catalogue.h"
#include "platform/Platform.h"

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
class Printer;
struct ProgramServices;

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

  // The services the commands call: the real ones from construction, or a
  // test's own (they must outlive the window).
  void useServices(FileSystem& fs, Dialogs& dialogs, Shell& shell, Sleeper& sleeper, Printer& printer);
  bool activated() const { return activated_; }

  // Handlers: every control event is bound to one of these and nothing else.
  void FormActivate();
  void ChoixClick();
  void ScanClick();
  void NumeroterClick();
  void RE3DblClick();
  void EfLignsClick();
  void VoirNomFichClick();
  void SpeedButton3Click();
  void SavListTClick();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void AvecDirectoriesClick();
  void FiltreChange();
  void Image1MouseDown();
  void Panel1MouseDown();
  void SpeedButton4Click();
  void BImprClick();
  void SpeedButton5Click();
  void BDE1Click();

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

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildWindowControls();
  void buildBand();
  void useDefaultServices();
  void connectCommands();
  void startDrag();
  // Runs one command: the user's values in, the error box on failure, the
  // state back on screen.
  template <class Command>
  void guarded(Command&& command);

  Catalogue catalogue_;
  std::unique_ptr<ProgramServices> real_;
  std::unique_ptr<Platform> platform_;
  Printer* printer_ = nullptr;
  bool activated_ = false;
  QString patternShown_;          // Filtre's text as showState left it
  bool dragging_ = false;         // the follow-the-pointer move
  QPoint dragOffset_;
};

}  // namespace dv
