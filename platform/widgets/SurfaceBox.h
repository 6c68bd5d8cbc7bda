#pragma once
#include <QWidget>

#include "platform/core/Surface.h"

namespace platform {

// A picture box that keeps what is drawn on it: it shows its Surface, which
// survives repaints. With a border the surface is the inner area.
class SurfaceBox : public QWidget {
  Q_OBJECT
 public:
  explicit SurfaceBox(QWidget* parent = nullptr, int borderWidth = 0);

  // A hidden box gets no resize event, so the surface follows the box's size
  // whenever it is reached: a box that is never shown still keeps its drawing.
  Surface& surface() {
    Fit();
    return surface_;
  }
  const Surface& surface() const {
    const_cast<SurfaceBox*>(this)->Fit();
    return surface_;
  }
  int BorderWidth() const { return border_; }
  int InnerWidth() const { return surface().Width(); }
  int InnerHeight() const { return surface().Height(); }

  // Sized to its picture: the box follows the surface's size.
  void SetAutoSize(bool on);
  // Takes a picture (and, when auto-sized, its size) and repaints.
  void SetPicture(const QImage& picture);
  // Call after drawing on the surface directly.
  void Changed();
  // Background colour: clears the surface to it.
  void SetBackColor(ColorValue c);
  ColorValue BackColor() const { return back_; }

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void Fit();

  Surface surface_;
  int border_;
  bool autoSize_ = false;
  ColorValue back_ = RGB(255, 255, 255);
};

}  // namespace platform
