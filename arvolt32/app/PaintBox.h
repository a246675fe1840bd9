#pragma once
// The class library's paint box: a plain area whose owner paints it and answers its mouse events.

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace arvolt32 {

class TPaintBox : public QWidget {
 public:
  explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

  std::function<void(QPainter&)> OnPaint;
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!OnPaint) return;
    QPainter p(this);
    p.setFont(font());
    OnPaint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (OnMouseDown) OnMouseDown(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (OnMouseMove) OnMouseMove(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (OnMouseUp) OnMouseUp(e);
  }
};

}  // namespace arvolt32
