#pragma once
#include <QString>

#include "platform/core/Color.h"

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// The desktop services the windows and the converter use: message boxes, the
// common dialogs, opening a document with its program, and the instance test.
// The program installs the Qt implementation; tests install a scripted fake.
class Ui {
 public:
  virtual ~Ui() = default;
  virtual MsgAnswer MessageBox(const QString& text, const QString& title, MsgIcon icon,
                               MsgButtons buttons, MsgAnswer defaultButton) = 0;
  // filter is "description|patterns" with patterns separated by ";".
  // A cancelled dialog gives back presetName.
  virtual QString ShowOpen(const QString& presetName, const QString& filter) = 0;
  virtual QString ShowSave(const QString& presetName, const QString& filter) = 0;
  // A cancelled dialog gives back current.
  virtual ColorValue ShowColor(ColorValue current) = 0;
  // Opens a path or address with the desktop's program for it; no result.
  virtual void ShellOpen(const QString& target) = 0;
  // True while another instance of this program runs.
  virtual bool PreviousInstance() = 0;
};

Ui& ui();
// Installs the services; the caller keeps ownership. Returns the previous one.
Ui* SetUi(Ui* services);

// Lets pending window events run once.
void Yield();

}  // namespace platform
