#pragma once
// The window shown while the text prints: "Printing..." and a Cancel button that stops the print.

#include <QDialog>
#include <memory>

namespace Ui {
class PCANCEL;
}

namespace nimbrel {

class PCANCEL : public QDialog {
  Q_OBJECT

 public:
  explicit PCANCEL(QWidget* parent = nullptr);
  ~PCANCEL() override;

  bool cancelled() const { return cancelled_; }
  // The print has ended (printed, cancelled or failed): the window goes.
  void finish();

 public Q_SLOTS:
  // Closing the window asks for the same as its Cancel button.
  void reject() override;

 private Q_SLOTS:
  void Command1_Click();

 private:
  std::unique_ptr<Ui::PCANCEL> ui;
  bool cancelled_ = false;
};

}  // namespace nimbrel
