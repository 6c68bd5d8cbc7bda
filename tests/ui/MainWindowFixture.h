#pragma once
// The main window as the program starts it, with scripted dialogs and a
// temporary folder for pictures and pages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "converter/modQRL.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "shell/modMainApp.h"
#include "tests/support/FakeUi.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEndProgramHook([this] { ++ends; });
    CharSource = CharSourceRecord{};
    ReloadCustomText = false;
    CustomTextWide = false;
    CharSourceOK = true;
    StopConvert = false;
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
