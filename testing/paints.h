#pragma once
// What a widget painted while a test (or a benchmark) watched it: how often, and what a label showed
// each time it was painted.

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform::testing {

// Counts the paints a widget gets while it lives (a control's viewport: what a key typed there drew).
class PaintCount final : public QObject {
 public:
  explicit PaintCount(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintCount() override { widget_->removeEventFilter(this); }
  PaintCount(const PaintCount&) = delete;
  PaintCount& operator=(const PaintCount&) = delete;
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget_ && e->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  QWidget* widget_;
  int count_ = 0;
};

// What a label showed each time it was painted, and whether the pointer showed the program busy then.
class PaintedLabel final : public QObject {
 public:
  struct Shown {
    QString text;
    bool busy;
  };

  explicit PaintedLabel(QLabel* label) : label_(label) { label->installEventFilter(this); }
  ~PaintedLabel() override { label_->removeEventFilter(this); }
  PaintedLabel(const PaintedLabel&) = delete;
  PaintedLabel& operator=(const PaintedLabel&) = delete;
  const std::vector<Shown>& shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == label_ && e->type() == QEvent::Paint) {
      const QCursor* pointer = QGuiApplication::overrideCursor();
      shown_.push_back({label_->text(), pointer && pointer->shape() == Qt::WaitCursor});
    }
    return false;
  }

 private:
  QLabel* label_;
  std::vector<Shown> shown_;
};

}  // namespace platform::testing
