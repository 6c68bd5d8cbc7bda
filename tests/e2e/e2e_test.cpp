// The real program on a private X server, driven with real input events
// (xdotool): the open and save dialogs, Convert, the overwrite question, the
// image editor; each page it writes is checked byte for byte against the page
// writer's page for the same picture and options.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/modMain.h"
#include "converter/ProgressHost.h"
#include "converter/modQRL.h"
#include "editor/modImgEdit.h"
#include "platform/core/CodePage.h"
#include "platform/core/Surface.h"
#include "tests/support/ConverterState.h"
#include "tests/support/FakeUi.h"

using platform::RGB;

namespace {

// Bounds of every wait. Each is a deadline for polling, never a fixed sleep.
constexpr int kStartMs = 15000;    // X server, program, first window
constexpr int kWindowMs = 8000;    // a dialog or window appearing or going
constexpr int kPageMs = 20000;     // a conversion of the small picture
constexpr int kCommandMs = 10000;  // one xdotool, import or xdpyinfo call
constexpr int kPollMs = 40;

// Polls `done` until it holds or `limitMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (done()) return true;
    if (clock.elapsed() > limitMs) return false;
    QThread::msleep(kPollMs);
  }
}

// A process that is ended and reaped however the test leaves: asked to
// terminate first (the X server then removes its lock and socket), killed
// when it does not. Should the test itself be killed (a ctest timeout), the
// kernel ends the child with it.
class Child {
 public:
  Child() {
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  QProcess& process() { return process_; }
  // Without an event loop QProcess learns of the child's end only when asked.
  bool Running() {
    if (process_.state() == QProcess::NotRunning) return false;
    return !process_.waitForFinished(0);
  }
  void Stop() {
    if (!Running()) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
      process_.kill();
      process_.waitForFinished(3000);
    }
  }

 private:
  QProcess process_;
};

// Runs a tool with an argument list (no shell) and returns its standard
// output; a tool that does not end within the bound is killed and fails.
struct ToolResult {
  bool ok = false;
  QString out;
  QString err;
};

ToolResult RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                   int limitMs = kCommandMs) {
  Child child;
  QProcess& p = child.process();
  p.setProcessEnvironment(env);
  p.start(program, args);
  ToolResult result;
  if (!p.waitForStarted(limitMs)) {
    result.err = program + QStringLiteral(" did not start");
    return result;
  }
  if (!p.waitForFinished(limitMs)) {
    child.Stop();
    result.err = program + QStringLiteral(" ") + args.join(' ') + QStringLiteral(" timed out");
    return result;
  }
  result.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(p.readAllStandardError());
  result.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return result;
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// A private Xvfb on the first free display of :140 to :199. Another test may
// take a display between the look and the start; the server then exits and
// the next number is tried.
class XServer {
 public:
  ~XServer() { server_.Stop(); }

  // Empty on success, else why it failed.
  QString Start(const QString& logPath) {
    const QString xvfb = Tool("Xvfb");
    if (xvfb.isEmpty()) return QStringLiteral("Xvfb is not installed (scripts/setup installs it)");
    for (int n = 140; n <= 199; ++n) {
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
      const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(n);
      if (QFileInfo::exists(socket) || QFileInfo::exists(lock)) continue;
      QProcess& p = server_.process();
      p.setStandardOutputFile(QProcess::nullDevice());
      p.setStandardErrorFile(logPath, QIODevice::Append);
      p.start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-noreset"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24")});
      if (!p.waitForStarted(kCommandMs)) continue;
      // The server is ours once the display's lock names its process: one
      // that lost the race for the number meets the winner's lock and socket
      // (which must not be taken for its own) and exits.
      const auto ours = [&] {
        QFile f(lock);
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toLongLong() == p.processId();
      };
      const bool up = WaitUntil(
          [&] { return !server_.Running() || (ours() && QFileInfo::exists(socket)); }, kStartMs);
      if (up && server_.Running()) {
        display_ = QStringLiteral(":%1").arg(n);
        // The socket is there; the server answers once it is past its set-up.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        if (RunTool(Tool("xdpyinfo"), {}, env).ok && server_.Running() && ours()) return {};
      }
      server_.Stop();
      display_.clear();
    }
    return QStringLiteral("no free display in :140..:199 took an X server");
  }
  const QString& Display() const { return display_; }

 private:
  Child server_;
  QString display_;
};

// The main window as the page writer sees it, with the program's defaults.
class Host : public ConverterHost {
 public:
  platform::Surface strip{297, 24};
  platform::Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  platform::ColorValue BackColor() override { return RGB(243, 243, 243); }
  void Yield() override {}
  QString CustomText() override { return QStringLiteral("TARN"); }
};

// Places of the controls, in client coordinates of their windows.
struct Spot {
  int x, y;
};
// Main window.
constexpr Spot kBrowsePicture{120 + 240 + 32, 8 + 15 + 10};  // cmdOpen in Frame(1)
constexpr Spot kBrowseOutput{120 + 240 + 32, 52 + 18 + 10};  // cmdSave in Frame(2)
// The flat buttons, whole: a click goes to the middle, and the caption tells
// whether the button is enabled.
const QRect kImageEditor(440, 164, 113, 25);  // Btn(5)
const QRect kConvert(440, 196, 113, 25);      // Btn(0)
// The input path box txtInputFile inside its border, and the preview's frame.
const QRect kInputPathBox(120 + 56 + 2, 8 + 16 + 2, 185 - 4, 19 - 4);
const QRect kPreviewBox(440 + 8, 8 + 16, 97, 121);
constexpr Spot kBackgroundSpot{300, 3};  // the window's own background, above Frame(1)
// Editor.
const QRect kFlipH(8, 280, 57, 25);       // Btn(4)
const QRect kEffects(296, 280, 65, 25);   // Btn(0)
const QRect kEditorOk(312, 320, 81, 25);  // Btn(1)
constexpr Spot kCanvas{8 + 2, 8 + 2};     // thTable's top-left inside thContainer

// Colours of the test picture: strong, far from the windows' grays and white.
const QRgb kPalette[] = {qRgb(200, 30, 30),  qRgb(30, 160, 60),  qRgb(40, 60, 200),
                         qRgb(230, 200, 20), qRgb(130, 40, 160), qRgb(0, 170, 190)};

bool Near(QRgb a, QRgb b, int tolerance = 3) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

int CountPixels(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& test) {
  int count = 0;
  const QRect r = area.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (test(shot.pixel(x, y))) ++count;
  return count;
}

// The screenshot shows `expected` with its top-left pixel at `at` (colours
// compared in their red, green and blue only).
bool SamePixels(const QImage& shot, Spot at, const QImage& expected) {
  if (shot.isNull() ||
      !shot.rect().contains(QRect(at.x, at.y, expected.width(), expected.height())))
    return false;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if ((shot.pixel(at.x + x, at.y + y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu))
        return false;
  return true;
}

// 24 x 16 in blocks of 4 x 4 with a few single pixels, so that the page holds
// long and short runs and runs that go on across row ends.
QImage TestPicture() {
  QImage picture(24, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) picture.setPixel(x, y, kPalette[(x / 4 * 2 + y / 4 * 5) % 6]);
  picture.setPixel(0, 0, qRgb(255, 255, 255));
  picture.setPixel(23, 5, qRgb(0, 0, 0));
  picture.setPixel(7, 15, qRgb(1, 2, 3));
  return picture;
}

// Where two pages part, with the bytes around that place.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected) {
  qsizetype at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const qsizetype from = std::max<qsizetype>(0, at - 40);
  const auto around = [&](const QByteArray& page) {
    return page.mid(from, 100).replace("\r\n", "\\r\\n\n").toStdString();
  };
  return "pages differ at byte " + std::to_string(at) + " (program " +
         std::to_string(actual.size()) + " bytes, page writer " + std::to_string(expected.size()) +
         " bytes)\nprogram:\n" + around(actual) + "\npage writer:\n" + around(expected);
}

// Escapes a window title for xdotool's regular expressions.
QString TitlePattern(const QString& title) {
  return QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$");
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.start();
    ASSERT_TRUE(dir_.isValid());
    for (const char* tool : {"xdotool", "import", "xdpyinfo"})
      ASSERT_FALSE(Tool(tool).isEmpty()) << tool << " is not installed (scripts/setup installs it)";
    ASSERT_TRUE(QFileInfo(QStringLiteral(QUORLAN_PROGRAM)).isExecutable()) << QUORLAN_PROGRAM;

    const QString problem = x_.Start(Path("xvfb.log"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    xdoEnv_ = QProcessEnvironment::systemEnvironment();
    xdoEnv_.insert(QStringLiteral("DISPLAY"), x_.Display());

    // The page writer of this process starts as the program's first run does.
    ui_ = std::make_unique<FakeUi>();
    platform::CodePage::SetCurrent(platform::CodePage::NumberForLocale(QStringLiteral("C")));
    ResetConverterState();
    GrayCharMode = false;
    EnlargeWidth = true;
    StopHandling = false;

    picturePath_ = Path("picture.bmp");
    ASSERT_TRUE(TestPicture().save(picturePath_, "BMP"));
    StartProgram();
  }

  void TearDown() override {
    // The program runs until the test ends it: an earlier end is a crash.
    if (programStarted_ && !program_.Running())
      ADD_FAILURE() << "the program ended during the test (exit code "
                    << program_.process().exitCode() << ", "
                    << (program_.process().exitStatus() == QProcess::CrashExit ? "crashed"
                                                                               : "exited")
                    << ")";
    program_.Stop();
    if (HasFailure()) {
      QFile log(Path("program.log"));
      if (log.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "program output:\n%s\n", log.readAll().constData());
    }
  }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // The program with a private home, runtime folder (its instance lock) and
  // settings, on the private display. "Opening" a page runs a stand-in for
  // xdg-open that only writes down what it was asked to open.
  void StartProgram() {
    const QString home = Path("home");
    const QString bin = Path("bin");
    const QString runtime = Path("runtime");
    for (const QString& d : {home, bin, runtime}) ASSERT_TRUE(QDir().mkpath(d));
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    opened_ = Path("opened.txt");
    const QString opener = bin + QStringLiteral("/xdg-open");
    {
      QFile script(opener);
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$QUORLAN_E2E_OPENED\"\n");
    }
    QFile::setPermissions(opener,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing of a desktop session reaches the program: Qt's own dialogs,
    // English titles, no session bus.
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "SESSION_MANAGER",
          "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY", "LANGUAGE", "LC_MESSAGES"})
      env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), x_.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("PATH"),
               bin + QStringLiteral(":") + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("BROWSER"), opener);
    env.insert(QStringLiteral("QUORLAN_E2E_OPENED"), opened_);

    QProcess& p = program_.process();
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home);
    p.setStandardOutputFile(Path("program.log"));
    p.setStandardErrorFile(Path("program.log"), QIODevice::Append);
    p.start(QStringLiteral(QUORLAN_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted(kCommandMs)) << "the program did not start";
    programStarted_ = true;
  }

  // Each step with the time since the start, on the test's output: where a
  // slow or failed run spent its time.
  void Trace(const QString& step) const {
    std::fprintf(stderr, "[e2e %6lld ms] %s\n", static_cast<long long>(clock_.elapsed()),
                 step.toLocal8Bit().constData());
  }

  // ---- xdotool and screenshots ----

  ToolResult Xdo(const QStringList& args, int limitMs = kCommandMs) {
    return RunTool(Tool("xdotool"), args, xdoEnv_, limitMs);
  }

  // The id of the visible window with this exact title, once it is mapped.
  QString FindWindow(const QString& title, int limitMs = kWindowMs) {
    const ToolResult r =
        Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), TitlePattern(title)},
            limitMs);
    const QString id = r.ok ? r.out.split('\n', Qt::SkipEmptyParts).value(0).trimmed() : QString();
    Trace(
        QStringLiteral("window \"%1\": %2").arg(title, id.isEmpty() ? QStringLiteral("none") : id));
    return id;
  }

  bool Visible(const QString& title, const QString& id) {
    const ToolResult r = Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), TitlePattern(title)});
    return r.out.split('\n', Qt::SkipEmptyParts).contains(id);
  }

  QString WindowUnderPointer() {
    const ToolResult r = Xdo({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    for (const QString& line : r.out.split('\n'))
      if (line.startsWith(QStringLiteral("WINDOW="))) return line.mid(7).trimmed();
    return {};
  }

  bool WaitGone(const QString& title, const QString& id, int limitMs = kWindowMs) {
    return WaitUntil([&] { return !Visible(title, id); }, limitMs);
  }

  void Click(const QString& window, Spot spot) {
    const ToolResult r =
        Xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             window, QString::number(spot.x), QString::number(spot.y), QStringLiteral("click"),
             QStringLiteral("1")});
    Trace(QStringLiteral("click %1 at %2,%3").arg(window).arg(spot.x).arg(spot.y));
    ASSERT_TRUE(r.ok) << "click failed: " << r.err.toStdString();
  }

  // A flat button is clicked once the screen shows it enabled (its caption in
  // black; a disabled one is gray). A click that reaches the program before a
  // handler has enabled the button would be lost.
  void ClickWhenEnabled(const QString& window, const QRect& button, const char* name) {
    QImage shot;
    const bool enabled = WaitUntil(
        [&] {
          shot = Shot(window);
          return CountPixels(shot, button, [](QRgb c) { return qGray(c) < 60; }) > 20;
        },
        kWindowMs);
    ASSERT_TRUE(enabled) << name << " did not become enabled" << Keep(shot, name);
    ASSERT_NO_FATAL_FAILURE(Click(window, {button.center().x(), button.center().y()}));
  }

  void Key(const QString& key) {
    Trace(QStringLiteral("key ") + key);
    const ToolResult r = Xdo({QStringLiteral("key"), key});
    ASSERT_TRUE(r.ok) << "key " << key.toStdString() << " failed: " << r.err.toStdString();
  }

  void Focus(const QString& window) {
    const ToolResult r = Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    ASSERT_TRUE(r.ok) << "windowfocus failed: " << r.err.toStdString();
  }

  QImage Shot(const QString& window) {
    const QString file = Path("shot.png");
    QFile::remove(file);
    const ToolResult r =
        RunTool(Tool("import"), {QStringLiteral("-window"), window, file}, xdoEnv_);
    if (!r.ok) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

  // A screenshot once two in a row agree (hover looks and repaints settled).
  QImage SteadyShot(const QString& window) {
    QImage last = Shot(window);
    QImage steady;
    WaitUntil(
        [&] {
          QImage next = Shot(window);
          const bool same = !next.isNull() && next == last;
          last = next;
          if (same) steady = next;
          return same;
        },
        kWindowMs);
    Trace(QStringLiteral("steady screenshot: ") + (steady.isNull() ? "none" : "taken"));
    return steady;
  }

  // Keeps a screenshot of a failed step next to the test binary; gives the
  // text for the failure message.
  static std::string Keep(const QImage& shot, const char* step) {
    const QString file = QStringLiteral(QUORLAN_E2E_OUTPUT_DIR "/e2e-failed-") +
                         QString::fromLatin1(step) + QStringLiteral(".png");
    if (shot.isNull() || !shot.save(file)) return " (no screenshot)";
    return " (screenshot: " + file.toStdString() + ")";
  }

  // The whole screen at a failed step, with the titles of the windows shown.
  std::string Screen(const char* step) {
    const ToolResult titles = Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), QStringLiteral(".")});
    QStringList names;
    for (const QString& id : titles.out.split('\n', Qt::SkipEmptyParts))
      names << Xdo({QStringLiteral("getwindowname"), id}).out.trimmed();
    return " [windows shown: " + names.join(QStringLiteral(", ")).toStdString() + "]" +
           Keep(Shot(QStringLiteral("root")), step);
  }

  // ---- the program's dialogs ----

  // Opens a file dialog with a button of `window`, types the full path into
  // its file-name field (which has the focus) and presses Return. The name
  // completer may take the first Return, so Return is pressed again while
  // the dialog stays open.
  void ChooseInDialog(const QString& window, Spot button, const QString& title,
                      const QString& path) {
    ASSERT_NO_FATAL_FAILURE(Click(window, button));
    const QString dialog = FindWindow(title);
    ASSERT_FALSE(dialog.isEmpty()) << "the dialog \"" << title.toStdString() << "\" did not appear"
                                   << Screen("dialog-missing");
    ASSERT_NO_FATAL_FAILURE(Focus(dialog));
    const ToolResult typed =
        Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("8"), path});
    ASSERT_TRUE(typed.ok) << typed.err.toStdString();
    for (int attempt = 0; attempt < 3; ++attempt) {
      ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Return")));
      if (WaitGone(title, dialog, 3000)) {
        Trace(QStringLiteral("dialog \"%1\" took %2").arg(title, path));
        return;
      }
    }
    FAIL() << "the dialog \"" << title.toStdString() << "\" did not take " << path.toStdString();
  }

  // The overwrite question, answered with its default button, Yes.
  void AnswerOverwriteYes(const QString& output) {
    const QString box = FindWindow(QStringLiteral("Information :)"));
    ASSERT_FALSE(box.isEmpty()) << "no overwrite question for " << output.toStdString()
                                << Screen("no-question");
    ASSERT_NO_FATAL_FAILURE(Focus(box));
    ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitGone(QStringLiteral("Information :)"), box))
        << "the question stayed open" << Screen("question-stayed");
  }

  // The page once it is complete on disk.
  QByteArray WaitForPage(const QString& output) {
    QByteArray page;
    WaitUntil(
        [&] {
          QFile f(output);
          if (!f.open(QIODevice::ReadOnly)) return false;
          page = f.readAll();
          return page.startsWith("<html>") && page.endsWith("</html>\r\n");
        },
        kPageMs);
    Trace(QStringLiteral("page of %1 bytes").arg(page.size()));
    return page;
  }

  // What the program asked the desktop to open, one line per request, once
  // there are `count` of them.
  QStringList WaitForOpened(int count) {
    QStringList lines;
    WaitUntil(
        [&] {
          QFile f(opened_);
          if (!f.open(QIODevice::ReadOnly)) return false;
          lines = QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
          return lines.size() >= count;
        },
        kPageMs);
    Trace(QStringLiteral("opened %1 time(s)").arg(lines.size()));
    return lines;
  }

  // The page writer's page for `picture` with the program's default options:
  // custom text "TARN", double width, font size "-1", black page, no caption.
  // The character source goes on from the previous call, as in the program.
  QByteArray ExpectedPage(const platform::Surface& picture) {
    const QString file = Path("expected.html");
    Host host;
    const ConvertResult result =
        ConvertPicToHtml(host, picture, file, RGB(0, 0, 0), RGB(0, 0, 0), QStringLiteral("-1"),
                         QString(), false, QStringLiteral("user"));
    EXPECT_EQ(result, ConvertResult::Completed);
    EXPECT_TRUE(ui_->messages.empty()) << "the page writer reported a failure";
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The main window, with the test picture chosen in the open dialog: its
  // path shows in the input box and the picture in the preview.
  void ChoosePicture(const QString& main) {
    const auto ink = [](QRgb c) { return qGray(c) < 110; };
    const auto pictureColour = [](QRgb c) {
      for (QRgb p : kPalette)
        if (Near(c, p)) return true;
      return false;
    };
    // A window just mapped may not be painted yet (it reads black): wait for
    // its background, then both boxes must be empty.
    QImage before;
    const bool painted = WaitUntil(
        [&] {
          before = Shot(main);
          return !before.isNull() &&
                 (before.pixel(kBackgroundSpot.x, kBackgroundSpot.y) & 0xFFFFFFu) == 0xF3F3F3u &&
                 CountPixels(before, kInputPathBox, [](QRgb c) { return qGray(c) > 200; }) ==
                     kInputPathBox.width() * kInputPathBox.height();
        },
        kWindowMs);
    ASSERT_TRUE(painted) << "the main window was not painted" << Keep(before, "not-painted");
    ASSERT_EQ(CountPixels(before, kInputPathBox, ink), 0) << "the input path box is not empty";
    ASSERT_EQ(CountPixels(before, kPreviewBox, pictureColour), 0) << "the preview is not empty";

    ASSERT_NO_FATAL_FAILURE(
        ChooseInDialog(main, kBrowsePicture, QStringLiteral("Open"), picturePath_));
    QImage after;
    const bool shown = WaitUntil(
        [&] {
          after = Shot(main);
          return CountPixels(after, kInputPathBox, ink) > 30 &&
                 CountPixels(after, kPreviewBox, pictureColour) >= 24 * 16 / 2;
        },
        kWindowMs);
    ASSERT_TRUE(shown) << "after the open dialog the input path box or the preview stayed empty"
                       << Keep(after, "picture-not-shown");
  }

  QElapsedTimer clock_;
  QTemporaryDir dir_;
  XServer x_;
  QProcessEnvironment xdoEnv_;
  Child program_;
  bool programStarted_ = false;
  std::unique_ptr<FakeUi> ui_;
  QString picturePath_;
  QString opened_;
};

TEST_F(EndToEnd, ConvertsThePictureChosenInTheDialogsOverAnExistingPage) {
  const QString main = FindWindow(QStringLiteral("Quorlan"), kStartMs);
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  ASSERT_NO_FATAL_FAILURE(ChoosePicture(main));

  const QString output = Path("page.html");
  {
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older page\r\n");
  }
  ASSERT_NO_FATAL_FAILURE(ChooseInDialog(main, kBrowseOutput, QStringLiteral("Save As"), output));

  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(main, kConvert, "convert"));
  ASSERT_NO_FATAL_FAILURE(AnswerOverwriteYes(output));
  const QByteArray page = WaitForPage(output);
  ASSERT_FALSE(page.isEmpty()) << "no complete page at " << output.toStdString()
                               << Screen("no-page");

  platform::Surface picture;
  picture.SetPicture(QImage(picturePath_));
  const QByteArray expected = ExpectedPage(picture);
  EXPECT_TRUE(page == expected) << FirstDifference(page, expected);

  // Auto browse is on: the finished page is handed to the desktop once.
  const QStringList opened = WaitForOpened(1);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QUrl(opened[0]).toLocalFile(), output);

  // The window after the run, the pointer away from it.
  ASSERT_TRUE(Xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("0"),
                   QStringLiteral("0")})
                  .ok);
  const QImage shot = SteadyShot(main);
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QStringLiteral(QUORLAN_E2E_OUTPUT_DIR "/after-convert.png")));
}

TEST_F(EndToEnd, ConvertsAgainAfterAnEditInTheImageEditor) {
  const QString main = FindWindow(QStringLiteral("Quorlan"), kStartMs);
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  ASSERT_NO_FATAL_FAILURE(ChoosePicture(main));
  const QString output = Path("page.html");
  ASSERT_NO_FATAL_FAILURE(ChooseInDialog(main, kBrowseOutput, QStringLiteral("Save As"), output));

  // First run: no page there yet, so no question.
  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(main, kConvert, "convert"));
  const QByteArray first = WaitForPage(output);
  ASSERT_FALSE(first.isEmpty()) << "no complete first page" << Screen("no-first-page");
  platform::Surface picture;
  picture.SetPicture(QImage(picturePath_));
  const QByteArray expectedFirst = ExpectedPage(picture);
  EXPECT_TRUE(first == expectedFirst) << FirstDifference(first, expectedFirst);
  ASSERT_EQ(WaitForOpened(1).size(), 1);  // the run is over

  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(main, kImageEditor, "image-editor"));
  const QString editor = FindWindow(QStringLiteral("QRL Image Editor"));
  ASSERT_FALSE(editor.isEmpty()) << "the Image Editor button did not open the editor"
                                 << Screen("no-editor");
  // The canvas holds the picture at its real size at the frame's top-left
  // corner inside the border.
  QImage lastShot;
  const auto canvasShows = [&](const QImage& expected) {
    lastShot = Shot(editor);
    return SamePixels(lastShot, kCanvas, expected);
  };
  ASSERT_TRUE(WaitUntil([&] { return canvasShows(picture.Image()); }, kWindowMs))
      << "the editor's canvas does not show the picture" << Keep(lastShot, "editor-opened");

  // Flip H, then Effects > Grayscale (the fifth entry of the menu, after a
  // separator). The canvas shows each result before the next step.
  Host host;
  platform::Surface flipped(picture.Width(), picture.Height());
  HandlePic(host, picture, flipped, QStringLiteral("fliph"), QStringLiteral("newmethod"));
  platform::Surface gray(picture.Width(), picture.Height());
  HandlePic(host, flipped, gray, QStringLiteral("gray"), QString());

  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(editor, kFlipH, "flip-h"));
  ASSERT_TRUE(WaitUntil([&] { return canvasShows(flipped.Image()); }, kWindowMs))
      << "the canvas does not show the flipped picture" << Keep(lastShot, "editor-flipped");
  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(editor, kEffects, "effects"));
  // The menu pops up at the pointer, its corner under it, so no entry is
  // active yet; keys go to it once it is there.
  ASSERT_TRUE(WaitUntil([&] { return WindowUnderPointer() != editor; }, kWindowMs))
      << "the effect menu did not pop up" << Screen("no-menu");
  for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Down")));
  ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Return")));
  ASSERT_TRUE(WaitUntil([&] { return canvasShows(gray.Image()); }, kWindowMs))
      << "the canvas does not show the gray picture" << Keep(lastShot, "editor-gray");
  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(editor, kEditorOk, "editor-ok"));
  ASSERT_TRUE(WaitGone(QStringLiteral("QRL Image Editor"), editor))
      << "OK left the editor open" << Screen("editor-stayed");

  // Second run over the first page: the question, then the edited picture's
  // page, its characters going on from where the first run left them.
  ASSERT_NO_FATAL_FAILURE(ClickWhenEnabled(main, kConvert, "convert"));
  ASSERT_NO_FATAL_FAILURE(AnswerOverwriteYes(output));
  // The page is opened once the run is over, so the file is whole by then.
  ASSERT_EQ(WaitForOpened(2).size(), 2) << "the second run did not end" << Screen("second-run");
  const QByteArray second = WaitForPage(output);
  ASSERT_FALSE(second.isEmpty()) << "no complete second page";
  const QByteArray expectedSecond = ExpectedPage(gray);
  EXPECT_TRUE(second == expectedSecond) << FirstDifference(second, expectedSecond);
}

}  // namespace
