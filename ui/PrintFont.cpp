#include "ui/PrintFont.h"

#include <QFile>
#include <QFontDatabase>

namespace dv {

namespace {

constexpr const char* kFamily = "Tahoma";
constexpr const char* kFallback = "DejaVu Sans";
constexpr const char* kWineCopy = "/usr/share/wine/fonts/tahoma.ttf";

bool haveTahoma() {
  if (QFontDatabase::hasFamily(kFamily)) return true;
  // Registering twice is harmless; hasFamily stops it after the first job.
  return QFile::exists(kWineCopy) && QFontDatabase::addApplicationFont(kWineCopy) >= 0 &&
         QFontDatabase::hasFamily(kFamily);
}

}  // namespace

QFont PrintFont::font() {
  QFont f(haveTahoma() ? kFamily : kFallback);
  f.setPointSizeF(11.0 * 72.0 / 96.0);
  // Printed lists are not kerned: a plain line is as wide as the sum of
  // its characters' advances.
  f.setKerning(false);
  return f;
}

}  // namespace dv
