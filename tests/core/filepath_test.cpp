/*
 * Checks that CheckFilePath reports whether a page could be written at a path without changing the
 * disk. An existing ordinary file keeps its bytes, and a free name in an existing folder gets true
 * with no file left behind. A missing folder, an empty path, a hidden file, a folder and a
 * dangling link are refused and left as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "converter/modTools.h"
#include "tests/support/Printers.h"

namespace {
QByteArray Read(const QString& path) {
  QFile f(path);
  // Gives "<missing>" when the file cannot be opened, so a removed file fails the comparison
  // instead of reading as empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
}  // namespace

TEST(CheckFilePath, NeverRemovesWhatIsThereAndLeavesNothingBehind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  const QString existing = dir.filePath("old.htm");
  Write(existing, "old page");
  EXPECT_TRUE(CheckFilePath(existing));
  EXPECT_EQ(Read(existing), "old page");

  const QString fresh = dir.filePath("new.htm");
  EXPECT_TRUE(CheckFilePath(fresh));
  EXPECT_FALSE(QFileInfo::exists(fresh));

  EXPECT_FALSE(CheckFilePath(dir.filePath("missing/page.htm")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
  EXPECT_FALSE(CheckFilePath(""));

  // Things that are not ordinary files are refused and kept.
  const QString hidden = dir.filePath(".hidden.htm");
  Write(hidden, "hidden");
  EXPECT_FALSE(CheckFilePath(hidden));
  EXPECT_EQ(Read(hidden), "hidden");

  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));
  EXPECT_FALSE(CheckFilePath(dir.filePath("folder.htm")));
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.htm")).isDir());

  // A link to nowhere: the probe would create its target and remove the link.
  const QString link = dir.filePath("link.htm");
  ASSERT_TRUE(QFile::link(dir.filePath("target.htm"), link));
  EXPECT_FALSE(CheckFilePath(link));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("target.htm")));

  // Only old.htm, .hidden.htm, folder.htm and link.htm may remain; Hidden and System are needed so
  // the hidden file and the dangling link are listed.
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                .size(),
            4);
}
