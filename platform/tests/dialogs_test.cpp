#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/files/settings.h"
#include "platform/print/printer.h"
#include "testing/pdf.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::folders;
using testing::script;

TEST(FileFilters, VbFilterStringsBecomeQtNameFilters) {
  EXPECT_EQ(qtNameFilters("All Files (*.*)|*.*|Form Files (*.dat)|*.dat|HTML|*.htm;*.html"),
            (QStringList{"All Files (*.*) (*)", "Form Files (*.dat) (*.dat)", "HTML (*.htm *.html)"}));
  // Programs are told by their execute bit, not by a name pattern.
  EXPECT_EQ(qtNameFilters("Executable (*.exe)|*.exe"), QStringList{"Executable (*.exe) (*)"});
  EXPECT_TRUE(qtNameFilters("").isEmpty());
}

TEST(FileFilters, PatternsOfOneEntry) {
  const QString filter = "Text|*.txt|HTML|*.htm;*.html";
  EXPECT_EQ(filterPatterns(filter, 2), (QStringList{"*.htm", "*.html"}));
  EXPECT_TRUE(filterPatterns(filter, 3).isEmpty());
  EXPECT_TRUE(filterPatterns(filter, 0).isEmpty());
}

TEST(FileFilters, OnlyAnEntryOfProgramsAloneListsPrograms) {
  struct Case {
    QStringList patterns;
    bool programs;
  };
  for (const Case& c :
       {Case{{"*.exe"}, true}, Case{{"*.EXE"}, true}, Case{{"*.exe", "*.exe"}, true}, Case{{"*.exe", "*.com"}, false},
        Case{{"*.*"}, false}, Case{{"setup.exe"}, false}, Case{{}, false}})
    EXPECT_EQ(isProgramPattern(c.patterns), c.programs) << c.patterns.join(';').toStdString();
}

TEST(FileFilters, DefaultExtensionOnlyWhenNameHasNone) {
  EXPECT_EQ(withDefaultExtension("/a.b/page", "htm"), "/a.b/page.htm");
  EXPECT_EQ(withDefaultExtension("/a/page.html", "htm"), "/a/page.html");
  EXPECT_EQ(withDefaultExtension("/a/page", ".txt"), "/a/page.txt");
  EXPECT_EQ(withDefaultExtension(" ", "htm"), " ");  // a blank is no name
}

// --- where the dialogs open ---

// A folder store kept in memory, as a program's settings would keep it.
struct MemoryStore {
  QString folder;
  QStringList written;
  FolderStore store() {
    return {[this] { return folder; },
            [this](const QString& f) {
              folder = f;
              written << f;
            }};
  }
};

QString folderIn(const QString& base, const QString& name) {
  const QString path = QDir(base).filePath(name);
  QDir().mkpath(path);
  return path;
}

TEST(FileDialogFolders, OpenWhereToldElseBesideTheNameElseWhereTheLastChoseElseAtHome) {
  const QString given = folderIn(folders().scratch, "given");
  const QString docs = folderIn(folders().scratch, "docs");
  const QString last = folderIn(folders().scratch, "last");
  MemoryStore memory;
  setFolderStore(memory.store());
  // The program's folder is the current one, as after a start from it: it is never where a dialog opens.
  QDir::setCurrent(folders().program);

  struct Case {
    const char* what;
    QString initialDir, fileName, remembered, opens;
  };
  const Case cases[] = {
      {"a given folder", given, docs + "/page.htm", last, given},
      {"a given folder that is gone", folders().scratch + "/gone", docs + "/page.htm", last, docs},
      {"the folder of the proposed path", {}, docs + "/page.htm", last, docs},
      {"a proposed path in a folder that is gone", {}, folders().scratch + "/gone/page.htm", last, last},
      {"a bare proposed name", {}, "page.htm", last, last},
      {"the last folder", {}, {}, last, last},
      {"a last folder that is gone", {}, {}, folders().scratch + "/gone", folders().home},
      {"nothing at all", {}, {}, {}, folders().home},
      {"nothing at all, a bare name", {}, "page.htm", {}, folders().home},
  };
  for (const Case& c : cases) {
    memory.folder = c.remembered;
    FileDialog d;
    d.initialDir = c.initialDir;
    d.fileName = c.fileName;
    EXPECT_EQ(startFolder(d), c.opens) << c.what;
  }
  EXPECT_EQ(QDir::homePath(), folders().home);
}

TEST(FileDialogFolders, ADocumentDialogRemembersTheFolderItChose) {
  const QString docs = folderIn(folders().scratch, "docs");
  const QString images = folderIn(folders().scratch, "images");
  MemoryStore memory;
  setFolderStore(memory.store());

  // The first opens at home; what it chose is where the next one opens.
  FileDialog save;
  save.mode = FileDialog::Mode::Save;
  save.defaultExt = "htm";
  save.remembersFolder = true;
  script().chooseFile(docs + "/page", [&](const FileDialog& d) { EXPECT_EQ(d.initialDir, folders().home); });
  ASSERT_TRUE(runFileDialog(save));
  EXPECT_EQ(save.fileName, docs + "/page.htm");
  EXPECT_EQ(memory.written, QStringList{docs});

  FileDialog open;
  open.remembersFolder = true;
  script().chooseFile(docs + "/other.htm", [&](const FileDialog& d) { EXPECT_EQ(d.initialDir, docs); });
  ASSERT_TRUE(runFileDialog(open));
  EXPECT_EQ(memory.written, QStringList{docs});  // the same folder is not written again

  // A dialog for something else (an image) opens there too, but leaves the folder as it was; so does a
  // cancelled document dialog.
  FileDialog image;
  script().chooseFile(images + "/pic.gif", [&](const FileDialog& d) { EXPECT_EQ(d.initialDir, docs); });
  ASSERT_TRUE(runFileDialog(image));
  FileDialog cancelled;
  cancelled.remembersFolder = true;
  script().cancelFileDialog();
  EXPECT_FALSE(runFileDialog(cancelled));
  EXPECT_EQ(memory.folder, docs);
  EXPECT_EQ(memory.written, QStringList{docs});

  // Without a store nothing is remembered and every dialog opens at home.
  setFolderStore({});
  EXPECT_EQ(lastFolder(), QString());
  FileDialog plain;
  plain.remembersFolder = true;
  script().chooseFile(images + "/x.htm", [&](const FileDialog& d) { EXPECT_EQ(d.initialDir, folders().home); });
  ASSERT_TRUE(runFileDialog(plain));
}

TEST(FileDialogFolders, TheSettingsStoreKeepsTheFolderUnderFileDialogs) {
  const QString docs = folderIn(folders().scratch, "docs");
  setFolderStore(settingsFolderStore("Some Program"));
  rememberFolder(docs + "/page.htm");
  EXPECT_EQ(testing::readFile(folders().config + "/Some Program/settings.ini"),
            QByteArray("[File Dialogs]\nFolder=" + docs.toUtf8() + "\n"));
  EXPECT_EQ(lastFolder(), docs);
}

// --- Qt's own dialogs, as the user sees them ---

// Runs `show` with Qt's dialogs in place of the scripted user; `play` acts on the dialog of type D once it
// is up and must close it. A dialog that `play` left open is cancelled.
template <class D>
void withQtDialog(const std::function<void(D&)>& play, const std::function<void()>& show) {
  setDialogProvider(nullptr);
  setModalRunner(nullptr);
  bool played = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "the dialog did not come up";
      if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
      return;
    }
    play(*dialog);
    played = true;
    if (dialog->isVisible()) dialog->reject();
  });
  show();
  setDialogProvider(&script());
  setModalRunner(&script());
  EXPECT_TRUE(played);
}

QStringList comboItems(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; combo && i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

TEST(QtFileDialog, ShowsEachFilterNameOnceAsWritten) {
  struct Case {
    QString filter;
    QStringList shown;
  };
  const Case cases[] = {
      {"HTML files (*.htm, *.html)|*.htm;*.html|Any file... *.*|*.*",
       {"HTML files (*.htm, *.html)", "Any file... *.*"}},
      {"All Files (*.*)|*.*|Form Files (*.dat)|*.dat", {"All Files (*.*)", "Form Files (*.dat)"}},
      {"Wav Files|*.wav|All Files|*.*", {"Wav Files", "All Files"}},
      {".exe Files (*.exe)|*.exe|All files (*.*)|*.*", {".exe Files (*.exe)", "All files (*.*)"}},
  };
  for (const Case& c : cases) {
    FileDialog d;
    d.filter = c.filter;
    d.filterIndex = 2;
    withQtDialog<QFileDialog>(
        [&](QFileDialog& dialog) {
          const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
          EXPECT_EQ(comboItems(types), c.shown);
          EXPECT_EQ(types->currentText(), c.shown[1]);
        },
        [&] { EXPECT_FALSE(runFileDialog(d)); });
  }
}

// Waits until the dialog has read its folder, which holds that many entries.
bool folderRead(QFileDialog& dialog, int entries) {
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!files) return false;
  const QModelIndex folder = files->index(dialog.directory().absolutePath());
  return testing::waitUntil([&] { return files->rowCount(folder) == entries; });
}

// The names the dialog's list shows.
QStringList shownNames(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>("treeView");
  if (!view) return {"no view"};
  QStringList names;
  for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
    names << view->model()->index(row, 0, view->rootIndex()).data().toString();
  names.sort();
  return names;
}

TEST(QtFileDialog, AProgramFilterListsWhatCanBeRunAndAllFilesListsEverything) {
  const QString folder = folderIn(folders().scratch, "programs");
  testing::writeFile(folder + "/viewer", "#!/bin/sh\n");
  QFile::setPermissions(folder + "/viewer", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  testing::writeFile(folder + "/notes.txt", "text");
  testing::writeFile(folder + "/setup.exe", "not runnable here");
  folderIn(folder, "tools");

  FileDialog d;
  d.filter = "Executable (*.exe)|*.exe|All Files (*.*)|*.*";
  d.initialDir = folder;
  d.fileMustExist = true;
  withQtDialog<QFileDialog>(
      [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), folder);
        ASSERT_TRUE(folderRead(dialog, 4));
        // The list shows them once it has sorted and filtered what it read.
        const auto shows = [&](const QStringList& names) {
          return testing::waitUntil([&] { return shownNames(dialog) == names; });
        };
        EXPECT_TRUE(shows({"tools", "viewer"})) << shownNames(dialog).join(' ').toStdString();
        // The user picks "All Files" with the keyboard, then types a name and presses Enter.
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        types->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(types->currentText(), "All Files (*.*)");
        EXPECT_TRUE(shows({"notes.txt", "setup.exe", "tools", "viewer"})) << shownNames(dialog).join(' ').toStdString();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "notes.txt");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      },
      [&] { ASSERT_TRUE(runFileDialog(d)); });
  EXPECT_EQ(d.fileName, folder + "/notes.txt");
  EXPECT_EQ(d.filterIndex, 2);
}

// An open dialog with a default extension opens a file whose name has none when the user names it (a
// "README"), and gives the extension to a typed name only where the file is not there without it.
TEST(QtFileDialog, AnOpenDialogOpensAFileNamedWithoutAnExtension) {
  const QString folder = folderIn(folders().scratch, "pages");
  testing::writeFile(folder + "/README", "text");
  testing::writeFile(folder + "/index.htm", "<p>");
  folderIn(folder, "about");
  struct Case {
    const char* typed;
    QString opened;  // empty: the dialog refuses the name
  };
  const Case cases[] = {
      {"README", folder + "/README"},
      {"index", folder + "/index.htm"},
      {"index.htm", folder + "/index.htm"},
      {"missing", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FileDialog d;
    d.filter = "HTML files (*.htm, *.html)|*.htm;*.html|Any file... *.*|*.*";
    d.filterIndex = 2;
    d.defaultExt = "htm";
    d.initialDir = folder;
    d.fileMustExist = true;
    QString refused;
    // The dialog's own message about a name it cannot open is answered as soon as it shows, and the
    // dialog cancelled.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        refused = box->text();
        box->accept();
        answer.stop();
      }
    });
    withQtDialog<QFileDialog>(
        [&](QFileDialog& dialog) {
          ASSERT_TRUE(folderRead(dialog, 3));
          dialog.findChild<QLineEdit*>("fileNameEdit")->setFocus();
          QTest::keyClicks(QApplication::focusWidget(), c.typed);
          answer.start();
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [&] { EXPECT_EQ(runFileDialog(d), !c.opened.isEmpty()); });
    if (c.opened.isEmpty()) {
      EXPECT_TRUE(refused.contains("missing")) << refused.toStdString();
    } else {
      EXPECT_EQ(refused, QString());
      EXPECT_EQ(d.fileName, c.opened);
    }
  }
}

TEST(QtFileDialog, EveryColumnShowsWhole) {
  const QString folder = folderIn(folders().scratch, "site");
  testing::writeFile(folder + "/index.html", QByteArray(150000, 'x'));
  testing::writeFile(folder + "/notes.txt", "text");
  folderIn(folder, "images");
  FileDialog d;
  d.initialDir = folder;
  withQtDialog<QFileDialog>(
      [&](QFileDialog& dialog) {
        ASSERT_TRUE(folderRead(dialog, 3));
        auto* view = dialog.findChild<QTreeView*>("treeView");
        QHeaderView* header = view->header();
        const QFontMetrics fm(view->font());
        // What an item view keeps free on each side of a cell's text.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const auto cut = [&] {
          QStringList texts;
          for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            for (int column = 1; column <= 3; ++column) {
              const QString text = view->model()->index(row, column, view->rootIndex()).data().toString();
              if (fm.horizontalAdvance(text) + margins > header->sectionSize(column))
                texts << QString("%1 in column %2").arg(text).arg(column);
            }
          }
          return texts;
        };
        // The type column widens to the types shown once they are in the list.
        EXPECT_TRUE(testing::waitUntil([&] { return cut().isEmpty(); })) << cut().join(", ").toStdString();
        EXPECT_LE(header->length(), view->viewport()->width());
      },
      [&] { runFileDialog(d); });
}

TEST(QtPrintDialog, OffersPrintingToAPdfFileWithNoPrinterInstalled) {
  // The print dialog and the printer set-up dialog alike.
  const std::function<bool(QPrinter&)> dialogs[] = {
      [](QPrinter& printer) {
        PrintDialog d;
        d.printer = &printer;
        d.allowSelection = true;
        return runPrintDialog(d);
      },
      [](QPrinter& printer) { return runPrinterSetup(printer); },
  };
  int n = 0;
  for (const auto& run : dialogs) {
    const QString pdf = folders().scratch + QString("/chosen%1.pdf").arg(++n);
    QPrinter printer;
    bool ran = false;
    withQtDialog<QPrintDialog>(
        [&](QPrintDialog& dialog) {
          auto* printers = dialog.findChild<QComboBox*>("printers");
          ASSERT_TRUE(printers);
          EXPECT_EQ(comboItems(printers), QStringList{"Print to File (PDF)"});
          dialog.findChild<QLineEdit*>("filename")->setText(pdf);
          dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        },
        [&] { ran = run(printer); });
    EXPECT_TRUE(ran) << n;
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << n;
    EXPECT_EQ(printer.outputFileName(), pdf) << n;
  }
}

// The printer set-up sets up: it is called so, says OK, and asks nothing of a print job (its pages and
// copies are the print dialog's).
TEST(QtPrintDialog, ThePrinterSetUpChoosesAPrinterAndSaysOk) {
  QPrinter printer;
  withQtDialog<QPrintDialog>(
      [&](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Setup");
        QStringList shown;
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
          if (b->isVisible() && !b->text().isEmpty()) shown << b->text();
        EXPECT_FALSE(shown.contains("&Print") || shown.contains("Print")) << shown.join(", ").toStdString();
        EXPECT_FALSE(shown.contains("&Options >>")) << shown.join(", ").toStdString();
        EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(), "OK");
        // The printer and its page settings are what it offers.
        ASSERT_TRUE(dialog.findChild<QComboBox*>("printers"));
        EXPECT_TRUE(dialog.findChild<QComboBox*>("printers")->isVisible());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("properties")->isVisible());
        if (auto* copies = dialog.findChild<QSpinBox*>("copies")) {
          EXPECT_FALSE(copies->isVisible());
        }
      },
      [&] { runPrinterSetup(printer); });
}

TEST(PrintWithoutDialog, WithNoPrinterThePrintDialogAsksWhereTo) {
  QPrinter printer;
  script().cancelPrintDialog();
  EXPECT_FALSE(askWhereToPrintWithoutPrinter(printer));
  const QString pdf = folders().scratch + "/out.pdf";
  script().printToFile(pdf);
  EXPECT_TRUE(askWhereToPrintWithoutPrinter(printer));
  EXPECT_EQ(printer.outputFileName(), pdf);
  ASSERT_EQ(script().printDialogs.size(), 2);
  EXPECT_FALSE(script().printDialogs[0].allowSelection);
  EXPECT_FALSE(script().printDialogs[0].allowPageNumbers);
}

}  // namespace
}  // namespace platform
