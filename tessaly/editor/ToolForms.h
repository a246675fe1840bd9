#pragma once
// The tool windows (find, replace, about) and the tag dialogs: one window of each for the whole
// program, shown without blocking and without an owner window, and all unloaded when the last
// document closes.

#include <QString>
#include <QWidget>

namespace tessaly {

// The loaded window of that name (its objectName), or nullptr.
QWidget* FindToolForm(const QString& name);
// Keeps a newly loaded window under its objectName until it is unloaded.
void RegisterToolForm(QWidget* form);

// The one window of a kind: the loaded one, or a new one loaded with its design defaults.
template <class Form>
Form* LoadToolForm(const QString& name) {
  if (auto* loaded = qobject_cast<Form*>(FindToolForm(name))) return loaded;
  auto* form = new Form;
  form->setObjectName(name);
  RegisterToolForm(form);
  return form;
}

// Shows a tool window without blocking and brings it forward.
void ShowToolForm(QWidget* form);

// Unloads (closes and frees) every loaded tool window: frmAbout, frmBody, frmCharacterSet, frmFind,
// frmFont, frmFrames, frmImage, frmLinks, frmLists, frmMetaName, frmReplace, frmRGB, frmRules, frmSound,
// frmTables in this order, then any other; a failure with one goes on with the next.
void UnloadToolForms();

// Shows the about box.
void ShowAboutForm();

}  // namespace tessaly
