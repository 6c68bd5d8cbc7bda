/*
 * Small file helpers: an existence test, deletion, and a program folder that tests can override
 * through one process-wide setting.
 */
#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace platform {

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && info.isFile() && !info.isHidden();
}

bool DeleteFile(const QString& path) { return !path.isEmpty() && QFile::remove(path); }

namespace {
QString g_programFolder;
}

QString ProgramFolder() {
  // An empty override falls back to the executable's folder.
  return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void SetProgramFolder(const QString& folder) { g_programFolder = folder; }

}  // namespace platform
