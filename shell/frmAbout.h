#pragma once
#include <QLabel>
#include <QVector>

#include "common/FlatButton.h"
#include "platform/widgets/KeptWindow.h"

// A label or picture of the about box: it takes the clicks on it (so they do
// not reach the window, where a click closes the box) and reports a click
// released over it.
class AboutLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The about box: version, developer, mail and home-page links, the maker's
// notice and the help file. It takes its colours from the main window, whose
// background colour the caller hands in; it uses none of the flat look's frames.
class frmAbout : public platform::KeptWindow {
  Q_OBJECT
 public:
  explicit frmAbout(platform::ColorValue mainBackColor, QWidget* parent = nullptr);

  AboutLabel* Image1 = nullptr;
  AboutLabel* Image2 = nullptr;
  AboutLabel* Label1 = nullptr;
  AboutLabel* Label12 = nullptr;
  AboutLabel* Label10 = nullptr;
  AboutLabel* Label2 = nullptr;
  AboutLabel* Label5 = nullptr;
  AboutLabel* Label8 = nullptr;
  AboutLabel* Label4 = nullptr;
  AboutLabel* Label3 = nullptr;
  AboutLabel* Label6 = nullptr;
  AboutLabel* Label7 = nullptr;
  AboutLabel* Label9 = nullptr;
  QVector<FlatButton*> Btn;

  void Form_Click();
  void Btn_Click(int index);
  void Label3_Click();
  void Label7_Click();
  void Label8_Click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Form_Load(platform::ColorValue mainBackColor);
  void DrawSeparator();

  bool pressedOnForm_ = false;
};
