#include "shell/frmAbout.h"

#include <QMouseEvent>
#include <algorithm>

#include "common/WindowFont.h"
#include "platform/core/Files.h"
#include "platform/core/Ui.h"
#include "shell/DialogArt.h"

using platform::RGB;

namespace {

const QString kMakerName = QStringLiteral("Orsolan");
const QString kDeveloperName = QStringLiteral("Orsolan");
// Short enough to end before the portrait beside them.
const QString kFeedbackMail = QStringLiteral("qrl@example.com");
const QString kBugMail = QStringLiteral("bugs@example.com");
const QString kHomePage = QStringLiteral("https://example.com/");
const QString kMakerNotice = QStringLiteral("Quorlan is made by Orsolan. Thank you for using it!");
constexpr int kCaptionEnd = 78;    // first column after the captions
constexpr int kCaptionMargin = 6;  // the widest caption's left edge

void SetTextColor(QLabel* label, const QColor& c) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, c);
  label->setPalette(pal);
}

}  // namespace

void AboutLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

void AboutLabel::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

frmAbout::frmAbout(platform::ColorValue mainBackColor, QWidget* parent) : KeptWindow(parent) {
  setWindowTitle(QStringLiteral("About QRL"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(AboutWindowIcon());
  setFont(WindowFont());
  SetClientSize(281, 238);

  // Labels are transparent and as large as their text.
  const auto label = [this](const QString& text, int left, int top, const QColor& color) {
    auto* l = new AboutLabel(text, this);
    l->move(left, top);
    SetTextColor(l, color);
    l->adjustSize();
    return l;
  };
  // The captions before the values form a right-aligned column ending just
  // before the values at 80; our font is wider than the one the left edges
  // were chosen for, so they keep their right edge and grow to the left. A
  // caption that would come nearer the window's edge than the widest one was
  // laid out has its font narrowed in steps until it keeps that margin.
  const auto caption = [&label](const QString& text, int top, const QColor& color) {
    AboutLabel* l = label(text, 0, top, color);
    l->setFont(NarrowedToFit(l->font(), [l](const QFont& f) {
      l->setFont(f);
      l->adjustSize();
      return l->width() <= kCaptionEnd - kCaptionMargin;
    }));
    l->adjustSize();
    l->move(std::max(0, kCaptionEnd - l->width()), top);
    return l;
  };
  const QColor black(0, 0, 0);

  Image1 = new AboutLabel(this);
  Image1->setGeometry(0, 0, 281, 49);
  Image1->setPixmap(AboutBanner());

  Label1 = caption(QStringLiteral("Version:"), 56, palette().color(QPalette::ButtonText));
  Label12 = label(QStringLiteral("1.0 En Build 07.18"), 80, 56, QColor(128, 0, 0));

  Image2 = new AboutLabel(this);
  Image2->setGeometry(200, 56, 80, 95);
  Image2->setPixmap(AboutPortrait());
  Image2->setToolTip(QStringLiteral("Welcome to use ") + kMakerName + QStringLiteral(" :>"));

  Label10 = caption(QStringLiteral("Developed by:"), 80, black);
  Label2 = label(kDeveloperName, 80, 80, QColor(0, 0, 64));
  Label5 = caption(QStringLiteral("E-mail:"), 100, black);
  Label8 = label(kFeedbackMail, 80, 100, QColor(0, 64, 0));
  Label4 = caption(QStringLiteral("Bug Report::"), 120, black);
  Label3 = label(kBugMail, 80, 120, QColor(192, 0, 0));
  Label6 = caption(QStringLiteral("Homepage:"), 140, black);
  Label7 = label(kHomePage, 80, 140, QColor(0, 0, 255));
  for (QLabel* link : {Label8, Label3, Label7}) link->setCursor(Qt::PointingHandCursor);

  auto* help = new FlatButton(this);
  help->setText(QStringLiteral(" Help for QRL"));
  help->setGeometry(16, 164, 97, 25);
  help->setIcon(QIcon(RedBookIcon()));
  help->setIconSize(QSize(16, 16));
  Btn.append(help);

  // The notice wraps within its width and grows downwards.
  Label9 = new AboutLabel(kMakerNotice, this);
  Label9->setWordWrap(true);
  Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColor(Label9, QColor(0, 0, 192));
  Label9->setGeometry(32, 208, 216, Label9->heightForWidth(216));

  connect(help, &QAbstractButton::clicked, this, [this] { Btn_Click(0); });
  connect(Label3, &AboutLabel::clicked, this, &frmAbout::Label3_Click);
  connect(Label7, &AboutLabel::clicked, this, &frmAbout::Label7_Click);
  connect(Label8, &AboutLabel::clicked, this, &frmAbout::Label8_Click);

  CenterOnScreen();
  Form_Load(mainBackColor);
}

void frmAbout::Form_Load(platform::ColorValue mainBackColor) {
  SetBackColor(mainBackColor);
  Btn[0]->SetBackColor(mainBackColor);
  DrawSeparator();
}

// Two lines at one place make an etched rule: the 3D-highlight line two
// pixels wide, the gray-text line one pixel wide over its upper row.
void frmAbout::DrawSeparator() {
  const QColor gray = palette().color(QPalette::Disabled, QPalette::WindowText);
  const QColor light = palette().color(QPalette::Light);
  Kept().FillRect(8, 200, 272, 202, RGB(light.red(), light.green(), light.blue()));
  Kept().FillRect(8, 200, 272, 201, RGB(gray.red(), gray.green(), gray.blue()));
  update();
}

void frmAbout::mousePressEvent(QMouseEvent* e) {
  pressedOnForm_ = e->button() == Qt::LeftButton;
  e->accept();
}

void frmAbout::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const bool click =
      pressedOnForm_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressedOnForm_ = false;
  if (click) Form_Click();
}

void frmAbout::Form_Click() { close(); }

void frmAbout::Btn_Click(int index) {
  if (index != 0) return;
  const QString helpPath = platform::ProgramFolder() + QStringLiteral("/Help.chm");
  if (platform::FileExists(helpPath)) {
    platform::ui().ShellOpen(helpPath);  // a help file nothing opens is not reported
    close();
  } else {
    platform::ui().MessageBox(QStringLiteral("Can't find the Help file for Quorlan!"),
                              QStringLiteral("Information"), platform::MsgIcon::Information,
                              platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
  }
}

// The mail texts go to the shell as they are: the subject keeps its blanks.
void frmAbout::Label3_Click() {
  platform::ui().ShellOpen(QStringLiteral("mailto:") + Label3->text().trimmed() +
                           QStringLiteral("?subject=Quorlan Bug Report"));
}

void frmAbout::Label8_Click() {
  platform::ui().ShellOpen(QStringLiteral("mailto:") + Label8->text().trimmed() +
                           QStringLiteral("?subject=Quorlan Feedback"));
}

void frmAbout::Label7_Click() { platform::ui().ShellOpen(Label7->text().trimmed()); }
