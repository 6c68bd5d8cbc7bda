// Start-up: the second-instance question, the two long-lived windows, the
// custom size defaults, and the end of the program when the main window goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "OrderedDefaultRamp.h"
#include "common/modMain.h"
#include "editor/frmImgEdit.h"
#include "shell/frmMain.h"
#include "shell/modMainApp.h"
#include "tests/support/FakeUi.h"

using platform::MsgAnswer;

namespace {

// Each test runs Main() with the end-program hook counting calls; TearDown deletes the main window
// and unloads the editor, so the next test starts with neither.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ending the program only increments ends, so tests can count the ends and go on checking
    // afterwards.
    SetEndProgramHook([this] { ++ends; });
    // Values start-up must replace.
    CustomSizeText = QStringLiteral("24px");
    CustomSizeNum = 24;
    CustomSizeUnit = QStringLiteral("px");
    // Set to true so that a false value at the first show proves start-up cleared it.
    StopConvert = true;
  }
  void TearDown() override {
    delete MainForm();
    UnloadImgEditForm();
    // The editor's unload sets this flag, so it is reset for the next test.
    StopHandling = false;
    SetEndProgramHook(nullptr);
  }
  FakeUi ui;
  int ends = 0;
};

}  // namespace

namespace {
// Notes what the main window holds when it is first shown.
class ShowWatch : public QObject {
 public:
  bool shown = false;
  QString modeKey, ramp;
  // Starts true, so if no show is seen, the flag cannot pass as cleared.
  bool stopConvert = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the first show of a main window is recorded.
    if (event->type() == QEvent::Show && !shown) {
      if (auto* w = qobject_cast<frmMain*>(watched)) {
        shown = true;
        modeKey = w->CharModeKey;
        ramp = w->CurGrayChars;
        stopConvert = StopConvert;
      }
    }
    return false;
  }
};
}  // namespace

TEST_F(StartUp, WithoutAnotherInstanceNoQuestionAndTheMainWindowShows) {
  ShowWatch watch;
  // The window is created inside Main(), so only an application-wide filter can see its first
  // show.
  qApp->installEventFilter(&watch);
  Main();
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_NE(MainForm(), nullptr);
  frmMain& w = *MainForm();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorlan"));
  EXPECT_EQ(w.size(), QSize(561, 354));
  // Equal minimum and maximum sizes keep the window at 561 by 354.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w.windowIcon().availableSizes().contains(QSize(32, 32)));
  // The Load handler ran before the window was shown: the defaults it sets
  // were there at the show.
  ASSERT_TRUE(watch.shown);
  EXPECT_EQ(watch.modeKey, QStringLiteral("user"));
  EXPECT_EQ(watch.ramp, kOrderedDefault);
  EXPECT_FALSE(watch.stopConvert);

  ASSERT_TRUE(ImgEditFormLoaded());
  frmImgEdit& editor = ImgEditForm();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("QRL Image Editor"));
  EXPECT_EQ(editor.size(), QSize(489, 353));

  EXPECT_EQ(CustomSizeText, QStringLiteral("60%"));
  EXPECT_EQ(CustomSizeNum, 60);
  EXPECT_EQ(CustomSizeUnit, QStringLiteral("%"));
  EXPECT_EQ(ends, 0);
}

TEST_F(StartUp, AnotherInstanceAndNoEndsBeforeAnyWindow) {
  ui.previousInstance = true;
  ui.answers.push_back(MsgAnswer::No);
  Main();
  ASSERT_EQ(ui.messages.size(), 1u);
  const FakeUi::Message& m = ui.messages[0];
  EXPECT_EQ(
      m.text,
      QStringLiteral("This application is running in the memory!Do you want to load another one?"));
  EXPECT_EQ(m.title, QStringLiteral("Information"));
  EXPECT_EQ(m.icon, platform::MsgIcon::Question);
  EXPECT_EQ(m.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(m.defaultButton, MsgAnswer::Yes);
  // Answering No ends the program once, before either window is created and before the custom size
  // defaults are set.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_FALSE(ImgEditFormLoaded());
  EXPECT_EQ(CustomSizeText, QStringLiteral("24px"));
}

TEST_F(StartUp, AnotherInstanceAndYesStartsFully) {
  ui.previousInstance = true;
  ui.answers.push_back(MsgAnswer::Yes);
  Main();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ends, 0);
  ASSERT_NE(MainForm(), nullptr);
  EXPECT_TRUE(MainForm()->isVisible());
  EXPECT_TRUE(ImgEditFormLoaded());
  EXPECT_EQ(CustomSizeText, QStringLiteral("60%"));
}

// Closing the main window runs the editor's unload (it sets StopHandling), unloads the editor and
// ends the program exactly once.
TEST_F(StartUp, ClosingTheMainWindowUnloadsTheEditorAndEndsTheProgram) {
  Main();
  ASSERT_TRUE(ImgEditFormLoaded());
  StopHandling = false;
  MainForm()->close();
  EXPECT_TRUE(StopHandling);  // the editor's Unload handler ran
  EXPECT_FALSE(ImgEditFormLoaded());
  EXPECT_EQ(ends, 1);
}

TEST_F(StartUp, ClosingTheMainWindowAfterTheEditorWasClosedEndsWithoutError) {
  Main();
  ImgEditForm().close();  // its close box unloads it
  // Processes deferred deletions, so the closed editor is gone before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(ImgEditFormLoaded());
  MainForm()->close();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ImgEditFormLoaded());
}

TEST_F(StartUp, ReferringToAnUnloadedEditorLoadsItAgain) {
  Main();
  UnloadImgEditForm();
  ASSERT_FALSE(ImgEditFormLoaded());
  // Referring to the editor reloads it, but it stays hidden until it is shown.
  ImgEditForm();
  EXPECT_TRUE(ImgEditFormLoaded());
  EXPECT_FALSE(ImgEditForm().isVisible());
}
