/*
 * Implements the shared flat look: fixed frame and background colours, palette backgrounds for
 * controls, and flat buttons framed on the window's kept surface. AddBtn places a button at an
 * index of Btn and wires its click, move and leave to the handlers with that index. The move and
 * leave handlers recolour the button and redraw its frame. initColor has to run before the
 * handlers, because the colour fields start at 0.
 */
#include "common/Look.h"

#include "common/WindowFont.h"

using platform::RGB;

LookWindow::LookWindow(QWidget* parent) : KeptWindow(parent) { setFont(WindowFont()); }

void LookWindow::initColor() {
  HotBoxColor = RGB(49, 106, 197);
  NormalBoxColor = RGB(118, 118, 118);
  HotBackColor = RGB(192, 210, 238);
}

void SetControlBackColor(QWidget* obj, platform::ColorValue c) {
  if (!obj) return;
  QPalette pal = obj->palette();
  const QColor color = QColor::fromRgb(platform::ToArgb(c));
  // Both roles are set so frames and check boxes (Window) and buttons (Button) all take the
  // colour.
  pal.setColor(QPalette::Window, color);
  pal.setColor(QPalette::Button, color);
  obj->setPalette(pal);
  obj->setAutoFillBackground(true);
}

void LookWindow::letBackColor(QWidget* obj) { SetControlBackColor(obj, BackColor()); }

void LookWindow::DrawBtnBox(FlatButton* btn, platform::ColorValue cbox, platform::ColorValue cback,
                            platform::ColorValue ctext) {
  btn->SetBackColor(cback);
  btn->SetForeColor(ctext);
  LineMenu(btn, cbox);
}

void LookWindow::LineMenu(QWidget* menuBtn, platform::ColorValue c) {
  const QRect g = menuBtn->geometry();
  // A button at (10, 20) of size 80 x 24 gets the corners (9, 19) and (90, 44), one pixel outside
  // it on each side.
  Kept().DrawFrame(g.left() - 1, g.top() - 1, g.left() + g.width(), g.top() + g.height(), c);
  // The repaint area grows by one pixel so the ring outside the button is shown.
  update(g.adjusted(-1, -1, 1, 1));
}

void LookWindow::Btn_MouseMove(int index) {
  // Indices out of range or with no button are ignored.
  if (index >= 0 && index < Btn.size() && Btn[index])
    DrawBtnBox(Btn[index], HotBoxColor, HotBackColor, RGB(0, 0, 0));
}

void LookWindow::Btn_MouseLeave(int index) {
  if (index >= 0 && index < Btn.size() && Btn[index])
    DrawBtnBox(Btn[index], NormalBoxColor, BackColor(), RGB(0, 0, 0));
}

FlatButton* LookWindow::AddBtn(int index, const QString& caption, int left, int top, int width,
                               int height, const QIcon& icon) {
  // Grows the array with nulls, so indices can be added in any order.
  if (Btn.size() <= index) Btn.resize(index + 1, nullptr);
  auto* b = new FlatButton(this);
  b->setText(caption);
  b->setGeometry(left, top, width, height);
  if (!icon.isNull()) {
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
  }
  Btn[index] = b;
  // Each lambda holds its own copy of index, so every button reports its own slot.
  connect(b, &QAbstractButton::clicked, this, [this, index] { Btn_Click(index); });
  connect(b, &FlatButton::mouseMoved, this, [this, index] { Btn_MouseMove(index); });
  connect(b, &FlatButton::mouseLeft, this, [this, index] { Btn_MouseLeave(index); });
  return b;
}
