#pragma once
// Running a program of the build from a test while this thread's event loop keeps going, so that a
// server in the test process (e.g. a DDE service) can answer the program.

#include <QString>
#include <QStringList>

#include "testing/wait.h"

namespace platform::testing {

struct ToolRun {
  int exitCode = -1;  // -1 when it crashed or did not finish
  QString out;
  QString err;
};

// Runs the program to its end (at most timeoutMs), pumping events while it runs.
ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = kPatienceMs);

}  // namespace platform::testing
