#pragma once
#include <QImage>
#include <QWidget>

namespace platform {
class SurfaceBox;
}

// An image view inside a picture box: it holds a picture at its full size and
// shows it stretched to its own width and height. Its place is given in the
// box's inner pixels (inside the box's border) and may be fractional; the view
// covers the whole pixels nearest to it.
class ImageView : public QWidget {
  Q_OBJECT
 public:
  explicit ImageView(platform::SurfaceBox* box);

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);

  void Place(double left, double top, double width, double height);
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }

 signals:
  void doubleClicked();
  void mouseMoved();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  int border_;
  QImage picture_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
