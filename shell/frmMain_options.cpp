// The page options of the main window: the mode and font-size lists and the
// option check boxes.
#include "platform/core/Color.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

using platform::RGB;

void frmMain::cFMode_Click() {
  QWidget* const grayGroup[] = {Frame[3], LblGCC, LblGC, textMYGraySet, GrayCharColor, Chk[3]};
  GrayCharMode = false;
  for (QWidget* w : grayGroup) w->setEnabled(false);
  txtUserChar->setEnabled(false);
  switch (cFMode->currentIndex()) {
    case 0:
      CharModeKey = QStringLiteral("user");
      txtUserChar->setEnabled(true);
      break;
    case 1:
      CharModeKey = QStringLiteral("rl");
      break;
    case 2:
      CharModeKey = QStringLiteral("rll");
      break;
    case 3:
      CharModeKey = QStringLiteral("rlu");
      break;
    case 4:
      CharModeKey = QStringLiteral("rn");
      break;
    case 5:
      CharModeKey = QStringLiteral("bn");
      break;
    case 6:
      CharModeKey = QStringLiteral("hn");
      break;
    case 7:
      CharModeKey.clear();
      GrayCharMode = true;
      // The frame first: its controls can be enabled only inside an enabled frame.
      for (QWidget* w : grayGroup) w->setEnabled(true);
      break;
    default:
      break;
  }
}

void frmMain::cFSize_Click() {
  UseCssFontSize = true;
  const int index = cFSize->currentIndex();
  if (index == 0 || index == 1) {
    FontSizeValue = index == 0 ? QStringLiteral("-1") : QStringLiteral("-2");
    UseCssFontSize = false;
    cFSize->setToolTip(QStringLiteral("Font-Size:[") + FontSizeValue + QStringLiteral("]"));
  } else if (index >= 2 && index <= 7) {
    FontSizeValue = QString::number(60 - (index - 2) * 10) + QStringLiteral("%");
    cFSize->setToolTip(QStringLiteral("Font-Size:[CSS - ") + FontSizeValue + QStringLiteral("]"));
  } else if (index == 8) {
    const QString size = CustomFontSize();
    cFSize->setToolTip(QStringLiteral("Font-Size:[CSS - Custom...(") + size + QStringLiteral(")]"));
    FontSizeValue = size;
  }
}

QString frmMain::CustomFontSize() {
  // The custom font-size dialog is not offered yet: the last custom size
  // (60% from start-up) stands, as after a cancelled dialog.
  return CustomSizeText;
}

void frmMain::Chk_Click(int index) {
  const bool ticked = Chk[index]->isChecked();
  const QString input = txtInputFile->text();
  switch (index) {
    case 0:
      AutoBrowse = ticked;
      Btn[4]->setEnabled(!ticked);
      break;
    case 1:
      if (ticked) {
        // Up to and including the last "." anywhere in the path; no "." at
        // all leaves the bare "html".
        const qsizetype dot = input.lastIndexOf(QLatin1Char('.'));
        txtOutputFile->setText(input.left(dot + 1) + QStringLiteral("html"));
      }
      break;
    case 2:
      if (ticked) {
        txtPageCaption->setReadOnly(true);
        txtPageCaption->setText(QStringLiteral("Quorlan - Image from:[") + input +
                                QStringLiteral("]"));
      } else {
        txtPageCaption->setReadOnly(false);
      }
      break;
    case 3:
      pageBGColor->SetBackColor(RGB(255, 255, 255));
      GrayCharColor->SetBackColor(RGB(0, 0, 0));
      CharColor = GrayCharColor->BackColor();
      PageBackColor = pageBGColor->BackColor();
      break;
    case 4:
      EnlargeWidth = ticked;
      break;
    default:
      break;
  }
}
