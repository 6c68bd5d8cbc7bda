#include <gtest/gtest.h>

#include <QApplication>

#include "main_common.h"

int main(int argc, char** argv) {
  QTemporaryDir* runtime = PrepareTestEnvironment();
  QApplication app(argc, argv);
  QTemporaryDir* programFolder = PrepareProgramFolder();
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  delete programFolder;
  delete runtime;
  return rc;
}
