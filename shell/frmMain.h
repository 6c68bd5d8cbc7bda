#pragma once
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QVector>

#include "common/Look.h"
#include "converter/ProgressHost.h"
#include "converter/modTools.h"
#include "editor/frmImgEdit.h"
#include "platform/core/Color.h"
#include "platform/widgets/SurfaceBox.h"
#include "shell/DropDownList.h"
#include "shell/ImageView.h"

// One character of a gray ramp with the ink it leaves on the measuring surface.
struct GrayCharInk {
  QString GrayChar;
  short InkCount = 0;
  int Code = 0;  // the character's code in the system's 8-bit code page
};

// Puts the records in ramp order: most ink first, equal ink the higher code
// first. A pure function of the records: an ordered list stays as it is.
void SortGrayCharInks(QVector<GrayCharInk>& inks);

// The program's main window. Its handlers are spread over several files:
// frmMain.cpp holds the layout, Load, Unload and the gray ramp;
// frmMain_options.cpp the page options (mode and font-size lists, check boxes);
// frmMain_files.cpp the picture and output paths and the preview;
// frmMain_run.cpp the command buttons and the conversion run, for which the
// window is the page writer's host.
class frmMain : public LookWindow, public ConverterHost, public EditorOwner {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);

  // ---- controls, by their names; Frame and Chk are arrays by index ----
  platform::SurfaceBox* Logo;
  QLabel* Label8;
  QVector<QGroupBox*>
      Frame;  // 0 "Preview Image ", 1 "Input", 2 "Output Formatting", 3 "QRL Gray Char"
  QLabel* Label1;
  QLineEdit* txtInputFile;
  QPushButton* cmdOpen;
  QLabel* Label2;
  QLineEdit* txtOutputFile;
  QPushButton* cmdSave;
  QLabel* Label3;
  QLineEdit* txtPageCaption;
  QLabel* Label6;
  platform::SurfaceBox* pageBGColor;
  QLabel* Label5;
  DropDownList* cFSize;
  QLabel* LblFM;
  DropDownList* cFMode;
  QLabel* Label4;
  QPlainTextEdit* txtUserChar;
  QLabel* LblGC;
  QLineEdit* textMYGraySet;
  QLabel* LblGCC;
  platform::SurfaceBox* GrayCharColor;
  QVector<QCheckBox*>
      Chk;  // 0 auto browse, 1 fill output path, 2 fill caption, 3 default colours, 4 double width
  platform::SurfaceBox* picMYPreBox;
  ImageView* imgMYPre;
  platform::SurfaceBox* pState;
  QLabel* lblState;
  platform::SurfaceBox* picMYTemp;            // the working picture, hidden
  platform::SurfaceBox* picMYGrayReSortTemp;  // where ramp characters are measured, hidden

  // ---- public members ----
  qint32 CurrentFileWidth = 0;  // size of the current picture; 0 until one is read
  qint32 CurrentFileHeight = 0;

  // ---- page options, handed to the page writer by Convert ----
  platform::ColorValue PageBackColor = 0;
  platform::ColorValue CharColor = 0;
  QString FontSizeValue;
  bool UseCssFontSize = false;
  QString CharModeKey;
  bool AutoBrowse = false;

  // ---- the gray ramp ----
  QString CurGrayChars;      // the ordered ramp in use
  QString DefaultGrayChars;  // the ordered default, put back when an entry is refused

  // ---- set-up and lifetime (frmMain.cpp) ----
  void Form_Load();
  // Unloads the editor, then ends the program; nothing can cancel it.
  void Form_Unload();
  void InitQRL();
  void initFSize();
  void initFMode();

  // ---- gray ramp (frmMain.cpp) ----
  void InitMY();
  // The ordered ramp, or DefaultGrayChars (with a message) when tstr is refused.
  QString ReSortGrayChar(QString tstr);
  void textMYGraySet_Change();
  void textMYGraySet_LostFocus();

  // ---- page options (frmMain_options.cpp) ----
  void cFMode_Click();
  void cFSize_Click();
  // The size text of the entry "CSS - Custom...": opens the custom font-size
  // dialog on the last size accepted with OK.
  QString CustomFontSize();
  void Chk_Click(int index);
  // The colour swatches: each opens the colour dialog of comDlg.
  void GrayCharColor_Click();
  void pageBGColor_Click();

  // The window's common dialog control. Its colour is the one last chosen in
  // it, for either swatch (black before any), and what a cancel gives back.
  struct CommonDialog {
    platform::ColorValue Color = 0;
    void ShowColor();
  } comDlg;

  // ---- picture and output paths, preview (frmMain_files.cpp) ----
  void cmdOpen_Click();
  void cmdSave_Click();
  // Loads the picture at its real size into picMYTemp and fits imgMYPre into
  // picMYPreBox. A file that is no complete picture is reported and leaves the
  // picture, its recorded size and the preview as they were.
  void ReadPicFile(const QString& fileN);
  void txtInputFile_Change();
  void txtOutputFile_Change();
  void txtPageCaption_Change();
  void imgMYPre_DblClick();
  void imgMYPre_MouseMove();

  // ---- command buttons (frmMain_run.cpp) ----
  // Traps every error of its actions: a message, and what the click had
  // disabled stays disabled.
  void Btn_Click(int index) override;
  // The Image Editor action: the editor gets the preview's full picture and
  // is shown modally. Runs whether or not Btn(5) is enabled.
  void OpenImageEditor();
  // A conversion is in progress (from Convert's first step to its last):
  // nothing enables Convert meanwhile, so no run starts inside a run.
  bool Converting = false;

  // ---- the page writer's host: strip, label, background, yield, custom text ----
  platform::Surface& Strip() override;
  void SetLabel(const QString& text) override;
  platform::ColorValue BackColor() override { return LookWindow::BackColor(); }
  platform::ColorValue BackColor() const { return LookWindow::BackColor(); }
  void Yield() override;
  // The custom text with its line breaks as CR LF.
  QString CustomText() override;

  // ---- the editor's view of this window (frmMain_run.cpp) ----
  QImage PreviewPicture() const override;
  void AcceptEditedPicture(const QImage& picture, int width, int height) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void WireEvents();
  // Runs handler on a left press on box, while the box is enabled.
  void OnBoxClick(platform::SurfaceBox* box, void (frmMain::*handler)());
  void Convert();
  void BrowsePage();
};
