#include "shell/modMainApp.h"

#include <QPointer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "common/modMain.h"
#include "editor/frmImgEdit.h"
#include "platform/core/Ui.h"
#include "shell/frmMain.h"

namespace {
QPointer<frmMain> g_main;
QPointer<frmImgEdit> g_imgEdit;
std::function<void()> g_endHook;
}  // namespace

void Main() {
  using platform::MsgAnswer;
  // A write past the file-size limit then fails (EFBIG) and is reported like a
  // full disk, instead of ending the program with the page half written.
  std::signal(SIGXFSZ, SIG_IGN);
  if (platform::ui().PreviousInstance()) {
    const MsgAnswer answer = platform::ui().MessageBox(
        QStringLiteral(
            "This application is running in the memory!Do you want to load another one?"),
        QStringLiteral("Information"), platform::MsgIcon::Question, platform::MsgButtons::YesNo,
        MsgAnswer::Yes);
    if (answer == MsgAnswer::No) {
      EndProgram();
      return;
    }
  }
  InitApp();
}

void InitApp() {
  g_main = new frmMain();
  g_main->Form_Load();
  ImgEditForm();
  g_main->show();
  // Right after the show, before any event runs: in place for the first
  // choice of the custom font size.
  CustomSizeText = QStringLiteral("60%");
  CustomSizeNum = 60;
  CustomSizeUnit = QStringLiteral("%");
}

frmMain* MainForm() { return g_main; }

// The editor object lives until the program ends, so an effect still running
// after its close box finishes on it; its close box only marks it unloaded,
// and the next use loads it again (its Load handler runs).
frmImgEdit& ImgEditForm() {
  if (!g_imgEdit)
    g_imgEdit = new frmImgEdit();  // constructing loads it, hidden
  else if (!g_imgEdit->IsLoaded())
    g_imgEdit->Load();
  // The editor knows the main window only as the owner it hands its picture to.
  g_imgEdit->SetOwner(g_main);
  return *g_imgEdit;
}

bool ImgEditFormLoaded() { return g_imgEdit && g_imgEdit->IsLoaded(); }

void UnloadImgEditForm() {
  if (!g_imgEdit) return;
  frmImgEdit* editor = g_imgEdit;
  if (editor->IsLoaded()) editor->close();  // its Unload handler runs
  delete editor;
}

void SetEndProgramHook(std::function<void()> hook) { g_endHook = std::move(hook); }

void EndProgram() {
  if (g_endHook) {
    g_endHook();
    return;
  }
  std::fflush(nullptr);
  std::quick_exit(0);
}
