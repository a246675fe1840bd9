#pragma once
// The program-wide state record that every window of the program reads and writes, and the fixed texts
// they share. The one record of a run is StartupModule's (editor/StartupModule.h); the windows are given
// it when they are made.

#include <QObject>
#include <QPointer>
#include <QString>
#include <variant>

namespace dovrahtml {

// The title of every message box and the start of the main window's caption.
inline const QString kTitle = QStringLiteral("Veskar");
inline const QString kCaptionPrefix = QStringLiteral("Veskar 4.01 - ");
inline const QString kUntitled = QStringLiteral("Untitled.htm");
// The settings store's application name and the section the start-up settings are kept in.
inline const QString kSettingsApp = QStringLiteral("Veskar");
inline const QString kStartupSection = QStringLiteral("Start-up");

// What the colour picker and its callers share: a text (the picked code) or a reference to where the
// code goes (a dialog's colour box, or the main window for its document).
using ColorTargetValue = std::variant<QString, QPointer<QObject>>;

// The program-wide state record. ChangeState and FileState keep their stored values (2 = changed,
// 1 = untitled, 2 = named); positions and counters are plain ints so that long documents fit.
struct ProgramState {
  int ChangeState = 0;
  QString CurrentFile;
  QString LastDialogFile;
  int FileState = 0;
  int IntroTicks = 0;
  ColorTargetValue ColorTarget;
  QString LastFindText;
  int FindStart = 0;
  int FindOptions = 0;
  int ShowIntro = 0;
  int StartText = 0;
  int IncludeMetas = 0;
  int StartTextKind = 0;
  QString HelpFilePath;
};

}  // namespace dovrahtml
