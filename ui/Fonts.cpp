/*
 * Builds QFonts at pixel sizes for the window's two faces, with DejaVu Sans listed as the fallback
 * family. calibri() asks for Calibri when the database knows it and Carlito otherwise. tahoma()
 * calls install() on every call; install() returns at once when Tahoma is known and otherwise
 * registers the copies that wine ships, if those files exist.
 */
#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace dv {

namespace {

QFont face(const QString& family, int pixels, bool bold) {
  QFont f;
  // When the first family is missing, the font falls back to the second.
  f.setFamilies({family, QStringLiteral("DejaVu Sans")});
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

void Fonts::install() {
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  // Where the fonts-wine package puts them.
  for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
}

QFont Fonts::calibri(int pixels, bool bold) {
  // Carlito has Calibri's metrics; fontconfig maps the name when it can.
  return face(QFontDatabase::hasFamily(QStringLiteral("Calibri")) ? QStringLiteral("Calibri")
                                                                    : QStringLiteral("Carlito"),
              pixels, bold);
}

QFont Fonts::tahoma(int pixels) {
  install();
  return face(QStringLiteral("Tahoma"), pixels, false);
}

}  // namespace dv
