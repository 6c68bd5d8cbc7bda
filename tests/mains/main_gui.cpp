/*
 * Runs every test under a QGuiApplication built after the test environment is prepared.
 */
#include <QGuiApplication>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  TestEnvironment environment;
  QGuiApplication app(argc, argv);
  return environment.Run(&argc, argv);
}
