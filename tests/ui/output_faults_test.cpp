// Pages that cannot be written, met through Convert: the converter's error
// message, nothing claimed as done (no browser), the controls idle again, and
// every other file as it was.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "MainWindowFixture.h"
#include "tests/support/TestEnvironment.h"

using platform::MsgIcon;

namespace {

const QString kRunError = QStringLiteral("Some errors have occurred in the converting process!");
const QByteArray kHtmlClosing = "\r\n</font></pre></center>\r\n</body>\r\n</html>\r\n";

class OutputFaults : public MainWindowTest {
 protected:
  // A picture of many runs in the custom-text mode, whose cells do not depend
  // on the time: the same run writes the same page.
  void Ready() {
    QImage picture(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgb(x * 8, y * 12, (x + y) % 2 * 255));
    pictureFile = SavePicture("picture.bmp", picture);
    OpenPicture(pictureFile);
    pictureBytes = Read(pictureFile);
    ASSERT_TRUE(ui.messages.empty());
    ASSERT_EQ(w->CharModeKey, QStringLiteral("user"));
  }

  QString pictureFile;
  QByteArray pictureBytes;
};

}  // namespace

TEST_F(OutputFaults, PageThatCannotBeCreatedIsReportedAndNothingElseChanges) {
  Ready();
  const QString notes = WriteFile("notes.txt", "keep me\r\n");
  const QString folder = Path("folder.htm");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString inside = WriteFile("folder.htm/inside.txt", "inside\r\n");
  // Opening a pipe that nobody reads for writing would wait for ever.
  const QString pipe = Path("pipe.htm");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Permissions do not stop the superuser, who runs the tests here; /proc
  // takes no new files from anyone.
  QString locked;
  if (geteuid() == 0) {
    locked = QStringLiteral("/proc/quorlan-page-%1.htm").arg(getpid());
  } else {
    ASSERT_TRUE(QDir().mkdir(Path("locked")));
    ASSERT_TRUE(
        QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    locked = Path("locked/page.htm");
  }
  struct Case {
    const char* name;
    QString page;
  };
  const Case cases[] = {
      {"folder that cannot be written", locked},
      {"parent is a regular file", notes + QStringLiteral("/page.htm")},
      {"path is a folder", folder},
      {"named pipe", pipe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.opened.clear();
    ChooseOutput(c.page);
    w->Btn[0]->click();
    // No overwrite question (no file is there), then the converter's message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kRunError);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error information :O"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_TRUE(ui.opened.isEmpty());
    ExpectIdle();
    EXPECT_EQ(w->lblState->text(), QStringLiteral("State:Idle :)"));
    EXPECT_FALSE(QFileInfo(c.page).isFile());
  }
  EXPECT_EQ(Read(notes), "keep me\r\n");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(Read(inside), "inside\r\n");
  EXPECT_TRUE(QFileInfo::exists(pipe));
  EXPECT_EQ(Read(pictureFile), pictureBytes);
  EXPECT_EQ(w->CurrentFileWidth, 30);
}

// A file-size limit stands for a disk that fills during the write: the write
// fails part-way (EFBIG) in a child process. The program must neither end on
// the limit's signal nor claim the page done.
TEST_F(OutputFaults, DiskFillingDuringTheWriteIsReportedAndNotClaimedDone) {
  // The child starts this binary afresh and runs the test up to the run below
  // again, in a fixture folder of its own; the page goes to the test binary's
  // private folder, which the child shares and which goes when the binary ends.
  const QString page = TestEnvironment::SharedPath(QStringLiteral("fsize.htm"));
  QFile::remove(page);
  Ready();
  const QString other = WriteFile("other.txt", "other file\r\n");
  constexpr rlim_t kLimit = 1500;  // past the head, within the rows
  // In the child: the run under the limit, then what the user was shown.
  const auto runUnderTheLimit = [&] {
    ChooseOutput(page);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    w->Btn[0]->click();
    std::fprintf(stderr, "messages=%zu", ui.messages.size());
    for (const auto& m : ui.messages)
      std::fprintf(stderr, ";%s;%s", qPrintable(m.text), qPrintable(m.title));
    std::fprintf(stderr, ";opened=%lld;idle=%d;label=%s\n",
                 static_cast<long long>(ui.opened.size()),
                 w->Btn[0]->isEnabled() && w->cFMode->isEnabled() && !w->Btn[3]->isEnabled(),
                 qPrintable(w->lblState->text()));
    std::fflush(stderr);
    dir.remove();  // the child's fixture folder; _exit runs no destructor
    _exit(0);
  };
  EXPECT_EXIT(runUnderTheLimit(), ::testing::ExitedWithCode(0),
              "messages=1;Some errors have occurred in the converting process!;Error information "
              ":O;opened=0;idle=1;label=Converting:[0-9]+%");

  // The page holds what was written before the disk was full: the start of
  // the page a whole run writes.
  const QByteArray partial = Read(page);
  QFile::remove(page);
  EXPECT_EQ(partial.size(), static_cast<qsizetype>(kLimit));
  ChooseOutput(Path("whole.htm"));
  w->Btn[0]->click();
  ASSERT_TRUE(ui.messages.empty());
  const QByteArray whole = Read(Path("whole.htm"));
  EXPECT_TRUE(whole.endsWith(kHtmlClosing));
  EXPECT_GT(whole.size(), partial.size());
  EXPECT_TRUE(whole.startsWith(partial));
  EXPECT_EQ(Read(other), "other file\r\n");
  EXPECT_EQ(Read(pictureFile), pictureBytes);
}
