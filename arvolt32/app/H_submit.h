#pragma once
// The results of a form that a page in the internal preview submitted ("Submit Results"): the form's
// action, its method and one "name=value" line per field (a line break in a value shows as a mark).
// Nothing is sent anywhere.

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TSubmitForm;
}

namespace arvolt32 {

class TSubmitForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSubmitForm(QWidget* parent = nullptr);
  ~TSubmitForm() override;

  // Fills the window with a submission.
  void showResults(const QString& Action, const QString& Method, const QStringList& Results);

 private Q_SLOTS:
  void Button1Click();

 private:
  const std::unique_ptr<Ui::TSubmitForm> ui;
  // Grows the window until its list and boxes show what they hold whole, as far as the screen allows.
  void fitToResults();
};

}  // namespace arvolt32
