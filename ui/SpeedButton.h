// SpeedButton: a flat command button of the top band. No frame until the
// pointer is over it, the band showing through; a glyph left of the caption;
// never takes the keyboard focus. Lives as long as the band.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace dv {

class SpeedButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent);

  // The glyph's bottom-left pixel colour is drawn transparent.
  void setGlyph(const QImage& glyph);
  const QPixmap& glyph() const { return glyph_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  QPixmap glyph_;
};

}  // namespace dv
