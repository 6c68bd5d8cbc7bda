/*
 * Shows a retained Surface as the client area of a fixed-size top-level window: SetClientSize
 * sizes both together, SetBackColor wipes the surface, and ShowModal runs a local event loop that
 * ends on the hidden signal from hideEvent or on destruction.
 */
#include "platform/widgets/KeptWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace platform {

KeptWindow::KeptWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The surface fills the fixed client area, so no background erase is needed before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeptWindow::SetClientSize(int width, int height) {
  setFixedSize(width, height);
  kept_.Resize(width, height, back_);
}

void KeptWindow::SetBackColor(ColorValue c) {
  back_ = c;
  kept_.Clear(c);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(ToArgb(c)));
  setPalette(pal);
  update();
}

void KeptWindow::CenterOnScreen() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void KeptWindow::ShowModal() {
  // The window may be deleted while the loop runs; the guard skips the last step then.
  QPointer<KeptWindow> self(this);
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  connect(this, &KeptWindow::hidden, &loop, &QEventLoop::quit);
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  if (isVisible()) loop.exec();
  if (self) setWindowModality(Qt::NonModal);
}

void KeptWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, kept_.Image());
}

void KeptWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  emit hidden();
}

}  // namespace platform
