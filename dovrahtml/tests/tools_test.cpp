// The tools of the Tools menu: the file-finding wizard on a scratch folder tree, special characters,
// easy anchors and the simple web browser on local pages.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>
#include <vector>

#include "DovrahFixture.h"
#include "dialogs/DialogHost.h"
#include "dialogs/FolderLists.h"
#include "dialogs/browse1.h"
#include "dialogs/easy1.h"
#include "dialogs/special1.h"
#include "dialogs/webbrowse.h"
#include "platform/filelists.h"
#include "platform/htmlview.h"
#include "platform/testing/faults.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::writeFile;

class DovrahTools : public DovrahFixture {
 protected:
  void SetUp() override {
    start();
    activate();
  }

  template <class W>
  W* show(const char* name) {
    auto* w = dynamic_cast<W*>(module->dialogs().show(QLatin1String(name)));
    platform::testing::processEvents();
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // A folder of the scratch area with the given files (each holding its own name).
  QString folderWith(const QString& name, const QStringList& files) {
    const QString dir = scratch(name);
    QDir().mkpath(dir);
    for (const QString& f : files) writeFile(QDir(dir).filePath(f), f.toUtf8());
    return QDir::cleanPath(dir);
  }

  static void select(platform::TFileListBox* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->setCurrentItem(found[0]);
  }

  // Chooses a drive in the drive list as the user does (adding it to the list first if need be).
  static void chooseDrive(platform::TDriveComboBox* drives, const QString& root) {
    int index = drives->findData(root);
    if (index < 0) {
      drives->addItem(root, root);
      index = drives->count() - 1;
    }
    drives->setCurrentIndex(index);
    Q_EMIT drives->activated(index);
  }
};

// --------------------------------------------------------------------------------------- find wizard

const QStringList kWebFiles = {"index.htm", "a.html",  "b.shtml", "pic.JPG", "c.gif",  "d.png",  "e.bmp",
                               "s.wav",     "t.ra",    "u.mid",   "v.avi",   "w.mov",  "x.mpeg", "notes.txt"};

TEST_F(DovrahTools, FindWizardStartsAtTheRootWithAnEmptyList) {
  auto* w = show<browse1>("browse1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Find Wizard"));
  EXPECT_EQ(w->ui.SSTab1->currentIndex(), 1);
  EXPECT_EQ(w->ui.SSTab1->tabText(0), QStringLiteral("Find What:"));
  EXPECT_EQ(w->ui.SSTab1->tabText(1), QStringLiteral("Settings"));
  EXPECT_EQ(w->ui.Text1->text(), QStringLiteral("*.jpg"));
  EXPECT_EQ(w->ui.Dir1->directory(), QStringLiteral("/"));
  EXPECT_EQ(w->ui.Drive1->drive(), QStringLiteral("/"));
  EXPECT_EQ(w->ui.File1->count(), 0);
  EXPECT_TRUE(w->ui.Check1->isChecked());
  EXPECT_TRUE(w->ui.Option1->isChecked());
  EXPECT_TRUE(w->ui.search->isDefault());
}

TEST_F(DovrahTools, FindWizardListsTheMatchingFilesOfOneFolder) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  folderWith(QStringLiteral("web/sub"), {QStringLiteral("inner.htm"), QStringLiteral("deep.jpg")});
  auto* w = show<browse1>("browse1");
  ASSERT_TRUE(w->lists().setFolder(web));
  // Choosing the folder does not search yet.
  EXPECT_EQ(w->ui.File1->count(), 0);
  struct Search {
    QPushButton* button;
    QString pattern;
    QStringList found;
  };
  const std::vector<Search> searches = {
      {w->ui.Command8, "*.htm;*.html;*.shtml", {"a.html", "b.shtml", "index.htm"}},
      {w->ui.Command5, "*.jpg;*.gif;*.png;*.bmp", {"c.gif", "d.png", "e.bmp", "pic.JPG"}},
      {w->ui.Command6, "*.wav;*.ra;*.mid", {"s.wav", "t.ra", "u.mid"}},
      {w->ui.Command7, "*.avi;*.mov;*.mpeg", {"v.avi", "w.mov", "x.mpeg"}},
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(s.pattern.toStdString());
    s.button->click();
    EXPECT_EQ(w->ui.Text1->text(), s.pattern);
    EXPECT_EQ(w->ui.File1->files(), s.found);
  }
  // A typed pattern; Enter runs the search as the default button.
  platform::testing::activate(w);
  QTest::mouseClick(w->ui.SSTab1->tabBar(), Qt::LeftButton, {}, w->ui.SSTab1->tabBar()->tabRect(0).center());
  QTest::mouseClick(w->ui.Text1, Qt::LeftButton);
  ASSERT_EQ(focused(), w->ui.Text1);
  press(Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("*.txt"));
  press(Qt::Key_Return);
  EXPECT_EQ(w->ui.File1->files(), QStringList{"notes.txt"});
  // The same pattern again reads the folder again.
  writeFile(QDir(web).filePath(QStringLiteral("later.txt")), "x");
  w->ui.search->click();
  EXPECT_EQ(w->ui.File1->files(), (QStringList{"later.txt", "notes.txt"}));
}

TEST_F(DovrahTools, FindWizardInsertsTheFourKindsOfReference) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  auto* w = show<browse1>("browse1");
  w->lists().setFolder(web);
  w->ui.Command8->click();
  select(w->ui.File1, QStringLiteral("index.htm"));
  struct Kind {
    QRadioButton* option;
    QString withFolder;
    QString alone;
  };
  const QString target = web + QStringLiteral("/index.htm");
  const std::vector<Kind> kinds = {
      {w->ui.Option1, "<A HREF=\"" + target + "\"></A>", "<A HREF=\"index.htm\"></A>"},
      {w->ui.Option2, "<IMG SRC=\"" + target + "\">", "<IMG SRC=\"index.htm\">"},
      {w->ui.Option3, "<EMBED SRC=\"" + target + "\">", "<EMBED SRC=\"index.htm\">"},
      {w->ui.Option4, "<BGSOUND SRC=\"" + target + "\">", "<BGSOUND SRC=\"index.htm\">"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.alone.toStdString());
    k.option->click();
    for (bool folder : {true, false}) {
      w->ui.Check1->setChecked(folder);
      setText(QStringLiteral("xx abc yy"), 3, 3);
      w->ui.Command1->click();
      const QString inserted = folder ? k.withFolder : k.alone;
      EXPECT_EQ(text(), QStringLiteral("xx ") + inserted + QStringLiteral(" yy"));
      EXPECT_EQ(caret(), 3 + inserted.size());
      // The wizard stays for the next file.
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(editor().hasFocus());
    }
  }
  // Several in a row follow one another.
  setText(QString());
  w->ui.Command1->click();
  select(w->ui.File1, QStringLiteral("a.html"));
  w->ui.Command1->click();
  EXPECT_EQ(text(), QStringLiteral("<BGSOUND SRC=\"index.htm\"><BGSOUND SRC=\"a.html\">"));
}

TEST_F(DovrahTools, FindWizardInsertsOnlyOnceAFileIsChosen) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  auto* w = show<browse1>("browse1");
  w->lists().setFolder(web);
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  w->ui.Command5->click();
  ASSERT_EQ(w->ui.File1->count(), 4);
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  // Coming into the list by the keyboard chooses no file.
  platform::testing::activate(w);
  QTest::mouseClick(w->ui.Check1, Qt::LeftButton);
  for (int i = 0; i < 20 && focused() != w->ui.File1; ++i) press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->ui.File1);
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  EXPECT_EQ(w->Reference(), QStringLiteral("<A HREF=\"") + web + QStringLiteral("/\"></A>"));
  // An arrow key chooses one.
  press(Qt::Key_Down);
  EXPECT_TRUE(w->ui.Command1->isEnabled());
  setText(QString());
  w->ui.Command1->click();
  // The list's first file was only marked when the focus came in; Down goes on to the second.
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"") + web + QStringLiteral("/d.png\"></A>"));
  // A new search or an emptied list leaves no file chosen.
  w->ui.Command5->click();
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  select(w->ui.File1, QStringLiteral("c.gif"));
  EXPECT_TRUE(w->ui.Command1->isEnabled());
  w->ui.Command3->click();
  EXPECT_FALSE(w->ui.Command1->isEnabled());
}

TEST_F(DovrahTools, AFileInARootFolderHasOneSeparator) {
  EXPECT_EQ(pathInFolder(QStringLiteral("/"), QStringLiteral("a.gif")), QStringLiteral("/a.gif"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/web"), QStringLiteral("a.gif")), QStringLiteral("/web/a.gif"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/web"), QString()), QStringLiteral("/web/"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/"), QString()), QStringLiteral("/"));
}

TEST_F(DovrahTools, FindWizardEmptyListGoesBackToTheRootAndKeepsThePattern) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  auto* w = show<browse1>("browse1");
  w->lists().setFolder(web);
  w->ui.Command6->click();
  ASSERT_EQ(w->ui.File1->count(), 3);
  w->ui.Command3->click();
  EXPECT_EQ(w->ui.File1->count(), 0);
  EXPECT_EQ(w->ui.Dir1->directory(), QStringLiteral("/"));
  EXPECT_EQ(w->ui.Drive1->drive(), QStringLiteral("/"));
  EXPECT_EQ(w->ui.Text1->text(), QStringLiteral("*.wav;*.ra;*.mid"));
}

TEST_F(DovrahTools, FindWizardCancelAndEscapeHideItAndGiveTheEditorTheFocus) {
  auto* w = show<browse1>("browse1");
  w->ui.Text1->setFocus();
  w->ui.Command4->click();
  platform::testing::processEvents();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
  EXPECT_EQ(show<browse1>("browse1"), w);
  platform::testing::activate(w);
  press(Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
}

TEST_F(DovrahTools, FindWizardFallsBackWhenADriveOrFolderCannotBeRead) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  const QString gone = folderWith(QStringLiteral("web/gone"), {});
  auto* w = show<browse1>("browse1");
  w->lists().setFolder(web);
  w->ui.Command8->click();
  const QStringList listed = w->ui.File1->files();
  const QString drive = w->ui.Drive1->drive();
  // A drive whose volume is not there: the drive list goes back, the folder and files stay.
  chooseDrive(w->ui.Drive1, QStringLiteral("/no-such-volume-here"));
  EXPECT_EQ(w->ui.Drive1->drive(), drive);
  EXPECT_EQ(w->ui.Dir1->directory(), web);
  EXPECT_EQ(w->ui.File1->files(), listed);
  // A folder that went away after it was listed: the folder list stays where it was.
  const auto items = w->ui.Dir1->findItems(QStringLiteral("gone"), Qt::MatchEndsWith);
  ASSERT_EQ(items.size(), 1);
  ASSERT_TRUE(QDir(gone).removeRecursively());
  Q_EMIT w->ui.Dir1->itemActivated(items[0]);
  EXPECT_EQ(w->ui.Dir1->directory(), web);
  EXPECT_EQ(w->ui.File1->directory(), web);
  EXPECT_EQ(w->ui.File1->files(), listed);
}

TEST_F(DovrahTools, FindWizardFallsBackFromAFolderItCannotRead) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  const QString locked = folderWith(QStringLiteral("web/locked"), {QStringLiteral("x.htm")});
  auto* w = show<browse1>("browse1");
  w->lists().setFolder(web);
  w->ui.Command8->click();
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderUnreadable(locked));
    EXPECT_FALSE(w->lists().setFolder(locked));
    EXPECT_EQ(w->ui.Dir1->directory(), web);
    EXPECT_EQ(w->ui.File1->directory(), web);
    EXPECT_EQ(w->ui.File1->count(), 3);
  });
}

// --------------------------------------------------------------------------------- special characters

// The grid as the window shows it, row by row.
const char* const kEntities[7][10] = {
    {"Aacute", "Agrave", "Acirc", "Atilde", "Aring", "Auml", "AElig", "Ccedil", "Eacute", "Egrave"},
    {"Ecirc", "Euml", "Iacute", "Igrave", "Icirc", "Iuml", "ETH", "Ntilde", "Oacute", "Ograve"},
    {"Ocirc", "Otilde", "Ouml", "Oslash", "Uacute", "Ugrave", "Ucirc", "Uuml", "Yacute", "THORN"},
    {"szlig", "aacute", "agrave", "acirc", "atilde", "aring", "auml", "aelig", "ccedil", "eacute"},
    {"egrave", "ecirc", "euml", "iacute", "igrave", "icirc", "iuml", "oacute", "ograve", "ocirc"},
    {"otilde", "ouml", "oslash", "uacute", "ugrave", "ucirc", "uuml", "yacute", "thorn", "yuml"},
    {"reg", "copy", "trade", "lt", "gt", "amp", "quot", nullptr, nullptr, nullptr},
};

TEST_F(DovrahTools, EverySpecialCharacterButtonInsertsTheEntityOfItsCharacter) {
  auto* w = show<special1>("special1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Special Characters"));
  ASSERT_EQ(w->buttons.size(), 67u);
  int count = 0;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 10; ++column) {
      if (!kEntities[row][column]) continue;
      const QString entity = QStringLiteral("&%1;").arg(QLatin1String(kEntities[row][column]));
      SCOPED_TRACE(entity.toStdString());
      const int number = row < 6 ? row * 10 + column + 1 : 62 + column;
      auto* button = w->findChild<QPushButton*>(QStringLiteral("Command%1").arg(number));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button, w->buttons[std::size_t(count++)]);
      // The face is the character the entity names, as an HTML reader reads it.
      QString face = button->text();
      face.replace(QLatin1String("&&"), QLatin1String("&"));
      EXPECT_EQ(face, QTextDocumentFragment::fromHtml(entity).toPlainText());
      EXPECT_EQ(button->font().family() == QLatin1String("Times New Roman"), count <= 63);
      setText(QStringLiteral("xx abc yy"), 3, 3);
      button->click();
      EXPECT_EQ(text(), QStringLiteral("xx ") + entity + QStringLiteral(" yy"));
      EXPECT_EQ(caret(), 3 + entity.size());
      EXPECT_TRUE(w->isVisible());
    }
  }
  EXPECT_EQ(count, 67);
  // The ampersand shows itself, not an access key.
  EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command67"))->text(), QStringLiteral("&&"));
  EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command61"))->text(), QStringLiteral("&Close"));
}

TEST_F(DovrahTools, SpecialCharactersFollowOneAnotherAndCloseGivesTheEditorTheFocus) {
  auto* w = show<special1>("special1");
  setText(QStringLiteral("a sel b"), 2, 3);
  auto* aacute = w->findChild<QPushButton*>(QStringLiteral("Command1"));
  for (int i = 0; i < 3; ++i) aacute->click();
  EXPECT_EQ(text(), QStringLiteral("a &Aacute;&Aacute;&Aacute; b"));
  EXPECT_EQ(caret(), 2 + 3 * 8);
  EXPECT_FALSE(editor().hasFocus());
  w->ui.Command61->click();
  platform::testing::processEvents();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
  // Tools > "&Special Characters..." shows the same window again.
  form().findChild<QAction*>(QStringLiteral("mnusp"))->trigger();
  EXPECT_EQ(module->dialogs().window(QStringLiteral("special1")), w);
  EXPECT_TRUE(w->isVisible());
}

// From the keyboard: the window opens on its first character, Space inserts the character that has the
// focus, Tab goes along the rows, and the close button comes after the last character.
TEST_F(DovrahTools, SpecialCharactersByTheKeyboardStartAtTheFirstCharacter) {
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  press(Qt::Key_K, Qt::ControlModifier);
  auto* w = dynamic_cast<special1*>(module->dialogs().window(QStringLiteral("special1")));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(focused(), w->buttons.front());
  press(Qt::Key_Space);
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w->buttons[1]);
  press(Qt::Key_Space);
  EXPECT_EQ(text(), QStringLiteral("a&Aacute;&Agrave;b"));
  for (std::size_t i = 2; i < w->buttons.size(); ++i) press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w->buttons.back());
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w->ui.Command61);
  press(Qt::Key_Space);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(text(), QStringLiteral("a&Aacute;&Agrave;b"));
}

// --------------------------------------------------------------------------------------- easy anchors

TEST_F(DovrahTools, EasyAnchorsLinkTheClickedFileWithItsDescription) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm"), QStringLiteral("b.htm")});
  const QString other = folderWith(QStringLiteral("other"), {QStringLiteral("c.htm")});
  auto* w = show<easy1>("easy1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Easy Anchors/Links"));
  EXPECT_EQ(w->ui.Text1->text(), QStringLiteral("Dovra HTML Init Directory"));
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  EXPECT_EQ(w->ui.Dir1->directory(), QStringLiteral("/"));
  EXPECT_EQ(w->ui.File1->directory(), QStringLiteral("/"));

  ASSERT_TRUE(w->lists().setFolder(web));
  EXPECT_EQ(w->ui.File1->files(), (QStringList{"a.htm", "b.htm"}));
  w->ui.Text1->setText(QStringLiteral("typed before"));
  const QRect place = w->ui.File1->visualItemRect(w->ui.File1->item(0));
  QTest::mouseClick(w->ui.File1->viewport(), Qt::LeftButton, {}, place.center());
  const QString path = web + QStringLiteral("/a.htm");
  EXPECT_EQ(w->ui.Text1->text(), path);
  EXPECT_TRUE(w->ui.Command1->isEnabled());

  setText(QStringLiteral("xx abc yy"), 3, 3);
  w->ui.Command1->click();
  EXPECT_EQ(text(), QStringLiteral("xx <A HREF=\"%1\">%1</A> yy").arg(path));
  EXPECT_EQ(caret(), text().size() - 3);
  EXPECT_TRUE(w->isVisible());

  setText(QString());
  w->ui.Text1->setText(QStringLiteral("Home"));
  w->ui.Command1->click();
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"%1\">Home</A>").arg(path));

  // A new folder chooses no file: no link until one is chosen there.
  w->lists().setFolder(other);
  EXPECT_EQ(w->ui.Text1->text(), QStringLiteral("Home"));
  EXPECT_FALSE(w->ui.Command1->isEnabled());

  w->ui.Command2->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(editor().hasFocus());
}

TEST_F(DovrahTools, TabbingIntoEasyAnchorsFileListKeepsTheDescription) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm"), QStringLiteral("b.htm")});
  auto* w = show<easy1>("easy1");
  w->lists().setFolder(web);
  platform::testing::activate(w);
  // The user types a description first, then tabs on to pick a file.
  QTest::mouseClick(w->ui.Text1, Qt::LeftButton);
  press(Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("Home page"));
  for (int i = 0; i < 10 && focused() != w->ui.File1; ++i) press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->ui.File1);
  EXPECT_EQ(w->ui.Text1->text(), QStringLiteral("Home page"));
  EXPECT_FALSE(w->ui.Command1->isEnabled());
  // Choosing a file by the keyboard fills the description as a click does.
  press(Qt::Key_Down);
  EXPECT_EQ(w->ui.Text1->text(), web + QStringLiteral("/b.htm"));
  EXPECT_TRUE(w->ui.Command1->isEnabled());
}

TEST_F(DovrahTools, EasyAnchorsStayOnTheirFolderWhenADriveCannotBeRead) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm")});
  auto* w = show<easy1>("easy1");
  w->lists().setFolder(web);
  const QString drive = w->ui.Drive1->drive();
  chooseDrive(w->ui.Drive1, QStringLiteral("/no-such-volume-here"));
  EXPECT_EQ(w->ui.Drive1->drive(), drive);
  EXPECT_EQ(w->ui.Dir1->directory(), web);
  EXPECT_EQ(w->ui.File1->files(), QStringList{"a.htm"});
}

TEST_F(DovrahTools, ChoosingADriveShowsTheFolderLastShownOnIt) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm")});
  // A second volume, mounted at a folder of its own.
  const QString volume = folderWith(QStringLiteral("volume"), {QStringLiteral("v.htm")});
  auto* w = show<easy1>("easy1");
  w->lists().setFolder(web);
  const QString drive = w->ui.Drive1->drive();
  // The first time on a drive: its root.
  chooseDrive(w->ui.Drive1, volume);
  EXPECT_EQ(w->ui.Dir1->directory(), volume);
  EXPECT_EQ(w->ui.File1->files(), QStringList{"v.htm"});
  // Back on the first drive: the folder shown there last.
  chooseDrive(w->ui.Drive1, drive);
  EXPECT_EQ(w->ui.Dir1->directory(), web);
  EXPECT_EQ(w->ui.File1->files(), QStringList{"a.htm"});
}

// -------------------------------------------------------------------------------------- web browser

class DovrahWebBrowser : public DovrahTools {
 protected:
  webbrowse* browser() {
    form().mnuwebbrowse_Click();
    platform::testing::processEvents();
    auto* w = dynamic_cast<webbrowse*>(module->dialogs().window(QStringLiteral("webbrowse")));
    EXPECT_NE(w, nullptr);
    return w;
  }

  // Types an address and clicks "S&earch"; returns the status texts that were shown.
  QStringList go(webbrowse& w, const QString& address) {
    QSignalSpy spy(w.ui.Status1, &QStatusBar::messageChanged);
    w.ui.Combo1->setEditText(address);
    w.ui.search1->click();
    platform::testing::processEvents();
    QStringList shown;
    for (const auto& args : spy) shown << args.at(0).toString();
    return shown;
  }

  QString page(const char* name, const QString& html) { return writeFile(scratch(QLatin1String(name)), html.toUtf8()); }
};

TEST_F(DovrahWebBrowser, StartsWithItsAddressesAndAskForOne) {
  webbrowse* w = browser();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Dovra Simple Web Browser"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->statusText(), QStringLiteral("Please type the URL"));
  EXPECT_EQ(w->ui.Combo1->count(), 10);
  EXPECT_EQ(w->ui.Combo1->currentText(), QString());
  const char* captions[] = {"Go &Back", "Go &Forward", "&Stop", "&Refresh", "Go &Home", nullptr, "&Help", nullptr, "E&xit"};
  const char* tips[] = {"Go Back", "Go Forward", "Stop loading", "Refresh", "Go Home", nullptr, "Help me, please", nullptr,
                        "Exit Web Browser"};
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    QAction* b = w->toolbarButton(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isSeparator(), captions[i - 1] == nullptr);
    if (!captions[i - 1]) continue;
    EXPECT_EQ(b->text(), QLatin1String(captions[i - 1]));
    EXPECT_EQ(b->toolTip(), QLatin1String(tips[i - 1]));
  }
  // Toolbar button 12 of the main window shows the same window.
  w->hide();
  form().toolbarButton(12)->trigger();
  EXPECT_EQ(module->dialogs().window(QStringLiteral("webbrowse")), w);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(DovrahWebBrowser, ShowsALocalPageAndSaysWhatItIsDoing) {
  const QString a = page("a.htm", QStringLiteral("<html><body><p>first page</p></body></html>"));
  webbrowse* w = browser();
  const QString url = QUrl::fromLocalFile(a).toString();
  EXPECT_EQ(go(*w, a), (QStringList{"Finding site " + a, "Connecting to site " + url, url}));
  EXPECT_EQ(w->statusText(), url);
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("first page"));
  EXPECT_EQ(text(), QString());
}

TEST_F(DovrahWebBrowser, HandsTheAddressOnUnchangedAndACancelledNavigationChangesNothing) {
  const QString a = page("a.htm", QStringLiteral("<p>first page</p>"));
  webbrowse* w = browser();
  go(*w, a);
  // Someone else cancels every navigation from now on: no page is fetched.
  QList<QUrl> asked;
  QObject::connect(w->ui.www1, &platform::HtmlView::navigationStarting, w, [&](const QUrl& url, bool* cancel) {
    asked << url;
    *cancel = true;
  });
  const QStringList shown = go(*w, QStringLiteral("example.invalid/some/page"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].host(), QStringLiteral("example.invalid"));
  EXPECT_EQ(asked[0].path(), QStringLiteral("/some/page"));
  EXPECT_EQ(shown, (QStringList{"Finding site example.invalid/some/page", "Connecting to site " + asked[0].toString()}));
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("first page"));
  EXPECT_EQ(w->ui.www1->url(), QUrl::fromLocalFile(a));
  // A start address from the list, then Enter.
  platform::testing::activate(w);
  ASSERT_EQ(focused(), w->ui.Combo1);
  w->ui.Combo1->setCurrentIndex(2);
  press(Qt::Key_Return);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[1], QUrl(w->ui.Combo1->itemText(2)));
  EXPECT_EQ(w->statusText(), "Connecting to site " + asked[1].toString());
}

TEST_F(DovrahWebBrowser, OpensOnTheAddressBoxWhereEnterGoesToTheTypedAddress) {
  const QString a = page("a.htm", QStringLiteral("<p>typed page</p>"));
  // F11 in the document opens the browser, ready for an address.
  ASSERT_EQ(focused(), &editor());
  press(Qt::Key_F11);
  auto* w = dynamic_cast<webbrowse*>(module->dialogs().window(QStringLiteral("webbrowse")));
  ASSERT_NE(w, nullptr);
  platform::testing::activate(w);
  ASSERT_EQ(focused(), w->ui.Combo1);
  QSignalSpy spy(w->ui.Status1, &QStatusBar::messageChanged);
  type(a);
  press(Qt::Key_Return);
  ASSERT_FALSE(spy.isEmpty());
  EXPECT_EQ(spy.first().at(0).toString(), QStringLiteral("Finding site ") + a);
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("typed page"));
  EXPECT_EQ(text(), QString());
}

TEST_F(DovrahWebBrowser, BackForwardRefreshAndHome) {
  const QString a = page("a.htm", QStringLiteral("<p>page A</p>"));
  const QString b = page("b.htm", QStringLiteral("<p>page B</p>"));
  webbrowse* w = browser();
  // Back and forward with nowhere to go do nothing.
  w->toolbarButton(1)->trigger();
  w->toolbarButton(2)->trigger();
  EXPECT_EQ(w->statusText(), QStringLiteral("Please type the URL"));
  go(*w, a);
  go(*w, b);
  w->toolbarButton(1)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page A"));
  EXPECT_EQ(w->statusText(), QUrl::fromLocalFile(a).toString());
  w->toolbarButton(1)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page A"));
  w->toolbarButton(2)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page B"));
  writeFile(b, "<p>page B again</p>");
  w->toolbarButton(4)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page B again"));
  w->toolbarButton(3)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page B again"));
  w->toolbarButton(5)->trigger();
  EXPECT_EQ(w->ui.www1->toPlainText(), QString());
}

TEST_F(DovrahWebBrowser, APageThatCannotBeShownSaysWhy) {
  const QString a = page("a.htm", QStringLiteral("<p>page A</p>"));
  webbrowse* w = browser();
  go(*w, a);
  const QString missing = scratch(QStringLiteral("missing.htm"));
  const QStringList shown = go(*w, missing);
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0], "Finding site " + missing);
  EXPECT_NE(shown[2], QUrl::fromLocalFile(missing).toString());
  EXPECT_FALSE(shown[2].startsWith(QStringLiteral("Connecting")));
  EXPECT_FALSE(shown[2].isEmpty());
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page A"));
}

TEST_F(DovrahWebBrowser, ExitKeepsThePageAndTheCloseBoxStartsAfresh) {
  const QString a = page("a.htm", QStringLiteral("<p>page A</p>"));
  webbrowse* w = browser();
  go(*w, a);
  w->toolbarButton(9)->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(browser(), w);
  EXPECT_EQ(w->ui.www1->toPlainText(), QStringLiteral("page A"));
  EXPECT_EQ(w->ui.Combo1->currentText(), a);
  w->close();
  platform::testing::processEvents();
  EXPECT_EQ(module->dialogs().window(QStringLiteral("webbrowse")), nullptr);
  webbrowse* fresh = browser();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->ui.Combo1->currentText(), QString());
  EXPECT_EQ(fresh->ui.www1->toPlainText(), QString());
  EXPECT_EQ(fresh->statusText(), QStringLiteral("Please type the URL"));
}

TEST_F(DovrahWebBrowser, HelpShowsTopic160) {
  webbrowse* w = browser();
  w->toolbarButton(7)->trigger();
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].context, 160);
  EXPECT_EQ(script().helpRequests[0].helpFile, state().HelpFilePath);
}

TEST_F(DovrahWebBrowser, ThePageFollowsTheWindowsSize) {
  webbrowse* w = browser();
  w->resize(800, 600);
  platform::testing::processEvents();
  const int wide = w->ui.www1->width();
  const int high = w->ui.www1->height();
  EXPECT_EQ(wide, w->centralWidget()->width());
  EXPECT_EQ(w->ui.www1->y() + high, w->centralWidget()->height());
  w->resize(900, 700);
  platform::testing::processEvents();
  EXPECT_EQ(w->ui.www1->width(), wide + 100);
  EXPECT_EQ(w->ui.www1->height(), high + 100);
  // Smaller than the address row: nothing to show, nothing ends.
  w->resize(20, 20);
  platform::testing::processEvents();
  EXPECT_GE(w->ui.www1->height(), 0);
  w->showMinimized();
  platform::testing::processEvents();
}

}  // namespace
}  // namespace dovrahtml::testing
