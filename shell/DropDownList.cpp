#include "shell/DropDownList.h"

#include <QSignalBlocker>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    changedSinceOpen_ = true;
    emit Click();
  });
  // A user's choice comes as a change (already reported) followed by
  // activated; a choice of the entry already shown comes as activated alone.
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!changedSinceOpen_) emit Click();
    changedSinceOpen_ = false;
  });
}

void DropDownList::SetItems(const QStringList& items) {
  const QSignalBlocker quiet(this);
  clear();
  addItems(items);
  setCurrentIndex(-1);
}

void DropDownList::showPopup() {
  changedSinceOpen_ = false;
  QComboBox::showPopup();
}
