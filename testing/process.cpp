#include "testing/process.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace platform::testing {

ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess process;
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  process.start(program, arguments);
  if (process.state() != QProcess::NotRunning) loop.exec();
  ToolRun run;
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(kPatienceMs);
    run.err = QStringLiteral("%1 did not finish").arg(program);
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace platform::testing
