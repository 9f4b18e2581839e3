// The program entry: one window, the event loop, exit code 0.
#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dv::TForm1 Form1;
  Form1.show();
  app.exec();
  return 0;
}
