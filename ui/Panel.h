// Panel: a plain surface in its own colour that reports mouse presses on
// its bare parts (not on a child). Lives as long as its window.
#pragma once

#include <QWidget>

namespace dv {

class Panel : public QWidget {
  Q_OBJECT
 public:
  Panel(QWidget* parent, const QColor& colour);

 signals:
  void mousePressed(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace dv
