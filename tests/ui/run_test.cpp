// The command buttons: Convert with its overwrite question, stop and browser,
// Stop, Browse, Image Editor, and the trap around them.
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "MainWindowFixture.h"
#include "converter/ProgressHost.h"
#include "editor/frmImgEdit.h"

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RGB;

namespace {

// The resting back colour: buttons are expected to show it when not hovered, and the plain host's
// strip is filled with it.
constexpr platform::ColorValue kBack = RGB(243, 243, 243);
// Every page the writer finishes ends with these lines, whether the run completed or was stopped,
// so endsWith checks that a page was closed properly.
const QByteArray kHtmlClosing = "\r\n</font></pre></center>\r\n</body>\r\n</html>\r\n";
// Expected both for a converter failure (an output folder that does not exist) and for an
// exception escaping the Convert click.
const QString kRunError = QStringLiteral("Some errors have occurred in the converting process!");

// Counts the times a widget becomes enabled.
class EnableCounter : public QObject {
 public:
  // Installs itself on the watched widget, so counting starts at construction; a widget that was
  // already enabled counts 0 until it is disabled and enabled again.
  explicit EnableCounter(QWidget* watched) : watched_(watched) {
    watched->installEventFilter(this);
  }
  int enabled = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Counts only changes that leave the widget enabled, and returns false so the widget still
    // gets every event.
    if (o == watched_ && e->type() == QEvent::EnabledChange && watched_->isEnabled()) ++enabled;
    return false;
  }

 private:
  QWidget* watched_;
};

// The page writer's host as a test gives it: the custom text already with CR LF.
class PlainHost : public ConverterHost {
 public:
  // A 104 by 16 surface of kBack, handed to the writer whenever it asks for its Strip.
  platform::Surface strip{104, 16, kBack};
  QString text;
  platform::Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  platform::ColorValue BackColor() override { return kBack; }
  void Yield() override {}
  // Returns the text exactly as set, so the test sets "AB\r\nCD" itself to match what the window
  // makes of "AB\nCD".
  QString CustomText() override { return text; }
};

class ConversionRun : public MainWindowTest {
 protected:
  // A picture of a few colours and an output path: Convert is enabled.
  void Ready(int width = 4, int height = 5) {
    // Pixels where (x + y) % 3 == 0 are red and the rest are blue x * 40, e.g. (0,0) red, (1,0)
    // blue 40, (2,1) red. This gives a few colours and never pure green, which the path-change
    // test relies on.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, x * 40));
    OpenPicture(SavePicture("picture.bmp", picture));
    ChooseOutput(page);
    ASSERT_TRUE(w->Btn[0]->isEnabled());
    // Clears what opening and choosing produced, so later checks see only the messages of the
    // click under test.
    ui.messages.clear();
  }
  // Runs the action at the first yield of the run, between two rows.
  void BetweenRows(std::function<void()> action) { QTimer::singleShot(0, w, std::move(action)); }
  // True only when all four controls that a run disables (Convert, Chk[4], cFMode, LblFM) are
  // disabled.
  bool FourDisabled() const {
    return !w->Btn[0]->isEnabled() && !w->Chk[4]->isEnabled() && !w->cFMode->isEnabled() &&
           !w->LblFM->isEnabled();
  }

  // The output path that Ready chooses; the tests read the written page back from here.
  QString page = Path("page.htm");
};

}  // namespace

TEST_F(ConversionRun, OverwriteQuestionDecidesWhetherTheFileIsReplaced) {
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
    // TearDown then SetUp gives each answer a fresh window and FakeUi, so messages, answers and
    // opened pages do not carry over from the No pass.
    TearDown();
    SetUp();
    Ready();
    // An existing output file is what makes Convert ask the overwrite question.
    WriteFile("page.htm", "old page\r\n");
    EnableCounter stop(w->Btn[3]);
    bool disabledWhileAsking = false, stopWhileAsking = true;
    // Runs while the question is up, so it records the state at that moment: the four controls are
    // already off, but Stop is not yet on.
    ui.onMessage = [&](const FakeUi::Message&) {
      disabledWhileAsking = FourDisabled();
      stopWhileAsking = w->Btn[3]->isEnabled();
    };
    ui.answers = {answer};
    w->Btn[0]->click();

    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The file " + page + " has already existed,overwrite it?");
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Information :)"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.messages[0].defaultButton, MsgAnswer::Yes);
    // Exactly one message: after either answer there is no second question and no error.
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(disabledWhileAsking);
    EXPECT_FALSE(stopWhileAsking);
    ExpectIdle();
    if (answer == MsgAnswer::No) {
      EXPECT_EQ(Read(page), "old page\r\n");
      // With No the run never starts, so Stop is never enabled and nothing is opened; with Yes,
      // Stop is enabled once for the run.
      EXPECT_EQ(stop.enabled, 0);
      EXPECT_TRUE(ui.opened.isEmpty());
    } else {
      const QByteArray bytes = Read(page);
      EXPECT_TRUE(bytes.startsWith("<html><head>\r\n"));
      EXPECT_TRUE(bytes.endsWith(kHtmlClosing));
      EXPECT_EQ(stop.enabled, 1);
      EXPECT_EQ(ui.opened, QStringList{page});
    }
  }
}

TEST_F(ConversionRun, ConvertWritesWhatThePageWriterWritesForTheWindowsOptions) {
  Ready();
  w->txtUserChar->setPlainText("AB\nCD");
  w->txtPageCaption->setText("my <caption>");
  w->PageBackColor = RGB(1, 2, 3);
  w->FontSizeValue = "50%";
  w->UseCssFontSize = true;
  // Hovering gives Convert a colour other than kBack; the check after the click shows it is
  // redrawn at rest.
  w->Btn_MouseMove(0);
  ASSERT_NE(w->Btn[0]->BackColor(), kBack);

  bool stopLive = false, convertOff = false, converting = false;
  QString label;
  // Snapshot at the first yield, while the first row is being written, so the label still reads
  // 0%.
  BetweenRows([&] {
    stopLive = w->Btn[3]->isEnabled();
    convertOff = FourDisabled();
    converting = w->Converting;
    label = w->lblState->text();
  });
  w->Btn[0]->click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(stopLive);
  EXPECT_TRUE(convertOff);
  EXPECT_TRUE(converting);
  EXPECT_EQ(label, QStringLiteral("Converting:0%"));
  EXPECT_EQ(w->Btn[0]->BackColor(), kBack);  // drawn at rest before it acts
  EXPECT_EQ(w->lblState->text(), QStringLiteral("State:Idle :)"));
  // After the run, a pixel in the middle of the state strip is back to the window's back colour.
  EXPECT_EQ(w->pState->surface().GetPixel(50, 8), w->BackColor());
  EXPECT_EQ(ui.opened, QStringList{page});
  EXPECT_FALSE(StopConvert);
  ExpectIdle();
  const QByteArray viaButton = Read(page);

  // Resets the character source so the direct call starts from a default record rather than
  // whatever the button run left.
  CharSource = CharSourceRecord{};
  PlainHost host;
  host.text = "AB\r\nCD";
  // These arguments repeat the window options set above (colour, "50%", caption, CSS size); equal
  // bytes show the button passes exactly these.
  EXPECT_EQ(ConvertPicToHtml(host, w->picMYTemp->surface(), Path("direct.htm"), RGB(1, 2, 3),
                             w->CharColor, "50%", "my <caption>", true, "user"),
            ConvertResult::Completed);
  EXPECT_EQ(Read(Path("direct.htm")), viaButton);
  // The title escapes "<" as &lt; but leaves ">" as it is.
  EXPECT_TRUE(viaButton.contains("<title>my &lt;caption></title>"));
}

TEST_F(ConversionRun, StopAsksAndOnlyACompletePageIsOpened) {
  struct Case {
    MsgAnswer answer;
    bool complete;
  };
  // Yes confirms the stop and leaves the page incomplete; No declines, so the run finishes.
  for (const Case& c : {Case{MsgAnswer::Yes, false}, Case{MsgAnswer::No, true}}) {
    SCOPED_TRACE(c.complete ? "declined" : "confirmed");
    TearDown();
    SetUp();
    // Removing the page avoids the overwrite question, so the stop question is the only message.
    QFile::remove(page);
    Ready();
    ui.answers = {c.answer};
    BetweenRows([&] { w->Btn[3]->click(); });
    w->Btn[0]->click();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Do you want to stop converting?"));
    const QByteArray bytes = Read(page);
    EXPECT_TRUE(bytes.endsWith(kHtmlClosing));  // closed with its closing lines either way
    // In the page written for this picture, "<font color=" appears only when the run completed.
    EXPECT_EQ(bytes.contains("<font color="), c.complete);
    // A confirmed stop leaves the flag set after the run; a declined one leaves it clear.
    EXPECT_EQ(StopConvert, !c.complete);
    EXPECT_EQ(ui.opened, c.complete ? QStringList{page} : QStringList{});
    EXPECT_EQ(w->Btn[3]->BackColor(), kBack);
    EXPECT_EQ(w->lblState->text(), QStringLiteral("State:Idle :)"));
    ExpectIdle();
  }
}

TEST_F(ConversionRun, WithoutAutoBrowseNothingOpensAndBrowseOpensThePage) {
  Ready();
  // With auto browse off, the finished run opens nothing; Browse opens the page on demand.
  w->Chk[0]->setChecked(false);
  ASSERT_TRUE(w->Btn[4]->isEnabled());
  w->Btn[0]->click();
  EXPECT_TRUE(ui.opened.isEmpty());
  EXPECT_TRUE(Read(page).endsWith(kHtmlClosing));
  w->Btn[4]->click();
  EXPECT_EQ(ui.opened, QStringList{page});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ConversionRun, PathsChosenDuringTheRunLeaveConvertDisabledAndTheNewPageIsOpened) {
  Ready();
  const QString second = Path("second.htm");
  const QString other = SavePicture("other.bmp", Filled(7, 7, qRgb(0, 255, 0)));
  bool convertAfterOutput = true, convertAfterInput = true;
  // Runs inside the conversion: path changes there must not enable Convert.
  BetweenRows([&] {
    ChooseOutput(second);
    convertAfterOutput = w->Btn[0]->isEnabled();
    OpenPicture(other);
    convertAfterInput = w->Btn[0]->isEnabled();
    // No run inside the run, even when asked for directly: no overwrite
    // question about the page being written.
    w->Btn_Click(0);
  });
  w->Btn[0]->click();
  EXPECT_FALSE(convertAfterOutput);
  EXPECT_FALSE(convertAfterInput);
  EXPECT_TRUE(ui.messages.empty());
  // The page of the picture the run started with, at the path it started with;
  // the path is read again to open it.
  const QByteArray bytes = Read(page);
  EXPECT_TRUE(bytes.endsWith(kHtmlClosing));
  // Green appears only in the second picture, so this shows the page came from the picture the run
  // started with.
  EXPECT_FALSE(bytes.contains("#00FF00"));
  EXPECT_FALSE(QFileInfo::exists(second));
  // The file written is page, but the path is read again after the run, so the address opened is
  // the one chosen during it.
  EXPECT_EQ(ui.opened, QStringList{second});
  ExpectIdle();
  // The picture opened during the run did load; only the running conversion ignores it.
  EXPECT_EQ(w->CurrentFileWidth, 7);
}

TEST_F(ConversionRun, ConvertersOwnMessagesOpenNothing) {
  struct Case {
    const char* name;
    QString output;
    QString customText;
    QString message;
  };
  // A missing folder gives the general run error, and a custom text of only blanks and line breaks
  // gives its own message; neither opens a page or creates the file.
  const Case cases[] = {
      {"page in a missing folder", Path("missing/page.htm"), "TARN", kRunError},
      {"custom text of blanks", Path("page.htm"), "   \n  ",
       "The custom text can not be only blanks or empty!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Ready();
    ChooseOutput(c.output);
    w->txtUserChar->setPlainText(c.customText);
    w->Btn[0]->click();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{c.message});
    EXPECT_TRUE(ui.opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(c.output));
    ExpectIdle();
  }
}

TEST_F(ConversionRun, ErrorInTheClickIsReportedAndLeavesWhatItDisabled) {
  Ready();
  WriteFile("page.htm", "old");
  bool thrown = false;
  // Throws only on the first message, the overwrite question, so the error message that follows is
  // still recorded.
  ui.onMessage = [&](const FakeUi::Message&) {
    if (!thrown) {
      thrown = true;
      throw std::runtime_error("failure while asking");
    }
  };
  w->Btn[0]->click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, kRunError);
  EXPECT_EQ(ui.messages[1].title, QStringLiteral("Error information :O"));
  EXPECT_EQ(ui.messages[1].icon, MsgIcon::Information);
  EXPECT_EQ(ui.messages[1].buttons, MsgButtons::Ok);
  // The controls the click disabled before it failed stay disabled, Stop was never enabled, and
  // the old file stays untouched.
  EXPECT_TRUE(FourDisabled());
  EXPECT_FALSE(w->Btn[3]->isEnabled());
  EXPECT_FALSE(w->Converting);
  EXPECT_EQ(Read(page), "old");

  // The next path change enables Convert again; the rest waits for the next run.
  ChooseOutput(Path("next.htm"));
  EXPECT_TRUE(w->Btn[0]->isEnabled());
  // A new path enables only Convert; the mode controls wait for a run to finish.
  EXPECT_FALSE(w->cFMode->isEnabled());
  // next.htm does not exist, so this run asks nothing and goes through to idle.
  w->Btn[0]->click();
  ExpectIdle();
}

TEST_F(ConversionRun, BrowseTrimsForItsTestsAndOpensTheUntrimmedPath) {
  WriteFile("page.htm", "page");
  ASSERT_TRUE(QDir().mkdir(Path("folder.htm")));
  w->Chk[0]->setChecked(false);
  struct Case {
    QString output;
    bool message;
    QStringList opened;
  };
  // Blank: message only. A missing file or a folder: nothing opened and no message. A padded
  // existing page: opened with its padding kept.
  const Case cases[] = {
      {"    ", true, {}},
      {Path("none.htm"), false, {}},
      {Path("folder.htm"), false, {}},
      {"  " + page + "  ", false, {"  " + page + "  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.output));
    // The cases share one window, so earlier messages and opened paths are cleared each time.
    ui.messages.clear();
    ui.opened.clear();
    w->txtOutputFile->setText(c.output);
    w->Btn[4]->click();
    EXPECT_EQ(ui.opened, c.opened);
    ASSERT_EQ(ui.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(ui.messages[0].text, QStringLiteral("The output file path has not been set!"));
      EXPECT_EQ(ui.messages[0].title, QStringLiteral("QRL Information :)"));
      EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    }
  }
}

TEST_F(ConversionRun, ImageEditorButtonShowsTheEditorModally) {
  Ready();
  ASSERT_TRUE(w->Btn[5]->isEnabled());
  bool shown = false;
  // Fires inside the editor's modal loop; hiding the editor ends that loop so the click returns.
  QTimer::singleShot(0, [&] {
    shown = ImgEditForm().isVisible() && ImgEditForm().isModal();
    ImgEditForm().hide();
  });
  // Hovers first, so the check below shows the button is back at rest after the modal editor
  // closes.
  w->Btn_MouseMove(5);
  w->Btn[5]->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(w->Btn[5]->BackColor(), kBack);
}

TEST_F(ConversionRun, StopOutsideARunOnlySetsTheFlag) {
  // Outside a run, Stop asks nothing; it only sets the flag.
  w->Btn_Click(3);
  EXPECT_TRUE(StopConvert);
  EXPECT_TRUE(ui.messages.empty());
  // Convert clears it before it runs.
  Ready();
  w->Btn[0]->click();
  // Convert clears the flag first, so the run completes and its page is opened.
  EXPECT_FALSE(StopConvert);
  EXPECT_EQ(ui.opened, QStringList{page});
}
