#include "platform/base/busypointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <xcb/xcb.h>

namespace platform {

BusyPointer::BusyPointer() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  shown_ = true;
  // The X server gets the pointer now; it waits in the connection's buffer otherwise.
  const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
}

BusyPointer::~BusyPointer() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
