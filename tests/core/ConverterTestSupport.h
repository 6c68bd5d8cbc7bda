#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>

#include "common/modMain.h"
#include "converter/ProgressHost.h"
#include "converter/modQRL.h"
#include "platform/core/CodePage.h"
#include "platform/core/Surface.h"
#include "tests/support/ConverterState.h"
#include "tests/support/FakeUi.h"

// The main window as the page writer sees it: a strip, a label that records
// every text, the window's background, the custom text and the per-row yield.
class FakeHost : public ConverterHost {
 public:
  platform::Surface strip{108, 20, platform::RGB(1, 2, 3)};
  QStringList labels;
  platform::ColorValue back = platform::RGB(243, 243, 243);
  QString customText = QStringLiteral("TARN");
  int yields = 0;
  // Called with the number of the yield (0 for the first row).
  std::function<void(int)> onYield;

  platform::Surface& Strip() override { return strip; }
  void SetLabel(const QString& text) override { labels << text; }
  platform::ColorValue BackColor() override { return back; }
  void Yield() override {
    const int n = yields++;
    if (onYield) onYield(n);
  }
  QString CustomText() override { return customText; }
};

// Each test starts as the program does: a fresh character source, default
// flags, and the code page it found.
class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConverterState();
    GrayCharMode = false;
    GrayChars.clear();
    EnlargeWidth = false;
    page_ = platform::CodePage::Current().Number();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    platform::CodePage::SetCurrent(page_);
    GrayCharMode = false;
    EnlargeWidth = false;
    StopConvert = false;
  }

  QString Path(const QString& name = QStringLiteral("page.htm")) const {
    return dir.filePath(name);
  }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
  }
  // Lines joined, each ending in CR LF.
  static QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray out;
    for (const QByteArray& line : lines) out += line + "\r\n";
    return out;
  }
  static platform::Surface Picture(int w, int h, std::initializer_list<platform::ColorValue> px) {
    platform::Surface s(w, h);
    int i = 0;
    for (platform::ColorValue c : px) {
      s.SetPixel(i % w, i / w, c);
      ++i;
    }
    return s;
  }
  // An HTML-size colour page with the host, black background and empty title.
  void Convert(const platform::Surface& picture, const QString& key,
               const QString& path = QString(), const QString& fontSize = QStringLiteral("-1"),
               const QString& title = QString(), bool useCss = false) {
    ConvertPicToHtml(host, picture, path.isEmpty() ? Path() : path, platform::RGB(0, 0, 0),
                     platform::RGB(0, 0, 0), fontSize, title, useCss, key);
  }

  static inline const QByteArray kGenerator =
      "<meta name=\"Generator\" content=\"Quorlan By Orsolan\"> ";
  static QByteArray HtmlHead(const QByteArray& size = "-1", const QByteArray& title = "",
                             const QByteArray& page = "#000000") {
    return Lines({"<html><head>", kGenerator, "<title>" + title + "</title></head>",
                  "<body bgcolor=\"" + page + "\"><center><pre><font size=\"" + size + "\">"});
  }
  static QByteArray CssHead(const QByteArray& size, const QByteArray& page) {
    return Lines({"<html><head>", kGenerator, "<title></title></head>",
                  "<body bgcolor=\"" + page + "\"><style type=\"text/css\">", "<!--",
                  "  pre { font-size: " + size + " }", " -->", "</style><center><pre>"});
  }
  static inline const QByteArray kHtmlClosing =
      "\r\n</font></pre></center>\r\n</body>\r\n</html>\r\n";
  static inline const QByteArray kCssClosing = "\r\n</pre></center>\r\n</body>\r\n</html>\r\n";

  FakeUi ui;
  FakeHost host;
  QTemporaryDir dir;

 private:
  int page_ = 1252;
};
