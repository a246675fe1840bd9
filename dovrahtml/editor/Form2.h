#pragma once
// The introduction window: the product's name for five seconds at start (when the settings ask for
// it) and on Help > About This Program; then it hides itself and shows the main window it stands for.

#include <QWidget>
#include <memory>

class QTimer;

namespace Ui {
class Form2;
}

namespace dovrahtml {

struct ProgramState;

class Form2 : public QWidget {
  Q_OBJECT
 public:
  // `mainWindow` is shown when the time is up.
  Form2(ProgramState& state, QWidget& mainWindow);
  ~Form2() override;

 protected:
  // The window has no close box; it hides itself when its time is up.
  void closeEvent(QCloseEvent* event) override;

 private Q_SLOTS:
  // One tick of the timer (every 1000 ms from the window's load on).
  void Timer1_Timer();

 private:
  std::unique_ptr<Ui::Form2> ui;
  QTimer* Timer1 = nullptr;
  ProgramState& state_;
  QWidget& mainWindow_;
};

}  // namespace dovrahtml
