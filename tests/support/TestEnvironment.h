#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/Files.h"

// Everything a test binary writes goes into one private folder, removed when
// the binary ends: the temp folder its tests take their folders from, the
// runtime folder (the instance claims), a home with its own config, cache,
// data and state folders (Qt's file dialog keeps its history under config),
// and the folder the program looks in for its help file.
//
// A death test's child runs main() again and ends with _exit, so it never
// removes anything: it takes its parent's folder from the environment instead
// of making one of its own.
class TestEnvironment {
 public:
  // Before the application object, which reads these as it starts (test
  // discovery runs the binary at build time, without a display).
  TestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    QString root = SharedFolder();
    if (root.isEmpty()) {
      owned_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                               QStringLiteral("/quorlan-tests-XXXXXX"));
      if (!owned_->isValid()) {
        std::fprintf(stderr, "cannot make a private folder in %s\n", qPrintable(QDir::tempPath()));
        std::exit(1);
      }
      root = owned_->path();
      for (const Folder& f : kFolders) QDir(root).mkpath(QLatin1String(f.sub));
      QDir(root).mkpath(QStringLiteral("program"));
      // Qt refuses a runtime folder that others may read.
      QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
      setenv(kVariable, QFile::encodeName(root).constData(), 1);
    }
    for (const Folder& f : kFolders)
      setenv(f.variable,
             QFile::encodeName(root + QLatin1Char('/') + QLatin1String(f.sub)).constData(), 1);
    platform::SetProgramFolder(root + QStringLiteral("/program"));
  }
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;

  // Once the application object exists.
  int Run(int* argc, char** argv) {
    // The windows run threads of their own, and a bare fork of a process with
    // threads can hang: a death test's child starts this binary afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(argc, argv);
    return RUN_ALL_TESTS();
  }

  // The private folder: the same in a death test's child as in its parent, so
  // a file both must name lives here.
  static QString SharedFolder() { return qEnvironmentVariable(kVariable); }
  static QString SharedPath(const QString& name) { return QDir(SharedFolder()).filePath(name); }

 private:
  static constexpr const char* kVariable = "QUORLAN_TEST_FOLDER";
  struct Folder {
    const char* variable;
    const char* sub;
  };
  static constexpr Folder kFolders[] = {
      {"TMPDIR", "tmp"},
      {"XDG_RUNTIME_DIR", "runtime"},
      {"HOME", "home"},
      {"XDG_CONFIG_HOME", "home/.config"},
      {"XDG_CACHE_HOME", "home/.cache"},
      {"XDG_DATA_HOME", "home/.local/share"},
      {"XDG_STATE_HOME", "home/.local/state"},
  };
  std::unique_ptr<QTemporaryDir> owned_;
};
