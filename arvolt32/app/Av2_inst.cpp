#include "app/Av2_inst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "app/FrameWindows.h"
#include "platform/base/app.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"

namespace arvolt32 {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The prefix of the menu's files: they are this program's.
const QString kVendor = QStringLiteral("arvolt32");

// A name as part of a file name: lower case, anything but the letters a to z and digits made "-".
QString fileId(const QString& name) {
  QString id;
  for (const QChar c : name.toLower()) {
    const bool plain =
        (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (plain) id += c;
    else if (!id.endsWith(QLatin1Char('-'))) id += QLatin1Char('-');
  }
  while (id.endsWith(QLatin1Char('-'))) id.chop(1);
  return id.isEmpty() ? QStringLiteral("group") : id;
}

// A folder of the freedesktop.org rules: the variable's path when it is an absolute one, else the folder
// under the home folder.
QString baseFolder(const char* variable, const QString& underHome) {
  const QString set = qEnvironmentVariable(variable);
  if (!set.isEmpty() && QDir::isAbsolutePath(set)) return QDir::cleanPath(set);
  return QDir::home().filePath(underHome);
}

// The value of a desktop entry's key as its rules escape it: a backslash, and line breaks and tabs.
QString entryValue(const QString& value) {
  QString out;
  for (const QChar c : value) {
    if (c == QLatin1Char('\\')) out += QLatin1String("\\\\");
    else if (c == QLatin1Char('\n')) out += QLatin1String("\\n");
    else if (c == QLatin1Char('\r')) out += QLatin1String("\\r");
    else if (c == QLatin1Char('\t')) out += QLatin1String("\\t");
    else out += c;
  }
  if (out.startsWith(QLatin1Char(' '))) out.replace(0, 1, QStringLiteral("\\s"));
  return out;
}

QString xmlText(QString text) {
  return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

// The number the program manager's ShowGroup command takes for each way of showing the group.
int showCommand(TActivateType type) {
  switch (type) {
    case activateNormalSize: return 1;
    case activateAndIconize: return 2;
    case activateMaximize: return 3;
    case iconizeNoActivate: return 7;
  }
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- the desktop's menu

QString TDesktopMenu::configHome() { return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }
QString TDesktopMenu::dataHome() { return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString TDesktopMenu::execLine(const QString& Program) {
  // One argument in double quotes; inside them a double quote, "`", "$" and "\" take a backslash, and
  // "%" (a field code) is doubled. env does not take a path with "=" for the program (that is a variable
  // to set): such a path stays the first argument.
  QString quoted = QStringLiteral("\"");
  for (const QChar c : Program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    quoted += c;
  }
  quoted += QLatin1Char('"');
  if (Program.contains(QLatin1Char('%')) && !Program.contains(QLatin1Char('='))) quoted.prepend(QStringLiteral("env "));
  return entryValue(quoted);
}

bool TDesktopMenu::makeFolder(const QString& Path) {
  // For the user alone, as the rules ask.
  const QByteArray name = QFile::encodeName(Path);
  const auto made = [&] {
    if (::mkdir(name.constData(), 0700) == 0) {
      madeFolders_ << Path;
      return true;
    }
    return errno == EEXIST && QFileInfo(Path).isDir();
  };
  if (made()) return true;
  if (errno == ENOENT) {
    const QString parent = QFileInfo(Path).absolutePath();
    if (parent == Path || !makeFolder(parent)) return false;
    if (made()) return true;
  }
  error_ = QStringLiteral("Cannot create the folder %1.\n%2").arg(Path, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

bool TDesktopMenu::write(const QString& Path, const QString& Text) {
  const bool ok = [&] {
    if (!makeFolder(QFileInfo(Path).absolutePath())) return false;
    // What the file held goes back should the group fail later.
    Written before{Path, false, {}};
    QFile file(Path);
    if (file.exists()) {
      before.Existed = true;
      // A file that cannot be read could not be put back: it is not written either.
      if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("Cannot create file %1.\n%2").arg(Path, file.errorString());
        return false;
      }
      before.Before = file.readAll();
    }
    const bool known = std::any_of(written_.begin(), written_.end(), [&](const Written& w) { return w.Path == Path; });
    QString reason;
    if (!platform::writeFileIfChanged(Path, Text.toUtf8(), &reason)) {
      error_ = QStringLiteral("Cannot create file %1.\n%2").arg(Path, reason);
      return false;
    }
    if (!known) written_.push_back(before);
    return true;
  }();
  if (!ok) undoGroup();
  return ok;
}

void TDesktopMenu::undoGroup() {
  QStringList left;
  for (auto w = written_.rbegin(); w != written_.rend(); ++w) {
    QString reason;
    const bool undone = w->Existed ? platform::writeFileIfChanged(w->Path, w->Before, &reason)
                                   : QFile::remove(w->Path) || !QFileInfo::exists(w->Path);
    if (!undone) left << w->Path;
  }
  for (auto f = madeFolders_.rbegin(); f != madeFolders_.rend(); ++f) QDir().rmdir(*f);
  error_ += QStringLiteral("\nThe program group %1 was not installed.").arg(group_);
  for (const QString& path : left) error_ += QStringLiteral("\n%1 is left as this install wrote it.").arg(path);
  written_.clear();
  madeFolders_.clear();
  group_.clear();
  items_.clear();
}

bool TDesktopMenu::writeMenu() {
  const QString id = kVendor + QLatin1Char('-') + fileId(group_);
  QString menu = QStringLiteral(
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n");
  menu += QStringLiteral("    <Name>%1</Name>\n").arg(xmlText(group_));
  menu += QStringLiteral("    <Directory>%1.directory</Directory>\n").arg(xmlText(id));
  menu += QStringLiteral("    <Include>\n");
  for (const QString& item : items_) menu += QStringLiteral("      <Filename>%1</Filename>\n").arg(xmlText(item));
  menu += QStringLiteral("    </Include>\n  </Menu>\n</Menu>\n");
  return write(configHome() + QStringLiteral("/menus/applications-merged/") + id + QStringLiteral(".menu"), menu);
}

bool TDesktopMenu::createGroup(const QString& Name) {
  error_.clear();
  group_ = Name;
  items_.clear();
  written_.clear();
  madeFolders_.clear();
  const QString id = kVendor + QLatin1Char('-') + fileId(Name);
  const QString directory =
      QStringLiteral("[Desktop Entry]\nType=Directory\nVersion=1.0\nName=%1\n").arg(entryValue(Name));
  return write(dataHome() + QStringLiteral("/desktop-directories/") + id + QStringLiteral(".directory"), directory) &&
         writeMenu();
}

bool TDesktopMenu::addItem(const QString& CommandLine, const QString& Name, const QString& Icon) {
  error_.clear();
  if (group_.isEmpty()) {
    error_ = QStringLiteral("No program group to add %1 to.").arg(Name);
    return false;
  }
  const QString file =
      kVendor + QLatin1Char('-') + fileId(QFileInfo(CommandLine).completeBaseName()) + QStringLiteral(".desktop");
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  entry += QStringLiteral("Name=%1\n").arg(entryValue(Name.isEmpty() ? QFileInfo(CommandLine).fileName() : Name));
  entry += QStringLiteral("Exec=%1\n").arg(execLine(CommandLine));
  if (!Icon.isEmpty()) entry += QStringLiteral("Icon=%1\n").arg(entryValue(Icon));
  entry += QStringLiteral("Terminal=false\n");
  if (!write(dataHome() + QStringLiteral("/applications/") + file, entry)) return false;
  if (!items_.contains(file)) items_ << file;
  return writeMenu();
}

// ---------------------------------------------------------------- the program manager

TProgMan::~TProgMan() { ProgManDisconnect(); }

void TProgMan::ProgManConnect() {
  // No program is started when the program manager does not answer: the desktop's menu takes its place.
  setServiceApplication(QString());
  menuError_.clear();
  if (!open(QStringLiteral("progman"), QString())) menu_ = std::make_unique<TDesktopMenu>();
}

void TProgMan::ProgManDisconnect() {
  close();
  menu_.reset();
}

void TProgMan::ProgManCreateGroup(const QString& Name) {
  if (menu_) {
    // How the group shows is the desktop's affair.
    if (!menu_->createGroup(Name)) {
      if (menuError_.isEmpty()) menuError_ = menu_->errorString();
      if (OnGroupError) OnGroupError(this);
    }
    return;
  }
  if (!execute(QStringLiteral("[CreateGroup(") + Name + QStringLiteral(")]") + kLineEnd) && OnGroupError)
    OnGroupError(this);
  // How the group shows is the program manager's affair: the outcome is not looked at.
  execute(QStringLiteral("[ShowGroup(") + Name + QLatin1Char(',') + QString::number(showCommand(ShowGroup)) +
          QStringLiteral(")]") + kLineEnd);
}

void TProgMan::ProgManAddItem(const QString& CommandLine, const QString& Name, const QString& Icon) {
  if (menu_) {
    if (!menu_->addItem(CommandLine, Name, Icon)) {
      if (menuError_.isEmpty()) menuError_ = menu_->errorString();
      if (OnItemError) OnItemError(this);
    }
    return;
  }
  // A command line with a "," or ")" goes in double quotes, as the program manager's commands write it.
  const bool quote = CommandLine.contains(QLatin1Char(',')) || CommandLine.contains(QLatin1Char(')'));
  QString command =
      QStringLiteral("[AddItem(") + (quote ? QLatin1Char('"') + CommandLine + QLatin1Char('"') : CommandLine);
  if (!Name.isEmpty()) command += QLatin1Char(',') + Name;
  if (!Icon.isEmpty()) command += QLatin1Char(',') + Icon;
  command += QStringLiteral(")]") + kLineEnd;
  if (!execute(command) && OnItemError) OnItemError(this);
}

void TProgMan::ProgManInstall() {
  ProgManConnect();
  ProgManCreateGroup(programGroup);
  for (const QString& line : programItems) {
    QString commandLine, name, icon;
    SplitItemFields(line, commandLine, name, icon);
    ProgManAddItem(commandLine, name, icon);
  }
  ProgManDisconnect();
}

void SplitItemFields(const QString& Line, QString& CommandLine, QString& Name, QString& Icon) {
  QString* fields[] = {&CommandLine, &Name, &Icon};
  for (QString* f : fields) f->clear();
  qsizetype at = 0;
  for (QString* f : fields) {
    if (Line.mid(at, 1) == QLatin1String("\"")) {
      // A quoted field: up to the quote that closes it ("" is a quote of the field).
      for (++at; at < Line.size(); ++at) {
        if (Line[at] != QLatin1Char('"')) {
          *f += Line[at];
        } else if (Line.mid(at + 1, 1) == QLatin1String("\"")) {
          *f += Line[at++];
        } else {
          ++at;
          break;
        }
      }
      // What stands between the closing quote and the next comma belongs to the field too.
      const qsizetype comma = Line.indexOf(QLatin1Char(','), at);
      *f += Line.mid(at, comma < 0 ? -1 : comma - at);
      if (comma < 0) return;
      at = comma + 1;
      continue;
    }
    const qsizetype comma = Line.indexOf(QLatin1Char(','), at);
    if (comma < 0) {
      *f = Line.mid(at);
      return;
    }
    *f = Line.mid(at, comma - at);
    at = comma + 1;
  }
}

QString itemField(const QString& Text) {
  if (!Text.contains(QLatin1Char(',')) && !Text.startsWith(QLatin1Char('"'))) return Text;
  return QLatin1Char('"') + QString(Text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void InstallProgramGroup() { InstallProgramGroup(QCoreApplication::applicationFilePath()); }

void InstallProgramGroup(const QString& ProgramFile) {
  TProgMan progMan;
  progMan.programGroup = QStringLiteral("Arvolt32");
  progMan.programItems << itemField(ProgramFile) + QLatin1Char(',') + itemField(platform::appTitle()) +
                              QLatin1Char(',');
  progMan.ShowGroup = activateNormalSize;
  progMan.ProgManInstall();
  if (!progMan.menuError().isEmpty()) platform::MessageDlg(progMan.menuError(), platform::mtError, platform::mbOK);
}

}  // namespace arvolt32
