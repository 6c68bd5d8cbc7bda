#include "shell/frmMain.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "common/WindowFont.h"
#include "common/modMain.h"
#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/core/Ui.h"
#include "shell/Pictures.h"
#include "shell/modMainApp.h"

using platform::ColorValue;
using platform::RGB;
using platform::SurfaceBox;

namespace {

constexpr ColorValue kBlack = RGB(0, 0, 0);
constexpr ColorValue kWhite = RGB(255, 255, 255);

// The default ramp before it is ordered by ink.
const QString kDefaultRamp = QStringLiteral("MMMNN$QHOC7?>!\"-';:. ");

// The window font narrowed to the widths the layout's captions were made for,
// so that every caption fits its place.
QFont MainFont() {
  QFont f = WindowFont();
  f.setStretch(90);
  return f;
}

// The font ramp characters are measured in. Without antialiasing and with the
// hinting fixed, every machine counts the same pixels and orders alike.
QFont MeasureFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(19);  // 14 points at 96 dots per inch
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

// A single-byte character of the system's code page. A character the page
// cannot hold would be written as "?" while it was ordered by its own ink, so
// it counts as not single-byte.
bool IsSingleByte(const platform::CodePage& page, QChar ch) {
  const QByteArray bytes = page.Encode(QString(ch));
  return bytes.size() == 1 && (bytes[0] != '?' || ch == QLatin1Char('?'));
}

enum class Keep { RightEdge, Centre };

// Places a transparent label that sizes itself to its text. Positions inside
// a picture box are inner pixels. The label keeps the edge the layout aligns
// it on: the right edge (before a control) or its centre.
QLabel* NewLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                 Keep keep) {
  auto* label = new QLabel(text, parent);
  label->setAutoFillBackground(false);
  label->setAlignment(keep == Keep::Centre ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
  if (auto* box = qobject_cast<SurfaceBox*>(parent)) {
    left += box->BorderWidth();
    top += box->BorderWidth();
  }
  const int w = label->sizeHint().width();
  const int x = keep == Keep::RightEdge ? left + width - w : left + (width - w) / 2;
  label->setGeometry(x, top, w, std::max(height, label->sizeHint().height()));
  return label;
}

QLineEdit* NewTextBox(QWidget* parent, int left, int top, int width, int height,
                      const QString& tip) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(left, top, width, height);
  box->setToolTip(tip);
  return box;
}

// A check box is at least as wide as its caption needs, within its frame;
// where the frame is too narrow the caption's font is narrowed to fit.
QCheckBox* NewCheck(QWidget* parent, const QString& text, int left, int top, int width,
                    int height) {
  auto* chk = new QCheckBox(text, parent);
  const int room = parent->width() - left - 3;
  chk->setFont(NarrowedToFit(chk->font(), [&](const QFont& f) {
    chk->setFont(f);
    return chk->sizeHint().width() <= room;
  }));
  chk->setGeometry(left, top, std::min(std::max(width, chk->sizeHint().width()), room), height);
  return chk;
}

SurfaceBox* NewPictureBox(QWidget* parent, int left, int top, int width, int height, int border,
                          ColorValue back) {
  auto* box = new SurfaceBox(parent, border);
  box->setGeometry(left, top, width, height);
  box->SetBackColor(back);
  return box;
}

QGroupBox* NewFrame(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setGeometry(left, top, width, height);
  return frame;
}

}  // namespace

void SortGrayCharInks(QVector<GrayCharInk>& inks) {
  // Records with equal ink and equal code are the same character, so the
  // order is fully decided by (ink, code).
  std::stable_sort(inks.begin(), inks.end(), [](const GrayCharInk& a, const GrayCharInk& b) {
    if (a.InkCount != b.InkCount) return a.InkCount > b.InkCount;
    return a.Code > b.Code;
  });
}

frmMain::frmMain(QWidget* parent) : LookWindow(parent) {
  // The font first: the labels size themselves to their captions in it.
  setFont(MainFont());
  setWindowTitle(QStringLiteral("Quorlan"));
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  SetClientSize(561, 354);
  BuildControls();
  WireEvents();
  CenterOnScreen();
}

void frmMain::BuildControls() {
  Logo = new SurfaceBox(this, 0);
  Logo->setGeometry(8, 12, 108, 310);
  Logo->SetAutoSize(true);
  Logo->SetPicture(LogoPicture());
  Logo->setToolTip(QStringLiteral("Welcome to use Quorlan :)"));
  Label8 = NewLabel(Logo, QStringLiteral("VERSION 1.0 En"), 11, 112, 83, 13, Keep::Centre);
  {
    QPalette pal = Label8->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Label8->setPalette(pal);
  }

  Frame.resize(4);
  Frame[1] = NewFrame(this, QStringLiteral("Input"), 120, 8, 313, 41);
  Label1 = NewLabel(Frame[1], QStringLiteral("File path:"), 8, 19, 43, 13, Keep::RightEdge);
  txtInputFile =
      NewTextBox(Frame[1], 56, 16, 185, 19, QStringLiteral("Please input the image file path"));
  txtInputFile->setReadOnly(true);
  cmdOpen = new QPushButton(QStringLiteral("Browse ..."), Frame[1]);
  cmdOpen->setGeometry(240, 15, 65, 21);
  cmdOpen->setToolTip(QStringLiteral("Browse the image file you want to convert..."));

  Frame[2] = NewFrame(this, QStringLiteral("Output Formatting"), 120, 52, 313, 297);
  Label2 = NewLabel(Frame[2], QStringLiteral("Output file:"), 47, 22, 51, 13, Keep::RightEdge);
  txtOutputFile = NewTextBox(Frame[2], 104, 19, 137, 19,
                             QStringLiteral("The HTML file path you want to output"));
  txtOutputFile->setReadOnly(true);
  cmdSave = new QPushButton(QStringLiteral("Browse..."), Frame[2]);
  cmdSave->setGeometry(240, 18, 65, 21);
  cmdSave->setToolTip(QStringLiteral("Browse the HTML file path for output..."));
  Label3 = NewLabel(Frame[2], QStringLiteral("Page caption:"), 32, 44, 66, 13, Keep::RightEdge);
  txtPageCaption = NewTextBox(Frame[2], 104, 41, 201, 19,
                              QStringLiteral("The caption of the output HTML file..."));
  Label6 = NewLabel(Frame[2], QStringLiteral("Background color:"), 11, 64, 87, 13, Keep::RightEdge);
  pageBGColor = NewPictureBox(Frame[2], 104, 62, 201, 17, 2, kBlack);
  pageBGColor->setToolTip(QStringLiteral("The background color of the output HTML file..."));
  Label5 = NewLabel(Frame[2], QStringLiteral("Font size:"), 53, 84, 45, 13, Keep::RightEdge);
  cFSize = new DropDownList(Frame[2]);
  cFSize->setGeometry(104, 80, 201, 21);
  cFSize->setToolTip(QStringLiteral("The font-size of the output HTML file..."));
  LblFM = NewLabel(Frame[2], QStringLiteral("Char mode:"), 44, 108, 54, 13, Keep::RightEdge);
  cFMode = new DropDownList(Frame[2]);
  cFMode->setGeometry(104, 104, 201, 21);
  cFMode->setToolTip(
      QStringLiteral("The char mode of the output HTML file.Different modes,different effects."));
  Label4 = NewLabel(Frame[2], QStringLiteral("Custom text:"), 40, 127, 58, 13, Keep::RightEdge);
  txtUserChar = new QPlainTextEdit(Frame[2]);
  txtUserChar->setGeometry(104, 127, 201, 41);
  txtUserChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtUserChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtUserChar->setTabChangesFocus(true);
  txtUserChar->setPlainText(QStringLiteral("TARN\n"));
  txtUserChar->setToolTip(QStringLiteral("Please input custom text here..."));

  Frame[3] = NewFrame(Frame[2], QStringLiteral("QRL Gray Char"), 8, 168, 297, 53);
  LblGC = NewLabel(Frame[3], QStringLiteral("Gray char:"), 10, 16, 49, 13, Keep::RightEdge);
  textMYGraySet = NewTextBox(Frame[3], 64, 13, 225, 18, QString());
  textMYGraySet->setMaxLength(256);
  LblGCC = NewLabel(Frame[3], QStringLiteral("Char color:"), 8, 34, 51, 13, Keep::RightEdge);
  GrayCharColor = NewPictureBox(Frame[3], 64, 32, 65, 17, 2, kBlack);

  Chk.resize(5);
  Chk[3] = NewCheck(Frame[3], QStringLiteral("Default Background Color"), 144, 32, 145, 17);
  Chk[3]->setEnabled(false);
  Chk[4] = NewCheck(Frame[2], QStringLiteral("Auto enlarge the width of the output QRL picture"), 8,
                    224, 265, 17);
  Chk[1] = NewCheck(Frame[2], QStringLiteral("Auto fill the output file path"), 8, 241, 153, 17);
  Chk[1]->setEnabled(false);
  Chk[2] = NewCheck(Frame[2], QStringLiteral("Auto fill the page caption"), 8, 258, 145, 17);
  Chk[2]->setEnabled(false);
  Chk[0] = NewCheck(Frame[2], QStringLiteral("Auto browse in the Browser"), 8, 275, 153, 17);

  // The caption ends in a blank.
  Frame[0] = NewFrame(this, QStringLiteral("Preview Image "), 440, 8, 113, 145);
  picMYPreBox = NewPictureBox(Frame[0], 8, 16, 97, 121, 2, kWhite);
  imgMYPre = new ImageView(picMYPreBox);
  // Out of sight above the box until a picture is read.
  imgMYPre->Place(-16, -100, 49, 41);

  pState = NewPictureBox(this, 8, 328, 108, 20, 2, RGB(243, 243, 243));
  // The state label spans the strip, centred, so every state text stays
  // centred where the layout puts it.
  lblState = NewLabel(pState, QStringLiteral("State:Idle :)"), 0, 3, pState->InnerWidth(), 13,
                      Keep::Centre);
  lblState->setGeometry(pState->BorderWidth(), pState->BorderWidth() + 3, pState->InnerWidth(),
                        lblState->height());

  picMYTemp = new SurfaceBox(this, 0);
  picMYTemp->setGeometry(272, 408, 150, 60);
  picMYTemp->hide();
  picMYTemp->SetBackColor(kWhite);
  picMYTemp->SetAutoSize(true);
  picMYTemp->SetPicture(PlaceholderPicture());

  picMYGrayReSortTemp = NewPictureBox(this, 280, 420, 57, 49, 2, kWhite);
  picMYGrayReSortTemp->hide();

  struct Row {
    int index;
    const char* caption;
    int top;
    bool enabled;
  };
  // Runs of blanks are part of the captions.
  const Row rows[] = {
      {5, "Image Editor", 164, false},
      {0, "Convert           |=>", 196, false},
      {3, "Stop               <|:>", 228, false},
      {4, "Browse QRL  <P>", 260, true},
      {1, "About [QRL]     :-)", 292, true},
      {2, "Exit", 322, true},
  };
  for (const Row& row : rows) {
    FlatButton* b = AddBtn(row.index, QString::fromLatin1(row.caption), 440, row.top, 113, 25,
                           MainButtonIcon(row.index));
    b->setFont(font());
    b->setEnabled(row.enabled);
  }
}

void frmMain::WireEvents() {
  for (int i = 0; i < Chk.size(); ++i)
    // Like the desktop's check box, Click follows every change of the value,
    // made by the user or by the program, and no setting that changes nothing.
    connect(Chk[i], &QCheckBox::toggled, this, [this, i] { Chk_Click(i); });
  connect(cFSize, &DropDownList::Click, this, &frmMain::cFSize_Click);
  connect(cFMode, &DropDownList::Click, this, &frmMain::cFMode_Click);
  OnBoxClick(pageBGColor, &frmMain::pageBGColor_Click);
  OnBoxClick(GrayCharColor, &frmMain::GrayCharColor_Click);
  connect(textMYGraySet, &QLineEdit::textChanged, this, &frmMain::textMYGraySet_Change);
  textMYGraySet->installEventFilter(this);
  connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
  // Change follows every change of the text, made by the user or the program.
  connect(txtInputFile, &QLineEdit::textChanged, this, &frmMain::txtInputFile_Change);
  connect(txtOutputFile, &QLineEdit::textChanged, this, &frmMain::txtOutputFile_Change);
  connect(txtPageCaption, &QLineEdit::textChanged, this, &frmMain::txtPageCaption_Change);
  connect(imgMYPre, &ImageView::doubleClicked, this, &frmMain::imgMYPre_DblClick);
  connect(imgMYPre, &ImageView::mouseMoved, this, &frmMain::imgMYPre_MouseMove);
}

// ---------------------------------------------------------------- set-up

void frmMain::Form_Load() {
  InitQRL();
  InitMY();
  PageBackColor = kBlack;
  pageBGColor->SetBackColor(PageBackColor);
  txtUserChar->setPlainText(QStringLiteral("TARN"));
  StopConvert = false;
  initFSize();
  initFMode();
  lblState->setText(QStringLiteral("State:Idle :)"));
  pState->SetBackColor(BackColor());
}

void frmMain::InitQRL() {
  initColor();
  // A new background wipes the window, so it comes before the button frames.
  SetBackColor(RGB(243, 243, 243));
  for (FlatButton* b : Btn) {
    b->setText(CC(b->text()));
    DealCap(b);
    DrawBtnBox(b, NormalBoxColor, BackColor(), kBlack);
  }
  for (QGroupBox* f : Frame) letBackColor(f);
  picMYPreBox->SetBackColor(kWhite);
  for (QCheckBox* c : Chk) letBackColor(c);
  Chk[0]->setChecked(true);
  Chk[1]->setChecked(false);
  Chk[2]->setChecked(false);
  Chk[3]->setChecked(false);
  Chk[4]->setChecked(true);
  letBackColor(cmdOpen);
  letBackColor(cmdSave);
  pageBGColor->SetBackColor(kBlack);
  GrayCharColor->SetBackColor(kBlack);
  CharColor = GrayCharColor->BackColor();
  PageBackColor = pageBGColor->BackColor();
}

void frmMain::initFSize() {
  cFSize->SetItems(QStringLiteral("-1;-2;CSS - 60%;CSS - 50%;CSS - 40%;CSS - 30%;CSS - 20%;"
                                  "CSS - 10%;CSS - Custom...")
                       .split(QLatin1Char(';')));
  cFSize->setCurrentIndex(0);
}

void frmMain::initFMode() {
  cFMode->SetItems(QStringLiteral("Custom Text;Random Letters(All);Random Letters(Lowercase);"
                                  "Random Letters(Uppercase);Random Numbers;Binary Numbers;"
                                  "Hex Numbers;QRL Gray Chars")
                       .split(QLatin1Char(';')));
  cFMode->setCurrentIndex(0);
}

// ---------------------------------------------------------------- lifetime

void frmMain::closeEvent(QCloseEvent* e) {
  e->accept();
  Form_Unload();
}

void frmMain::Form_Unload() {
  // A failing step is passed over: ending the program must not fail.
  try {
    UnloadImgEditForm();
  } catch (...) {
  }
  EndProgram();
}

// ---------------------------------------------------------------- gray ramp

void frmMain::InitMY() {
  platform::Yield();
  CurGrayChars = ReSortGrayChar(kDefaultRamp);
  DefaultGrayChars = CurGrayChars;
  textMYGraySet->setText(CurGrayChars);
  GrayChars = textMYGraySet->text();
}

QString frmMain::ReSortGrayChar(QString tstr) {
  using platform::MsgAnswer;
  using platform::MsgButtons;
  using platform::MsgIcon;
  const int n = static_cast<int>(tstr.size());
  if (n < 8 || tstr.count(QLatin1Char(' ')) == n) {
    platform::ui().MessageBox(
        QStringLiteral("The number of QRL Gray Chars can not be less than 8 ,or only blanks!"),
        QStringLiteral("Error"), MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
    textMYGraySet->setText(DefaultGrayChars);
    return DefaultGrayChars;
  }
  try {
    const platform::CodePage& page = platform::CodePage::Current();
    platform::Surface& surface = picMYGrayReSortTemp->surface();
    const QFont font = MeasureFont();
    const QFontMetrics fm(font);
    const int H = fm.height();
    QVector<GrayCharInk> inks;
    inks.reserve(n);
    for (int i = 0; i < n; ++i) {
      const QChar ch = tstr.at(i);
      if (!IsSingleByte(page, ch)) {
        platform::ui().MessageBox(QStringLiteral("The Gray Chars can only be the ASCII Chars!"),
                                  QStringLiteral("Set error"), MsgIcon::Critical, MsgButtons::Ok,
                                  MsgAnswer::Ok);
        textMYGraySet->setText(DefaultGrayChars);
        return DefaultGrayChars;
      }
      surface.Clear(kWhite);
      {
        QPainter p(&surface.MutableImage());
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(1, 1 + fm.ascent()), QString(ch));
      }
      const int W = fm.horizontalAdvance(ch);
      int ink = 0;
      for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x)
          if (surface.GetPixel(x, y) == kBlack) ++ink;
      inks.push_back({QString(ch), platform::CheckedInt16(ink), page.Code(ch.unicode())});
    }
    SortGrayCharInks(inks);
    QString result;
    result.reserve(n);
    for (const GrayCharInk& r : inks) result += r.GrayChar;
    textMYGraySet->setToolTip(QStringLiteral("\u3014The Gray Chars level number is ") +
                              QString::number(n) +
                              QStringLiteral("[And the total number is 256]\u3015") + result);
    return result;
  } catch (...) {
    // Silent, but never an empty ramp: the page writer divides by its length.
    if (!CurGrayChars.isEmpty()) return CurGrayChars;
    if (!DefaultGrayChars.isEmpty()) return DefaultGrayChars;
    return tstr;
  }
}

void frmMain::textMYGraySet_Change() {
  CurGrayChars = ReSortGrayChar(textMYGraySet->text());
  GrayChars = CurGrayChars;
}

void frmMain::textMYGraySet_LostFocus() { textMYGraySet->setText(CurGrayChars); }

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textMYGraySet && event->type() == QEvent::FocusOut) {
    // Another window coming to the front (a message box, a list's popup)
    // leaves the focus where it was: no lost focus.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      textMYGraySet_LostFocus();
  }
  return LookWindow::eventFilter(watched, event);
}
