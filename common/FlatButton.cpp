/*
 * Draws a flat button: a background fill, then an optional icon and a caption centred together,
 * with the caption font narrowed until it fits. Pointer entry, moves and leaving are re-emitted as
 * signals, which the owning window uses to redraw the frame around the button. The colour setters
 * repaint at once. paintEvent sizes the icon by the same rule as IconRoom.
 */
#include "common/FlatButton.h"

#include <QPainter>

#include "common/WindowFont.h"

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent) {
  // Without tracking, move events would arrive only while a mouse button is held.
  setMouseTracking(true);
  setFont(WindowFont());
  setFocusPolicy(Qt::TabFocus);
}

void FlatButton::SetBackColor(platform::ColorValue c) {
  back_ = c;
  update();
}

void FlatButton::SetForeColor(platform::ColorValue c) {
  fore_ = c;
  update();
}

int FlatButton::IconRoom() const {
  // The icon leaves 2 pixels above and below: a 16-pixel icon on a 16-pixel-high button shrinks to
  // 12, and the room is then 15 with the gap.
  const int iconSide = icon().isNull() ? 0 : std::min(iconSize().width(), height() - 4);
  return iconSide > 0 ? iconSide + 3 : 0;
}

QFont FlatButton::CaptionFont() const {
  // One pixel is kept on each side. Narrowing stops at stretch 60 even if the caption still does
  // not fit.
  const int room = width() - 2 - IconRoom();
  return NarrowedToFit(
      font(), [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text()) <= room; },
      60);
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgb(platform::ToArgb(back_)));
  const QFont captionFont = CaptionFont();
  p.setFont(captionFont);
  const QFontMetrics fm(captionFont);
  const int iconSide = icon().isNull() ? 0 : std::min(iconSize().width(), height() - 4);
  const int gap = iconSide > 0 ? 3 : 0;
  // Leading blanks of a caption are part of it and push the text right.
  const int textWidth = fm.horizontalAdvance(text());
  const int total = iconSide + gap + textWidth;
  // Example: width 80 and total 60 give x = 10. When total exceeds the width, x stays at 1, so the
  // caption is cut at the right edge.
  int x = std::max((width() - total) / 2, 1);
  const bool down = isDown();
  // A pressed button moves its icon and caption one pixel right and down.
  const int shift = down ? 1 : 0;
  if (iconSide > 0) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    p.drawPixmap(x + shift, (height() - iconSide) / 2 + shift,
                 icon().pixmap(QSize(iconSide, iconSide), mode));
    x += iconSide + gap;
  }
  if (isEnabled()) {
    p.setPen(QColor::fromRgb(platform::ToArgb(fore_)));
  } else {
    // Disabled text: engraved gray, as a disabled push button shows it.
    p.setPen(Qt::white);
    // A white copy one pixel right and down, drawn under the gray text, gives the engraved look.
    p.drawText(QRect(x + 1, 1, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    p.setPen(QColor(160, 160, 160));
  }
  p.drawText(QRect(x + shift, shift, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
             text());
}

void FlatButton::enterEvent(QEnterEvent* e) {
  QAbstractButton::enterEvent(e);
  // Only an enabled button reports the entry, as the signal's contract asks.
  if (isEnabled()) emit mouseMoved();
}

void FlatButton::mouseMoveEvent(QMouseEvent* e) {
  QAbstractButton::mouseMoveEvent(e);
  emit mouseMoved();
}

void FlatButton::leaveEvent(QEvent* e) {
  QAbstractButton::leaveEvent(e);
  // Emitted even when disabled, so the window can always restore the normal frame.
  emit mouseLeft();
}
