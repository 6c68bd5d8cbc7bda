#pragma once
#include "shell/Look.h"

// The image editor window. Loaded hidden at start-up; its close box unloads it.
class frmImgEdit : public LookWindow {
  Q_OBJECT
 public:
  explicit frmImgEdit(QWidget* parent = nullptr);

  void Form_Load();
  void Form_Unload();
  void InitFirst();
  void Btn_Click(int index) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
};
