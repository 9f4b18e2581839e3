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
  // size x size, opaque: the head-and-shoulders portrait. The window uses
  // 32; the installed desktop icons are the same drawing at other sizes.
  static QImage icon(int size = 32);
};

}  // namespace dv
