#pragma once
#include <QUrl>
#include <chrono>

#include "platform/core/Ui.h"

namespace platform {

// The desktop services on Qt: message boxes, file and colour dialogs,
// QDesktopServices for opening (never a shell command line), and a claim on
// a shared file for the instance test.
class QtUi : public Ui {
 public:
  QtUi() = default;
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  MsgAnswer MessageBox(const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons, MsgAnswer defaultButton) override;
  QString ShowOpen(const QString& presetName, const QString& filter) override;
  QString ShowSave(const QString& presetName, const QString& filter) override;
  ColorValue ShowColor(ColorValue current) override;
  void ShellOpen(const QString& target) override;
  // Every instance keeps a read lock on one file in the user's runtime folder
  // for as long as this object lives; the kernel drops it when the process
  // dies, so a killed instance never counts. A second call drops the claim
  // and makes a new one. While another program holds a write lock on the
  // file, the answer is "running" after at most kClaimWait, with no claim.
  bool PreviousInstance() override;
  static constexpr std::chrono::milliseconds kClaimWait{1500};
  // The file every instance claims, in the user's runtime folder.
  static QString InstancesFile();

  // "desc|a;b" to Qt's "desc (a b)".
  static QString QtFilter(const QString& filter);
  // A path becomes a file URL; "mailto:", "http:" and similar stay addresses.
  static QUrl TargetUrl(const QString& target);

 private:
  void DropClaim();

  int instanceFile_ = -1;
};

}  // namespace platform
