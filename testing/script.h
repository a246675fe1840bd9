#pragma once
// A test's stand-in for the user: it answers the program's questions and dialogs in the order the test
// wrote them down, records every launch and help request, and fails the test on any question nobody
// expected (naming its text) and on any expected one that never came.

#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/help.h"
#include "platform/ipc/launcher.h"

namespace platform::testing {

class Script final : public Prompter, public DialogProvider, public ModalRunner, public Launcher, public HelpViewer {
 public:
  // --- what the test expects, in order ---
  // A message box with exactly this text, answered with the button `result` (vbYes, mrOk, ...).
  // `whileShown` looks at the program while the message is up (before it is answered).
  Script& answer(const QString& text, int result = vbOK, std::function<void()> whileShown = {});
  // An input box with exactly this prompt: OK with the value, or cancelled.
  Script& answerInput(const QString& text, const QString& value);
  Script& cancelInput(const QString& text);
  // The next file dialog (open or save): chooses the path, or is cancelled. `check` may look at it.
  Script& chooseFile(const QString& path, std::function<void(const FileDialog&)> check = {});
  Script& cancelFileDialog();
  // The next colour dialog: chooses the colour, or is cancelled.
  Script& chooseColor(const QColor& color);
  Script& cancelColorDialog();
  // The next font dialog: `edit` changes the choice; or it is cancelled.
  Script& chooseFont(std::function<void(FontDialog&)> edit);
  Script& cancelFontDialog();
  // The next font dialog is the real one, on the screen and active: `play` is the user, whose keys go to
  // its focus, and leaves it closed (Enter takes the choice, Escape cancels).
  Script& playFontDialog(std::function<void(QWidget& dialog)> play);
  // The next print dialog (or printer set-up): accepted after `edit`, or cancelled.
  Script& acceptPrintDialog(std::function<void(PrintDialog&)> edit = {});
  // The next print dialog: its print-to-file choice with this PDF file, then accepted after `edit`.
  Script& printToFile(const QString& pdfPath, std::function<void(PrintDialog&)> edit = {});
  Script& cancelPrintDialog();
  Script& acceptPrinterSetup();
  Script& printerSetupToFile(const QString& pdfPath);
  Script& cancelPrinterSetup();
  // The next modal window of the program, named by its objectName or its window title: shown, then
  // `handler` plays the user (fill boxes, click buttons); the window must be closed when it returns.
  Script& modal(const QString& name, std::function<void(QDialog&)> handler);

  // --- what happened ---
  QList<Prompt> prompts;             // every message and input box shown
  QList<FileDialog> fileDialogs;     // every file dialog as the program set it up
  QList<ColorDialog> colorDialogs;
  QList<FontDialog> fontDialogs;
  QList<PrintDialog> printDialogs;   // every print dialog as the program set it up
  QList<LaunchRequest> launches;     // every program start and URL open (program "url:" + URL)
  QList<HelpRequest> helpRequests;
  QStringList modals;                // every modal window shown (its objectName)
  bool launchSucceeds = true;        // what the recorded launches report
  bool helpSucceeds = true;

  // Whether every expectation was met; the text of those that were not.
  bool finished() const { return pending_.empty(); }
  QString pendingText() const;
  void clear();

  // --- the platform interfaces ---
  PromptAnswer ask(const Prompt& prompt) override;
  bool fileDialog(FileDialog& d) override;
  bool colorDialog(ColorDialog& d) override;
  bool fontDialog(FontDialog& d) override;
  bool printDialog(PrintDialog& d) override;
  bool printerSetupDialog(QPrinter& printer) override;
  int exec(QDialog& dialog) override;
  bool start(const LaunchRequest& request, QString* error) override;
  bool openUrl(const QUrl& url, QString* error) override;
  bool show(const HelpRequest& request) override;

 private:
  enum class Kind { Message, Input, File, Color, Font, Print, PrinterSetup, Modal };
  struct Step {
    Kind kind;
    QString text;  // the prompt text or the modal's name
    std::function<bool(void*)> act;  // answers; returns accept/cancel
    QString describe() const;
  };
  Script& push(Kind kind, QString text, std::function<bool(void*)> act);
  // Takes the next step when it is of this kind (and text); otherwise fails the test.
  bool take(Kind kind, const QString& text, const QString& what, Step& out);

  std::deque<Step> pending_;
};

// The script of the running test (installed for every test by the test main).
Script& script();

// The folders of the running test, each new and empty: the user's home ($HOME), settings
// ($XDG_CONFIG_HOME), the program folder, the runtime folder ($XDG_RUNTIME_DIR) and a scratch folder for
// the test's own files.
struct TestFolders {
  QString root;
  QString home;
  QString config;
  QString program;
  QString runtime;
  QString scratch;
};
const TestFolders& folders();

// Small file helpers for fixtures.
QString writeFile(const QString& path, const QByteArray& bytes);  // returns the path
QString scratchFile(const QString& name, const QByteArray& bytes);  // a file in folders().scratch
// A file in folders().scratch four long-named folders down: a path wider than the screen's line.
QString deepScratchFile(const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// Another program's write: the file at path gets these bytes and then this time of change, set
// explicitly so that the change shows however coarse the file system's clock is.
QString writeFileAsAnotherProgram(const QString& path, const QByteArray& bytes, const QDateTime& modified);
// That write as a step a test takes on a file, with a time of change an hour before now.
std::function<void(const QString&)> anotherProgramWrites(const QByteArray& bytes);
// A section of another program's keys in a settings file the programs share, as that program wrote it:
// a comment, keys with blanks around their values, quoted values, CR LF line ends, `keys` keys.
QByteArray anotherProgramsSettings(int keys = 1000);
// The bytes of a picture file of one colour.
QByteArray pictureFile(const QSize& size, const QColor& colour, const char* format = "png");

// Lets queued events and zero timers run.
void processEvents(int times = 3);

}  // namespace platform::testing
