#include "editor/DocumentWindow.h"

namespace tessaly {

// Reads the slot number from the window's tag text.
int DocumentWindow::slot() const {
  bool ok = false;
  const int s = tag_.toInt(&ok);
  // A tag that is empty or not a whole number gives 0.
  return ok ? s : 0;
}

bool DocumentWindow::isUntitled() const { return Caption().startsWith(QLatin1String("Untitled")); }

}  // namespace tessaly
