#pragma once
// The page set-up window: header, footer and the four margins in inches. "OK" checks the margins and
// closes; "&Save" checks them and stores all six values; "&Default" puts the start values back.

#include <QDialog>
#include <memory>

#include "pagesetup.h"

namespace Ui {
class frmPageSetup;
}

namespace nimbrel {

class frmPageSetup : public QDialog {
  Q_OBJECT

 public:
  explicit frmPageSetup(QWidget* parent = nullptr);
  ~frmPageSetup() override;

  void setValues(const PageSetupValues& values);
  PageSetupValues values() const;
  // Whether "&Save" stored values, and which.
  bool saved() const { return saved_; }
  PageSetupValues savedValues() const { return savedValues_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void cmdOK_Click();
  void cmdCancel_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  // Checks left, right, top and bottom in turn; each invalid one says "Invalid margin entry!".
  bool checkMargins();

  std::unique_ptr<Ui::frmPageSetup> ui;
  bool saved_ = false;
  PageSetupValues savedValues_;
};

}  // namespace nimbrel
