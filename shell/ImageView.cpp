/*
 * Shows a picture stretched to a possibly fractional rectangle inside a SurfaceBox, and reports
 * double-clicks and pointer movement as signals; Place keeps the rectangle as given and sets the
 * widget's geometry from it, shifted by the box's border width.
 */
#include "shell/ImageView.h"

#include <QPainter>
#include <cmath>

#include "platform/widgets/SurfaceBox.h"

ImageView::ImageView(platform::SurfaceBox* box) : QWidget(box), border_(box->BorderWidth()) {
  // Without tracking, mouseMoved would be emitted only while a button is held.
  setMouseTracking(true);
}

void ImageView::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ImageView::Place(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Each edge is rounded, not the width: left 0.4 and width 1.2 give edges 0 and 2, so the view is
  // 2 pixels wide.
  const int x1 = static_cast<int>(std::lround(left));
  const int y1 = static_cast<int>(std::lround(top));
  const int x2 = static_cast<int>(std::lround(left + width));
  const int y2 = static_cast<int>(std::lround(top + height));
  setGeometry(border_ + x1, border_ + y1, std::max(x2 - x1, 0), std::max(y2 - y1, 0));
}

void ImageView::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), picture_);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* e) {
  QWidget::mouseDoubleClickEvent(e);
  emit doubleClicked();
}

void ImageView::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  emit mouseMoved();
}
