// Glyphs: the speed buttons' pictures, drawn by code at start-up on the
// band's teal, which is also their bottom-left (transparent) colour.
// Stateless.
#pragma once

#include <QImage>

namespace dv {

enum class Glyph {
  FolderWithSheet,  // Choix
  Magnifier,        // Scan
  ExT,              // SpeedButton1
  Diskette,         // SavListT
  NumberedList,     // Numeroter
  Printer,          // BImpr
  LetterBlock,      // VoirNomFich, EfLigns, SpeedButton3
  BlankSheet,       // SpeedButton2
  Power,            // SpeedButton4, 24 x 24
  House,            // BDE1, 24 x 24
  Question,         // SpeedButton5, 24 x 24
};

class Glyphs {
 public:
  // A 24-bit picture, 16 x 16 or 24 x 24 by kind.
  static QImage draw(Glyph glyph);
};

}  // namespace dv
