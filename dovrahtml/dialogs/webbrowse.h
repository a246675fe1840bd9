#pragma once
// The simple web browser ("Dovra Simple Web Browser"): an address box with start addresses, a toolbar
// (back, forward, stop, refresh, home, help, exit), the page and a status line that says what the
// browser is doing. It never touches the document.

#include <QMainWindow>
#include <array>

#include "ui_webbrowse.h"

class QAction;

namespace dovrahtml {

class StartupModule;

// The addresses the address box offers at start.
const QStringList& startAddresses();

class webbrowse : public QMainWindow {
 public:
  explicit webbrowse(StartupModule& module);

  Ui::webbrowse ui;
  // The status line's text (Status1's message; messageChanged tells each new one).
  QString statusText() const;
  // Toolbar button 1 to 9 (6 and 8 are separators).
  QAction* toolbarButton(int index) const;

  void search1_Click();
  void Toolbar1_ButtonClick(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void setStatus(const QString& text);
  void Form_Resize();

  StartupModule& module_;
  std::array<QAction*, 10> buttons_{};
};

}  // namespace dovrahtml
