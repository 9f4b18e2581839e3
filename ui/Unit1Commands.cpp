// TForm1's handlers and the command wiring: every control event goes to one
// handler, each handler runs one engine command inside the guard.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "engine/Activation.h"
#include "engine/Error.h"
#include "engine/ListExport.h"
#include "engine/ListingJob.h"
#include "engine/OutsideLaunches.h"
#include "engine/PreferredPattern.h"
#include "engine/Printing.h"
#include "engine/ResultLists.h"
#include "engine/WorkingFiles.h"
#include "ui/ListBox.h"
#include "ui/NoticeDocument.h"
#include "ui/Panel.h"
#include "ui/ProgramServices.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Unit1.h"

namespace dv {

void TForm1::useDefaultServices() {
  real_ = std::make_unique<ProgramServices>(this);
  useServices(real_->fs, real_->dialogs, real_->shell, real_->sleeper, real_->printer);
}

void TForm1::useServices(FileSystem& fs, Dialogs& dialogs, Shell& shell, Sleeper& sleeper, Printer& printer) {
  Text program = fs.programPath();
  // Keeps the text after the last '/', e.g. "/opt/app/prog" gives "prog"; with no '/', rfind
  // returns npos and npos + 1 wraps to 0, so the whole path is used.
  Text title = applicationTitle(program.substr(program.rfind(u'/') + 1));
  // The Platform holds references to the services passed in, so they must outlive it; for
  // useDefaultServices they live in real_. The window handle is this form's address cast to
  // WindowHandle.
  platform_ = std::make_unique<Platform>(Platform{fs, dialogs, shell, sleeper, title,
                                                  reinterpret_cast<WindowHandle>(this)});
  // A raw pointer: whoever supplied the printer keeps ownership and must keep it alive while
  // BImprClick can run.
  printer_ = &printer;
}

template <class Command>
void TForm1::guarded(Command&& command) {
  // Reads the controls into the engine state first, so the command works on what the user sees
  // now.
  collectState();
  Text failure;
  bool failed = false;
  try {
    // Only Error, bad_alloc and std::exception are caught; bad_alloc comes before the
    // std::exception handler, which would otherwise catch it first. Any other exception leaves
    // guarded without showState.
    command();
  } catch (const Error& e) {
    failed = true;
    failure = e.message();
  } catch (const std::bad_alloc&) {
    failed = true;
    failure = u"Mémoire insuffisante";
  } catch (const std::exception& e) {
    failed = true;
    failure = fromUtf8(e.what());
  }
  // Runs whether or not the command failed, so the controls reflect whatever the command changed
  // before throwing; the error box follows, over the refreshed form.
  showState();
  if (failed) platform_->dialogs.errorBox(platform_->appTitle, errorBoxText(failure));
}

void TForm1::connectCommands() {
  connect(Choix, &SpeedButton::clicked, this, &TForm1::ChoixClick);
  connect(Scan, &SpeedButton::clicked, this, &TForm1::ScanClick);
  connect(Numeroter, &SpeedButton::clicked, this, &TForm1::NumeroterClick);
  connect(RE3, &ListBox::dblClick, this, &TForm1::RE3DblClick);
  // Both lists share one handler, so a double-click on either runs the same engine command.
  connect(RE4, &ListBox::dblClick, this, &TForm1::RE3DblClick);
  connect(EfLigns, &SpeedButton::clicked, this, &TForm1::EfLignsClick);
  connect(VoirNomFich, &SpeedButton::clicked, this, &TForm1::VoirNomFichClick);
  connect(SpeedButton3, &SpeedButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(SavListT, &SpeedButton::clicked, this, &TForm1::SavListTClick);
  connect(SpeedButton1, &SpeedButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &SpeedButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(AvecDirectories, &QCheckBox::clicked, this, &TForm1::AvecDirectoriesClick);
  connect(Filtre, &QComboBox::editTextChanged, this, &TForm1::FiltreChange);
  connect(Image1, &Picture::mousePressed, this, &TForm1::Image1MouseDown);
  connect(Panel1, &Panel::mousePressed, this, &TForm1::Panel1MouseDown);
  connect(SpeedButton4, &SpeedButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(BImpr, &SpeedButton::clicked, this, &TForm1::BImprClick);
  connect(SpeedButton5, &SpeedButton::clicked, this, &TForm1::SpeedButton5Click);
  connect(BDE1, &SpeedButton::clicked, this, &TForm1::BDE1Click);
  // Lets eventFilter see the mouse moves and releases on these two widgets during the fallback
  // drag.
  Panel1->installEventFilter(this);
  Image1->installEventFilter(this);
}

// Activation runs once, at the first activation; later ones (a dialog
// closing, coming back from another program) do nothing.
bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // activated_ is set before FormActivate runs, and singleShot(0) runs it only after this event
    // is done, so a dialog it opens cannot start activation again.
    QTimer::singleShot(0, this, &TForm1::FormActivate);
  }
  return QWidget::event(e);
}

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Without a window manager nothing would give the window the focus.
  if (!activated_) {
    raise();
    activateWindow();
  }
}

void TForm1::FormActivate() {
  guarded([&] {
    activationBegin(catalogue_, platform_->fs);
    // Shows the state left by activationBegin before the notice is loaded and activationEnd runs.
    showState();
    NoticeDocument().load(*RE2, platform_->fs, kNoticeName);
    activationEnd(catalogue_, *platform_);
  });
}

void TForm1::ChoixClick() { guarded([&] { choixClick(catalogue_, *platform_); }); }
void TForm1::ScanClick() { guarded([&] { scanClick(catalogue_, *platform_); }); }
void TForm1::NumeroterClick() { guarded([&] { numeroterClick(catalogue_, *platform_); }); }
void TForm1::RE3DblClick() { guarded([&] { re3DblClick(catalogue_, *platform_); }); }
void TForm1::EfLignsClick() { guarded([&] { efLignsClick(catalogue_, *platform_); }); }
void TForm1::VoirNomFichClick() { guarded([&] { voirNomFichClick(catalogue_, *platform_); }); }
void TForm1::SpeedButton3Click() { guarded([&] { speedButton3Click(catalogue_, *platform_); }); }
void TForm1::SavListTClick() { guarded([&] { savListTClick(catalogue_, *platform_); }); }
void TForm1::SpeedButton1Click() { guarded([&] { speedButton1Click(catalogue_, *platform_); }); }
void TForm1::SpeedButton2Click() { guarded([&] { speedButton2Click(catalogue_, *platform_); }); }
void TForm1::AvecDirectoriesClick() {
  // Passes the checkbox's checked value straight to the engine; this command needs no platform
  // services.
  guarded([&] { avecDirectoriesClick(catalogue_, AvecDirectories->isChecked()); });
}
void TForm1::BImprClick() { guarded([&] { bImprClick(catalogue_, *platform_, *printer_); }); }
void TForm1::SpeedButton5Click() { guarded([&] { speedButton5Click(catalogue_, *platform_); }); }
void TForm1::BDE1Click() { guarded([&] { bDE1Click(catalogue_, *platform_); }); }

// Only repaints the combo box; no engine command runs, so it is not guarded.
void TForm1::FiltreChange() { Filtre->repaint(); }

// Closes without the guard, so no state is collected or shown.
void TForm1::SpeedButton4Click() { close(); }

void TForm1::Image1MouseDown() { startDrag(); }
void TForm1::Panel1MouseDown() { startDrag(); }

// The system's own move, as a caption drag; where the window manager
// refuses it, the window follows the pointer until the button is released.
void TForm1::startDrag() {
  // windowHandle() may be null before the native window exists; startSystemMove returns false
  // where the system move is not supported, and the manual drag is used then.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  // Pointer offset inside the frame: pointer at (500,300) with frame top-left at (400,250) gives
  // (100,50), so a move to (520,310) puts the frame at (420,260).
  dragOffset_ = QCursor::pos() - frameGeometry().topLeft();
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (dragging_ && (watched == Panel1 || watched == Image1)) {
    if (e->type() == QEvent::MouseMove) {
      move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - dragOffset_);
      // Returning true consumes the move so the widget does not handle it too.
      return true;
    }
    // The release ends the drag but still passes on to the normal handling below.
    if (e->type() == QEvent::MouseButtonRelease) dragging_ = false;
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace dv
