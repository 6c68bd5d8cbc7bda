#pragma once
#include <QWidget>

#include "platform/core/Surface.h"

namespace platform {

// A fixed-size top-level window that keeps what is drawn on it: its client
// area is a Surface (the button frames are drawn there) painted under the controls.
class KeptWindow : public QWidget {
  Q_OBJECT
 public:
  explicit KeptWindow(QWidget* parent = nullptr);

  // Fixed client size in pixels.
  void SetClientSize(int width, int height);
  Surface& Kept() { return kept_; }
  const Surface& Kept() const { return kept_; }
  ColorValue BackColor() const { return back_; }
  // A new background wipes what was drawn on the window.
  void SetBackColor(ColorValue c);
  void CenterOnScreen();
  // Shows the window modally and returns once it is hidden or closed.
  void ShowModal();

 signals:
  void hidden();

 protected:
  void paintEvent(QPaintEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  Surface kept_;
  ColorValue back_ = RGB(240, 240, 240);
};

}  // namespace platform
