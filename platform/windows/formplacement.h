#pragma once
// Window placement and recent files, kept in a section of an INI file (platform::IniFile, so several
// writers can share one file; a program that keeps one IniFile for the file gives it to each, so that
// the file is read once):
//
//   TFormPlacement  saves a window's place, size and state (normal, minimised, maximised) to a section and
//                   restores them: it restores them when the window is first shown and saves them when
//                   it is closed. A window inside a QMdiSubWindow is placed as that sub-window. A window
//                   of its own comes back whole on a screen, moved in and made smaller where it must.
//   TFormStorage    the same, and any number of named values of the window saved and restored with it.
//   TMRUManager     a list of recent file names, most recent first, with a capacity; shown as the items
//                   "&1 name", "&2 name", ... of a menu, a click giving the name to its click handler; stored with
//                   the placement it is given as storage, in its own section.
//
// Section layout (values in decimal):
//   [<placement section>]  Left=, Top=, Width=, Height=, State=  (0 normal, 1 minimised, 2 maximised)
//   [RecentFiles]          File1=<most recent>, File2=, ... up to the capacity (empty when unused)

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class IniFile;

class TFormPlacement : public QObject {
 public:
  // Watches the form (and is owned by it).
  explicit TFormPlacement(QWidget* form);

  QString IniFileName() const;
  void setIniFileName(const QString& path);
  // The INI file as the program keeps it, read and written through that object.
  void setIniFile(std::shared_ptr<IniFile> file) { ini_ = std::move(file); }
  // The section; empty means the form's objectName, or its class name when it has none.
  QString IniSection() const;
  void setIniSection(const QString& section) { iniSection_ = section; }

  // Each returns false, with LastError(), when the INI file could not be written; nothing happens
  // without an INI file name. The place, the stored values and the clients' values (the recent files)
  // reach the file in one replacement of it (or with whatever else the program holds for it).
  bool SaveFormPlacement();
  void RestoreFormPlacement();
  QString lastError() const { return error_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual bool saveValues(QString* error);
  virtual void restoreValues();
  // The INI file; there whenever the values are saved or restored.
  IniFile& iniFile() const { return *ini_; }

 private:
  friend class TMRUManager;
  QWidget* placed() const;
  void addStorageClient(QObject* client, std::function<bool(QString*)> save, std::function<void()> restore);

  QWidget* form_;
  std::shared_ptr<IniFile> ini_;
  QString iniSection_;
  QString error_;
  bool restored_ = false;
  struct Client {
    QPointer<QObject> owner;
    std::function<bool(QString*)> save;
    std::function<void()> restore;
  };
  std::vector<Client> clients_;
};

class TFormStorage : public TFormPlacement {
 public:
  using TFormPlacement::TFormPlacement;
  // A value saved under `key` in the form's section with the placement, and handed back on restoring.
  void addStoredValue(const QString& key, std::function<QString()> save, std::function<void(const QString&)> restore);

 protected:
  bool saveValues(QString* error) override;
  void restoreValues() override;

 private:
  struct Stored {
    QString key;
    std::function<QString()> save;
    std::function<void(const QString&)> restore;
  };
  std::vector<Stored> stored_;
};

class TMRUManager : public QObject {
 public:
  explicit TMRUManager(QObject* parent = nullptr);
  ~TMRUManager() override;

  int Capacity() const { return capacity_; }
  void setCapacity(int capacity);  // at least 1; a longer list loses its oldest names
  const QStringList& Strings() const { return strings_; }

  // Puts the name at the top; the same name further down moves up rather than appearing twice; beyond
  // the capacity the oldest name falls off.
  void Add(const QString& name);
  void Remove(const QString& name);
  void Clear();

  // Stored with that placement: read when it restores, written when it saves.
  void setIniStorage(TFormPlacement* placement);
  void LoadFromIni();
  bool SaveToIni(QString* error = nullptr);

  // The menu that shows the names (as "&1 name", ...); it is disabled while the list is empty.
  void setRecentMenu(QMenu* menu);
  // Called with the name of the item the user clicked.
  void setOnClick(std::function<void(const QString& name)> handler) { onClick_ = std::move(handler); }

 private:
  void rebuildMenu();

  std::function<void(const QString& name)> onClick_;

  int capacity_ = 10;
  QStringList strings_;
  QPointer<TFormPlacement> storage_;
  QPointer<QMenu> menu_;
  QList<QAction*> actions_;
};

}  // namespace platform
