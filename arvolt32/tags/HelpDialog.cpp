#include "tags/HelpDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusTipEvent>

#include "app/FrameServices.h"
#include "platform/base/app.h"
#include "platform/help/help.h"

namespace arvolt32 {

void setHint(QWidget* Control, const QString& Hint) {
  const qsizetype bar = Hint.indexOf(QLatin1Char('|'));
  QString tip = bar < 0 ? Hint : Hint.left(bar);
  tip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Control->setToolTip(tip);
  Control->setStatusTip(bar < 0 ? Hint : Hint.mid(bar + 1));
}

bool THelpDialog::event(QEvent* event) {
  // The long hint of the control under the mouse shows on the frame's status line.
  if (event->type() == QEvent::StatusTip && FrameForm) {
    FrameForm->ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  if (event->type() == QEvent::Show && !listsWatched_) {
    listsWatched_ = true;
    for (QComboBox* list : findChildren<QComboBox*>())
      if (list->isEditable()) list->installEventFilter(this);
  }
  return QDialog::event(event);
}

bool THelpDialog::eventFilter(QObject* watched, QEvent* event) {
  // A list box that the user may type into takes Enter for a completion it offers (the rest of a word,
  // shown selected); a text selected whole (as the box shows it when it gets the focus) is no
  // completion, and Enter goes on to the dialog's default button.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* list = qobject_cast<QComboBox*>(watched);
    QLineEdit* edit = list ? list->lineEdit() : nullptr;
    if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter) && edit->hasSelectedText() &&
        edit->selectedText() == edit->text())
      edit->deselect();
  }
  return QDialog::eventFilter(watched, event);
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
