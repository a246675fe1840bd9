#include "platform/dialogs/commondialogs.h"

#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>

#include "platform/dialogs/fontdialog.h"
#include "platform/dialogs/modal.h"

namespace platform {
namespace {

QStringList splitFilter(const QString& filter) { return filter.split(QLatin1Char('|')); }

QStringList splitPatterns(const QString& patterns) {
  QStringList out;
  for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!p.trimmed().isEmpty()) out << p.trimmed();
  return out;
}

QString qtPatterns(const QString& patterns) {
  const QStringList given = splitPatterns(patterns);
  // Programs are picked out by their execute bit, not by their names.
  if (isProgramPattern(given)) return QStringLiteral("*");
  QStringList out;
  for (const QString& p : given) out << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  return out.join(QLatin1Char(' '));
}

// Hides the files that cannot be run while a program entry of the filter is chosen; folders stay.
class ProgramsOnly final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!active_) return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || info.isExecutable();
  }

 private:
  bool active_ = false;
};

// Qt's file dialog gives the default extension to every name that has none, also to a file that is
// there under the name as given ("README", "Makefile"), which an open dialog then cannot open at all. An
// open dialog takes such a file as it is named and gives the extension only to the other names.
class FileDialogBox final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QString suffix = defaultSuffix();
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString named = edit ? edit->text().trimmed() : QString();
    const QFileInfo file(directory(), named);
    if (acceptMode() != AcceptOpen || suffix.isEmpty() || named.isEmpty() || !file.suffix().isEmpty() ||
        !file.isFile()) {
      QFileDialog::accept();
      return;
    }
    // The chosen names are read after the dialog has closed: the extension stays off for them.
    setDefaultSuffix(QString());
    QFileDialog::accept();
    if (result() != Accepted) setDefaultSuffix(suffix);
  }
};

FolderStore& folderStore() {
  static FolderStore store;
  return store;
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Every print dialog offers, besides the installed printers, printing to a PDF file (with no printer
// installed it is the only choice), the paper size and collated copies.
constexpr QAbstractPrintDialog::PrintDialogOptions kAlwaysOffered = QAbstractPrintDialog::PrintToFile |
                                                                    QAbstractPrintDialog::PrintShowPageSize |
                                                                    QAbstractPrintDialog::PrintCollateCopies;

class QtDialogs final : public DialogProvider {
 public:
  bool fileDialog(FileDialog& d) override {
    FileDialogBox dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Each filter shows its own text once; the patterns Qt reads stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool save = d.mode == FileDialog::Mode::Save;
    dialog.setWindowTitle(!d.title.isEmpty() ? d.title : save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) dialog.setFileMode(QFileDialog::AnyFile);
    else
      dialog.setFileMode(d.multiSelect     ? QFileDialog::ExistingFiles
                         : d.fileMustExist ? QFileDialog::ExistingFile
                                           : QFileDialog::AnyFile);
    if (!d.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);

    const QStringList filters = qtNameFilters(d.filter);
    QList<bool> programEntries;
    for (int i = 1; i <= filters.size(); ++i) programEntries << isProgramPattern(filterPatterns(d.filter, i));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ProgramsOnly* programs = nullptr;
    if (types && programEntries.contains(true)) {
      programs = new ProgramsOnly(&dialog);
      dialog.setProxyModel(programs);
      QObject::connect(types, &QComboBox::currentIndexChanged, programs,
                       [programs, programEntries](int i) { programs->setActive(programEntries.value(i)); });
    }
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      dialog.selectNameFilter(filters[d.filterIndex >= 1 && d.filterIndex <= filters.size() ? d.filterIndex - 1 : 0]);
      if (programs) programs->setActive(programEntries.value(types->currentIndex()));
    }
    if (!d.defaultExt.isEmpty()) dialog.setDefaultSuffix(d.defaultExt);
    if (isFolder(d.initialDir)) dialog.setDirectory(d.initialDir);
    if (!d.fileName.isEmpty()) dialog.selectFile(QFileInfo(d.fileName).fileName());
    fitColumns(dialog);
    if (execModal(dialog) != QDialog::Accepted) return false;
    d.fileNames = dialog.selectedFiles();
    if (d.fileNames.isEmpty()) return false;
    d.fileName = d.fileNames.first();
    d.filterIndex = types ? types->currentIndex() + 1 : 1;
    if (d.filterIndex < 1) d.filterIndex = 1;
    return true;
  }

  // Qt sizes the columns of the detail view to sample texts of its own, narrower than what it shows in
  // them; each column gets room for its longest kind of entry (and the types of the folder shown), and
  // the dialog opens wide enough for all of them.
  static void fitColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || view->header()->count() < 4) return;
    QHeaderView* header = view->header();
    const QFontMetrics fm(view->font());
    const QLocale locale = QLocale::system();
    const int pad = 4 * fm.averageCharWidth();
    const QString samples[] = {
        QStringLiteral("wwwwwwwwwwwwwwwwwwww"), locale.formattedDataSize(qint64(1023.99 * 1024 * 1024)),
        QStringLiteral("HTML document"),
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat)};
    int total = 0;
    for (int i = 0; i < 4; ++i) {
      header->resizeSection(i, std::max(fm.horizontalAdvance(samples[i]) + pad, header->sectionSize(i)));
      total += header->sectionSize(i);
    }
    // The type names come from the files shown: the column widens to the longest as files come into
    // view (once per turn of the event loop, however many arrive).
    auto* widen = new QTimer(view);
    widen->setSingleShot(true);
    widen->setInterval(0);
    QObject::connect(
        widen, &QTimer::timeout, view, [view, type = header->sectionSize(2), limit = 30 * fm.averageCharWidth()] {
          view->resizeColumnToContents(2);
          view->header()->resizeSection(2, std::clamp(view->header()->sectionSize(2), type, std::max(type, limit)));
        });
    QAbstractItemModel* shown = view->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
      QObject::connect(shown, signal, widen, qOverload<>(&QTimer::start));
    QObject::connect(shown, &QAbstractItemModel::layoutChanged, widen, qOverload<>(&QTimer::start));
    QObject::connect(shown, &QAbstractItemModel::modelReset, widen, qOverload<>(&QTimer::start));
    // The side bar, the view's frame and scroll bar, the dialog's margins.
    dialog.resize(std::max(dialog.width(), total + 280), std::max(dialog.height(), 440));
  }

  bool colorDialog(ColorDialog& d) override {
    QColorDialog dialog(d.color, QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!d.title.isEmpty()) dialog.setWindowTitle(d.title);
    if (execModal(dialog) != QDialog::Accepted) return false;
    d.color = dialog.selectedColor();
    return true;
  }

  bool fontDialog(FontDialog& d) override {
    FontChooser dialog(d, QApplication::activeWindow());
    if (execModal(dialog) != QDialog::Accepted) return false;
    dialog.result(d);
    return true;
  }

  bool printDialog(PrintDialog& d) override {
    if (!d.printer) return false;
    QPrintDialog dialog(d.printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options = kAlwaysOffered;
    if (d.allowSelection) options |= QAbstractPrintDialog::PrintSelection;
    if (d.allowPageNumbers) options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    dialog.setMinMax(d.minPage, d.maxPage);
    if (d.fromPage > 0) dialog.setFromTo(d.fromPage, d.toPage);
    if (d.allowSelection && d.selectionOnly) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    else if (d.allowPageNumbers && d.pageNumbers) dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (execModal(dialog) != QDialog::Accepted) return false;
    d.selectionOnly = dialog.printRange() == QAbstractPrintDialog::Selection;
    d.pageNumbers = dialog.printRange() == QAbstractPrintDialog::PageRange;
    d.fromPage = dialog.fromPage();
    d.toPage = dialog.toPage();
    d.copies = d.printer->copyCount();
    return true;
  }

  // The printer set-up chooses the printer and its page settings (its Properties) and says OK; what is
  // printed (pages, copies) is the print dialog's to ask.
  bool printerSetupDialog(QPrinter& printer) override {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(kAlwaysOffered);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      for (QAbstractButton* b : buttons->buttons()) {
        const QDialogButtonBox::ButtonRole role = buttons->buttonRole(b);
        if (role == QDialogButtonBox::AcceptRole) b->setText(QStringLiteral("OK"));
        // Besides OK and Cancel, the button that shows the print job's options: pages, copies, duplex.
        else if (role != QDialogButtonBox::RejectRole) b->hide();
      }
    }
    return execModal(dialog) == QDialog::Accepted;
  }
};

DialogProvider*& current() {
  static DialogProvider* p = nullptr;
  return p;
}

}  // namespace

DialogProvider& dialogs() {
  static QtDialogs qt;
  return current() ? *current() : qt;
}

void setDialogProvider(DialogProvider* p) { current() = p; }

bool runFileDialog(FileDialog& d) {
  d.initialDir = startFolder(d);
  if (!dialogs().fileDialog(d)) return false;
  if (d.fileNames.isEmpty()) d.fileNames = QStringList{d.fileName};
  if (d.mode == FileDialog::Mode::Save && !d.defaultExt.isEmpty()) {
    d.fileName = withDefaultExtension(d.fileName, d.defaultExt);
    d.fileNames = QStringList{d.fileName};
  }
  if (d.remembersFolder) rememberFolder(d.fileName);
  return true;
}

void setFolderStore(FolderStore store) { folderStore() = std::move(store); }

QString lastFolder() {
  const FolderStore& store = folderStore();
  const QString folder = store.read ? store.read() : QString();
  return isFolder(folder) ? QFileInfo(folder).absoluteFilePath() : QString();
}

void rememberFolder(const QString& chosenFile) {
  const FolderStore& store = folderStore();
  if (!store.write || chosenFile.trimmed().isEmpty()) return;
  const QString folder = QFileInfo(chosenFile).absolutePath();
  if (folder != lastFolder()) store.write(folder);
}

QString startFolder(const FileDialog& d) {
  if (isFolder(d.initialDir)) return QFileInfo(d.initialDir).absoluteFilePath();
  if (!d.fileName.isEmpty()) {
    const QFileInfo proposed(d.fileName);
    // A bare name says nothing of a folder (it would be relative to the current one).
    if (d.fileName.contains(QLatin1Char('/')) && isFolder(proposed.absolutePath())) return proposed.absolutePath();
  }
  const QString last = lastFolder();
  return last.isEmpty() ? QDir::homePath() : last;
}

bool chooseColor(ColorDialog& d) { return dialogs().colorDialog(d); }
bool chooseFont(FontDialog& d) { return dialogs().fontDialog(d); }
bool runPrintDialog(PrintDialog& d) { return dialogs().printDialog(d); }
bool runPrinterSetup(QPrinter& printer) { return dialogs().printerSetupDialog(printer); }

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

QStringList filterPatterns(const QString& filter, int index) {
  const QStringList parts = splitFilter(filter);
  const int at = (index - 1) * 2 + 1;
  if (index < 1 || at >= parts.size()) return {};
  return splitPatterns(parts[at]);
}

bool isProgramPattern(const QStringList& patterns) {
  return !patterns.isEmpty() && std::all_of(patterns.begin(), patterns.end(), [](const QString& p) {
    return p.compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0;
  });
}

QString withDefaultExtension(const QString& path, const QString& defaultExt) {
  if (path.trimmed().isEmpty() || defaultExt.isEmpty()) return path;
  const QFileInfo info(path);
  if (info.fileName().contains(QLatin1Char('.'))) return path;
  QString ext = defaultExt;
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  return path + QLatin1Char('.') + ext;
}

}  // namespace platform
