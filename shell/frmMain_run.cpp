// The main window's command buttons Btn(0) to Btn(5) and the conversion run.
#include "common/modMain.h"
#include "converter/modQRL.h"
#include "editor/frmImgEdit.h"
#include "platform/core/Files.h"
#include "platform/core/Ui.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/modMainApp.h"

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

void frmMain::Btn_Click(int index) {
  try {
    switch (index) {
      case 0:
        Convert();
        break;
      case 1: {
        Btn_MouseLeave(1);
        frmAbout about(BackColor());
        about.ShowModal();
        break;
      }
      case 2:  // unloading the window ends the program; nothing asks first
        Btn_MouseLeave(2);
        close();
        break;
      case 3:  // the page writer asks at its next row
        Btn_MouseLeave(3);
        StopConvert = true;
        break;
      case 4:
        BrowsePage();
        break;
      case 5:
        OpenImageEditor();
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    platform::ui().MessageBox(
        QStringLiteral("Some errors have occurred in the converting process!"),
        QStringLiteral("Error information :O"), MsgIcon::Information, MsgButtons::Ok,
        MsgAnswer::Ok);
  }
}

void frmMain::Convert() {
  // Pointer events run between rows, and a path chosen then runs the Change
  // handlers; no run starts inside a run.
  if (Converting) return;
  struct RunFlag {
    bool& flag;
    explicit RunFlag(bool& f) : flag(f) { flag = true; }
    ~RunFlag() { flag = false; }
  } running(Converting);

  LblFM->setEnabled(false);
  cFMode->setEnabled(false);
  Btn_MouseLeave(0);
  StopConvert = false;
  Btn[0]->setEnabled(false);
  Chk[4]->setEnabled(false);

  const QString target = txtOutputFile->text();
  bool go = true;
  if (platform::FileExists(target))
    go = platform::ui().MessageBox(QStringLiteral("The file ") + target +
                                       QStringLiteral(" has already existed,overwrite it?"),
                                   QStringLiteral("Information :)"), MsgIcon::Question,
                                   MsgButtons::YesNo, MsgAnswer::Yes) == MsgAnswer::Yes;
  if (go) {
    Btn[3]->setEnabled(true);
    const ConvertResult result = ConvertPicToHtml(
        *this, picMYTemp->surface(), txtOutputFile->text(), PageBackColor, CharColor, FontSizeValue,
        txtPageCaption->text(), UseCssFontSize, CharModeKey);
    Btn[3]->setEnabled(false);
    Btn_MouseLeave(3);
    // Only a complete page is shown: not after a stop, the converter's own
    // error message or its refusal of the custom text. The path is read anew:
    // it may have been changed during the run.
    if (result == ConvertResult::Completed && !StopConvert && AutoBrowse)
      platform::ui().ShellOpen(txtOutputFile->text());
  }
  Btn[0]->setEnabled(true);
  Chk[4]->setEnabled(true);
  LblFM->setEnabled(true);
  cFMode->setEnabled(true);
}

void frmMain::BrowsePage() {
  const QString path = TrimBlanks(txtOutputFile->text());
  if (path.isEmpty()) {
    Btn_MouseLeave(4);
    platform::ui().MessageBox(QStringLiteral("The output file path has not been set!"),
                              QStringLiteral("QRL Information :)"), MsgIcon::Information,
                              MsgButtons::Ok, MsgAnswer::Ok);
    return;
  }
  if (platform::FileExists(path)) {
    Btn_MouseLeave(4);
    platform::ui().ShellOpen(txtOutputFile->text());
  }
}

void frmMain::OpenImageEditor() {
  // Referring to the editor loads it when its close box unloaded it.
  frmImgEdit& editor = ImgEditForm();
  // The canvas takes the preview's full picture, then InitFirst; the button is
  // put back at rest just before the modal show.
  editor.OpenOn(imgMYPre->Picture(), [this] { Btn_MouseLeave(5); });
}

QImage frmMain::PreviewPicture() const { return imgMYPre->Picture(); }

void frmMain::AcceptEditedPicture(const QImage& picture, int width, int height) {
  // The preview keeps the box fitted to the last file read and shows the new
  // picture stretched into it.
  imgMYPre->SetPicture(picture);
  picMYTemp->SetPicture(picture);
  CurrentFileHeight = height;
  CurrentFileWidth = width;
}

// ---------------------------------------------------------------- the page writer's host

platform::Surface& frmMain::Strip() { return pState->surface(); }

void frmMain::SetLabel(const QString& text) { lblState->setText(text); }

void frmMain::Yield() {
  pState->repaint();
  lblState->repaint();
  platform::Yield();
}

QString frmMain::CustomText() {
  QString text = txtUserChar->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}
