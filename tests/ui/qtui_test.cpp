// The Qt side of the platform layer: the instance test across real
// processes, the file dialogs' filters, and the addresses handed to the desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/QtUi.h"
#include "tests/support/Printers.h"

namespace {

// Generous: a loaded build machine starts processes slowly.
constexpr int kWait = 10000;

// Each stand-in instance is a process of its own; whatever a test leaves
// running, also after a failed check, is killed and reaped.
class Instances : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto& p : started_) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished(kWait);
    }
  }

  // Starts one more instance; its answer to the instance question (1 or 0),
  // or -1 when it gave none. The time the answer took goes to *took.
  int Start(std::chrono::milliseconds* took = nullptr) {
    const QList<QByteArray> answer = StartHolder({}).split(' ');
    if (answer.size() != 2) return -1;
    bool ok = false;
    const long long ms = answer[1].toLongLong(&ok);
    if (!ok) return -1;
    if (took) *took = std::chrono::milliseconds(ms);
    return answer[0] == "1" ? 1 : answer[0] == "0" ? 0 : -1;
  }

  // Starts another program that write-locks the instances file and keeps the
  // lock until it ends; false when it could not.
  bool StartForeignLock() { return StartHolder({QStringLiteral("--foreign-lock")}) == "locked"; }

  // Ends instance i the ordinary way: its input closes and it exits.
  void End(size_t i) {
    QProcess& p = *started_.at(i);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(kWait));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  }

  void Kill(size_t i) {
    QProcess& p = *started_.at(i);
    p.kill();
    ASSERT_TRUE(p.waitForFinished(kWait));
  }

  void EndAll() {
    for (size_t i = 0; i < started_.size(); ++i) {
      if (started_[i]->state() != QProcess::NotRunning) End(i);
    }
  }

  size_t Count() const { return started_.size(); }

 private:
  // The first line the process prints, or nothing when it printed none.
  QByteArray StartHolder(const QStringList& args) {
    QProcess& p = *started_.emplace_back(std::make_unique<QProcess>());
    p.setProgram(QStringLiteral(QUORLAN_INSTANCE_HOLDER));
    p.setArguments(args);
    p.start();
    if (!p.waitForStarted(kWait)) return {};
    while (!p.canReadLine()) {
      if (!p.waitForReadyRead(kWait)) return {};
    }
    return p.readLine().trimmed();
  }

  std::vector<std::unique_ptr<QProcess>> started_;
};

}  // namespace

TEST_F(Instances, EveryRunningInstanceCountsAndAKilledOneDoesNot) {
  EXPECT_EQ(Start(), 0);  // A, alone
  EXPECT_EQ(Start(), 1);  // B, asked; it goes on running
  End(0);
  EXPECT_EQ(Start(), 1);  // C sees B, although A, the first, has ended
  Kill(1);
  Kill(2);
  EXPECT_EQ(Start(), 0);  // D: nothing of B and C is left
}

TEST_F(Instances, TheLastOfThreeStillCountsWhicheverEndedFirst) {
  struct Case {
    const char* name;
    std::vector<size_t> ended;  // of the three, in this order
  };
  const Case cases[] = {
      {"first, then middle", {0, 1}},
      {"middle, then first", {1, 0}},
      {"last, then first", {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t base = Count();
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(Start(), 1);
    for (size_t i : c.ended) End(base + i);
    EXPECT_EQ(Start(), 1);
    EndAll();
    EXPECT_EQ(Start(), 0);  // ended instances leave no claim behind
    EndAll();
  }
}

TEST_F(Instances, AskingTwiceKeepsOneClaimThatOthersSee) {
  platform::QtUi services;
  EXPECT_FALSE(services.PreviousInstance());
  EXPECT_FALSE(services.PreviousInstance());  // its own claim is not another instance
  EXPECT_EQ(Start(), 1);
}

// Another program may hold a write lock on the file for as long as it likes:
// a start answers "running" within the bound, and claims work again once the
// lock is gone.
TEST_F(Instances, AForeignWriteLockDelaysAStartOnlyForTheBound) {
  using std::chrono::milliseconds;
  ASSERT_TRUE(StartForeignLock());  // instance 0
  milliseconds took{};
  EXPECT_EQ(Start(&took), 1);  // A: no claim of its own
  EXPECT_GE(took, platform::QtUi::kClaimWait);
  EXPECT_LT(took, platform::QtUi::kClaimWait + milliseconds(2000));
  End(0);
  EXPECT_EQ(Start(), 0);  // B: A holds nothing, so B's claim is the only one
  End(1);                 // A ends, having had nothing to give up
  EXPECT_EQ(Start(), 1);  // C counts B
}

namespace {

const QString kOpenFilter = QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO|*.jpg;*.bmp;*.gif;*.ico");
const QString kSaveFilter = QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm");

// What an open file dialog showed, read just before it is cancelled.
struct DialogSeen {
  bool found = false;
  QStringList nameFilters;
  QStringList shownTypes;
};

// Waits for the file dialog to come up (polling, as it opens only once the
// call under test runs), notes its filters and cancels it.
void CancelFileDialog(DialogSeen* seen, int triesLeft = 200) {
  QTimer::singleShot(triesLeft == 200 ? 0 : 25, [seen, triesLeft] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (triesLeft > 0) CancelFileDialog(seen, triesLeft - 1);
      return;
    }
    seen->found = true;
    seen->nameFilters = dialog->nameFilters();
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      for (int i = 0; i < types->count(); ++i) seen->shownTypes << types->itemText(i);
    }
    dialog->reject();
  });
}

}  // namespace

TEST(QtUiDialogs, FilterTextBecomesQtsDescriptionAndPatterns) {
  struct Case {
    QString filter, qt;
  };
  const Case cases[] = {
      {kOpenFilter, QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO (*.jpg *.bmp *.gif *.ico)")},
      {kSaveFilter, QStringLiteral("HTML File(*.html;*.htm) (*.html *.htm)")},
      {QStringLiteral("Text|*.txt"), QStringLiteral("Text (*.txt)")},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::QtUi::QtFilter(c.filter), c.qt);
}

TEST(QtUiDialogs, ACancelledDialogShowsTheDescriptionOnceAndGivesBackThePresetName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  using Show = std::function<QString(platform::QtUi&, const QString&, const QString&)>;
  struct Case {
    const char* name;
    Show show;
    QString preset, filter, shown;
  };
  const Case cases[] = {
      {"open", &platform::QtUi::ShowOpen, dir.filePath(QStringLiteral("my picture.jpg")),
       kOpenFilter, QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO")},
      {"save", &platform::QtUi::ShowSave, dir.filePath(QStringLiteral("my page.html")),
       kSaveFilter, QStringLiteral("HTML File(*.html;*.htm)")},
  };
  platform::QtUi services;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogSeen seen;
    CancelFileDialog(&seen);
    EXPECT_EQ(c.show(services, c.preset, c.filter), c.preset);
    ASSERT_TRUE(seen.found);
    // The patterns still filter; only their repetition is hidden.
    EXPECT_EQ(seen.nameFilters, QStringList{platform::QtUi::QtFilter(c.filter)});
    EXPECT_EQ(seen.shownTypes, QStringList{c.shown});
  }
}

TEST(QtUiAddresses, PathsBecomeFileUrlsAndAddressesStayAsTheyAre) {
  struct Case {
    QString target, scheme, subject;
  };
  const Case cases[] = {
      {QStringLiteral("/tmp/my pages/page one.html"), QStringLiteral("file"), {}},
      {QStringLiteral("/opt/Quorlan Folder/Help.chm"), QStringLiteral("file"), {}},
      {QStringLiteral("mailto:a@example.com?subject=Quorlan Bug Report"),
       QStringLiteral("mailto"), QStringLiteral("Quorlan Bug Report")},
      {QStringLiteral("http://www.example.com/quorlan/"), QStringLiteral("http"), {}},
      {QStringLiteral("https://www.example.com/quorlan/index.html"), QStringLiteral("https"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    const QUrl url = platform::QtUi::TargetUrl(c.target);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), c.scheme);
    EXPECT_EQ(url.isLocalFile() ? url.toLocalFile() : url.toString(), c.target);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              c.subject);
  }
}
