/*
 * A plain-text label with no margin or indent, resized to its caption's font metrics, that accepts
 * mouse presses so they stop here.
 */
#include "ui/AutoLabel.h"

#include <QMouseEvent>

namespace dv {

AutoLabel::AutoLabel(QWidget* parent) : QLabel(parent) {
  setMargin(0);
  setIndent(0);
  setTextFormat(Qt::PlainText);
}

void AutoLabel::setCaption(const QString& caption) {
  setText(caption);
  const QFontMetrics fm(font());
  resize(fm.horizontalAdvance(caption), fm.height());
}

void AutoLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

}  // namespace dv
