#pragma once
// The program's start procedure and its program-wide state: the state record that every window reads
// and writes, the "Start-up" section of the settings store, and the windows of the run, each loaded on
// its first use and kept until the program ends.
//
// A run is one StartupModule: main() makes one and calls Main() with the command line.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

#include "dialogs/DialogHost.h"

namespace platform {
class PreviewView;
}  // namespace platform

namespace dovrahtml {

class Form1;
class Form2;
class settings1;
class find1;
class replace1;
class intview;
class preview1;

// The title of every message box and the start of the main window's caption.
inline const QString kTitle = QStringLiteral("Veskar");
inline const QString kCaptionPrefix = QStringLiteral("Veskar 4.01 - ");
inline const QString kUntitled = QStringLiteral("Untitled.htm");
// The settings store's application name and the section this module owns.
inline const QString kSettingsApp = QStringLiteral("Veskar");
inline const QString kStartupSection = QStringLiteral("Start-up");

// What the colour picker and its callers share: a text (the picked code) or a reference to where the
// code goes (a dialog's colour box, or the editor).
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

class StartupModule {
 public:
  StartupModule();
  ~StartupModule();
  StartupModule(const StartupModule&) = delete;
  StartupModule& operator=(const StartupModule&) = delete;

  // The program's entry: StartUp, LoadHistoryMenu, OpenCommandLine. `arguments` are the words after
  // the program name; together they are the path of the document to open.
  void Main(const QStringList& arguments);

  void LoadStartupSettings();
  void SaveStartupSettings();
  // The recent-file list of the File menu (section "History List").
  void AddToHistory(const QString& path);
  void LoadHistoryMenu();

  // Reads "StartingText", "StyleOrHTML" and "METAs" into the state.
  void readStartingTextSettings();

  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the program-wide state the windows share
  ProgramState state;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // The windows, each loaded on its first use and kept.
  Form1& form1();
  Form2& form2();
  settings1& settingsWindow();
  find1& findWindow();
  replace1& replaceWindow();
  intview& viewer();
  preview1& previewWindow();
  // The window of the preview through the outside HTML class (its own window, like the OLE object's).
  platform::PreviewView& oleWindow();

  // The tag, style-sheet and tool windows, shown by name.
  DialogHost& dialogs() { return dialogs_; }

  // Ends the program: every window closes at once, without questions.
  void endProgram();
  bool ended() const { return ended_; }

 private:
  void StartUp();
  void OpenCommandLine();
  // The first-run value of "Help Location": the help file beside the program.
  static QString defaultHelpFile();

  QString commandLine_;
  bool ended_ = false;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<settings1> settings1_;
  std::unique_ptr<find1> find1_;
  std::unique_ptr<replace1> replace1_;
  QPointer<intview> intview_;
  std::unique_ptr<preview1> preview1_;
  QPointer<platform::PreviewView> ole_;
  DialogHost dialogs_;
};

}  // namespace dovrahtml
