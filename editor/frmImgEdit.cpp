#include "editor/frmImgEdit.h"

#include <QCloseEvent>

#include "shell/modMain.h"

frmImgEdit::frmImgEdit(QWidget* parent) : LookWindow(parent) {
  setWindowTitle(QStringLiteral("QRL Image Editor"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetClientSize(489, 353);
  // Closing the window unloads it; it is loaded again when next used.
  setAttribute(Qt::WA_DeleteOnClose);
  CenterOnScreen();
}

void frmImgEdit::Form_Load() { InitFirst(); }

void frmImgEdit::Form_Unload() { StopHandling = true; }

void frmImgEdit::InitFirst() {}

void frmImgEdit::Btn_Click(int) {}

void frmImgEdit::closeEvent(QCloseEvent* e) {
  e->accept();
  Form_Unload();
}
