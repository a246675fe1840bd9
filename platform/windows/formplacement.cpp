/*
 * Saves a window's place, size and state to an INI section and puts them back, together with extra
 * named values and registered clients such as the recent-file list. TFormPlacement watches its
 * form's events: the first Show calls RestoreFormPlacement, and each Close calls
 * SaveFormPlacement. Both run the virtual saveValues or restoreValues first, then each registered
 * client whose owner still exists, so TFormStorage's values and TMRUManager's section go through
 * the same IniFile object. Saving holds the file's writes, so every section reaches the file in
 * one replacement. TMRUManager rebuilds its whole menu after every change to its list.
 */
#include "platform/windows/formplacement.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "platform/files/inifile.h"
#include "platform/windows/screenfit.h"

namespace platform {
namespace {

const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kState = QStringLiteral("State");
const QString kRecentFilesSection = QStringLiteral("RecentFiles");

enum PlacementState { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

}  // namespace

// --- TFormPlacement ---

TFormPlacement::TFormPlacement(QWidget* form) : QObject(form), form_(form) {
  // With a null form no filter is installed, placed() returns null and the section falls back to
  // "Form", so saving and restoring leave any window alone.
  if (form_) form_->installEventFilter(this);
}

QString TFormPlacement::IniSection() const {
  if (!iniSection_.isEmpty()) return iniSection_;
  if (!form_) return QStringLiteral("Form");
  // The section is chosen in this order: the explicit section, then the objectName, then the class
  // name.
  return form_->objectName().isEmpty() ? QString::fromLatin1(form_->metaObject()->className()) : form_->objectName();
}

QString TFormPlacement::IniFileName() const { return ini_ ? ini_->fileName() : QString(); }

void TFormPlacement::setIniFileName(const QString& path) {
  // An empty path drops the file; from then on saving returns true and restoring returns without
  // touching the window.
  ini_ = path.isEmpty() ? nullptr : std::make_shared<IniFile>(path);
}

QWidget* TFormPlacement::placed() const {
  if (!form_) return nullptr;
  // A form inside an MDI sub-window is measured and moved through that sub-window, not through the
  // inner widget.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form_->parentWidget())) return sub;
  return form_;
}

bool TFormPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_) {
    // restored_ stops a later Show, after a hide, from putting the stored geometry back over what
    // the user has done since.
    if (event->type() == QEvent::Show && !restored_) {
      restored_ = true;
      RestoreFormPlacement();
    } else if (event->type() == QEvent::Close) {
      SaveFormPlacement();
    }
  }
  // Events are never consumed, so the form still gets its own Show and Close.
  return QObject::eventFilter(watched, event);
}

bool TFormPlacement::SaveFormPlacement() {
  error_.clear();
  if (!ini_) return true;
  // One replacement of the file for all of them.
  IniFile::HeldWrites held(*ini_);
  // Only the first failure's message is kept in error_; the clients are still saved after an
  // earlier step failed.
  bool ok = saveValues(&error_);
  for (const Client& c : clients_) {
    if (!c.owner || !c.save) continue;
    QString error;
    if (!c.save(&error) && ok) {
      ok = false;
      error_ = error;
    }
  }
  // end() runs in every case, but its failure is reported only when nothing earlier failed.
  if (!held.end() && ok) {
    ok = false;
    error_ = ini_->lastError();
  }
  return ok;
}

void TFormPlacement::RestoreFormPlacement() {
  // This is set here as well, so a direct call before the first Show stops the filter from
  // restoring a second time.
  restored_ = true;
  if (!ini_) return;
  restoreValues();
  for (const Client& c : clients_)
    if (c.owner && c.restore) c.restore();
}

bool TFormPlacement::saveValues(QString* error) {
  QWidget* w = placed();
  if (!w) return true;
  int state = StateNormal;
  if (w->isMaximized()) state = StateMaximized;
  else if (w->isMinimized()) state = StateMinimized;
  // The place the window returns to from maximised or minimised.
  QRect r = w->geometry();
  // normalGeometry is used only for top-level windows; a sub-window stores its current geometry.
  if (w->isWindow() && state != StateNormal && w->normalGeometry().isValid()) r = w->normalGeometry();
  const bool ok = ini_->writeStrings(IniSection(), {{kLeft, QString::number(r.x())},
                                                     {kTop, QString::number(r.y())},
                                                     {kWidth, QString::number(r.width())},
                                                     {kHeight, QString::number(r.height())},
                                                     {kState, QString::number(state)}});
  if (!ok && error) *error = ini_->lastError();
  return ok;
}

void TFormPlacement::restoreValues() {
  QWidget* w = placed();
  if (!w) return;
  const IniFile& ini = *ini_;
  const QString section = IniSection();
  // A missing or zero width or height, as at the first start, keeps the window's own size; a
  // missing Left or Top keeps the current position.
  const int width = ini.readInteger(section, kWidth, 0);
  const int height = ini.readInteger(section, kHeight, 0);
  if (width > 0 && height > 0) {
    const QRect r(ini.readInteger(section, kLeft, w->x()), ini.readInteger(section, kTop, w->y()), width, height);
    w->setGeometry(r);
  }
  // A window opens on the screen whole, wherever it was stored (a screen that is gone, a larger one, a
  // damaged file) and at its first start too (a design size larger than a small or scaled screen).
  if (w->isWindow()) keepOnScreen(w);
  // Only the maximised state is restored, and a stored 1 (minimised) opens as normal; clearing the
  // minimised bit keeps the window from staying minimised while it is maximised.
  if (ini.readInteger(section, kState, StateNormal) == StateMaximized)
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void TFormPlacement::addStorageClient(QObject* client, std::function<bool(QString*)> save, std::function<void()> restore) {
  // This drops the client's earlier entry and every entry whose owner has been destroyed, so each
  // client appears at most once; two empty callbacks only unregister it.
  clients_.erase(std::remove_if(clients_.begin(), clients_.end(), [client](const Client& c) { return !c.owner || c.owner == client; }),
                 clients_.end());
  if (save || restore) clients_.push_back({client, std::move(save), std::move(restore)});
}

// --- TFormStorage ---

void TFormStorage::addStoredValue(const QString& key, std::function<QString()> save,
                                  std::function<void(const QString&)> restore) {
  stored_.push_back({key, std::move(save), std::move(restore)});
}

bool TFormStorage::saveValues(QString* error) {
  // The placement is written first; if that write fails, the stored values are not written.
  if (!TFormPlacement::saveValues(error)) return false;
  if (stored_.empty()) return true;
  QList<QPair<QString, QString>> values;
  for (const Stored& s : stored_)
    if (s.save) values << qMakePair(s.key, s.save());
  const bool ok = iniFile().writeStrings(IniSection(), values);
  if (!ok && error) *error = iniFile().lastError();
  return ok;
}

void TFormStorage::restoreValues() {
  TFormPlacement::restoreValues();
  const IniFile& ini = iniFile();
  for (const Stored& s : stored_)
    if (s.restore && ini.valueExists(IniSection(), s.key)) s.restore(ini.readString(IniSection(), s.key));
}

// --- TMRUManager ---

TMRUManager::TMRUManager(QObject* parent) : QObject(parent) {}

TMRUManager::~TMRUManager() {
  // The entry is removed so that the placement stops calling lambdas that capture this object.
  if (storage_) storage_->addStorageClient(this, {}, {});
  // The actions are deleted only while the menu lives; the actions are the menu's children, so a
  // destroyed menu has already deleted them.
  if (menu_)
    for (QAction* a : actions_) delete a;
}

void TMRUManager::setCapacity(int capacity) {
  // A capacity below 1 becomes 1; with five names and a capacity of 3, the three most recent are
  // kept.
  capacity_ = std::max(1, capacity);
  if (strings_.size() > capacity_) {
    strings_ = strings_.mid(0, capacity_);
    rebuildMenu();
  }
}

void TMRUManager::Add(const QString& name) {
  if (name.isEmpty()) return;
  // The match is case-sensitive, so "a.txt" and "A.TXT" are two separate entries.
  strings_.removeAll(name);
  strings_.prepend(name);
  while (strings_.size() > capacity_) strings_.removeLast();
  rebuildMenu();
}

void TMRUManager::Remove(const QString& name) {
  if (strings_.removeAll(name) > 0) rebuildMenu();
}

void TMRUManager::Clear() {
  strings_.clear();
  rebuildMenu();
}

void TMRUManager::setIniStorage(TFormPlacement* placement) {
  if (storage_) storage_->addStorageClient(this, {}, {});
  storage_ = placement;
  if (storage_)
    storage_->addStorageClient(
        this, [this](QString* error) { return SaveToIni(error); }, [this] { LoadFromIni(); });
}

void TMRUManager::LoadFromIni() {
  // The placement's own IniFile object is read through friend access.
  if (!storage_ || !storage_->ini_) return;
  const IniFile& ini = *storage_->ini_;
  // The entries File1, File2, ... in the order of their numbers.
  QList<QPair<int, QString>> entries;
  for (const auto& [key, value] : ini.readSectionValues(kRecentFilesSection)) {
    if (!key.startsWith(QLatin1String("File"), Qt::CaseInsensitive)) continue;
    bool ok = false;
    // "File12" gives 12, and "file3" counts too, but "FileX", "File0" and empty values are
    // dropped.
    const int n = key.mid(4).toInt(&ok);
    if (ok && n > 0 && !value.isEmpty()) entries << qMakePair(n, value);
  }
  // After the sort, the first copy of a name wins and the list stops at the capacity: File2=b,
  // File1=a, File3=a gives a, b.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  strings_.clear();
  for (const auto& e : entries)
    if (!strings_.contains(e.second) && strings_.size() < capacity_) strings_ << e.second;
  rebuildMenu();
}

bool TMRUManager::SaveToIni(QString* error) {
  if (!storage_ || !storage_->ini_) return true;
  QList<QPair<QString, QString>> values;
  for (int i = 0; i < capacity_; ++i)
    values << qMakePair(QStringLiteral("File%1").arg(i + 1), i < strings_.size() ? strings_[i] : QString());
  IniFile& ini = *storage_->ini_;
  const bool ok = ini.writeStrings(kRecentFilesSection, values);
  if (!ok && error) *error = ini.lastError();
  return ok;
}

void TMRUManager::setRecentMenu(QMenu* menu) {
  // The old menu's actions are removed here, and rebuildMenu then fills the new menu.
  if (menu_)
    for (QAction* a : actions_) delete a;
  actions_.clear();
  menu_ = menu;
  if (menu_) menu_->setToolTipsVisible(true);
  rebuildMenu();
}

void TMRUManager::rebuildMenu() {
  if (!menu_) return;
  // Every change rebuilds all items from strings_.
  for (QAction* a : actions_) delete a;
  actions_.clear();
  for (int i = 0; i < strings_.size(); ++i) {
    // "&1" .. "&9", then "1&0": the last digit is the accelerator.
    QString number = QString::number(i + 1);
    // The '&' goes before the last digit: 1 gives "&1", 10 gives "1&0" and 23 gives "2&3".
    number.insert(number.size() - 1, QLatin1Char('&'));
    const QWidget* window = menu_->parentWidget() ? menu_->parentWidget()->window() : nullptr;
    const QString name = strings_[i];
    // menuEntryForPath shortens the path in the middle and doubles each '&', so the full path is
    // shown only in the tool tip and status tip.
    auto* action = new QAction(number + QLatin1Char(' ') + menuEntryForPath(name, window), menu_);
    action->setToolTip(name);
    action->setStatusTip(name);
    // The name is captured by value, so the handler gets the text this item stood for.
    connect(action, &QAction::triggered, this, [this, name] {
      if (onClick_) onClick_(name);
    });
    menu_->addAction(action);
    actions_ << action;
  }
  // While the list is empty, both the menu and its entry in the parent menu are disabled.
  menu_->setEnabled(!strings_.isEmpty());
  menu_->menuAction()->setEnabled(!strings_.isEmpty());
}

}  // namespace platform
