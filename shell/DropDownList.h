#pragma once
#include <QComboBox>
#include <QStringList>

// A pick-only drop-down list whose Click follows the desktop list: it reports
// every change of the selection, whether the program or the user made it, and
// a choice the user makes from the open list even when that entry was already
// selected. Adding items selects nothing.
class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownList(QWidget* parent = nullptr);

  // Clears the list and adds the items; the selection is then none (-1).
  void SetItems(const QStringList& items);
  void showPopup() override;

 signals:
  void Click();

 private:
  bool changedSinceOpen_ = false;
};
