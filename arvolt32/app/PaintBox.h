#pragma once
// The class library's paint box: a plain area whose owner paints it and answers its mouse events.

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace arvolt32 {

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

 Q_SIGNALS:
  // The box is to be painted with this painter (its font the box's); take it at once (a direct connection).
  void OnPaint(QPainter& Canvas);
  void OnMouseDown(QMouseEvent* event);
  void OnMouseMove(QMouseEvent* event);
  void OnMouseUp(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    Q_EMIT OnPaint(p);
  }
  void mousePressEvent(QMouseEvent* e) override { Q_EMIT OnMouseDown(e); }
  void mouseMoveEvent(QMouseEvent* e) override { Q_EMIT OnMouseMove(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { Q_EMIT OnMouseUp(e); }
};

}  // namespace arvolt32
