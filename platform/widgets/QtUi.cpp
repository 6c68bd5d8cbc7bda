#include "platform/widgets/QtUi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

MsgAnswer QtUi::MessageBox(const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons, MsgAnswer defaultButton) {
  QMessageBox box;
  box.setWindowTitle(title);
  box.setText(text);
  switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
  }
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MsgAnswer::Ok;
}

QString QtUi::QtFilter(const QString& filter) {
  const QString desc = filter.section('|', 0, 0);
  QString patterns = filter.section('|', 1, 1);
  patterns.replace(';', ' ');
  return desc + " (" + patterns + ")";
}

// The callers' descriptions already name the patterns, so the dialog shows
// the description alone.
QString QtUi::ShowOpen(const QString& presetName, const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(nullptr, QString(), presetName, QtFilter(filter),
                                                    nullptr, QFileDialog::HideNameFilterDetails);
  return name.isEmpty() ? presetName : QDir::toNativeSeparators(name);
}

QString QtUi::ShowSave(const QString& presetName, const QString& filter) {
  // The overwrite question belongs to Convert, not to this dialog.
  const QString name = QFileDialog::getSaveFileName(
      nullptr, QString(), presetName, QtFilter(filter), nullptr,
      QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
  return name.isEmpty() ? presetName : QDir::toNativeSeparators(name);
}

ColorValue QtUi::ShowColor(ColorValue current) {
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(ToArgb(current)));
  if (!chosen.isValid()) return current;
  return RGB(chosen.red(), chosen.green(), chosen.blue());
}

QUrl QtUi::TargetUrl(const QString& target) {
  static const QRegularExpression scheme(QStringLiteral("^(mailto:|[a-zA-Z][a-zA-Z0-9+.-]+://)"));
  if (scheme.match(target).hasMatch()) return QUrl(target, QUrl::TolerantMode);
  return QUrl::fromLocalFile(target);
}

void QtUi::ShellOpen(const QString& target) { QDesktopServices::openUrl(TargetUrl(target)); }

QtUi::~QtUi() { DropClaim(); }

void QtUi::DropClaim() {
  if (instanceFile_ >= 0) ::close(instanceFile_);
  instanceFile_ = -1;
}

namespace {

// Open-file-description locks on the whole file: they belong to this open()
// and not to the process, so they also conflict inside one process. Never
// waits: a lock that is taken fails with EAGAIN or EACCES.
int SetLock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  lock.l_pid = 0;
  int rc;
  do {
    rc = ::fcntl(fd, F_OFD_SETLK, &lock);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

}  // namespace

QString QtUi::InstancesFile() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QStringLiteral("/quorlan.instances");
}

bool QtUi::PreviousInstance() {
  DropClaim();
  const QByteArray path = QFile::encodeName(InstancesFile());
  // Close-on-exec: a program opened from here must not inherit the claim.
  instanceFile_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (instanceFile_ < 0) return false;

  // The write lock is free only while nobody else holds a claim; turning it
  // into a read lock is atomic, so a starter racing us finds our claim.
  if (SetLock(instanceFile_, F_WRLCK) == 0) {
    if (SetLock(instanceFile_, F_RDLCK) != 0) DropClaim();
    return false;
  }
  if (errno != EAGAIN && errno != EACCES) {
    DropClaim();
    return false;
  }
  // Others hold claims. A starter holds the write lock only between its two
  // steps, so our read lock comes soon; but any program may lock the file for
  // as long as it likes, and the start must not hang before its first
  // window. After the bound this instance goes uncounted, but the answer
  // stands.
  const auto giveUp = std::chrono::steady_clock::now() + kClaimWait;
  while (SetLock(instanceFile_, F_RDLCK) != 0) {
    if ((errno != EAGAIN && errno != EACCES) || std::chrono::steady_clock::now() >= giveUp) {
      DropClaim();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace platform
