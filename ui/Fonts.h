// Fonts: the window's two faces, Calibri (Carlito stands in) and Tahoma
// (the copy wine ships), at pixel heights. Stateless; the Tahoma files are
// registered with the application once, on first need.
#pragma once

#include <QColor>
#include <QFont>

namespace dv {

class Fonts {
 public:
  // Registers the Tahoma files when fontconfig does not know the face.
  static void install();
  static QFont calibri(int pixels, bool bold);
  static QFont tahoma(int pixels);
};

}  // namespace dv
