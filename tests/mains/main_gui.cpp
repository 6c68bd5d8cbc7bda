#include <gtest/gtest.h>

#include <QGuiApplication>

#include "main_common.h"

int main(int argc, char** argv) {
  QTemporaryDir* runtime = PrepareTestEnvironment();
  QGuiApplication app(argc, argv);
  QTemporaryDir* programFolder = PrepareProgramFolder();
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  delete programFolder;
  delete runtime;
  return rc;
}
