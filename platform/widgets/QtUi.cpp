#include "platform/widgets/QtUi.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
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

QString QtUi::ShowOpen(const QString& presetName, const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(nullptr, QString(), presetName, QtFilter(filter));
  return name.isEmpty() ? presetName : QDir::toNativeSeparators(name);
}

QString QtUi::ShowSave(const QString& presetName, const QString& filter) {
  // The overwrite question belongs to Convert, not to this dialog.
  const QString name = QFileDialog::getSaveFileName(nullptr, QString(), presetName, QtFilter(filter),
                                                    nullptr, QFileDialog::DontConfirmOverwrite);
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

bool QtUi::PreviousInstance() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(folder + "/quorlan.lock");
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return false;
  // A lock left by a killed holder is taken over at once.
  if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile() &&
      lock_->tryLock(0))
    return false;
  lock_.reset();
  return true;
}

}  // namespace platform
