/*
 * Installs the Qt UI services and runs start-up; with no main window there is no event loop.
 */
#include <QApplication>

#include "platform/widgets/QtUi.h"
#include "shell/modMainApp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::QtUi services;
  platform::SetUi(&services);
  Main();
  if (!MainForm()) return 0;
  return app.exec();
}
