/*
 * Shows a retained Surface inside an optional sunken border of border_ pixels on each side. Either
 * the box follows the picture (auto-size), or the surface follows the box's inner size, which is
 * the widget size less twice the border, clamped at 0. resizeEvent and Fit both keep that rule,
 * and SetBackColor clears the surface to back_.
 */
#include "platform/widgets/SurfaceBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace platform {

SurfaceBox::SurfaceBox(QWidget* parent, int borderWidth) : QWidget(parent), border_(borderWidth) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !surface_.IsNull())
    resize(surface_.Width() + 2 * border_, surface_.Height() + 2 * border_);
}

void SurfaceBox::SetPicture(const QImage& picture) {
  surface_.SetPicture(picture);
  if (autoSize_) {
    const QSize next(surface_.Width() + 2 * border_, surface_.Height() + 2 * border_);
    // Resizing sends a resize event, whose handler finds the surface already the right size and
    // repaints.
    if (next != size()) {
      resize(next);
      return;  // resizeEvent repaints
    }
  } else {
    // Without auto-size the picture is cut or padded with back_ to the inner area, e.g. a 100 x 50
    // box with border 2 keeps 96 x 46.
    surface_.Resize(std::max(width() - 2 * border_, 0), std::max(height() - 2 * border_, 0), back_);
  }
  update();
}

void SurfaceBox::Changed() { update(); }

void SurfaceBox::Fit() {
  if (autoSize_) return;  // the box follows its picture instead
  const int w = std::max(width() - 2 * border_, 0);
  const int h = std::max(height() - 2 * border_, 0);
  if (w != surface_.Width() || h != surface_.Height()) surface_.Resize(w, h, back_);
}

void SurfaceBox::SetBackColor(ColorValue c) {
  back_ = c;
  Fit();
  surface_.Clear(c);
  update();
}

void SurfaceBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (border_ > 0) {
    p.fillRect(rect(), QColor(160, 160, 160));
    p.setPen(QColor(105, 105, 105));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  }
  if (!surface_.IsNull()) p.drawImage(border_, border_, surface_.Image());
}

void SurfaceBox::resizeEvent(QResizeEvent* e) {
  const int w = std::max(e->size().width() - 2 * border_, 0);
  const int h = std::max(e->size().height() - 2 * border_, 0);
  if (w != surface_.Width() || h != surface_.Height()) surface_.Resize(w, h, back_);
  update();
  emit resized();
}

}  // namespace platform
