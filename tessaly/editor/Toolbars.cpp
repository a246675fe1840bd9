#include "editor/Toolbars.h"

#include <QAction>
#include <QToolBar>

#include "editor/frmMDI.h"

namespace tessaly {
namespace {

void toggle(QWidget* caller, const char* itemName, QToolBar* toolbar) {
  frmMDI* frame = frmMDI::instance();
  if (!frame || !caller) return;
  auto* item = caller->findChild<QAction*>(QLatin1String(itemName), Qt::FindDirectChildrenOnly);
  if (!item) return;
  item->setChecked(!item->isChecked());
  if (caller != frame) {
    if (auto* frameItem = frame->findChild<QAction*>(QLatin1String(itemName), Qt::FindDirectChildrenOnly)) frameItem->setChecked(item->isChecked());
  }
  toolbar->setVisible(item->isChecked());
}

}  // namespace

void EnableToolbarButtons() {
  frmMDI* frame = frmMDI::instance();
  if (!frame) return;
  for (QToolBar* bar : {frame->Toolbar1(), frame->Toolbar2(), frame->Toolbar3()})
    for (QAction* button : bar->actions()) button->setEnabled(true);
  for (QToolBar* bar : {frame->Toolbar1(), frame->Toolbar2(), frame->Toolbar3()}) bar->setVisible(true);
}

void DisableToolbarButtons() {
  frmMDI* frame = frmMDI::instance();
  if (!frame) return;
  const QList<QAction*> standard = frame->Toolbar1()->actions();
  for (int i = 0; i < standard.size(); ++i) standard[i]->setEnabled(i == 1 || i == 2);  // New, Open
  for (QToolBar* bar : {frame->Toolbar2(), frame->Toolbar3()})
    for (QAction* button : bar->actions()) button->setEnabled(false);
  frame->Toolbar1()->setVisible(true);
  frame->Toolbar2()->setVisible(false);
  frame->Toolbar3()->setVisible(false);
}

void ToggleFormToolbar(QWidget* caller) {
  if (frmMDI* frame = frmMDI::instance()) toggle(caller, "mnuOptionsToolbar", frame->Toolbar2());
}

void ToggleStandardToolbar(QWidget* caller) {
  if (frmMDI* frame = frmMDI::instance()) toggle(caller, "mnuOptionsStandardButtons", frame->Toolbar1());
}

void ToggleSpecialToolbar(QWidget* caller) {
  if (frmMDI* frame = frmMDI::instance()) toggle(caller, "mnuOptionsSpecialButtons", frame->Toolbar3());
}

}  // namespace tessaly
