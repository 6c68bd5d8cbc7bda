// Stands in for one running copy of the program in the instance tests: asks
// the instance question once, prints 1 or 0, and keeps its claim until its
// input closes or it is killed.
#include <QCoreApplication>
#include <cstdio>

#include "platform/widgets/QtUi.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  platform::QtUi services;
  std::printf("%d\n", services.PreviousInstance() ? 1 : 0);
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
