/*
 * Sends each modal showing to one runner: the one last passed to setModalRunner while it is
 * non-null, otherwise a built-in runner that calls QDialog::exec().
 */
#include "platform/dialogs/modal.h"

#include <QDialog>

namespace platform {
namespace {
class QtModalRunner final : public ModalRunner {
 public:
  int exec(QDialog& dialog) override { return dialog.exec(); }
};
// A function-local static, so the pointer is initialised on first use, whichever of these
// functions runs first.
ModalRunner*& current() {
  static ModalRunner* r = nullptr;
  return r;
}
}  // namespace

ModalRunner& modalRunner() {
  static QtModalRunner qt;
  return current() ? *current() : qt;
}
void setModalRunner(ModalRunner* r) { current() = r; }
int execModal(QDialog& dialog) { return modalRunner().exec(dialog); }

}  // namespace platform
