#pragma once
// The history of a view that shows one document after another (the HTML view, the preview view), kept as
// the programs list it: the most recent entry first (index 0), so that Back moves to a higher index and
// Forward to a lower one; `current` is the shown entry, -1 while the list is empty.

#include <QList>
#include <algorithm>

namespace platform {

// A new document is shown: the entries in front of the shown one go, the new one comes first, and the
// oldest go beyond maxCount.
template <typename Entry>
void addToHistory(QList<Entry>& entries, int& current, int maxCount, const Entry& entry) {
  entries.erase(entries.begin(), entries.begin() + std::max(current, 0));
  entries.prepend(entry);
  current = 0;
  while (entries.size() > maxCount) entries.removeLast();
}

// Keeps at most maxCount entries, the shown one among them: the oldest go, else the newest. True when
// some went.
template <typename Entry>
bool limitHistory(QList<Entry>& entries, int& current, int maxCount) {
  bool trimmed = false;
  while (entries.size() > maxCount) {
    if (current < entries.size() - 1) {
      entries.removeLast();
    } else {
      entries.removeFirst();
      --current;
    }
    trimmed = true;
  }
  return trimmed;
}

}  // namespace platform
