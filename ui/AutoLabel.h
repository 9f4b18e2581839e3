// AutoLabel: a caption drawn on its parent's surface that sizes itself to
// its text. A mouse press stops here instead of reaching the parent.
#pragma once

#include <QLabel>

namespace dv {

class AutoLabel : public QLabel {
  Q_OBJECT
 public:
  explicit AutoLabel(QWidget* parent);
  // Sets the caption and resizes to it, keeping the top-left corner.
  void setCaption(const QString& caption);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace dv
