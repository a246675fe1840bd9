/*
 * Stands in for the scripted user in modal windows: the constructor installs the walker as the
 * modal runner and the destructor gives the role back to script(). exec records each dialog's
 * names, shows it without blocking, passes it to the look, runs its `inside` handler and cancels
 * whatever is still open.
 */
#include "testing/looks.h"

#include <QApplication>
#include <QDialog>

#include "platform/dialogs/commondialogs.h"
#include "platform/help/help.h"
#include "platform/help/helpwindow.h"
#include "testing/script.h"
#include "testing/user.h"

namespace platform::testing {

QList<QWidget*> shownForLooking(const QList<QWidget*>& windows) {
  for (QWidget* w : windows)
    if (w) w->show();
  processEvents();
  keepPictures(windows);
  return windows;
}

ModalWalker::ModalWalker(Look look) : look_(std::move(look)) { setModalRunner(this); }

ModalWalker::~ModalWalker() { setModalRunner(&script()); }

int ModalWalker::exec(QDialog& dialog) {
  const QString name = dialog.objectName();
  const QString title = dialog.windowTitle();
  shown << (name.isEmpty() ? title : name);
  if (!name.isEmpty() && title != name) shown << title;
  // Starts at 0, so a handler that hides the dialog without accepting it returns 0.
  dialog.setResult(0);
  dialog.show();
  processEvents();
  look_(&dialog, QString());
  auto it = inside.find(name);
  if (it == inside.end()) it = inside.find(title);
  if (it != inside.end()) it->second(dialog);
  if (dialog.isVisible()) dialog.reject();
  return dialog.result();
}

void ModalWalker::realDialogs(QWidget* window, const QList<QStringList>& commands) {
  // The scripted provider and viewer are taken away while the commands run and set back to
  // script() afterwards.
  setDialogProvider(nullptr);
  setHelpViewer(nullptr);
  for (const QStringList& command : commands)
    EXPECT_TRUE(chooseMenu(window, command)) << command.join(QStringLiteral(" > ")).toStdString();
  processEvents();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!qobject_cast<HelpWindow*>(w) || !w->isVisible()) continue;
    look_(w, QStringLiteral("help"));
    w->close();
  }
  setDialogProvider(&script());
  setHelpViewer(&script());
}

}  // namespace platform::testing
