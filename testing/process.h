#pragma once
// Running a program of the build from a test while this thread's event loop keeps going, so that a
// server in the test process (e.g. a DDE service) can answer the program; and what programs do with a
// file, as the system reports it.

#include <QByteArray>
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

// Waits until the file at path was last changed (its data or its status) `seconds` ago or more, as a
// file a program finds when it starts usually was.
void waitUntilUnchangedFor(const QString& path, int seconds);

// How often the file at a path is opened from now on, by this process or any other, as the system
// reports it (inotify on the file's folder): a file that takes the name's place is counted too. And how
// often a file takes the name's place (a write that replaces the file whole: a rename onto its name).
class FileOpens {
 public:
  explicit FileOpens(const QString& path);
  ~FileOpens();
  FileOpens(const FileOpens&) = delete;
  FileOpens& operator=(const FileOpens&) = delete;

  // The opens so far (every one the system reported before this call).
  int count();
  // The replacements so far, the same way.
  int replacements();

 private:
  void readEvents();

  int fd_ = -1;
  QByteArray name_;
  int count_ = 0;
  int replacements_ = 0;
};

}  // namespace platform::testing
