#include "editor/OwnedDialog.h"

#include <QApplication>

#include "editor/Form1.h"
#include "editor/StartupModule.h"

namespace dovrahtml {

OwnedDialog::OwnedDialog(StartupModule& module, QWidget* parent) : QDialog(parent), program_(module) {}

void OwnedDialog::setVisible(bool visible) {
  if (visible && !isVisible()) opener_ = QApplication::activeWindow();
  const bool handBack = !visible && isActiveWindow();
  QDialog::setVisible(visible);
  if (!handBack || program_.ended()) return;
  if (opener_ && opener_ != this && opener_->isVisible())
    opener_->activateWindow();
  else
    program_.form1().takeBackActivation();
}

}  // namespace dovrahtml
