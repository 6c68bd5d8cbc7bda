#include "shell/frmCustomSize.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "common/WindowFont.h"
#include "common/modMain.h"
#include "shell/DialogArt.h"

using platform::RGB;

namespace {
constexpr int kTopNumber = 100;
constexpr int kBoxBorder = 1;

// 9 points at 96 dpi, narrowed in steps until the widest values fit `inside`
// pixels without scrolling: a line edit keeps 2 pixels either side of its
// text and scrolls once the text and a pixel for the cursor do not fit.
QFont SizeBoxFont(int inside) {
  return NarrowedToFit(WindowFont(12), [inside](const QFont& f) {
    const QFontMetrics fm(f);
    for (const char* widest : {"100%", "100px", "100pt"})
      if (fm.horizontalAdvance(QLatin1String(widest)) + 1 > inside - 2 * 2) return false;
    return true;
  });
}
}  // namespace

frmCustomSize::frmCustomSize(QWidget* parent) : LookWindow(parent) {
  setWindowTitle(QStringLiteral("Custom CSS Font Size Selection"));
  // A tool window: small caption, close box only, no task-bar entry.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  SetClientSize(310, 136);

  Frame[0] = new QGroupBox(QStringLiteral("Please select a custom CSS font size below"), this);
  Frame[0]->setGeometry(7, 8, 297, 49);
  // A plain one-pixel frame with the caption on its top line; the style's own
  // group box shades its inside, which would set the options apart from it.
  Frame[0]->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid rgb(160,160,160); margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                     " background-color: palette(window); }"));
  static const char* const kOptCaptions[] = {"Percent", "Pixels", "Point"};
  static const int kOptLeft[] = {16, 123, 224};
  static const int kOptWidth[] = {65, 65, 57};
  for (int i = 0; i < 3; ++i) {
    Opt[i] = new QRadioButton(QString::fromLatin1(kOptCaptions[i]), Frame[0]);
    Opt[i]->setGeometry(kOptLeft[i], 24, kOptWidth[i], 17);
  }
  Opt[0]->setChecked(true);

  // Sized to its text. Our font is wider than the 47 pixels the label was
  // laid out for, so it grows to the left and its colon stays clear of the box.
  Label2 = new QLabel(QStringLiteral("Font-Size:"), this);
  Label2->adjustSize();
  Label2->move(std::min(112, 112 + 47 - Label2->width()), 74);

  tFontSize = new QLineEdit(this);
  tFontSize->setGeometry(163, 71, 41, 18);
  tFontSize->setReadOnly(true);
  tFontSize->setEnabled(false);
  QPalette pal = tFontSize->palette();
  pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
  tFontSize->setPalette(pal);
  // A flat one-pixel frame and no padding leave the text the same room under
  // every style, on the style's own disabled background. The widest values
  // still need a narrower font: ours is wider than the one the box was sized for.
  tFontSize->setStyleSheet(
      QStringLiteral("QLineEdit { border: %1px solid rgb(160,160,160); padding: 0;"
                     " background-color: %2; }")
          .arg(kBoxBorder)
          .arg(pal.color(QPalette::Disabled, QPalette::Base).name()));
  tFontSize->setFont(SizeBoxFont(tFontSize->width() - 2 * kBoxBorder));

  // Only its two arrows show: the upper one raises the number. Values run
  // top to bottom, so the value is 100 minus the number.
  VS = new QScrollBar(Qt::Vertical, this);
  VS->setGeometry(203, 72, 9, 17);
  VS->setRange(0, kTopNumber);
  VS->setSingleStep(1);
  VS->setPageStep(1);
  VS->setValue(0);

  AddBtn(1, QStringLiteral("  Cancel"), 32, 104, 73, 25, QIcon(FrowningFaceIcon()));
  AddBtn(0, QStringLiteral("    OK"), 216, 104, 73, 25, QIcon(HeartFaceIcon()));
  for (FlatButton* b : Btn) b->setIconSize(QSize(18, 18));

  for (int i = 0; i < 3; ++i)
    connect(Opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Opt_Click(i);
    });
  connect(VS, &QScrollBar::valueChanged, this, [this] { VS_Change(); });

  CenterOnScreen();
  Form_Load();
}

void frmCustomSize::Form_Load() {
  InitForm();
  CustomSizeCancelled = true;
}

void frmCustomSize::InitForm() {
  initColor();
  SetBackColor(RGB(243, 243, 243));
  for (int i : {0, 1}) {
    DealCap(Btn[i]);
    DrawBtnBox(Btn[i], NormalBoxColor, BackColor(), RGB(0, 0, 0));
  }
  letBackColor(Frame[0]);
  for (QRadioButton* o : Opt) letBackColor(o);
}

int frmCustomSize::VSPosition() const { return kTopNumber - VS->value(); }

void frmCustomSize::SetVSPosition(int position) {
  const int before = VS->value();
  VS->setValue(kTopNumber - position);
  if (VS->value() == before) Compose();
}

void frmCustomSize::SelectUnit(const QString& unit) {
  static const QString kUnits[] = {QStringLiteral("%"), QStringLiteral("px"), QStringLiteral("pt")};
  for (int i = 0; i < 3; ++i) {
    if (unit != kUnits[i]) continue;
    if (Opt[i]->isChecked())
      Opt_Click(i);  // already selected: nothing toggles, so run the handler ourselves
    else
      Opt[i]->setChecked(true);
    return;
  }
  Compose();
}

void frmCustomSize::Btn_Click(int index) {
  switch (index) {
    case 0:
      CustomSizeCancelled = false;
      close();
      break;
    case 1:
      close();
      break;
    default:
      break;
  }
}

void frmCustomSize::Opt_Click(int index) {
  switch (index) {
    case 0:
      SType = QStringLiteral("%");
      break;
    case 1:
      SType = QStringLiteral("px");
      break;
    case 2:
      SType = QStringLiteral("pt");
      break;
    default:
      return;
  }
  Compose();
}

void frmCustomSize::VS_Change() {
  FSNum = static_cast<short>(VSPosition());
  Compose();
}

void frmCustomSize::Compose() {
  fSize = QString::number(FSNum) + SType;
  tFontSize->setText(fSize);
}
