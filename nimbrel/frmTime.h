#pragma once
// The date and time window: the current date and time in fourteen forms; "OK" hands the selected one to
// the main window, "&Default" stores its position as the form to select next time.

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class frmTime;
}

namespace nimbrel {

class frmTime : public QDialog {
  Q_OBJECT

 public:
  explicit frmTime(QWidget* parent = nullptr);
  ~frmTime() override;

  // The fourteen lines for a moment, in the list's order.
  static QStringList dateTimeLines(const QDateTime& moment);
  // The line chosen with "OK"; "" when no line was selected.
  QString chosenText() const { return chosen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  void Form_Load();

  std::unique_ptr<Ui::frmTime> ui;
  QString chosen_;
};

}  // namespace nimbrel
