/*
 * Shows a tip in a frameless tool-tip window that does not take focus, sized to its label and
 * centred under a point.
 */
#include "frmHelp.h"

#include "ui_frmHelp.h"

namespace nimbrel {

frmHelp::frmHelp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmHelp>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_StyledBackground);
}

frmHelp::~frmHelp() = default;

void frmHelp::showTip(const QString& tip, const QPoint& at) {
  ui->Label1->setText(tip);
  ui->Label1->adjustSize();
  ui->Label1->move(3, 2);
  // A 100 x 14 label makes a 106 x 18 window: 3 pixels on each side and 2 above and below.
  resize(ui->Label1->width() + 6, ui->Label1->height() + 4);
  move(at.x() - width() / 2, at.y());
  show();
  raise();
}

}  // namespace nimbrel
