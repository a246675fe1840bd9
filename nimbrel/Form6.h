#pragma once
// The about box: the program's name and version, the computer's memory (refreshed every 500 ms) and the
// maker's notices.

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "platform/base/memstatus.h"

namespace Ui {
class Form6;
}

namespace nimbrel {

class Form6 : public QDialog {
  Q_OBJECT

 public:
  explicit Form6(QWidget* parent = nullptr);
  ~Form6() override;

  // The two memory lines for a memory status.
  static QStringList memoryLines(const platform::MemoryStatus& status);

 private Q_SLOTS:
  void Command1_Click();
  void Timer1_Timer();

 private:
  std::unique_ptr<Ui::Form6> ui;
  QTimer Timer1{this};
};

}  // namespace nimbrel
