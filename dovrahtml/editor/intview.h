#pragma once
// The internal viewer: the current document shown as a browser shows it, with Refresh, Stop and Exit
// buttons.
// Loaded on its first use; closing it by its close box discards it.

#include <QMainWindow>
#include <memory>

class QAction;

namespace Ui {
class intview;
}

namespace platform {
class PreviewView;
}  // namespace platform

namespace dovrahtml {

class intview : public QMainWindow {
  Q_OBJECT
 public:
  explicit intview(QWidget* parent = nullptr);
  ~intview() override;

  platform::PreviewView* w31 = nullptr;
  // Button 1 refreshes, 2 stops loading, 3 stops and hides the window.
  void Toolbar1_ButtonClick(int index);
  QAction* toolbarButton(int index) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::intview> ui;
  QAction* buttons_[4] = {};
};

}  // namespace dovrahtml
