#pragma once
// The system's memory status (GlobalMemoryStatus), read from /proc/meminfo.

#include <QString>
#include <cstdint>

namespace platform {

struct MemoryStatus {
  int memoryLoad = 0;            // per cent of physical memory in use
  std::uint64_t totalPhys = 0;   // bytes
  std::uint64_t availPhys = 0;
  std::uint64_t totalPageFile = 0;
  std::uint64_t availPageFile = 0;
  std::uint64_t totalVirtual = 0;
  std::uint64_t availVirtual = 0;
};

MemoryStatus GlobalMemoryStatus();
// The same from the text of a /proc/meminfo file (for tests).
MemoryStatus memoryStatusFromMeminfo(const QString& meminfo);

}  // namespace platform
