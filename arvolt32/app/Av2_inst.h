#pragma once
// The program-group install ("/ai" on the command line): the group "Arvolt32" with one item starting the
// program, created in the program manager. A program manager that answers on the DDE service "progman"
// is given the commands "[CreateGroup(G)]", "[ShowGroup(G,N)]" and "[AddItem(C,N,I)]"; where none
// answers, as on every desktop of this system, the desktop's application menu is the program manager
// (TDesktopMenu).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ipc/dde.h"

namespace arvolt32 {

enum TActivateType { activateNormalSize, activateAndIconize, activateMaximize, iconizeNoActivate };

// The desktop's application menu as a program manager, in the user's own folders, as the freedesktop.org
// menu rules have it: a group is a menu of its own, made of a merged menu file
// ($XDG_CONFIG_HOME/menus/applications-merged/arvolt32-GROUP.menu, ~/.config when the variable is unset)
// and its directory entry, which gives the menu its name ($XDG_DATA_HOME/desktop-directories/
// arvolt32-GROUP.directory, ~/.local/share when unset); an item is a desktop entry
// ($XDG_DATA_HOME/applications/arvolt32-PROGRAM.desktop) that starts the program of its command line, and
// that the group's menu lists. GROUP and PROGRAM are the group's name and the program file's name in
// lower case, anything but letters and digits made "-". Files already as they would be written are left
// untouched; every file is replaced whole, or not at all.
class TDesktopMenu {
 public:
  // Creates the group (again: its files are written as they should be); false, with the reason, when a
  // file cannot be written.
  bool createGroup(const QString& Name);
  // Adds an item to the group created last: CommandLine is the program file the item starts, Name what
  // the menu shows, Icon an icon's name or file (none when empty).
  bool addItem(const QString& CommandLine, const QString& Name, const QString& Icon);
  // Why the last step failed: the file, and on a line of its own the system's reason.
  QString errorString() const { return error_; }

  // The folders the menu goes in, as the freedesktop.org rules give them for this user.
  static QString configHome();
  static QString dataHome();
  // The Exec value of a desktop entry that starts Program with no arguments: the path in double quotes,
  // with the characters the rules reserve escaped, and the value's own escapes.
  static QString execLine(const QString& Program);

 private:
  bool writeMenu();
  bool write(const QString& Path, const QString& Text);

  QString group_;      // the group created last
  QStringList items_;  // its desktop entries (file names), in the order they were added
  QString error_;
};

class TProgMan;

// The published properties of the program manager's conversation: what to install, and the events of
// its refusals.
struct TProgManProperties {
  // One line per item: command line, name and icon, separated by ",".
  QStringList programItems;
  QString programGroup;
  TActivateType ShowGroup = activateNormalSize;
  // Called when the group command, or an item command, is refused (or no conversation is open).
  std::function<void(TProgMan*)> OnGroupError;
  std::function<void(TProgMan*)> OnItemError;
};

// A conversation with the program manager that creates a group and adds items to it by execute commands.
class TProgMan : public platform::DdeClientConv, public TProgManProperties {
 public:
  TProgMan() = default;
  ~TProgMan();

  // Connect, create the group, add every item, disconnect.
  void ProgManInstall();
  // Opens the conversation with "progman"; where none answers, the desktop's menu takes the commands.
  void ProgManConnect();
  void ProgManDisconnect();
  void ProgManCreateGroup(const QString& Name);
  void ProgManAddItem(const QString& CommandLine, const QString& Name, const QString& Icon);
  // Why the desktop's menu refused the first command it refused since the connection (empty when none did).
  QString menuError() const { return menuError_; }

 private:
  std::unique_ptr<TDesktopMenu> menu_;  // while connected to the desktop's menu
  QString menuError_;
};

// The fields of an item line, taken from the left at each ","; the last field takes the rest of the line,
// fields beyond the line are empty.
void SplitItemFields(const QString& Line, QString& CommandLine, QString& Name, QString& Icon);

// The whole install: the group "Arvolt32" with the program file and the application title. A group the
// desktop's menu could not take is reported, with the reason.
void InstallProgramGroup();

}  // namespace arvolt32
