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

  // The font the caption is drawn in: the button's font, narrowed just enough
  // that icon and caption (leading and inner blanks included) fit the button.
  QFont CaptionFont() const;
  // Room the icon and the gap after it take before the caption.
  int IconRoom() const;

 signals:
  // At least once when the pointer enters, again while it moves; a disabled
  // button, like a disabled control of the desktop, reports no pointer moves.
  void mouseMoved();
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
