/*
 * Keeps a registry of open tool windows keyed by object name, and unloads them all in a fixed
 * order. Entries are guarded pointers, so a window deleted elsewhere leaves a null entry, which
 * findToolForm and forgetToolForm drop. Closing a ToolForm removes it from the registry, and
 * WA_DeleteOnClose then has it deleted.
 */
#include "editor/ToolForms.h"

#include <QCloseEvent>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include "platform/windows/handlers.h"

namespace tessaly {
namespace {

QMap<QString, QPointer<QWidget>>& loaded() {
  static QMap<QString, QPointer<QWidget>> forms;
  return forms;
}

const QStringList kUnloadOrder = {
    QStringLiteral("frmAbout"),   QStringLiteral("frmBody"),    QStringLiteral("frmCharacterSet"),
    QStringLiteral("frmFind"),    QStringLiteral("frmFont"),    QStringLiteral("frmFrames"),
    QStringLiteral("frmImage"),   QStringLiteral("frmLinks"),   QStringLiteral("frmLists"),
    QStringLiteral("frmMetaName"), QStringLiteral("frmReplace"), QStringLiteral("frmRGB"),
    QStringLiteral("frmRules"),   QStringLiteral("frmSound"),   QStringLiteral("frmTables"),
};

void unload(const QString& name) {
  // take removes the entry first, so forgetToolForm, run from the window's closeEvent, finds
  // nothing left for this name.
  QPointer<QWidget> form = loaded().take(name);
  if (!form) return;
  platform::resumeNext([&] { form->close(); });
  // The pointer is checked again in case the window was destroyed while closing; deleteLater also
  // covers windows that lack Qt::WA_DeleteOnClose.
  if (form) form->deleteLater();
}

}  // namespace

ToolForm::ToolForm(QWidget* parent) : QDialog(parent) { setAttribute(Qt::WA_DeleteOnClose); }

void ToolForm::closeEvent(QCloseEvent* event) {
  event->accept();
  forgetToolForm(this);
}

void ToolForm::reject() { close(); }

void forgetToolForm(QWidget* form) {
  for (auto it = loaded().begin(); it != loaded().end();) {
    if (it.value() == form || !it.value()) it = loaded().erase(it);
    else ++it;
  }
}

QWidget* findToolForm(const QString& name) {
  auto it = loaded().find(name);
  if (it == loaded().end()) return nullptr;
  if (!it.value()) {
    loaded().erase(it);
    return nullptr;
  }
  return it.value();
}

// A second window with the same object name replaces the first in the registry.
void registerToolForm(QWidget* form) { loaded().insert(form->objectName(), form); }

void showToolForm(QWidget* form) {
  form->show();
  form->raise();
  form->activateWindow();
}

void UnloadToolForms() {
  for (const QString& name : kUnloadOrder) unload(name);
  // keys() is a copy taken before the loop, so unload can erase entries while the names are
  // walked; this pass catches registered windows that kUnloadOrder does not name.
  for (const QString& name : loaded().keys()) unload(name);
}

}  // namespace tessaly
