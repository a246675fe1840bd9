#pragma once
// Binding menu items to handlers. A menu item's check mark changes only when its handler says so: for
// a checkable item the toolkit's own toggle on a click is taken back before the handler runs, so the
// handler sees the mark as it was and sets it itself.

#include <QAction>

#include "platform/windows/handlers.h"

namespace tessaly {

template <class F>
void bindMenuItem(QAction* item, QObject* context, F handler) {
  QObject::connect(item, &QAction::triggered, context, [item, handler = std::move(handler)](bool checked) {
    if (item->isCheckable()) item->setChecked(!checked);
    platform::runHandler(handler);
  });
}

}  // namespace tessaly
