#pragma once
#include <QString>
#include <QVector>

#include "common/FlatButton.h"
#include "platform/widgets/KeptWindow.h"

// The flat look that the main window, the font-size dialog and the editor
// share: a light gray background and flat buttons whose one-pixel frame is
// drawn on the window just outside each button.
class LookWindow : public platform::KeptWindow {
  Q_OBJECT
 public:
  explicit LookWindow(QWidget* parent = nullptr);

  platform::ColorValue HotBoxColor = 0;
  platform::ColorValue NormalBoxColor = 0;
  platform::ColorValue HotBackColor = 0;

  // The window's button array, by index (null where an index is unused).
  QVector<FlatButton*> Btn;

  void initColor();
  void letBackColor(QWidget* obj);
  void DrawBtnBox(FlatButton* btn, platform::ColorValue cbox, platform::ColorValue cback,
                  platform::ColorValue ctext);
  // The ring of pixels touching the button from outside on all four sides.
  void LineMenu(QWidget* menuBtn, platform::ColorValue c);
  static QString CC(const QString& CaptionStr) { return CaptionStr; }
  void DealCap(FlatButton* obj) { obj->setText(CC(obj->text())); }

  void Btn_MouseMove(int index);
  void Btn_MouseLeave(int index);
  virtual void Btn_Click(int index) = 0;

 protected:
  // Creates Btn(index) at the given window geometry and wires its events.
  FlatButton* AddBtn(int index, const QString& caption, int left, int top, int width, int height,
                     const QIcon& icon = QIcon());
};

// Gives a control the look's background (frames, check boxes, options, buttons).
void SetControlBackColor(QWidget* obj, platform::ColorValue c);
