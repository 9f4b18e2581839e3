// PrintFont: the font printed lists are set in. A value made per job.
#pragma once

#include <QFont>

namespace dv {

class PrintFont {
 public:
  // Tahoma at 11 px for 96 dpi (8.25 pt), unkerned, so it scales with the printer's
  // resolution. Loads the copy Wine ships when fontconfig lacks it; falls
  // back to DejaVu Sans (the window's own Tahoma files, see Fonts).
  static QFont font();
};

}  // namespace dv
