#include "ui/Panel.h"

#include <QMouseEvent>

namespace dv {

Panel::Panel(QWidget* parent, const QColor& colour) : QWidget(parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
  setAutoFillBackground(true);
}

void Panel::mousePressEvent(QMouseEvent* e) {
  // A press a child let through (a disabled box, say) is not on the bare surface.
  if (childAt(e->position().toPoint())) {
    e->ignore();
    return;
  }
  e->accept();
  emit mousePressed(e->button());
}

}  // namespace dv
