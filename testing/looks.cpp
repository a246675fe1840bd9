#include "testing/looks.h"

#include "testing/script.h"

namespace platform::testing {

QList<QWidget*> shownForLooking(const QList<QWidget*>& windows) {
  for (QWidget* w : windows)
    if (w) w->show();
  processEvents();
  keepPictures(windows);
  return windows;
}

}  // namespace platform::testing
