// The page options of the main window: the mode and font-size lists, the
// option check boxes and the two colour swatches.
#include <QEvent>
#include <QMouseEvent>
#include <functional>

#include "common/modMain.h"
#include "platform/core/Color.h"
#include "platform/core/Ui.h"
#include "shell/frmCustomSize.h"
#include "shell/frmMain.h"

using platform::RGB;

namespace {

// A picture box has no Click of its own: a left press on it is one. A
// disabled box still sees the press pass by on its way to its container, so
// the filter asks whether the box is enabled.
class BoxClickFilter : public QObject {
 public:
  BoxClickFilter(QWidget* box, std::function<void()> act) : QObject(box), act_(std::move(act)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* box = static_cast<QWidget*>(watched);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !box->isEnabled())
      return false;
    act_();
    return true;
  }

 private:
  std::function<void()> act_;
};

}  // namespace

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
  // Loading the dialog switches CustomSizeCancelled on; only OK clears it.
  // The dialog has no owner window and lives until its members are read.
  frmCustomSize dlg;
  dlg.FSNum = CustomSizeNum;
  dlg.SType = CustomSizeUnit;
  dlg.SetVSPosition(CustomSizeNum);
  dlg.SelectUnit(CustomSizeUnit);
  dlg.ShowModal();
  if (CustomSizeCancelled) return CustomSizeText;
  CustomSizeText = dlg.fSize;
  CustomSizeNum = dlg.FSNum;
  CustomSizeUnit = dlg.SType;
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

void frmMain::CommonDialog::ShowColor() { Color = platform::ui().ShowColor(Color); }

// A cancelled dialog keeps its colour, so the swatch takes the colour last
// chosen for either swatch.
void frmMain::GrayCharColor_Click() {
  comDlg.ShowColor();
  CharColor = comDlg.Color;
  GrayCharColor->SetBackColor(CharColor);
}

void frmMain::pageBGColor_Click() {
  comDlg.ShowColor();
  PageBackColor = comDlg.Color;
  pageBGColor->SetBackColor(PageBackColor);
}

void frmMain::OnBoxClick(platform::SurfaceBox* box, void (frmMain::*handler)()) {
  new BoxClickFilter(box, [this, handler] { (this->*handler)(); });
}
