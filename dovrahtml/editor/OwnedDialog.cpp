#include "editor/OwnedDialog.h"

#include <QApplication>

#include "editor/Document.h"

namespace dovrahtml {

OwnedDialog::OwnedDialog(Document& document, QWidget* parent) : QDialog(parent), document_(document) {}

void OwnedDialog::setVisible(bool visible) {
  if (visible && !isVisible()) opener_ = QApplication::activeWindow();
  const bool handBack = !visible && isActiveWindow();
  QDialog::setVisible(visible);
  if (!handBack || document_.ended()) return;
  if (opener_ && opener_ != this && opener_->isVisible())
    opener_->activateWindow();
  else
    document_.takeBackActivation();
}

}  // namespace dovrahtml
