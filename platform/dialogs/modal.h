#pragma once
// Showing a program's own window modally. Programs call execModal() rather than QDialog::exec(), so that
// a test can answer the window in place of a user.

class QDialog;

namespace platform {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Shows the dialog until it closes; returns the code it closed with (QDialog::done()).
  virtual int exec(QDialog& dialog) = 0;
};

ModalRunner& modalRunner();
void setModalRunner(ModalRunner* r);  // nullptr restores QDialog::exec()

// Shows the dialog modally and returns its result (mrOk/mrCancel for forms that close with those).
int execModal(QDialog& dialog);

}  // namespace platform
