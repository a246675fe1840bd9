/*
 * Shows Qt's own (non-native) file, colour, font, print, printer set-up and page set-up dialogs
 * behind the DialogProvider interface. Each dialog takes its settings from a caller's struct and
 * writes the user's choice back into it. A function-local static pointer holds a replacement
 * provider, and dialogs() returns it when set or else a static QtDialogs. Every short form such as
 * runFileDialog goes through dialogs(), so setting a provider redirects all of them. Filter
 * strings of the form "Text|patterns|Text|patterns" become Qt name filters through qtNameFilters
 * and pattern lists through filterPatterns.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/fontdialog.h"

namespace platform {
namespace {

// Parts alternate between display text (even positions) and its patterns (odd positions).
QStringList splitFilter(const QString& filter) { return filter.split(QLatin1Char('|')); }

// Turns ';'-separated patterns into Qt's space-separated form, trimming each one and dropping
// empty ones; "*.*" becomes "*" so that every file matches, e.g. "*.txt; *.*" gives "*.txt *".
QString qtPatterns(const QString& patterns) {
  QStringList out;
  for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    out << p;
  }
  return out.join(QLatin1Char(' '));
}

class QtDialogs final : public DialogProvider {
 public:
  bool fileDialog(FileDialog& d) override {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = d.mode == FileDialog::Mode::Save;
    // An empty title falls back to "Save As" or "Open" according to the mode.
    dialog.setWindowTitle(!d.title.isEmpty() ? d.title : save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog accepts any name; in an open dialog multiSelect takes precedence over
    // fileMustExist.
    if (save)
      dialog.setFileMode(QFileDialog::AnyFile);
    else
      dialog.setFileMode(d.multiSelect ? QFileDialog::ExistingFiles
                                       : d.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the prompt is switched off when the caller
    // did not ask for it.
    if (!d.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(d.filter);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      // filterIndex is 1-based; an index out of range leaves Qt's own initial choice.
      if (d.filterIndex >= 1 && d.filterIndex <= filters.size()) dialog.selectNameFilter(filters[d.filterIndex - 1]);
    }
    if (!d.defaultExt.isEmpty()) dialog.setDefaultSuffix(d.defaultExt);
    QString dir = d.initialDir;
    // Without an initialDir, the folder of the proposed fileName is used; a bare name resolves
    // against the current working folder.
    if (dir.isEmpty() && !d.fileName.isEmpty()) dir = QFileInfo(d.fileName).absolutePath();
    // Only an existing folder is applied, so a missing one leaves Qt's default.
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) dialog.setDirectory(dir);
    // Only the name part is preselected; the folder has already come from setDirectory.
    if (!d.fileName.isEmpty()) dialog.selectFile(QFileInfo(d.fileName).fileName());
    if (dialog.exec() != QDialog::Accepted) return false;
    d.fileNames = dialog.selectedFiles();
    // An accepted dialog with nothing selected counts as cancelled.
    if (d.fileNames.isEmpty()) return false;
    d.fileName = d.fileNames.first();
    // indexOf gives -1 when the chosen filter is not in the list (for example, with no filters at
    // all), so the result becomes 0 and is then clamped to 1.
    d.filterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
    if (d.filterIndex < 1) d.filterIndex = 1;
    return true;
  }

  bool colorDialog(ColorDialog& d) override {
    QColorDialog dialog(d.color, QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!d.title.isEmpty()) dialog.setWindowTitle(d.title);
    if (dialog.exec() != QDialog::Accepted) return false;
    d.color = dialog.selectedColor();
    return true;
  }

  bool fontDialog(FontDialog& d) override {
    FontChooser dialog(d, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.result(d);
    return true;
  }

  bool printDialog(PrintDialog& d) override {
    // Without a printer to configure, no dialog is shown and the call reports cancel.
    if (!d.printer) return false;
    QPrintDialog dialog(d.printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options;
    if (d.allowSelection) options |= QAbstractPrintDialog::PrintSelection;
    if (d.allowPageNumbers) options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    dialog.setMinMax(d.minPage, d.maxPage);
    // fromPage 0 means all pages, so the dialog's range is left as it is.
    if (d.fromPage > 0) dialog.setFromTo(d.fromPage, d.toPage);
    // When both selection and a page range are requested, the selection wins.
    if (d.allowSelection && d.selectionOnly) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    else if (d.allowPageNumbers && d.pageNumbers) dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (dialog.exec() != QDialog::Accepted) return false;
    d.selectionOnly = dialog.printRange() == QAbstractPrintDialog::Selection;
    d.pageNumbers = dialog.printRange() == QAbstractPrintDialog::PageRange;
    d.fromPage = dialog.fromPage();
    d.toPage = dialog.toPage();
    // The copy count is read back from the printer, which the dialog has set.
    d.copies = d.printer->copyCount();
    return true;
  }

  bool printerSetupDialog(QPrinter& printer) override {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // No print options are offered, so the dialog only chooses and configures the printer.
    dialog.setOptions({});
    return dialog.exec() == QDialog::Accepted;
  }

  bool pageSetupDialog(QPrinter& printer) override {
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }
};

// Returns a reference to the static pointer so that setDialogProvider can assign through it.
DialogProvider*& current() {
  static DialogProvider* p = nullptr;
  return p;
}

}  // namespace

DialogProvider& dialogs() {
  static QtDialogs qt;
  // A null provider (the initial state, or after setDialogProvider(nullptr)) falls back to the
  // built-in Qt dialogs.
  return current() ? *current() : qt;
}

void setDialogProvider(DialogProvider* p) { current() = p; }

// Post-processes any provider's result: an empty fileNames becomes a one-element list, and a save
// adds defaultExt, e.g. "report" with "txt" gives "report.txt" and fileNames {"report.txt"}.
bool runFileDialog(FileDialog& d) {
  if (!dialogs().fileDialog(d)) return false;
  if (d.fileNames.isEmpty()) d.fileNames = QStringList{d.fileName};
  if (d.mode == FileDialog::Mode::Save && !d.defaultExt.isEmpty()) {
    d.fileName = withDefaultExtension(d.fileName, d.defaultExt);
    d.fileNames = QStringList{d.fileName};
  }
  return true;
}
bool chooseColor(ColorDialog& d) { return dialogs().colorDialog(d); }
bool chooseFont(FontDialog& d) { return dialogs().fontDialog(d); }
bool runPrintDialog(PrintDialog& d) { return dialogs().printDialog(d); }
bool runPrinterSetup(QPrinter& printer) { return dialogs().printerSetupDialog(printer); }
bool runPageSetup(QPrinter& printer) { return dialogs().pageSetupDialog(printer); }

// Reads text/pattern pairs and ignores a trailing unpaired part, e.g. "Text|*.a;*.b|Other" gives
// only "Text (*.a *.b)".
QStringList qtNameFilters(const QString& filter) {
  QStringList out;
  if (filter.isEmpty()) return out;
  const QStringList parts = splitFilter(filter);
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i].trimmed();
    const QString patterns = qtPatterns(parts[i + 1]);
    // Qt reads the patterns from the last parentheses of the entry, so they always go there.
    out << QStringLiteral("%1 (%2)").arg(text, patterns);
  }
  return out;
}

// Entry index n has its patterns at part 2n-1, e.g. index 2 reads part 3; an index below 1 or past
// the end gives an empty list.
QStringList filterPatterns(const QString& filter, int index) {
  const QStringList parts = splitFilter(filter);
  const int at = (index - 1) * 2 + 1;
  if (index < 1 || at >= parts.size()) return {};
  QStringList out;
  for (const QString& p : parts[at].split(QLatin1Char(';'), Qt::SkipEmptyParts)) out << p.trimmed();
  return out;
}

// The extension is added only when the file name itself has no dot and a leading dot on defaultExt
// is dropped: "dir.v2/readme" with ".txt" gives "dir.v2/readme.txt", while "notes.old" stays
// unchanged.
QString withDefaultExtension(const QString& path, const QString& defaultExt) {
  if (path.isEmpty() || defaultExt.isEmpty()) return path;
  const QFileInfo info(path);
  if (info.fileName().contains(QLatin1Char('.'))) return path;
  QString ext = defaultExt;
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  return path + QLatin1Char('.') + ext;
}

}  // namespace platform
