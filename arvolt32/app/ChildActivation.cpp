/*
 * Runs a window's activation step each time the multiple-document child window holding it becomes
 * active. The watcher follows the window's parent changes, and drops the connection to the
 * previous child window before connecting to the new one.
 */
#include "app/ChildActivation.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace arvolt32 {

TChildActivation::TChildActivation(QWidget* window, std::function<void()> activated)
    : QObject(window), window_(window), activated_(std::move(activated)) {
  window->installEventFilter(this);
  follow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
}

bool TChildActivation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::ParentChange)
    follow(qobject_cast<QMdiSubWindow*>(window_->parentWidget()));
  return false;
}

void TChildActivation::follow(QMdiSubWindow* child) {
  if (child == child_) return;
  disconnect(connection_);
  child_ = child;
  if (!child) return;
  connection_ = connect(child, &QMdiSubWindow::windowStateChanged, this,
                        [this](Qt::WindowStates before, Qt::WindowStates now) {
                          // Only the change into the active state runs the step; staying active or
                          // losing activation does not.
                          if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) activated_();
                        });
}

}  // namespace arvolt32
