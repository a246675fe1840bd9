#pragma once
// The about box: the program's name, version and legal line, and five lines of memory figures that
// refresh every 3 seconds while the box is open, with a warning when little physical memory is free.

#include <memory>

#include "editor/ToolForms.h"
#include "platform/base/memstatus.h"

class QLabel;
class QPushButton;
class QTimer;

namespace Ui {
class frmAbout;
}

namespace tessaly {

// The legal text of the program's version information.
inline const QString kLegalCopyright = QStringLiteral("The Tessaly authors. All rights reserved.");

// One reading of the memory status: the load (per cent in use), the physical memory and its free part,
// the page file and its free part, the virtual address space and its free part (bytes). Returns true
// when no threshold is given (negative) or when the free share 100 - load is above the threshold.
bool GetMemoryStatus(qint64& memoryLoad, qint64& totalPhys, qint64& availPhys, qint64& totalPageFile,
                     qint64& availPageFile, qint64& totalVirtual, qint64& availVirtual, int threshold = -1);

class frmAbout : public ToolForm {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);
  ~frmAbout() override;

 private Q_SLOTS:
  void Form_Load();
  void Timer1_Timer();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmAbout> ui;
  QLabel* lblAppName = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblCopyright = nullptr;
  QLabel* lblLength = nullptr;
  QLabel* lblMemoryLoad = nullptr;
  QLabel* lblTotalPhys = nullptr;
  QLabel* lblAvailPhys = nullptr;
  QLabel* lblTotalPageFile = nullptr;
  QLabel* lblAvailPageFile = nullptr;
  QPushButton* cmdOK = nullptr;
  QTimer* Timer1 = nullptr;
  bool warning_ = false;  // a low-memory warning is on screen
};

// Shows the about box.
void showAboutForm();

}  // namespace tessaly
