#include "app/Av2_inst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Makes the folder, and those above it that are missing, for the user alone (as the rules ask); false
// with the system's reason.
bool makeFolder(const QString& path, QString& error) {
  const QByteArray name = QFile::encodeName(path);
  const auto made = [&] {
    return ::mkdir(name.constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(path).isDir());
  };
  if (made()) return true;
  if (errno == ENOENT) {
    const QString parent = QFileInfo(path).absolutePath();
    if (parent == path || !makeFolder(parent, error)) return false;
    if (made()) return true;
  }
  error = QStringLiteral("Cannot create the folder %1.\n%2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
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
  // "%" (a field code) is doubled.
  QString quoted = QStringLiteral("\"");
  for (const QChar c : Program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    quoted += c;
  }
  return entryValue(quoted + QLatin1Char('"'));
}

bool TDesktopMenu::write(const QString& Path, const QString& Text) {
  if (!makeFolder(QFileInfo(Path).absolutePath(), error_)) return false;
  QString reason;
  if (platform::writeFileIfChanged(Path, Text.toUtf8(), &reason)) return true;
  error_ = QStringLiteral("Cannot create file %1.\n%2").arg(Path, reason);
  return false;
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
  QString command = QStringLiteral("[AddItem(") + CommandLine;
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
  QString rest = Line;
  QString* fields[] = {&CommandLine, &Name, &Icon};
  for (QString* f : fields) f->clear();
  for (QString* f : fields) {
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    if (comma < 0) {
      *f = rest;
      return;
    }
    *f = rest.left(comma);
    rest.remove(0, comma + 1);
  }
}

void InstallProgramGroup() {
  TProgMan progMan;
  progMan.programGroup = QStringLiteral("Arvolt32");
  progMan.programItems << QCoreApplication::applicationFilePath() + QLatin1Char(',') + platform::appTitle() +
                              QLatin1Char(',');
  progMan.ShowGroup = activateNormalSize;
  progMan.ProgManInstall();
  if (!progMan.menuError().isEmpty()) platform::MessageDlg(progMan.menuError(), platform::mtError, platform::mbOK);
}

}  // namespace arvolt32
