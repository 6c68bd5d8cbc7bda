/*
 * Answers each desktop-service call from the test's queues after recording its arguments.
 * Constructing one installs it in place of the current services, and destroying it restores them.
 */
#include "FakeUi.h"

using namespace platform;

// SetUi returns the services it replaces, which are kept for the destructor.
FakeUi::FakeUi() : previous_(SetUi(this)) {}
FakeUi::~FakeUi() { SetUi(previous_); }

MsgAnswer FakeUi::MessageBox(const QString& text, const QString& title, MsgIcon icon,
                             MsgButtons buttons, MsgAnswer defaultButton) {
  messages.push_back({text, title, icon, buttons, defaultButton});
  if (onMessage) onMessage(messages.back());
  // An Ok-only box consumes no queued answer, so queued answers line up only with boxes that ask a
  // question.
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (answers.empty()) return defaultButton;
  const MsgAnswer a = answers.front();
  answers.pop_front();
  return a;
}

QString FakeUi::ShowOpen(const QString& presetName, const QString& filter) {
  openPresets << presetName;
  openFilters << filter;
  if (openNames.empty()) return presetName;
  const QString name = openNames.front();
  openNames.pop_front();
  // A queued null name counts as a cancel and yields the preset unchanged.
  return name.isNull() ? presetName : name;
}

QString FakeUi::ShowSave(const QString& presetName, const QString& filter) {
  savePresets << presetName;
  saveFilters << filter;
  if (saveNames.empty()) return presetName;
  const QString name = saveNames.front();
  saveNames.pop_front();
  return name.isNull() ? presetName : name;
}

ColorValue FakeUi::ShowColor(ColorValue current) {
  colorPresets.push_back(current);
  if (colors.empty()) return current;
  const ColorValue c = colors.front();
  colors.pop_front();
  // A queued -2 returns the current colour, as a cancelled picker would.
  return c == -2 ? current : c;
}

void FakeUi::ShellOpen(const QString& target) { opened << target; }
