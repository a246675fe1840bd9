/*
 * A preview window around the PreviewView w31, with a three-button toolbar: Refresh, Stop and
 * Exit. Exit only stops and hides the window, while a real close stops loading and, through
 * WA_DeleteOnClose, deletes the window. Load failures are reported in a message box.
 */
#include "editor/intview.h"

#include <QAction>
#include <QCloseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "editor/ProgramState.h"
#include "platform/dialogs/prompts.h"
#include "platform/preview/previewview.h"
#include "platform/windows/handlers.h"
#include "ui_intview.h"

namespace dovrahtml {

void sayWhyNotShown(platform::PreviewView& view) {
  QObject::connect(&view, &platform::PreviewView::navigationFailed, &view, [&view](const QUrl&, const QString& reason) {
    // The zero-delay timer shows the box after the view's signal returns, not from inside it.
    QTimer::singleShot(0, &view, platform::guarded([reason] {
      platform::MsgBox(reason, platform::vbOKOnly | platform::vbExclamation, kTitle);
    }));
  });
}

intview::intview(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::intview>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  sayWhyNotShown(*ui->w31);
  struct Button {
    const char* tooltip;
    QStyle::StandardPixmap icon;
  };
  const Button buttons[] = {{"Refresh", QStyle::SP_BrowserReload},
                            {"Stop", QStyle::SP_BrowserStop},
                            {"Exit", QStyle::SP_DialogCloseButton}};
  // Button i uses buttons[i - 1], is named Toolbar1_i and passes i to Toolbar1_ButtonClick.
  for (int i = 1; i <= 3; ++i) {
    QAction* a = ui->Toolbar1->addAction(style()->standardIcon(buttons[i - 1].icon), QLatin1String(buttons[i - 1].tooltip));
    a->setToolTip(QLatin1String(buttons[i - 1].tooltip));
    a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
    connect(a, &QAction::triggered, this, platform::guarded([this, i] { Toolbar1_ButtonClick(i); }));
  }
}

intview::~intview() = default;

void intview::viewFile(const QString& path) { ui->w31->loadFile(path); }

void intview::Toolbar1_ButtonClick(int index) {
  switch (index) {
    case 1: ui->w31->reload(); break;
    case 2: ui->w31->stop(); break;
    // Exit hides without closing, so the window and its view are kept for later use.
    case 3:
      ui->w31->stop();
      hide();
      break;
    default: break;
  }
}

// Loading stops before the close goes ahead and the window is deleted.
void intview::closeEvent(QCloseEvent* event) {
  ui->w31->stop();
  event->accept();
}

}  // namespace dovrahtml
