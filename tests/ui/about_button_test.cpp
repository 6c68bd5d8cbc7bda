// The About button shows the about box modally, in the main window's colours.
#include <QApplication>
#include <QTimer>

#include "MainWindowFixture.h"
#include "platform/core/Files.h"
#include "shell/frmAbout.h"

namespace {

frmAbout* ShownAboutBox() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<frmAbout*>(top); about && about->isVisible()) return about;
  return nullptr;
}

}  // namespace

TEST_F(MainWindowTest, AboutButtonShowsTheAboutBoxModallyAndItsHelpMessage) {
  QFile::remove(platform::ProgramFolder() + "/Help.chm");
  bool shown = false, modal = false;
  platform::ColorValue back = -1, buttonBack = -1;
  QTimer::singleShot(0, [&] {
    frmAbout* about = ShownAboutBox();
    if (!about) return;
    shown = true;
    modal = about->isModal();
    back = about->BackColor();
    buttonBack = about->Btn[0]->BackColor();
    about->Btn[0]->click();  // no help file: a message, and the box stays
    if (ShownAboutBox() == about) about->close();
  });
  w->Btn_MouseMove(1);
  w->Btn[1]->click();

  ASSERT_TRUE(shown);
  EXPECT_TRUE(modal);
  EXPECT_EQ(back, w->BackColor());
  EXPECT_EQ(buttonBack, w->BackColor());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't find the Help file for Quorlan!"));
  EXPECT_EQ(ui.messages[0].title, QStringLiteral("Information"));
  EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(ShownAboutBox(), nullptr);
  EXPECT_EQ(w->Btn[1]->BackColor(), w->BackColor());  // drawn at rest before the box
}
