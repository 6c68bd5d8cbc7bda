/*
 * Runs every test under a QApplication built after the test environment is prepared.
 */
#include <QApplication>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  TestEnvironment environment;
  QApplication app(argc, argv);
  return environment.Run(&argc, argv);
}
