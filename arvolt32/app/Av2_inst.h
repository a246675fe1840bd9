#pragma once
// The program-group install ("/ai" on the command line): a conversation with the program manager's DDE
// service "progman" that creates the group "Arvolt32" with one item starting the program. On a desktop
// without a program manager nothing answers; the commands go nowhere and nothing is reported.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dde.h"

namespace arvolt32 {

enum TActivateType { activateNormalSize, activateAndIconize, activateMaximize, iconizeNoActivate };

// A conversation with the program manager that creates a group and adds items to it by execute commands.
class TProgMan : public platform::DdeClientConv {
 public:
  TProgMan() = default;
  ~TProgMan();

  // One line per item: command line, name and icon, separated by ",".
  QStringList programItems;
  QString programGroup;
  TActivateType ShowGroup = activateNormalSize;
  // Called when the group command, or an item command, is refused (or no conversation is open).
  std::function<void(TProgMan*)> OnGroupError;
  std::function<void(TProgMan*)> OnItemError;

  // Connect, create the group, add every item, disconnect.
  void ProgManInstall();
  void ProgManConnect();
  void ProgManDisconnect();
  void ProgManCreateGroup(const QString& Name);
  void ProgManAddItem(const QString& CommandLine, const QString& Name, const QString& Icon);
};

// The fields of an item line, taken from the left at each ","; the last field takes the rest of the line,
// fields beyond the line are empty.
void SplitItemFields(const QString& Line, QString& CommandLine, QString& Name, QString& Icon);

// The whole install: the group "Arvolt32" with the program file and the application title.
void InstallProgramGroup();

}  // namespace arvolt32
