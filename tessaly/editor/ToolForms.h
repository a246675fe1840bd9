#pragma once
// The tool windows (find, replace, about) and the tag dialogs: one window of each for the whole
// program, shown without blocking and without an owner window, and all unloaded when the last
// document closes.

#include <QDialog>
#include <QString>
#include <QWidget>

namespace tessaly {

// A tool window or tag dialog: a window of its own, shown without blocking, that unloads (is freed and
// no longer counts as loaded) when it closes, so that the next showing loads it afresh with its design
// defaults. Esc closes it unless the form says otherwise.
class ToolForm : public QDialog {
  Q_OBJECT
 public:
  explicit ToolForm(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

// The loaded window of that name (its objectName), or nullptr.
QWidget* findToolForm(const QString& name);
// Keeps a newly loaded window under its objectName until it is unloaded.
void registerToolForm(QWidget* form);

// The one window of a kind: the loaded one, or a new one loaded with its design defaults.
template <class Form>
Form* loadToolForm(const QString& name) {
  if (auto* loaded = qobject_cast<Form*>(findToolForm(name))) return loaded;
  auto* form = new Form;
  form->setObjectName(name);
  registerToolForm(form);
  return form;
}

// Forgets a window that is unloading: FindToolForm no longer finds it.
void forgetToolForm(QWidget* form);

// Shows a tool window without blocking and brings it forward.
void showToolForm(QWidget* form);

// Unloads (closes and frees) every loaded tool window: frmAbout, frmBody, frmCharacterSet, frmFind,
// frmFont, frmFrames, frmImage, frmLinks, frmLists, frmMetaName, frmReplace, frmRGB, frmRules, frmSound,
// frmTables in this order, then any other; a failure with one goes on with the next.
void UnloadToolForms();

}  // namespace tessaly
