#pragma once
// The simple web browser ("Dovra Simple Web Browser"): an address box with start addresses, a toolbar
// (back, forward, stop, refresh, home, help, exit), the page and a status line that says what the
// browser is doing. It never touches the document.

#include <QMainWindow>

#include "ui_webbrowse.h"

namespace dovrahtml {

class DialogHost;
class Document;

class webbrowse : public QMainWindow {
  Q_OBJECT
 public:
  explicit webbrowse(DialogHost& host);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private Q_SLOTS:
  void search1_Click();
  // Toolbar buttons 1 to 9 (6 and 8 are separators).
  void Toolbar1_ButtonClick(int index);

 private:
  // The status line Status1 says what the browser is doing.
  void setStatus(const QString& text);
  void Form_Resize();

  Ui::webbrowse ui;
  Document& document_;
};

}  // namespace dovrahtml
