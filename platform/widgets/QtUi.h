#pragma once
#include <QLockFile>
#include <QUrl>
#include <memory>

#include "platform/core/Ui.h"

namespace platform {

// The desktop services on Qt: message boxes, file and colour dialogs,
// QDesktopServices for opening (never a shell command line), a lock file for
// the instance test.
class QtUi : public Ui {
 public:
  MsgAnswer MessageBox(const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons, MsgAnswer defaultButton) override;
  QString ShowOpen(const QString& presetName, const QString& filter) override;
  QString ShowSave(const QString& presetName, const QString& filter) override;
  ColorValue ShowColor(ColorValue current) override;
  void ShellOpen(const QString& target) override;
  bool PreviousInstance() override;

  // "desc|a;b" to Qt's "desc (a b)".
  static QString QtFilter(const QString& filter);
  // A path becomes a file URL; "mailto:", "http:" and similar stay addresses.
  static QUrl TargetUrl(const QString& target);

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
