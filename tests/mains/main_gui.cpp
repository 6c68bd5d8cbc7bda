#include <gtest/gtest.h>

#include <QGuiApplication>

#include "main_common.h"

int main(int argc, char** argv) {
  QTemporaryDir* runtime = PrepareTestEnvironment();
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  delete runtime;
  return rc;
}
