#pragma once
// The benchmark process's memory as the system counts it: resident now, and the peak since resetPeak().

#include <QByteArray>
#include <QFile>
#include <QList>

namespace bench {

// A "VmRSS:"-style line of /proc/self/status, in bytes.
inline long statusBytes(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong() * 1024;
  return 0;
}
inline long residentBytes() { return statusBytes("VmRSS:"); }
inline long peakBytes() { return statusBytes("VmHWM:"); }
// Starts a new peak from what is resident now.
inline void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

}  // namespace bench
