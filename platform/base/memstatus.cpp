/*
 * Turns /proc/meminfo text into a MemoryStatus: each "Key: value" line goes into a table of
 * kilobytes, and the fields are then derived in bytes. GlobalMemoryStatus gives all-zero fields
 * when the file cannot be opened.
 */
#include "platform/base/memstatus.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace platform {

MemoryStatus memoryStatusFromMeminfo(const QString& meminfo) {
  QHash<QString, std::uint64_t> kb;
  for (const QString& line : meminfo.split(QLatin1Char('\n'))) {
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) continue;
    // For "MemTotal:   16384 kB" the first word is 16384; a line with no number stores 0.
    const QStringList value = line.mid(colon + 1).simplified().split(QLatin1Char(' '));
    kb.insert(line.left(colon).trimmed(), value.value(0).toULongLong());
  }
  MemoryStatus s;
  s.totalPhys = kb.value(QStringLiteral("MemTotal")) * 1024;
  // Without MemAvailable, free plus cached memory stands in.
  const std::uint64_t avail = kb.contains(QStringLiteral("MemAvailable"))
                                  ? kb.value(QStringLiteral("MemAvailable"))
                                  : kb.value(QStringLiteral("MemFree")) + kb.value(QStringLiteral("Cached"));
  // Capped so that available never exceeds total.
  s.availPhys = std::min(avail * 1024, s.totalPhys);
  s.totalPageFile = kb.value(QStringLiteral("SwapTotal")) * 1024 + s.totalPhys;
  s.availPageFile = kb.value(QStringLiteral("SwapFree")) * 1024 + s.availPhys;
  s.totalVirtual = kb.value(QStringLiteral("VmallocTotal")) * 1024;
  s.availVirtual = s.totalVirtual > 0 ? s.totalVirtual - std::min(s.totalVirtual, kb.value(QStringLiteral("VmallocUsed")) * 1024) : 0;
  // E.g. 8000 kB total and 2000 kB available give 6000*100/8000 = 75; a zero total gives 0 without
  // dividing.
  s.memoryLoad = s.totalPhys ? int((s.totalPhys - s.availPhys) * 100 / s.totalPhys) : 0;
  return s;
}

MemoryStatus GlobalMemoryStatus() {
  QFile f(QStringLiteral("/proc/meminfo"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return memoryStatusFromMeminfo(QString::fromLatin1(f.readAll()));
}

}  // namespace platform
