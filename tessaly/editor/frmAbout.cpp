/*
 * The about box sets its name, version and legal lines once, at load. After that, a 3-second timer
 * takes a memory reading and rewrites five lines in decimal megabytes. It also raises a warning
 * whenever the free share is 25% or less, with only one warning on screen at a time. The OK button
 * gives focus back to the active editor and closes the box. showAboutForm reuses the loaded box
 * when there is one.
 */
#include "editor/frmAbout.h"

#include <QPointer>
#include <QTimer>

#include "editor/FrameWindow.h"
#include "editor/Globals.h"
#include "editor/ToolForms.h"
#include "platform/base/app.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "ui_frmAbout.h"

namespace tessaly {
namespace {

// A number as the forms run time's Str$ writes it: a blank before it when it is 0 or more.
QString str(qint64 n) { return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n); }

// Clamps unsigned byte counts at INT64_MAX, so a count too large for qint64 cannot come out
// negative.
qint64 figure(std::uint64_t bytes) { return qint64(std::min<std::uint64_t>(bytes, std::uint64_t(INT64_MAX))); }

}  // namespace

bool GetMemoryStatus(qint64& memoryLoad, qint64& totalPhys, qint64& availPhys, qint64& totalPageFile,
                     qint64& availPageFile, qint64& totalVirtual, qint64& availVirtual, int threshold) {
  const platform::MemoryStatus m = platform::GlobalMemoryStatus();
  memoryLoad = m.memoryLoad;
  totalPhys = figure(m.totalPhys);
  availPhys = figure(m.availPhys);
  totalPageFile = figure(m.totalPageFile);
  availPageFile = figure(m.availPageFile);
  totalVirtual = figure(m.totalVirtual);
  availVirtual = figure(m.availVirtual);
  // A negative threshold skips the test. Otherwise, with the threshold of 25 and a load of 75, the
  // free share is 25, and 25 > 25 is false, so the result is false.
  if (threshold < 0) return true;
  return 100 - memoryLoad > threshold;
}

frmAbout::frmAbout(QWidget* parent) : ToolForm(parent), ui(std::make_unique<Ui::frmAbout>()) {
  ui->setupUi(this);
  lblAppName = ui->lblAppName;
  lblVersion = ui->lblVersion;
  lblCopyright = ui->lblCopyright;
  lblLength = ui->lblLength;
  lblMemoryLoad = ui->lblMemoryLoad;
  lblTotalPhys = ui->lblTotalPhys;
  lblAvailPhys = ui->lblAvailPhys;
  lblTotalPageFile = ui->lblTotalPageFile;
  lblAvailPageFile = ui->lblAvailPageFile;
  cmdOK = ui->cmdOK;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, platform::guarded([this] { Timer1_Timer(); }));
  connect(cmdOK, &QPushButton::clicked, this, platform::guarded([this] { cmdOK_Click(); }));
  // Form_Load starts the timer, so the first memory figures appear only at the first tick, 3
  // seconds after loading.
  Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + platform::appTitle());
  lblAppName->setText(kProgramTitle);
  lblVersion->setText(QStringLiteral("Version %1.%2 Revision %3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
  lblCopyright->setText(QChar(0xA9) + QStringLiteral(" ") + kLegalCopyright);
  Timer1->start();
}

void frmAbout::Timer1_Timer() {
  qint64 load = 0, totalPhys = 0, availPhys = 0, totalPage = 0, availPage = 0, totalVirtual = 0, availVirtual = 0;
  const bool enough = GetMemoryStatus(load, totalPhys, availPhys, totalPage, availPage, totalVirtual, availVirtual, 25);
  // For example, 8,589,934,592 bytes divided by this gives 8589, written as " 8589 mB".
  constexpr qint64 kMillion = 1000000;
  lblMemoryLoad->setText(QStringLiteral("Memory Utilization: ") + str(load) + QStringLiteral("%"));
  lblTotalPhys->setText(QStringLiteral("Physical Memory: ") + str(totalPhys / kMillion) + QStringLiteral(" mB"));
  lblAvailPhys->setText(QStringLiteral("Free Physical Memory: ") + str(availPhys / kMillion) + QStringLiteral(" mB"));
  lblTotalPageFile->setText(QStringLiteral("Virtual Memory: ") + str(totalPage / kMillion) + QStringLiteral(" mB"));
  lblAvailPageFile->setText(QStringLiteral("Free Virtual Memory: ") + str(availPage / kMillion) + QStringLiteral(" mB"));
  // One warning at a time: ticks that come while it is on screen only refresh the lines.
  if (enough || warning_) return;
  warning_ = true;
  // If the box is freed while the message is up, self becomes null and warning_ is left alone.
  QPointer<frmAbout> self = this;
  platform::MsgBox(QStringLiteral("Available System-Wide Memory Resources are ") + str(100 - load) + QStringLiteral("%"),
                   platform::vbOKOnly | platform::vbExclamation);
  if (self) warning_ = false;
}

void frmAbout::cmdOK_Click() {
  platform::resumeNext([] {
    if (RichTextBox* editor = ActiveEditor()) editor->setFocus();
  });
  close();
}

void showAboutForm() { showToolForm(loadToolForm<frmAbout>(QStringLiteral("frmAbout"))); }

}  // namespace tessaly
