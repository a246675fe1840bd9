#pragma once
// The program's start procedure and its program-wide state: the state record that every window reads
// and writes, and the main window, made on its first use and kept until the program ends. The main
// window owns the program's other windows.
//
// A run is one StartupModule: main() makes one and calls Main() with the command line.

#include <QString>
#include <QStringList>
#include <memory>

#include "editor/ProgramState.h"

namespace dovrahtml {

class DialogHost;
class Form1;

class StartupModule {
 public:
  StartupModule();
  ~StartupModule();
  StartupModule(const StartupModule&) = delete;
  StartupModule& operator=(const StartupModule&) = delete;

  // The program's entry: the rules for the whole program (a write past the file size limit fails
  // instead of ending the program, every window keeps in shape on its screen), then StartUp,
  // LoadHistoryMenu, OpenCommandLine. `arguments` are the words after the program name; together they
  // are the path of the document to open.
  void Main(const QStringList& arguments);

  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the program-wide state the windows share
  ProgramState state;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // The main window, loaded on its first use and kept.
  Form1& form1();
  // The tag, style-sheet and tool windows of the main window, shown by name.
  DialogHost& dialogs();

  // The program has ended (File > Exit, or the main window closed): every window closed at once.
  bool ended() const;

 private:
  // First-run defaults, settings into the state, the starting text, the first window shown.
  void StartUp();
  void OpenCommandLine();

  QString commandLine_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace dovrahtml
