// The program entry: the main window first (it owns the task bar entry),
// the event loop, exit code 0 in every case. An error escaping start-up or
// the loop shows in the error box; anything else as an error box without
// text.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "engine/Error.h"
#include "ui/QtDialogs.h"
#include "ui/Unit1.h"

namespace {

void showStartupError(const dv::Text& message) {
  QString program = QCoreApplication::applicationFilePath();
  dv::Text name = program.mid(program.lastIndexOf(u'/') + 1).toStdU16String();
  dv::QtDialogs(nullptr).errorBox(dv::applicationTitle(name), dv::errorBoxText(message));
}

}  // namespace

int main(int argc, char** argv) {
  // No command line: Qt takes only what it needs to reach the display.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // Qt's own dialogs (the save and print dialogs) speak French too.
  QTranslator qtFrench;
  if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtFrench);
  try {
    try {
      dv::TForm1 Form1;
      Form1.show();
      app.exec();
    } catch (const dv::Error&) {
      throw;
    } catch (...) {
      throw dv::Error(dv::Text());
    }
  } catch (const dv::Error& e) {
    showStartupError(e.message());
  }
  return 0;
}
