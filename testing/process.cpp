/*
 * Runs a program to its end while this thread's events keep being handled, waits until a file has
 * gone unchanged long enough, and counts opens and rename-ins of one file through inotify on its
 * folder. runTool ends a local event loop when the process finishes, fails to start or runs out of
 * time, then kills a process that is still running. FileOpens keeps one non-blocking inotify
 * descriptor for its lifetime. count() and replacements() drain every queued event before they
 * answer, so each call also takes in every event reported since the previous call.
 */
#include "testing/process.h"

#include <QEventLoop>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::testing {

ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess process;
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  process.start(program, arguments);
  // When start has already failed, any quit came before exec and would not end the loop, so the
  // loop is skipped.
  if (process.state() != QProcess::NotRunning) loop.exec();
  ToolRun run;
  // Still running here means the timer ended the loop, so exitCode stays -1 and err holds the
  // message.
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(kPatienceMs);
    run.err = QStringLiteral("%1 did not finish").arg(program);
    return run;
  }
  // A crash counts as -1, the same as a timeout.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

void waitUntilUnchangedFor(const QString& path, int seconds) {
  const auto unchanged = [&] {
    struct stat st {};
    // Compares the later of the data and status change times, in whole seconds, with now; e.g.
    // seconds 2 and a change at 100 pass from time 102 on. A path that cannot be stat'ed keeps the
    // wait going.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) + seconds <= ::time(nullptr);
  };
  QTRY_VERIFY_WITH_TIMEOUT(unchanged(), 60000);
}

FileOpens::FileOpens(const QString& path) : name_(QFile::encodeName(QFileInfo(path).fileName())) {
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  // The closes are watched too: the system reports two like events in a row as one, and an open comes
  // after a close.
  if (fd_ < 0 || ::inotify_add_watch(fd_, folder.constData(), IN_OPEN | IN_CLOSE | IN_MOVED_TO) < 0)
    ADD_FAILURE() << "cannot watch " << folder.constData() << ": " << std::strerror(errno);
}

FileOpens::~FileOpens() {
  if (fd_ >= 0) ::close(fd_);
}

int FileOpens::count() {
  readEvents();
  return count_;
}

int FileOpens::replacements() {
  readEvents();
  return replacements_;
}

void FileOpens::readEvents() {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = fd_ < 0 ? -1 : ::read(fd_, buffer, sizeof buffer);
    // A read cut short by a signal is retried; on the non-blocking descriptor an empty queue gives
    // -1, which ends the drain.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Only entries inside the watched folder carry a name, padded with nul bytes, so the
      // comparison stops at the first nul; each record is the header plus len name bytes, hence
      // the step below.
      if (event->len > 0 && name_ == event->name) {
        if (event->mask & IN_OPEN) ++count_;
        if (event->mask & IN_MOVED_TO) ++replacements_;
      }
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace platform::testing
