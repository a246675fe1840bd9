#pragma once
// The internal viewer: the current document shown as a browser shows it, with Refresh, Stop and Exit
// buttons.
// Loaded on its first use; closing it by its close box discards it.

#include <QMainWindow>
#include <memory>

namespace Ui {
class intview;
}

namespace platform {
class PreviewView;
}  // namespace platform

namespace dovrahtml {

// A preview says why a page, a link or a form cannot be shown or opened, once it is done with it; the
// page shown stays.
void sayWhyNotShown(platform::PreviewView& view);

class intview : public QMainWindow {
  Q_OBJECT
 public:
  explicit intview(QWidget* parent = nullptr);
  ~intview() override;

  // Shows the file as a page, always read from the file: the viewer keeps no cache, and the same page
  // again is loaded afresh.
  void viewFile(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private Q_SLOTS:
  // Button 1 refreshes, 2 stops loading, 3 stops and hides the window.
  void Toolbar1_ButtonClick(int index);

 private:
  std::unique_ptr<Ui::intview> ui;
};

}  // namespace dovrahtml
