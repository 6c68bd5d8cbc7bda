#pragma once
#include <QAbstractButton>

#include "platform/core/Color.h"

// The flat button of every window: caption and small icon on a background
// colour, no frame of its own (the window draws the frame one pixel outside).
class FlatButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit FlatButton(QWidget* parent = nullptr);

  void SetBackColor(platform::ColorValue c);
  void SetForeColor(platform::ColorValue c);
  platform::ColorValue BackColor() const { return back_; }
  platform::ColorValue ForeColor() const { return fore_; }

  QSize sizeHint() const override { return size(); }

 signals:
  void mouseMoved();  // at least once when the pointer enters, again while it moves
  void mouseLeft();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  platform::ColorValue back_ = platform::RGB(243, 243, 243);
  platform::ColorValue fore_ = platform::RGB(0, 0, 0);
};
