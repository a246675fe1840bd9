/*
 * Shows the about box: the icon, the program title with a trade mark sign and version, and two
 * memory lines that Timer1 refreshes every 500 ms while the box is open; Command1 closes it as
 * accepted.
 */
#include "Form6.h"

#include "icons.h"
#include "nimbrel.h"
#include "platform/base/vbformat.h"
#include "ui_Form6.h"

namespace nimbrel {

Form6::Form6(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Form6>()) {
  ui->setupUi(this);
  setUpDialog(*this, parent, 2490, 1515);
  ui->Picture1->setPixmap(programIcon().pixmap(32, 32));
  // "Nimbrel Edit", the trade mark sign (character 153 of Windows-1252), two blanks and the version.
  ui->Label1->setText(kAppTitle + QChar(0x2122) + QStringLiteral("  V1.6"));
  connect(ui->Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, &Form6::Timer1_Timer);
  // Filled once now, so the labels hold figures before the first tick.
  Timer1_Timer();
  Timer1.start();
}

Form6::~Form6() = default;

QStringList Form6::memoryLines(const platform::MemoryStatus& status) {
  // Bytes become whole KB by integer division before formatting, e.g. 2147483648 gives 2097152.
  return {QStringLiteral("Physical Memory Available to Windows:  ") +
              platform::FormatNumber(double(status.totalPhys / 1024), QStringLiteral("00,000")) + QStringLiteral(" KB"),
          QStringLiteral("Physical Memory Currently In Use:  ") + QString::number(status.memoryLoad) +
              QStringLiteral("%")};
}

void Form6::Timer1_Timer() {
  const QStringList lines = memoryLines(platform::GlobalMemoryStatus());
  ui->lblMemory->setText(lines.at(0));
  ui->lblInUse->setText(lines.at(1));
}

void Form6::Command1_Click() { accept(); }

}  // namespace nimbrel
