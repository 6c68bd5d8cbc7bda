#pragma once
#include <QString>

#include "common/Look.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

// The modal dialog in which the user composes a custom CSS font size: a number
// from 0 to 100 and a unit. Constructing it loads it (look set, the
// cancelled flag on); closing it, by OK, Cancel or the close box, only hides
// it, so the opener reads FSNum, SType and fSize after ShowModal returns for
// as long as it keeps the object.
class frmCustomSize : public LookWindow {
  Q_OBJECT
 public:
  explicit frmCustomSize(QWidget* parent = nullptr);

  short FSNum = 0;
  QString SType;
  QString fSize;

  QGroupBox* Frame[1] = {};
  QRadioButton* Opt[3] = {};
  QLabel* Label2 = nullptr;
  QLineEdit* tFontSize = nullptr;
  // Shown as 100 at the top and 0 at the bottom; read and set it through
  // VSPosition/SetVSPosition, which speak in those numbers.
  QScrollBar* VS = nullptr;

  int VSPosition() const;
  // Runs VS_Change when the position changes; composes anyway when it does not,
  // so the dialog shows the handed number and unit whatever they are.
  void SetVSPosition(int position);
  // "%", "px" and "pt" (exact, case-sensitive) select Percent, Pixels and
  // Point, which runs Opt_Click; any other unit selects no option.
  void SelectUnit(const QString& unit);

  void InitForm();
  void Btn_Click(int index) override;
  void Opt_Click(int index);
  void VS_Change();

 private:
  void Form_Load();
  void Compose();
};
