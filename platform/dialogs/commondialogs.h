#pragma once
// The common dialogs: open, save, colour, font (with colour), print and printer set-up.
// Programs describe a dialog in the terms of the original platform (filter strings "Text|pattern|...",
// 1-based filter index, default extension, flags) and get the user's choice back in the same struct.
// They are Qt's own widgets, never native ones; tests replace the provider with a scripted one.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dialogs/fontdialog.h"

class QPrinter;

namespace platform {

struct FileDialog {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  QString title;             // empty: "Open" or "Save As"
  QString filter;            // "All Files (*.*)|*.*|Text Files (*.txt)|*.txt"; an entry whose pattern is
                             // "*.exe" lists the programs (files with the execute bit), whatever their names
  int filterIndex = 1;       // in and out, 1-based
  QString initialDir;        // the folder it opens in; see startFolder for where it opens without one
  bool remembersFolder = false;  // a dialog for the user's documents: the folder chosen becomes the
                                 // program's last folder (setFolderStore)
  QString fileName;          // in: the proposed name (or path); out: the chosen path
  QStringList fileNames;     // out: every chosen path (one unless multiSelect)
  QString defaultExt;        // without the dot; added to a typed name that has no extension
  bool multiSelect = false;
  bool fileMustExist = false;
  bool pathMustExist = true;
  bool overwritePrompt = false;
  bool readOnlyBox = false;  // offer a read-only check box
  bool readOnly = false;     // out: the read-only box was ticked
};

struct ColorDialog {
  QColor color = Qt::black;  // in: the start colour; out: the chosen one
  bool fullOpen = false;     // open with the custom-colour part shown
  QString title;
};

// The print dialog always offers printing to a PDF file besides the installed printers; choosing it
// sets the printer's output file (QPrinter::outputFileName), which the printing then writes.
struct PrintDialog {
  QPrinter* printer = nullptr;  // the printer to set up; required
  int fromPage = 0;             // 0: all pages
  int toPage = 0;
  int minPage = 1;
  int maxPage = 9999;
  int copies = 1;
  bool allowSelection = false;
  bool selectionOnly = false;   // in: the dialog opens with "Selection" chosen; out: the user chose it
  bool allowPageNumbers = false;
  bool pageNumbers = false;     // in: opens with a page range chosen; out: the user chose a page range
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual bool fileDialog(FileDialog& d) = 0;
  virtual bool colorDialog(ColorDialog& d) = 0;
  virtual bool fontDialog(FontDialog& d) = 0;
  virtual bool printDialog(PrintDialog& d) = 0;
  virtual bool printerSetupDialog(QPrinter& printer) = 0;
};

// The provider in use; the default shows Qt's dialogs. Passing nullptr restores the default.
DialogProvider& dialogs();
void setDialogProvider(DialogProvider* p);

// Short forms; each returns false when the user cancelled.
// runFileDialog first settles where the dialog opens (startFolder), and afterwards adds the default
// extension to a saved name without one and remembers the folder of a document dialog.
bool runFileDialog(FileDialog& d);
bool chooseColor(ColorDialog& d);
bool chooseFont(FontDialog& d);
bool runPrintDialog(PrintDialog& d);
bool runPrinterSetup(QPrinter& printer);

// Where a program's file dialogs remember the last folder the user chose a document in: read and written
// through the program's own settings (settingsFolderStore, settings.h). Without a store (the default)
// nothing is remembered.
struct FolderStore {
  std::function<QString()> read;
  std::function<void(const QString&)> write;
};
void setFolderStore(FolderStore store);
// The folder a file dialog opens in: its initialDir when that is an existing folder; else the folder of
// its fileName when that names an existing one; else the last folder the program's document dialogs
// chose (while it exists); else the user's home folder. Never the program's folder by chance of the
// current folder.
QString startFolder(const FileDialog& d);
// The last folder the program's document dialogs chose, when it still exists; else "".
QString lastFolder();
// Remembers the folder of a chosen file as the program's last folder.
void rememberFolder(const QString& chosenFile);

// "Text|*.a;*.b|Other|*.c" as Qt name filters ("Text (*.a *.b)", "Other (*.c)"); "*.*" matches every file.
QStringList qtNameFilters(const QString& filter);
// The patterns of the 1-based filter entry (e.g. {"*.htm", "*.html"}); empty when out of range.
QStringList filterPatterns(const QString& filter, int index);
// Whether a filter entry's patterns name programs ("*.exe"): such an entry lists files with the execute bit.
bool isProgramPattern(const QStringList& patterns);
// Adds ".ext" to a path whose file name has no extension (a blank name stays as it is).
QString withDefaultExtension(const QString& path, const QString& defaultExt);

}  // namespace platform
