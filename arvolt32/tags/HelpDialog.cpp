#include "tags/HelpDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/Av2_main.h"
#include "platform/app.h"
#include "platform/help.h"

namespace arvolt32 {

void SetHint(QWidget* Control, const QString& Hint) {
  const qsizetype bar = Hint.indexOf(QLatin1Char('|'));
  QString tip = bar < 0 ? Hint : Hint.left(bar);
  tip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Control->setToolTip(tip);
  Control->setStatusTip(bar < 0 ? Hint : Hint.mid(bar + 1));
}

bool THelpDialog::event(QEvent* event) {
  // The long hint of the control under the mouse shows on the frame's status line.
  if (event->type() == QEvent::StatusTip && FrameForm) {
    QCoreApplication::sendEvent(FrameForm, event);
    return true;
  }
  return QDialog::event(event);
}

void THelpDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && helpContext_ > 0) {
    const QString file = FrameForm ? FrameForm->HelpFile() : platform::besideProgram(QStringLiteral("arvohelp.hlp"));
    platform::WinHelp(file, platform::HelpCommand::Context, helpContext_);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace arvolt32
