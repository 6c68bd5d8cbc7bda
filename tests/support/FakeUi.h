#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Ui.h"
#include "tests/support/Printers.h"

// Scripted desktop services: records every call and answers from queues.
// An unscripted question answers with its default button; an unscripted
// dialog behaves as cancelled.
class FakeUi : public platform::Ui {
 public:
  struct Message {
    QString text, title;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
    platform::MsgAnswer defaultButton;
  };

  FakeUi();   // installs itself
  ~FakeUi() override;  // puts the previous services back

  std::vector<Message> messages;
  QStringList opened;           // ShellOpen targets, in order
  QStringList openPresets, savePresets, openFilters, saveFilters;
  std::vector<platform::ColorValue> colorPresets;

  std::deque<platform::MsgAnswer> answers;
  std::deque<QString> openNames, saveNames;        // a null QString means cancel
  std::deque<platform::ColorValue> colors;         // -2 means cancel
  bool previousInstance = false;
  // Called inside MessageBox, after recording it (e.g. to act while a box is open).
  std::function<void(const Message&)> onMessage;

  platform::MsgAnswer MessageBox(const QString& text, const QString& title, platform::MsgIcon icon,
                                 platform::MsgButtons buttons,
                                 platform::MsgAnswer defaultButton) override;
  QString ShowOpen(const QString& presetName, const QString& filter) override;
  QString ShowSave(const QString& presetName, const QString& filter) override;
  platform::ColorValue ShowColor(platform::ColorValue current) override;
  void ShellOpen(const QString& target) override;
  bool PreviousInstance() override { return previousInstance; }

 private:
  platform::Ui* previous_;
};
