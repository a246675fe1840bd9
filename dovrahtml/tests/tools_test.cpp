// The tools of the Tools menu: the file-finding wizard on a scratch folder tree, special characters,
// easy anchors and the simple web browser on local pages.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QUrl>
#include <vector>

#include "DovrahFixture.h"
#include "dialogs/FolderLists.h"
#include "platform/controls/filelists.h"
#include "platform/help/htmlview.h"
#include "testing/faults.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::writeFile;

// Fixture for the Tools windows. It builds folder trees in the scratch area and finds each
// window's controls by object name; those names (File1, Dir1, Drive1) are shared by the find
// wizard and the easy anchors window.
class DovrahTools : public DovrahFixture {
 protected:
  // A folder of the scratch area with the given files (each holding its own name).
  QString folderWith(const QString& name, const QStringList& files) {
    // mkpath creates every missing parent, so a nested name such as "web/sub" works whether or not
    // "web" was made first.
    const QString dir = scratch(name);
    QDir().mkpath(dir);
    // Each file's bytes are its own name in UTF-8; for example, "index.htm" holds the nine bytes
    // of "index.htm". Only the names matter to the searches.
    for (const QString& f : files) writeFile(QDir(dir).filePath(f), f.toUtf8());
    // The cleaned path is what the tests compare against the lists' directory() and against
    // inserted references, so it must carry no doubled or trailing separators.
    return QDir::cleanPath(dir);
  }

  // Chooses a drive in the drive list as the user does. A volume the list does not hold (one that went
  // away, or a second one) is put into it first, as the system's list of volumes would hold it.
  static void chooseDrive(platform::TDriveComboBox* drives, const QString& root) {
    // The lookup is by item data, not by visible text. Items added below carry the root as both
    // text and data, so a second call with the same root finds the one added earlier instead of
    // adding another.
    int index = drives->findData(root);
    // When the root is missing, it is appended and the new last row (count - 1) is the one chosen.
    if (index < 0) {
      drives->addItem(root, root);
      index = drives->count() - 1;
    }
    // The list's page is brought forward before the item is chosen, in the same order used for the
    // other controls that sit on the wizard's tab pages.
    showPageOf(drives);
    chooseItem(drives, index);
  }

  // These accessors look up a control by its object name each time, so they still work on
  // whichever window instance the fixture hands back.
  static platform::TFileListBox* files(QWidget* w) { return control<platform::TFileListBox>(w, QStringLiteral("File1")); }
  static platform::TDirectoryListBox* folderList(QWidget* w) {
    return control<platform::TDirectoryListBox>(w, QStringLiteral("Dir1"));
  }
  static platform::TDriveComboBox* drives(QWidget* w) {
    return control<platform::TDriveComboBox>(w, QStringLiteral("Drive1"));
  }
  static QPushButton* button(QWidget* w, const char* name) { return control<QPushButton>(w, QLatin1String(name)); }
  // Pending events are processed after the click so that slots run by the click have finished
  // before the caller checks any result.
  static void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    platform::testing::processEvents();
  }
};

// --------------------------------------------------------------------------------------- find wizard

const QStringList kWebFiles = {"index.htm", "a.html",  "b.shtml", "pic.JPG", "c.gif",  "d.png",  "e.bmp",
                               "s.wav",     "t.ra",    "u.mid",   "v.avi",   "w.mov",  "x.mpeg", "notes.txt"};

TEST_F(DovrahTools, FindWizardStartsAtTheRootWithAnEmptyList) {
  QWidget* w = showWindow(QStringLiteral("browse1"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Find Wizard"));
  auto* tabs = control<QTabWidget>(w, QStringLiteral("SSTab1"));
  // Index 1 is the "Settings" tab (see the tab texts below), so the wizard opens on its settings
  // page rather than on "Find What:".
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Find What:"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Settings"));
  EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("*.jpg"));
  EXPECT_EQ(folderList(w)->directory(), QStringLiteral("/"));
  EXPECT_EQ(drives(w)->drive(), QStringLiteral("/"));
  EXPECT_EQ(files(w)->count(), 0);
  EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
  EXPECT_TRUE(control<QRadioButton>(w, QStringLiteral("Option1"))->isChecked());
  // As the default button, "search" is what Enter runs from the pattern box later in the next
  // test.
  EXPECT_TRUE(button(w, "search")->isDefault());
}

TEST_F(DovrahTools, FindWizardListsTheMatchingFilesOfOneFolder) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  // The subfolder holds files that match the image and HTML patterns. None of the expected lists
  // includes them, so a search reads only the chosen folder, not the folders below it.
  folderWith(QStringLiteral("web/sub"), {QStringLiteral("inner.htm"), QStringLiteral("deep.jpg")});
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  ASSERT_EQ(folderList(w)->directory(), web);
  // Choosing the folder does not search yet.
  EXPECT_EQ(files(w)->count(), 0);
  // Each case names the button that fills in a pattern, the pattern it must put in Text1, and the
  // files expected from the kWebFiles folder.
  struct Search {
    const char* button;
    QString pattern;
    QStringList found;
  };
  // Expected lists are in name order, not in pattern order. "pic.JPG" matching "*.jpg" shows that
  // case is ignored.
  const std::vector<Search> searches = {
      {"Command8", "*.htm;*.html;*.shtml", {"a.html", "b.shtml", "index.htm"}},
      {"Command5", "*.jpg;*.gif;*.png;*.bmp", {"c.gif", "d.png", "e.bmp", "pic.JPG"}},
      {"Command6", "*.wav;*.ra;*.mid", {"s.wav", "t.ra", "u.mid"}},
      {"Command7", "*.avi;*.mov;*.mpeg", {"v.avi", "w.mov", "x.mpeg"}},
  };
  for (const Search& s : searches) {
    // SCOPED_TRACE labels any failure with the pattern, so the failing case can be told apart in
    // the loop.
    SCOPED_TRACE(s.pattern.toStdString());
    click(button(w, s.button));
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), s.pattern);
    EXPECT_EQ(files(w)->files(), s.found);
  }
  // A typed pattern; Enter runs the search as the default button.
  auto* pattern = control<QLineEdit>(w, QStringLiteral("Text1"));
  showPageOf(pattern);
  // Clicking focuses the pattern box. Ctrl+A then selects its whole text, so the typed pattern
  // replaces the old one instead of being appended to it.
  QTest::mouseClick(pattern, Qt::LeftButton);
  ASSERT_EQ(focused(), pattern);
  press(Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("*.txt"));
  press(Qt::Key_Return);
  EXPECT_EQ(files(w)->files(), QStringList{"notes.txt"});
  // The same pattern again reads the folder again.
  writeFile(QDir(web).filePath(QStringLiteral("later.txt")), "x");
  click(button(w, "search"));
  EXPECT_EQ(files(w)->files(), (QStringList{"later.txt", "notes.txt"}));
}

TEST_F(DovrahTools, FindWizardInsertsTheFourKindsOfReference) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  click(button(w, "Command8"));
  selectFile(files(w), QStringLiteral("index.htm"));
  // For each reference kind: the radio button that selects it, the tag expected with the file's
  // full path, and the tag expected with only its name.
  struct Kind {
    const char* option;
    QString withFolder;
    QString alone;
  };
  const QString target = web + QStringLiteral("/index.htm");
  const std::vector<Kind> kinds = {
      {"Option1", "<A HREF=\"" + target + "\"></A>", "<A HREF=\"index.htm\"></A>"},
      {"Option2", "<IMG SRC=\"" + target + "\">", "<IMG SRC=\"index.htm\">"},
      {"Option3", "<EMBED SRC=\"" + target + "\">", "<EMBED SRC=\"index.htm\">"},
      {"Option4", "<BGSOUND SRC=\"" + target + "\">", "<BGSOUND SRC=\"index.htm\">"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.alone.toStdString());
    showPageOf(control<QWidget>(w, QLatin1String(k.option)));
    fill(w, QLatin1String(k.option), QStringLiteral("1"));
    for (bool folder : {true, false}) {
      // "abc" (start 3, length 3) is selected, so the insert replaces it. For example, with
      // Option1 and no folder, the 24-character anchor gives "xx <A HREF=\"index.htm\"></A> yy"
      // and caret 27.
      setText(QStringLiteral("xx abc yy"), 3, 3);
      showPageOf(control<QWidget>(w, QStringLiteral("Check1")));
      // Check1 switches between the full path (checked) and the bare file name.
      fill(w, QStringLiteral("Check1"), folder ? QStringLiteral("1") : QStringLiteral("0"));
      click(button(w, "Command1"));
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
  // After the loop, Option4 and an unticked Check1 are in force. The first insert leaves the caret
  // at its end, so the second tag follows it directly.
  click(button(w, "Command1"));
  selectFile(files(w), QStringLiteral("a.html"));
  click(button(w, "Command1"));
  EXPECT_EQ(text(), QStringLiteral("<BGSOUND SRC=\"index.htm\"><BGSOUND SRC=\"a.html\">"));
}

TEST_F(DovrahTools, FindWizardInsertsOnlyOnceAFileIsChosen) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  QPushButton* insert = button(w, "Command1");
  // The insert button stays disabled until a file is chosen; a filled list alone does not enable
  // it.
  EXPECT_FALSE(insert->isEnabled());
  click(button(w, "Command5"));
  ASSERT_EQ(files(w)->count(), 4);
  EXPECT_FALSE(insert->isEnabled());
  // Coming into the list by the keyboard chooses no file.
  platform::testing::activate(w);
  auto* withFolder = control<QCheckBox>(w, QStringLiteral("Check1"));
  showPageOf(withFolder);
  QTest::mouseClick(withFolder, Qt::LeftButton);
  // The loop stops after 20 presses, so a missing tab stop fails at the assertion below instead of
  // looping forever.
  for (int i = 0; i < 20 && focused() != files(w); ++i) press(Qt::Key_Tab);
  ASSERT_EQ(focused(), files(w));
  EXPECT_FALSE(insert->isEnabled());
  // An arrow key chooses one.
  press(Qt::Key_Down);
  EXPECT_TRUE(insert->isEnabled());
  setText(QString());
  // With the defaults from the first test (Check1 ticked, Option1), the inserted text is an anchor
  // carrying the full path.
  click(insert);
  // The list's first file was only marked when the focus came in; Down goes on to the second.
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"") + web + QStringLiteral("/d.png\"></A>"));
  // A new search or an emptied list leaves no file chosen.
  click(button(w, "Command5"));
  EXPECT_FALSE(insert->isEnabled());
  selectFile(files(w), QStringLiteral("c.gif"));
  EXPECT_TRUE(insert->isEnabled());
  // Command3 is the button that empties the list (see the empty-list test), and it also clears the
  // choice.
  click(button(w, "Command3"));
  EXPECT_FALSE(insert->isEnabled());
}

TEST_F(DovrahTools, AFileInARootFolderHasOneSeparator) {
  // pathInFolder adds a "/" only when the folder lacks one: "/" with "a.gif" gives "/a.gif", not
  // "//a.gif". An empty name leaves "/web/" with its separator, and the root stays "/".
  EXPECT_EQ(pathInFolder(QStringLiteral("/"), QStringLiteral("a.gif")), QStringLiteral("/a.gif"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/web"), QStringLiteral("a.gif")), QStringLiteral("/web/a.gif"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/web"), QString()), QStringLiteral("/web/"));
  EXPECT_EQ(pathInFolder(QStringLiteral("/"), QString()), QStringLiteral("/"));
}

TEST_F(DovrahTools, FindWizardEmptyListGoesBackToTheRootAndKeepsThePattern) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  click(button(w, "Command6"));
  ASSERT_EQ(files(w)->count(), 3);
  // Emptying the list also resets the folder and the drive to "/", but the pattern box keeps the
  // last search's pattern.
  click(button(w, "Command3"));
  EXPECT_EQ(files(w)->count(), 0);
  EXPECT_EQ(folderList(w)->directory(), QStringLiteral("/"));
  EXPECT_EQ(drives(w)->drive(), QStringLiteral("/"));
  EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("*.wav;*.ra;*.mid"));
}

TEST_F(DovrahTools, FindWizardCancelAndEscapeHideItAndGiveTheEditorTheFocus) {
  QWidget* w = showWindow(QStringLiteral("browse1"));
  fill(w, QStringLiteral("Text1"), QStringLiteral("*.gif"));
  click(button(w, "Command4"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
  // Getting the same widget back shows that Cancel only hid the window; it was not destroyed.
  EXPECT_EQ(showWindow(QStringLiteral("browse1")), w);
  platform::testing::activate(w);
  press(Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
}

TEST_F(DovrahTools, FindWizardFallsBackWhenADriveOrFolderCannotBeRead) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  // The subfolder is created empty so it appears in the folder list; it is deleted only after it
  // has been listed.
  const QString gone = folderWith(QStringLiteral("web/gone"), {});
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  click(button(w, "Command8"));
  // The listed files and the drive are captured so each fallback can be checked against them.
  const QStringList listed = files(w)->files();
  const QString drive = drives(w)->drive();
  // A drive whose volume is not there: the drive list goes back, the folder and files stay.
  chooseDrive(drives(w), QStringLiteral("/no-such-volume-here"));
  EXPECT_EQ(drives(w)->drive(), drive);
  EXPECT_EQ(folderList(w)->directory(), web);
  EXPECT_EQ(files(w)->files(), listed);
  // A folder that went away after it was listed: the folder list stays where it was.
  const auto items = folderList(w)->findItems(QStringLiteral("gone"), Qt::MatchEndsWith);
  ASSERT_EQ(items.size(), 1);
  // The folder is removed while the list still shows it, so opening it tries to read a folder that
  // no longer exists.
  ASSERT_TRUE(QDir(gone).removeRecursively());
  clickItem(folderList(w), items[0]);
  press(Qt::Key_Return);
  EXPECT_EQ(folderList(w)->directory(), web);
  EXPECT_EQ(files(w)->directory(), web);
  EXPECT_EQ(files(w)->files(), listed);
}

TEST_F(DovrahTools, FindWizardFallsBackFromAFolderItCannotRead) {
  const QString web = folderWith(QStringLiteral("web"), kWebFiles);
  folderWith(QStringLiteral("web/locked"), {QStringLiteral("x.htm")});
  QWidget* w = showWindow(QStringLiteral("browse1"));
  enterFolder(w, web);
  click(button(w, "Command8"));
  // Making the folder unreadable and the checks that follow run inside runInChild.
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderUnreadable(web + QStringLiteral("/locked")));
    const auto items = folderList(w)->findItems(QStringLiteral("locked"), Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    clickItem(folderList(w), items[0]);
    press(Qt::Key_Return);
    EXPECT_EQ(folderList(w)->directory(), web);
    EXPECT_EQ(files(w)->directory(), web);
    // Three is the HTML match count in "web" (index.htm, a.html, b.shtml) from the Command8
    // search. The file list was not replaced by the locked folder's contents.
    EXPECT_EQ(files(w)->count(), 3);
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
  QWidget* w = showWindow(QStringLiteral("special1"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Special Characters"));
  int count = 0;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 10; ++column) {
      // Only the last row has empty slots: it holds 7 entities, which makes 67 in all.
      if (!kEntities[row][column]) continue;
      const QString entity = QStringLiteral("&%1;").arg(QLatin1String(kEntities[row][column]));
      SCOPED_TRACE(entity.toStdString());
      // Rows 0–5 map to Command1..Command60; for example, "yuml" at row 5, column 9 maps to 60.
      // Row 6 starts at Command62, so "reg" maps to 62 and "quot" to 68, skipping Command61, which
      // is the Close button.
      const int number = row < 6 ? row * 10 + column + 1 : 62 + column;
      auto* character = control<QPushButton>(w, QStringLiteral("Command%1").arg(number));
      ASSERT_NE(character, nullptr);
      ++count;
      // The face is the character the entity names, as an HTML reader reads it.
      QString face = character->text();
      // A button face shows "&" as "&&" so it is not taken as an access key. The doubling is
      // collapsed before comparing with the character the HTML fragment yields.
      face.replace(QLatin1String("&&"), QLatin1String("&"));
      EXPECT_EQ(face, QTextDocumentFragment::fromHtml(entity).toPlainText());
      // count already includes this button. The first 63 buttons — everything through "trade" at
      // row 6, column 2 — use Times New Roman; "lt", "gt", "amp" and "quot" do not.
      EXPECT_EQ(character->font().family() == QLatin1String("Times New Roman"), count <= 63);
      setText(QStringLiteral("xx abc yy"), 3, 3);
      click(character);
      EXPECT_EQ(text(), QStringLiteral("xx ") + entity + QStringLiteral(" yy"));
      EXPECT_EQ(caret(), 3 + entity.size());
      EXPECT_TRUE(w->isVisible());
    }
  }
  // 60 buttons from the six full rows plus 7 from the last row.
  EXPECT_EQ(count, 67);
  // The ampersand shows itself, not an access key.
  EXPECT_EQ(button(w, "Command67")->text(), QStringLiteral("&&"));
  EXPECT_EQ(button(w, "Command61")->text(), QStringLiteral("&Close"));
}

TEST_F(DovrahTools, SpecialCharactersFollowOneAnotherAndCloseGivesTheEditorTheFocus) {
  QWidget* w = showWindow(QStringLiteral("special1"));
  // "sel" (start 2, length 3) is selected; the first click replaces it and the later clicks insert
  // at the caret.
  setText(QStringLiteral("a sel b"), 2, 3);
  auto* aacute = button(w, "Command1");
  for (int i = 0; i < 3; ++i) click(aacute);
  EXPECT_EQ(text(), QStringLiteral("a &Aacute;&Aacute;&Aacute; b"));
  // Each "&Aacute;" is 8 characters, so three inserts move the caret from 2 to 26.
  EXPECT_EQ(caret(), 2 + 3 * 8);
  EXPECT_FALSE(editor().hasFocus());
  click(button(w, "Command61"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(editor().hasFocus());
  // Tools > "&Special Characters..." shows the same window again.
  EXPECT_EQ(showWindow(QStringLiteral("special1")), w);
  EXPECT_TRUE(w->isVisible());
}

// From the keyboard: the window opens on its first character, Space inserts the character that has the
// focus, Tab goes along the rows, and the close button comes after the last character.
TEST_F(DovrahTools, SpecialCharactersByTheKeyboardStartAtTheFirstCharacter) {
  // The caret is placed between "a" and "b" with no selection, so both inserts land there in
  // order.
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  // Ctrl+K in the editor opens the special characters window.
  press(Qt::Key_K, Qt::ControlModifier);
  QWidget* w = loaded(QStringLiteral("special1"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(focused(), button(w, "Command1"));
  press(Qt::Key_Space);
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button(w, "Command2"));
  press(Qt::Key_Space);
  EXPECT_EQ(text(), QStringLiteral("a&Aacute;&Agrave;b"));
  // Along the rows to the last character (Command68), then the close button.
  for (int i = 2; i < 67; ++i) press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button(w, "Command68"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button(w, "Command61"));
  // Space on the close button hides the window and inserts nothing, which the unchanged text
  // confirms.
  press(Qt::Key_Space);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(text(), QStringLiteral("a&Aacute;&Agrave;b"));
}

// --------------------------------------------------------------------------------------- easy anchors

TEST_F(DovrahTools, EasyAnchorsLinkTheClickedFileWithItsDescription) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm"), QStringLiteral("b.htm")});
  const QString other = folderWith(QStringLiteral("other"), {QStringLiteral("c.htm")});
  QWidget* w = showWindow(QStringLiteral("easy1"));
  ASSERT_NE(w, nullptr);
  auto* description = control<QLineEdit>(w, QStringLiteral("Text1"));
  QPushButton* add = button(w, "Command1");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Easy Anchors/Links"));
  // Before any file is chosen, the description box holds this text and the add button is disabled.
  EXPECT_EQ(description->text(), QStringLiteral("Dovra HTML Init Directory"));
  EXPECT_FALSE(add->isEnabled());
  EXPECT_EQ(folderList(w)->directory(), QStringLiteral("/"));
  EXPECT_EQ(files(w)->directory(), QStringLiteral("/"));

  enterFolder(w, web);
  EXPECT_EQ(files(w)->files(), (QStringList{"a.htm", "b.htm"}));
  // Choosing a file replaces whatever was typed in the description with the file's full path.
  fill(w, QStringLiteral("Text1"), QStringLiteral("typed before"));
  selectFile(files(w), QStringLiteral("a.htm"));
  const QString path = web + QStringLiteral("/a.htm");
  EXPECT_EQ(description->text(), path);
  EXPECT_TRUE(add->isEnabled());

  setText(QStringLiteral("xx abc yy"), 3, 3);
  click(add);
  // The description equals the path here, so the path is both the HREF and the link text.
  EXPECT_EQ(text(), QStringLiteral("xx <A HREF=\"%1\">%1</A> yy").arg(path));
  // The caret ends after the closing tag, just before the 3-character " yy".
  EXPECT_EQ(caret(), text().size() - 3);
  EXPECT_TRUE(w->isVisible());

  setText(QString());
  // A description typed after the file was chosen becomes the link text; the HREF keeps the chosen
  // path.
  fill(w, QStringLiteral("Text1"), QStringLiteral("Home"));
  click(add);
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"%1\">Home</A>").arg(path));

  // A new folder chooses no file: no link until one is chosen there.
  enterFolder(w, other);
  EXPECT_EQ(description->text(), QStringLiteral("Home"));
  EXPECT_FALSE(add->isEnabled());

  // Its "C&ancel" gives the editor no focus: the main window's focus stays on the tag button it was on.
  control<QPushButton>(&form(), QStringLiteral("Command14(1)"))->setFocus();
  click(button(w, "Command2"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(editor().hasFocus());
}

TEST_F(DovrahTools, TabbingIntoEasyAnchorsFileListKeepsTheDescription) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm"), QStringLiteral("b.htm")});
  QWidget* w = showWindow(QStringLiteral("easy1"));
  enterFolder(w, web);
  auto* description = control<QLineEdit>(w, QStringLiteral("Text1"));
  // The user types a description first, then tabs on to pick a file.
  QTest::mouseClick(description, Qt::LeftButton);
  press(Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("Home page"));
  // Presses are capped at 10, so a missing tab stop fails at the assertion below.
  for (int i = 0; i < 10 && focused() != files(w); ++i) press(Qt::Key_Tab);
  ASSERT_EQ(focused(), files(w));
  EXPECT_EQ(description->text(), QStringLiteral("Home page"));
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
  // Choosing a file by the keyboard fills the description as a click does.
  press(Qt::Key_Down);
  EXPECT_EQ(description->text(), web + QStringLiteral("/b.htm"));
  EXPECT_TRUE(button(w, "Command1")->isEnabled());
}

TEST_F(DovrahTools, EasyAnchorsStayOnTheirFolderWhenADriveCannotBeRead) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm")});
  QWidget* w = showWindow(QStringLiteral("easy1"));
  enterFolder(w, web);
  const QString drive = drives(w)->drive();
  // The unknown volume is added to the drive list and then refused; the drive, folder and files
  // remain as they were.
  chooseDrive(drives(w), QStringLiteral("/no-such-volume-here"));
  EXPECT_EQ(drives(w)->drive(), drive);
  EXPECT_EQ(folderList(w)->directory(), web);
  EXPECT_EQ(files(w)->files(), QStringList{"a.htm"});
}

TEST_F(DovrahTools, ChoosingADriveShowsTheFolderLastShownOnIt) {
  const QString web = folderWith(QStringLiteral("web"), {QStringLiteral("a.htm")});
  // A second volume, mounted at a folder of its own.
  const QString volume = folderWith(QStringLiteral("volume"), {QStringLiteral("v.htm")});
  QWidget* w = showWindow(QStringLiteral("easy1"));
  enterFolder(w, web);
  const QString drive = drives(w)->drive();
  // The first time on a drive: its root.
  chooseDrive(drives(w), volume);
  EXPECT_EQ(folderList(w)->directory(), volume);
  EXPECT_EQ(files(w)->files(), QStringList{"v.htm"});
  // Back on the first drive: the folder shown there last.
  chooseDrive(drives(w), drive);
  EXPECT_EQ(folderList(w)->directory(), web);
  EXPECT_EQ(files(w)->files(), QStringList{"a.htm"});
}

// -------------------------------------------------------------------------------------- web browser

class DovrahWebBrowser : public DovrahTools {
 protected:
  QWidget* browser() { return showWindow(QStringLiteral("webbrowse")); }
  // currentMessage is the status text shown at present; the go helper records every change in
  // between.
  static QString status(QWidget* w) { return control<QStatusBar>(w, QStringLiteral("Status1"))->currentMessage(); }
  static platform::HtmlView* page(QWidget* w) { return control<platform::HtmlView>(w, QStringLiteral("www1")); }
  static QComboBox* address(QWidget* w) { return control<QComboBox>(w, QStringLiteral("Combo1")); }

  // Types an address and clicks "S&earch"; returns the status texts that were shown.
  QStringList go(QWidget* w, const QString& typed) {
    // The spy is created before the address is filled, so every status message from this
    // navigation is recorded in order. Each recorded message's first argument is its text.
    QSignalSpy spy(control<QStatusBar>(w, QStringLiteral("Status1")), &QStatusBar::messageChanged);
    fill(w, QStringLiteral("Combo1"), typed);
    clickButton(w, QStringLiteral("Search"));
    platform::testing::processEvents();
    QStringList shown;
    for (const auto& args : spy) shown << args.at(0).toString();
    return shown;
  }

  // The page is written into the scratch area, and the path returned by writeFile is what the
  // tests type as the address.
  QString writePage(const char* name, const QString& html) { return writeFile(scratch(QLatin1String(name)), html.toUtf8()); }
};

TEST_F(DovrahWebBrowser, StartsWithItsAddressesAndAskForOne) {
  QWidget* w = browser();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Dovra Simple Web Browser"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(status(w), QStringLiteral("Please type the URL"));
  // The address box starts with ten preset items but empty text.
  EXPECT_EQ(address(w)->count(), 10);
  EXPECT_EQ(address(w)->currentText(), QString());
  // A null caption marks a separator; the sixth and eighth toolbar entries are separators.
  const char* captions[] = {"Go &Back", "Go &Forward", "&Stop", "&Refresh", "Go &Home", nullptr, "&Help", nullptr, "E&xit"};
  const char* tips[] = {"Go Back", "Go Forward", "Stop loading", "Refresh", "Go Home", nullptr, "Help me, please", nullptr,
                        "Exit Web Browser"};
  const QList<QAction*> buttons = control<QToolBar>(w, QStringLiteral("Toolbar1"))->actions();
  ASSERT_EQ(buttons.size(), 9);
  // i counts from 1 so that the trace names the toolbar button by its position.
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    QAction* b = buttons[i - 1];
    EXPECT_EQ(b->isSeparator(), captions[i - 1] == nullptr);
    if (!captions[i - 1]) continue;
    EXPECT_EQ(b->text(), QLatin1String(captions[i - 1]));
    EXPECT_EQ(b->toolTip(), QLatin1String(tips[i - 1]));
  }
  // Toolbar button 12 of the main window shows the same window.
  clickButton(w, QStringLiteral("Exit"));
  EXPECT_FALSE(w->isVisible());
  clickToolbar(QStringLiteral("Dovra Simple Web Browser"));
  EXPECT_EQ(loaded(QStringLiteral("webbrowse")), w);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(DovrahWebBrowser, ShowsALocalPageAndSaysWhatItIsDoing) {
  const QString a = writePage("a.htm", QStringLiteral("<html><body><p>first page</p></body></html>"));
  QWidget* w = browser();
  const QString url = QUrl::fromLocalFile(a).toString();
  // Three messages in order: the typed text after "Finding site ", the file URL after "Connecting
  // to site ", then the URL alone once the page is shown.
  EXPECT_EQ(go(w, a), (QStringList{"Finding site " + a, "Connecting to site " + url, url}));
  EXPECT_EQ(status(w), url);
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("first page"));
  // The page is shown in the browser only; the document text stays empty.
  EXPECT_EQ(text(), QString());
}

TEST_F(DovrahWebBrowser, HandsTheAddressOnUnchangedAndACancelledNavigationChangesNothing) {
  const QString a = writePage("a.htm", QStringLiteral("<p>first page</p>"));
  QWidget* w = browser();
  go(w, a);
  // Someone else cancels every navigation from now on: no page is fetched.
  QList<QUrl> asked;
  // The handler records each URL and sets *cancel, so no navigation goes ahead. Passing w as the
  // context object ties the connection to the window's lifetime.
  QObject::connect(page(w), &platform::HtmlView::navigationStarting, w, [&](const QUrl& url, bool* cancel) {
    asked << url;
    *cancel = true;
  });
  // The address has no scheme, yet it is parsed into host "example.invalid" and path "/some/page".
  const QStringList shown = go(w, QStringLiteral("example.invalid/some/page"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].host(), QStringLiteral("example.invalid"));
  EXPECT_EQ(asked[0].path(), QStringLiteral("/some/page"));
  // Only two messages: the cancelled navigation never reaches the final message with the URL.
  EXPECT_EQ(shown, (QStringList{"Finding site example.invalid/some/page", "Connecting to site " + asked[0].toString()}));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("first page"));
  EXPECT_EQ(page(w)->url(), QUrl::fromLocalFile(a));
  // A start address from the list, then Enter.
  chooseItem(address(w), 2);
  ASSERT_EQ(address(w)->currentIndex(), 2);
  ASSERT_EQ(focused(), address(w));
  press(Qt::Key_Return);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[1], QUrl(address(w)->itemText(2)));
  EXPECT_EQ(status(w), "Connecting to site " + asked[1].toString());
  // A typed address that differs from a start address only in letter case goes as it was typed.
  const QString typed = address(w)->itemText(1).toLower();
  ASSERT_NE(typed, address(w)->itemText(1));
  go(w, typed);
  ASSERT_EQ(asked.size(), 3);
  EXPECT_EQ(asked[2], QUrl(typed));
}

TEST_F(DovrahWebBrowser, OpensOnTheAddressBoxWhereEnterGoesToTheTypedAddress) {
  const QString a = writePage("a.htm", QStringLiteral("<p>typed page</p>"));
  // F11 in the document opens the browser, ready for an address.
  ASSERT_EQ(focused(), &editor());
  // F11 opens the browser, and the assertion after activation checks that the address box has the
  // focus.
  press(Qt::Key_F11);
  QWidget* w = loaded(QStringLiteral("webbrowse"));
  ASSERT_NE(w, nullptr);
  platform::testing::activate(w);
  ASSERT_EQ(focused(), address(w));
  QSignalSpy spy(control<QStatusBar>(w, QStringLiteral("Status1")), &QStatusBar::messageChanged);
  type(a);
  press(Qt::Key_Return);
  // Enter in the address box starts navigation as "Search" does; the first status message shows
  // the typed path.
  ASSERT_FALSE(spy.isEmpty());
  EXPECT_EQ(spy.first().at(0).toString(), QStringLiteral("Finding site ") + a);
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("typed page"));
  EXPECT_EQ(text(), QString());
}

TEST_F(DovrahWebBrowser, BackForwardRefreshAndHome) {
  const QString a = writePage("a.htm", QStringLiteral("<p>page A</p>"));
  const QString b = writePage("b.htm", QStringLiteral("<p>page B</p>"));
  QWidget* w = browser();
  // Back and forward with nowhere to go do nothing.
  clickButton(w, QStringLiteral("Go Back"));
  clickButton(w, QStringLiteral("Go Forward"));
  EXPECT_EQ(status(w), QStringLiteral("Please type the URL"));
  go(w, a);
  go(w, b);
  clickButton(w, QStringLiteral("Go Back"));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page A"));
  EXPECT_EQ(status(w), QUrl::fromLocalFile(a).toString());
  // A second Back at the start of the history leaves page A shown.
  clickButton(w, QStringLiteral("Go Back"));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page A"));
  clickButton(w, QStringLiteral("Go Forward"));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page B"));
  // The file is rewritten on disk, so Refresh must read it again to show the new text.
  writeFile(b, "<p>page B again</p>");
  clickButton(w, QStringLiteral("Refresh"));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page B again"));
  clickButton(w, QStringLiteral("Stop"));
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page B again"));
  clickButton(w, QStringLiteral("Go Home"));
  // Home shows an empty page.
  EXPECT_EQ(page(w)->toPlainText(), QString());
}

TEST_F(DovrahWebBrowser, APageThatCannotBeShownSaysWhy) {
  const QString a = writePage("a.htm", QStringLiteral("<p>page A</p>"));
  QWidget* w = browser();
  go(w, a);
  const QString missing = scratch(QStringLiteral("missing.htm"));
  const QStringList shown = go(w, missing);
  // Three messages again, but the third explains the failure instead of giving the URL or a
  // "Connecting" message. Page A stays shown.
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0], "Finding site " + missing);
  EXPECT_NE(shown[2], QUrl::fromLocalFile(missing).toString());
  EXPECT_FALSE(shown[2].startsWith(QStringLiteral("Connecting")));
  EXPECT_FALSE(shown[2].isEmpty());
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page A"));
}

TEST_F(DovrahWebBrowser, ExitKeepsThePageAndTheCloseBoxStartsAfresh) {
  const QString a = writePage("a.htm", QStringLiteral("<p>page A</p>"));
  QWidget* w = browser();
  go(w, a);
  clickButton(w, QStringLiteral("Exit"));
  EXPECT_FALSE(w->isVisible());
  // Exit hides the window and keeps both its page and the typed address.
  EXPECT_EQ(browser(), w);
  EXPECT_EQ(page(w)->toPlainText(), QStringLiteral("page A"));
  EXPECT_EQ(address(w)->currentText(), a);
  // Closing by the close box destroys the window; the next open creates a fresh one with empty
  // address, page and status prompt.
  w->close();
  platform::testing::processEvents();
  EXPECT_EQ(loaded(QStringLiteral("webbrowse")), nullptr);
  QWidget* fresh = browser();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(address(fresh)->currentText(), QString());
  EXPECT_EQ(page(fresh)->toPlainText(), QString());
  EXPECT_EQ(status(fresh), QStringLiteral("Please type the URL"));
}

TEST_F(DovrahWebBrowser, HelpShowsTopic160) {
  QWidget* w = browser();
  clickButton(w, QStringLiteral("Help"));
  ASSERT_EQ(script().helpRequests.size(), 1);
  // Help from the browser asks for context 160 in the help file held in the program state.
  EXPECT_EQ(script().helpRequests[0].context, 160);
  EXPECT_EQ(script().helpRequests[0].helpFile, state().HelpFilePath);
}

TEST_F(DovrahWebBrowser, ThePageFollowsTheWindowsSize) {
  QWidget* w = browser();
  auto* main = qobject_cast<QMainWindow*>(w);
  ASSERT_NE(main, nullptr);
  w->resize(800, 600);
  platform::testing::processEvents();
  const int wide = page(w)->width();
  const int high = page(w)->height();
  // The page fills the central widget's width and reaches its bottom edge, leaving room above for
  // the address row.
  EXPECT_EQ(wide, main->centralWidget()->width());
  EXPECT_EQ(page(w)->y() + high, main->centralWidget()->height());
  w->resize(900, 700);
  platform::testing::processEvents();
  // Growing the window by 100 by 100 pixels grows the page by the same amounts.
  EXPECT_EQ(page(w)->width(), wide + 100);
  EXPECT_EQ(page(w)->height(), high + 100);
  // Smaller than the address row: nothing to show, nothing ends.
  w->resize(20, 20);
  platform::testing::processEvents();
  EXPECT_GE(page(w)->height(), 0);
  // No result is checked for the minimized window; the step only requires that the size handling
  // keeps running.
  w->showMinimized();
  platform::testing::processEvents();
}

}  // namespace
}  // namespace dovrahtml::testing
