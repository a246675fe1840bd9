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
#include <vector>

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
// untouched; every file is replaced whole, or not at all. A group goes in with all its files or not at
// all: when one cannot be written, every file the group's commands wrote is put back as it was (removed
// when it is new, with the folders made for it), and the group takes no further items.
class TDesktopMenu {
 public:
  // Creates the group (again: its files are written as they should be); false, with the reason, when a
  // file cannot be written.
  bool createGroup(const QString& Name);
  // Adds an item to the group created last: CommandLine is the program file the item starts, Name what
  // the menu shows, Icon an icon's name or file (none when empty).
  bool addItem(const QString& CommandLine, const QString& Name, const QString& Icon);
  // Why the last step failed: the file, and on a line of its own the system's reason; then that the
  // group was not installed (and any file that could not be put back).
  QString errorString() const { return error_; }

  // The folders the menu goes in, as the freedesktop.org rules give them for this user.
  static QString configHome();
  static QString dataHome();
  // The Exec value of a desktop entry that starts Program with no arguments: the path in double quotes,
  // with the characters the rules reserve escaped, and the value's own escapes. A path with a "%" (which
  // the rules write "%%") is started through env: a desktop's menu looks for the program of the Exec
  // line as written, before "%%" becomes "%", and would not list the entry.
  static QString execLine(const QString& Program);

 private:
  bool writeMenu();
  bool write(const QString& Path, const QString& Text);
  // Makes the folder and those above it that are missing; false with the reason in error_.
  bool makeFolder(const QString& Path);
  // The group's failure: every file its commands wrote put back, every folder made for them removed.
  void undoGroup();

  // A file the group's commands wrote, and what it held before (nothing when it was not there).
  struct Written {
    QString Path;
    bool Existed = false;
    QByteArray Before;
  };
  QString group_;                 // the group created last (empty once it failed)
  QStringList items_;             // its desktop entries (file names), in the order they were added
  std::vector<Written> written_;  // the group's files, first write first
  QStringList madeFolders_;       // the folders made for them, outer ones first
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
// fields beyond the line are empty. A field that begins with a double quote runs to the quote that closes
// it, commas included, and is the text between them (two double quotes in it stand for one): a command
// line with a comma in its path is written so ("\"/opt/a,b/x\",Name,").
void SplitItemFields(const QString& Line, QString& CommandLine, QString& Name, QString& Icon);
// A field of an item line: the text itself, or, when it holds a "," or begins with a double quote, the
// text in double quotes with each of its double quotes doubled.
QString itemField(const QString& Text);

// The whole install: the group "Arvolt32" with the program file (this program's own, or the one given)
// and the application title. A group the desktop's menu could not take is reported, with the reason.
void InstallProgramGroup();
void InstallProgramGroup(const QString& ProgramFile);

}  // namespace arvolt32
