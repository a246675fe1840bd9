#pragma once
// The window shown while the text prints: "Printing..." and a Cancel button that stops the print.

#include <QDialog>
#include <QTimer>
#include <functional>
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

  // Shows the window (modally) while `printPage` prints the pages, one each turn of the event loop, so
  // that Cancel can be clicked between two pages; the window goes once `printPage` says no page is left,
  // or at Cancel. Whether the print was cancelled (the pages not yet printed are then left to the caller
  // to drop).
  bool printPages(const std::function<bool()>& printPage);

 public Q_SLOTS:
  // Closing the window asks for the same as its Cancel button.
  void reject() override;
  void done(int result) override;

 private Q_SLOTS:
  void Command1_Click();
  void printNextPage();

 private:
  std::unique_ptr<Ui::PCANCEL> ui;
  QTimer pages_;
  std::function<bool()> printPage_;
  bool cancelled_ = false;
};

}  // namespace nimbrel
