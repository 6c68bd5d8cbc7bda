#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/core/Files.h"

// Offscreen, no scaling, and a private runtime folder, set before Qt starts
// (test discovery runs the binary at build time, without a display).
inline QTemporaryDir* PrepareTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  auto* runtime = new QTemporaryDir();
  QFile::setPermissions(runtime->path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit().constData(), 1);
  return runtime;
}

// Each test process looks for files beside the program (the help file) in a
// folder of its own, so tests running side by side do not see each other's.
inline QTemporaryDir* PrepareProgramFolder() {
  auto* folder = new QTemporaryDir();
  platform::SetProgramFolder(folder->path());
  return folder;
}
