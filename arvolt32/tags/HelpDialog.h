#pragma once
// The base of the program's own dialogs: F1 opens the dialog's help context in the program's help file,
// the status-line part of a control's hint shows on the frame's status line while the mouse is over
// the control, and Enter presses the default button also in a list box whose text is selected whole.

#include <QDialog>

namespace arvolt32 {

// A hint in the class library's form "tooltip|status-line text": the tooltip (a CR is a line break in it)
// and the status-line text of the control. A hint without "|" is both.
void setHint(QWidget* Control, const QString& Hint);

class THelpDialog : public QDialog {
  Q_OBJECT
 public:
  explicit THelpDialog(QWidget* parent = nullptr) : QDialog(parent) {}

  // The topic of the help file that F1 opens; 0 for none.
  void setHelpContext(int context) { helpContext_ = context; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int helpContext_ = 0;
  bool listsWatched_ = false;
};

}  // namespace arvolt32
