#include "ui/PrintFont.h"

#include <QFontDatabase>

#include "ui/Fonts.h"

namespace dv {

QFont PrintFont::font() {
  Fonts::install();
  QFont f(QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"));
  // In points, so it scales with the printer's resolution.
  f.setPointSizeF(11.0 * 72.0 / 96.0);
  // Printed lists are not kerned: a plain line is as wide as the sum of
  // its characters' advances.
  f.setKerning(false);
  return f;
}

}  // namespace dv
