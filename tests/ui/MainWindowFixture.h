#pragma once
// The main window as the program starts it, with scripted dialogs and a
// temporary folder for pictures and pages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "common/modMain.h"
#include "converter/modQRL.h"
#include "shell/frmMain.h"
#include "shell/modMainApp.h"
#include "tests/support/ConverterState.h"
#include "tests/support/FakeUi.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEndProgramHook([this] { ++ends; });
    ResetConverterState();
    ASSERT_TRUE(dir.isValid());
    Main();
    w = MainForm();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  void TearDown() override {
    delete MainForm();
    UnloadImgEditForm();
    StopHandling = false;
    StopConvert = false;
    SetEndProgramHook(nullptr);
  }

  QString Path(const QString& name) const { return dir.filePath(name); }
  // A picture saved in the format, under a name that need not match it.
  QString SavePicture(const QString& name, const QImage& picture, const char* format = "BMP") {
    const QString path = Path(name);
    EXPECT_TRUE(picture.save(path, format)) << qPrintable(name);
    return path;
  }
  static QImage Filled(int width, int height, QRgb color) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(color);
    return img;
  }
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Path(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // The open dialog returns the name (a null name: cancelled).
  void OpenPicture(const QString& name) {
    ui.openNames.push_back(name);
    w->cmdOpen_Click();
  }
  void ChooseOutput(const QString& name) {
    ui.saveNames.push_back(name);
    w->cmdSave_Click();
  }
  // The picture the window holds and shows: what a failed load must leave as it was.
  struct Shown {
    QImage working, preview;
    qint32 width, height;
    double left, top, viewWidth, viewHeight;
  };
  Shown Current() const {
    return {w->picMYTemp->surface().Image(),
            w->imgMYPre->Picture(),
            w->CurrentFileWidth,
            w->CurrentFileHeight,
            w->imgMYPre->Left(),
            w->imgMYPre->Top(),
            w->imgMYPre->Width(),
            w->imgMYPre->Height()};
  }
  static void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.working, b.working);
    EXPECT_EQ(a.preview, b.preview);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.viewWidth, b.viewWidth);
    EXPECT_EQ(a.viewHeight, b.viewHeight);
  }
  // "Image reading error!" exactly once, as the loader shows it.
  void ExpectReadError() {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Image reading error!"));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Failed reading the image file :("));
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
  }
  // After a run: the four controls a run disables are enabled again, and Stop is not.
  void ExpectIdle() {
    EXPECT_TRUE(w->Btn[0]->isEnabled());
    EXPECT_TRUE(w->Chk[4]->isEnabled());
    EXPECT_TRUE(w->cFMode->isEnabled());
    EXPECT_TRUE(w->LblFM->isEnabled());
    EXPECT_FALSE(w->Btn[3]->isEnabled());
    EXPECT_FALSE(w->Converting);
  }
  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  FakeUi ui;
  QTemporaryDir dir;
  frmMain* w = nullptr;
  int ends = 0;
};
