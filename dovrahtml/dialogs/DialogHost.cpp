/*
 * Makes each named window through its registered factory on first showing and keeps it in a map of
 * guarded pointers, which turn null once the close box deletes the window.
 */
#include "dialogs/DialogHost.h"

namespace dovrahtml {

DialogHost::DialogHost(Document& document, ProgramState& state, QWidget& owner)
    : document_(document), state_(state), owner_(owner) {}

DialogHost::~DialogHost() {
  // Windows already discarded through their close box hold null here, so only those still loaded
  // are deleted.
  for (auto& [name, window] : windows_) delete window.data();
}

void DialogHost::add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

QWidget* DialogHost::show(const QString& name) {
  QWidget* w = window(name);
  // Null means never made or deleted since, and either way the factory makes it afresh.
  if (!w) {
    const auto it = factories_.find(name);
    if (it == factories_.end() || !it->second) return nullptr;
    w = it->second(*this);
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(name);
    // The close box unloads the window; hiding keeps it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    windows_[name] = w;
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

QWidget* DialogHost::show(const QString& name, const QString& preset) {
  QWidget* w = show(name);
  // An unregistered name gives nullptr, which the cast passes through, so nothing is preset.
  if (auto* target = dynamic_cast<PresetWindow*>(w)) target->preset(preset);
  return w;
}

QWidget* DialogHost::window(const QString& name) const {
  const auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.data();
}

void DialogHost::hideAll() {
  for (auto& [name, window] : windows_)
    if (window) window->hide();
}

}  // namespace dovrahtml
