#include "app/Av2_inst.h"

#include <QCoreApplication>

#include "app/FrameWindows.h"
#include "platform/app.h"

namespace arvolt32 {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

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

TProgMan::~TProgMan() { ProgManDisconnect(); }

void TProgMan::ProgManConnect() {
  // No program is started when the program manager does not answer: there is none to start here.
  setServiceApplication(QString());
  open(QStringLiteral("progman"), QString());
}

void TProgMan::ProgManDisconnect() { close(); }

void TProgMan::ProgManCreateGroup(const QString& Name) {
  if (!execute(QStringLiteral("[CreateGroup(") + Name + QStringLiteral(")]") + kLineEnd) && OnGroupError)
    OnGroupError(this);
  // How the group shows is the program manager's affair: the outcome is not looked at.
  execute(QStringLiteral("[ShowGroup(") + Name + QLatin1Char(',') + QString::number(showCommand(ShowGroup)) +
          QStringLiteral(")]") + kLineEnd);
}

void TProgMan::ProgManAddItem(const QString& CommandLine, const QString& Name, const QString& Icon) {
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
}

}  // namespace arvolt32
