// The main window's command buttons Btn(0) to Btn(5).
#include "shell/frmMain.h"

void frmMain::Btn_Click(int index) {
  switch (index) {
    case 2:  // Exit: unloading the window ends the program
      Btn_MouseLeave(2);
      close();
      break;
    default:
      break;
  }
}
