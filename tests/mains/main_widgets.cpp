#include <gtest/gtest.h>

#include <QApplication>

#include "main_common.h"

int main(int argc, char** argv) {
  QTemporaryDir* runtime = PrepareTestEnvironment();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  delete runtime;
  return rc;
}
