#include <QApplication>

#include "platform/widgets/QtUi.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::QtUi services;
  platform::SetUi(&services);
  return 0;
}
