#pragma once
// The activation of a child window of the frame: the multiple-document child window a window is placed in
// tells when it becomes the frame's active child, and the window's step (its FormActivate) runs each time.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QMdiSubWindow;
class QWidget;

namespace arvolt32 {

class TChildActivation : public QObject {
 public:
  // Watches `window` (and is owned by it): whenever it is placed in a child window of a frame, that child
  // window's activations run `activated`.
  TChildActivation(QWidget* window, std::function<void()> activated);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QMdiSubWindow* child);

  QWidget* window_;
  std::function<void()> activated_;
  QPointer<QMdiSubWindow> child_;
  QMetaObject::Connection connection_;
};

}  // namespace arvolt32
