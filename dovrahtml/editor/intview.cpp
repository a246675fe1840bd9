#include "editor/intview.h"

#include <QCloseEvent>
#include <QStyle>
#include <QToolBar>

#include "platform/errors.h"
#include "platform/previewview.h"
#include "ui_intview.h"

namespace dovrahtml {

intview::intview(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::intview>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  w31 = ui->w31;
  struct Button {
    const char* tooltip;
    QStyle::StandardPixmap icon;
  };
  const Button buttons[] = {{"Refresh", QStyle::SP_BrowserReload},
                            {"Stop", QStyle::SP_BrowserStop},
                            {"Exit", QStyle::SP_DialogCloseButton}};
  for (int i = 1; i <= 3; ++i) {
    QAction* a = ui->Toolbar1->addAction(style()->standardIcon(buttons[i - 1].icon), QLatin1String(buttons[i - 1].tooltip));
    a->setToolTip(QLatin1String(buttons[i - 1].tooltip));
    a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
    connect(a, &QAction::triggered, this, platform::guarded([this, i] { Toolbar1_ButtonClick(i); }));
    buttons_[i] = a;
  }
}

intview::~intview() = default;

QAction* intview::toolbarButton(int index) const { return index >= 1 && index <= 3 ? buttons_[index] : nullptr; }

void intview::Toolbar1_ButtonClick(int index) {
  switch (index) {
    case 1: w31->reload(); break;
    case 2: w31->stop(); break;
    case 3:
      w31->stop();
      hide();
      break;
    default: break;
  }
}

void intview::closeEvent(QCloseEvent* event) {
  w31->stop();
  event->accept();
}

}  // namespace dovrahtml
