// Banner: the top band's picture (emblem, name, credit line, portrait) and
// the program icon, drawn by code at start-up. Stateless.
#pragma once

#include <QImage>

namespace dv {

class Banner {
 public:
  static constexpr int kWidth = 313, kHeight = 78;
  // 313 x 78, every pixel opaque, on the band's teal.
  static QImage banner();
  // 32 x 32, opaque: the head-and-shoulders portrait.
  static QImage icon();
};

}  // namespace dv
