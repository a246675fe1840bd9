// The main window: its first start, the settings kept at exit, word wrap and the editing commands.
#include "fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "platform/base/twips.h"
#include "platform/files/settings.h"
#include "platform/ipc/clipboard.h"

namespace nimbrel::testing {
namespace {

class NimbrelWindow : public NimbrelTest {};
class NimbrelKeys : public NimbrelTest {};

QString setting(const QString& section, const QString& key) {
  return platform::GetSetting("Nimbrel Edit", section, key);
}

// The items of a menu as the user sees them: text, tab, shortcut; "-" for a separator line.
QStringList shownItems(QMenu* menu) {
  QStringList items;
  for (const QAction* a : menu->actions())
    if (a->isVisible()) items << (a->isSeparator() ? "-" : a->text() + "\t" + a->shortcut().toString());
  return items;
}

// The program's start makes a write past the file size limit fail instead of ending the program, and
// fits its windows to the screen.
TEST_F(NimbrelWindow, TheStartSetsUpTheRulesOfEveryProgram) { expectStartSetsUpProgramRules(); }

TEST_F(NimbrelWindow, FirstStartShowsTheDesign) {
  EXPECT_EQ(caption(), "Nimbrel Edit");
  EXPECT_EQ(window().pos(), platform::twipsPoint(870, 1185));
  EXPECT_EQ(control<QWidget>(&window(), "centralwidget")->size(), platform::twipsSize(8010, 5415));
  EXPECT_TRUE(ticked({"Options", "Word Wrap"}));
  EXPECT_TRUE(ticked({"Options", "Help Balloons"}));
  EXPECT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit"));
  EXPECT_TRUE(control<platform::TextBox>(&window(), "txtEdit1")->isHidden());
  EXPECT_EQ(box()->font().family(), "Arial");
  EXPECT_EQ(box()->font().pointSizeF(), 9.75);
  EXPECT_EQ(control<QLabel>(&window(), "Label4")->text(), "For Help, press F1");
  EXPECT_TRUE(recentEntries().isEmpty());
  // The menus, as the user sees them (no separator for recent files while there are none).
  EXPECT_EQ(shownItems(control<QMenu>(&window(), "mnuFile")),
            (QStringList{"&New\tCtrl+N", "&Open\tCtrl+O", "&Save\tCtrl+S", "Save &As\t", "-", "&Print\tCtrl+P",
                         "Page Set&up\t", "-", "E&xit\t"}));
  EXPECT_EQ(shownItems(control<QMenu>(&window(), "mnuEdit")),
            (QStringList{"&Undo\tCtrl+Z", "&Delete\tDel", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+Ins",
                         "&Paste\tShift+Ins", "-", "Select &All\tCtrl+A", "Clea&r All\tShift+Del", "-",
                         "&Time/Date\tF5", "Clea&n\tF6"}));
  EXPECT_EQ(shownItems(control<QMenu>(&window(), "mnuSearch")), (QStringList{"F&ind\tCtrl+F", "Find Nex&t\tF3"}));
  EXPECT_EQ(control<QAction>(&window(), "mnuHelpItem_4")->text(), "&About Nimbrel Edit");
}

TEST_F(NimbrelWindow, SettingsWrittenAtExitAreRestoredAtStart) {
  script().chooseFont([](platform::FontDialog& d) {
    EXPECT_EQ(d.name, "Arial");
    // The colour is offered, but no strike-out or underline, which the text box does not draw.
    EXPECT_TRUE(d.effects);
    EXPECT_TRUE(d.colorOnly);
    d.name = "DejaVu Serif";
    d.size = 12;
    d.bold = true;
    d.color = QColor(0x12, 0x34, 0x56);
  });
  choose({"Options", "Fonts"});
  script().chooseColor(QColor(0xFF, 0xFF, 0xC0));
  choose({"Options", "Color"});
  choose({"Options", "Word Wrap"});      // off
  choose({"Options", "Help Balloons"});  // off
  window().setGeometry(platform::twipsRect(1500, 1200, 9000, 6000));  // moved and sized by the user
  choose({"File", "Exit"});
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(setting("Color", "Color"), QString::number(0xC0FFFF));
  EXPECT_EQ(setting("Font", "Name"), "DejaVu Serif");
  EXPECT_EQ(setting("Font", "Size"), "12");
  EXPECT_EQ(setting("Font", "Bold"), "True");
  EXPECT_EQ(setting("Font", "Color"), QString::number(0x563412));
  EXPECT_EQ(setting("WordWrap", "Wrap"), "False");
  EXPECT_EQ(setting("Toolbar", "Balloons"), "No");
  EXPECT_EQ(setting("WindowPos", "Left"), "1500");
  EXPECT_EQ(setting("WindowPos", "Top"), "1200");
  EXPECT_EQ(setting("WindowPos", "Width"), "9000");
  EXPECT_EQ(setting("WindowPos", "Height"), "6000");

  restart();
  EXPECT_FALSE(ticked({"Options", "Word Wrap"}));
  EXPECT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit1"));
  EXPECT_FALSE(ticked({"Options", "Help Balloons"}));
  EXPECT_EQ(box()->font().family(), "DejaVu Serif");
  EXPECT_EQ(box()->font().pointSizeF(), 12);
  EXPECT_TRUE(box()->font().bold());
  EXPECT_EQ(box()->ForeColor(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(box()->BackColor(), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(window().geometry(), platform::twipsRect(1500, 1200, 9000, 6000));

  // And back: "True", "Yes", "False" for a plain font.
  choose({"Options", "Word Wrap"});
  choose({"Options", "Help Balloons"});
  script().chooseFont([](platform::FontDialog& d) { d.bold = false; });
  choose({"Options", "Fonts"});
  window().close();
  EXPECT_EQ(setting("WordWrap", "Wrap"), "True");
  EXPECT_EQ(setting("Toolbar", "Balloons"), "Yes");
  EXPECT_EQ(setting("Font", "Bold"), "False");
}

// A settings file whose lines end in CR alone, LF, CR LF or a mix (edited on another system) is read as
// any other: word wrap stays off; and quitting, which writes every setting again as it is, leaves the file
// byte for byte as it was.
TEST_F(NimbrelWindow, SettingsKeptWithAnyLineEndAreReadAndLeftAsTheyAre) {
  const QString file = platform::settingsFilePath("Nimbrel Edit");
  choose({"Options", "Word Wrap"});  // off
  choose({"File", "Exit"});
  const QByteArray written = readFile(file);
  ASSERT_TRUE(written.contains("Wrap=False\n"));
  const QList<QByteArray> lines = written.split('\n');
  struct Case {
    const char* name;
    std::function<QByteArray(qsizetype line)> end;
  };
  const Case cases[] = {
      {"CR", [](qsizetype) { return QByteArray("\r"); }},
      {"LF", [](qsizetype) { return QByteArray("\n"); }},
      {"CR LF", [](qsizetype) { return QByteArray("\r\n"); }},
      {"mixed",
       [](qsizetype line) {
         return QList<QByteArray>{"\r", "\n", "\r\n"}.at(line % 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray kept;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) kept += lines[i] + c.end(i);
    platform::testing::writeFile(file, kept);
    restart();
    EXPECT_FALSE(ticked({"Options", "Word Wrap"}));
    EXPECT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit1"));
    choose({"File", "Exit"});
    EXPECT_EQ(readFile(file), kept);
  }
}

TEST_F(NimbrelWindow, ClosingACancelledWindowWritesNothing) {
  typeText("x");
  script().answer(kSaveQuestion, platform::vbCancel);
  EXPECT_FALSE(window().close());
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "WordWrap").isEmpty());
}

// A place stored on a larger screen is brought wholly onto this one.
TEST_F(NimbrelWindow, AStoredPlacePartlyOffTheScreenComesWhollyOntoIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QRect stored;  // pixels
  };
  const Case cases[] = {
      {"off the right and bottom edges", {screen.right() - 100, screen.bottom() - 50, 600, 400}},
      {"larger than the screen", {0, 0, screen.width() + 500, screen.height() + 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SaveSetting("Nimbrel Edit", "WindowPos", "Left", QString::number(c.stored.x() * 15));
    platform::SaveSetting("Nimbrel Edit", "WindowPos", "Top", QString::number(c.stored.y() * 15));
    platform::SaveSetting("Nimbrel Edit", "WindowPos", "Width", QString::number(c.stored.width() * 15));
    platform::SaveSetting("Nimbrel Edit", "WindowPos", "Height", QString::number(c.stored.height() * 15));
    restart();
    EXPECT_TRUE(screen.contains(window().frameGeometry()));
  }
}

TEST_F(NimbrelWindow, DamagedSettingsKeepTheDesignValues) {
  for (const auto& [section, key, value] : {std::tuple{"Color", "Color", "blue"}, {"Font", "Size", "-3"},
                                            {"Font", "Color", "99999999"}, {"WindowPos", "Left", "x"},
                                            {"WindowPos", "Top", "10"}, {"WindowPos", "Width", "0"},
                                            {"WindowPos", "Height", "100"}, {"WordWrap", "Wrap", "maybe"}})
    platform::SaveSetting("Nimbrel Edit", section, key, value);
  restart();
  EXPECT_EQ(box()->font().pointSizeF(), 9.75);
  EXPECT_EQ(window().pos(), platform::twipsPoint(870, 1185));
  EXPECT_TRUE(ticked({"Options", "Word Wrap"}));
}

TEST_F(NimbrelWindow, WordWrapMovesTheTextUnchanged) {
  const QString original = "first line\nsecond\r\nthird " + QString(300, 'z');
  const QString path = scratchFile("mixed.txt", original.toLatin1());
  open(path);
  select(6, 4);
  choose({"Options", "Word Wrap"});
  EXPECT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit1"));
  EXPECT_FALSE(control<platform::TextBox>(&window(), "txtEdit1")->isHidden());
  EXPECT_TRUE(control<platform::TextBox>(&window(), "txtEdit")->isHidden());
  EXPECT_EQ(text(), original);
  EXPECT_EQ(box()->SelText(), "line");
  EXPECT_TRUE(changedIs(false));
  choose({"Options", "Word Wrap"});
  EXPECT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit"));
  EXPECT_EQ(text(), original);
  EXPECT_TRUE(changedIs(false));
  script().answer("Save only selected text?", platform::vbNo);
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), original.toLatin1());
}

// The box that comes into view shows the caret's place as a box of its size shows it: a caret near the
// start of a short line leaves the lines' starts in view, one far along a long line brings it in.
TEST_F(NimbrelWindow, WordWrapShowsTheLinesFromTheirStartAroundTheCaret) {
  QByteArray lines;
  for (int i = 1; i <= 200; ++i)
    lines += "line " + QByteArray::number(i) + " " + QByteArray(i % 50 == 0 ? 400 : 10, 'w') + "\r\n";
  open(scratchFile("lines.txt", lines));
  const auto caretInView = [this] { return box()->viewport()->rect().contains(box()->cursorRect()); };
  const int endOfLine120 = lines.indexOf("line 120 ") + 19;
  const int farAlongLine150 = lines.indexOf("line 150 ") + 300;
  for (const int caret : {endOfLine120, farAlongLine150}) {
    select(caret, 0);
    choose({"Options", "Word Wrap"});  // off
    ASSERT_EQ(box(), control<platform::TextBox>(&window(), "txtEdit1"));
    EXPECT_EQ(box()->SelStart(), caret);
    EXPECT_TRUE(caretInView()) << caret;
    if (caret == endOfLine120) {
      EXPECT_EQ(box()->horizontalScrollBar()->value(), 0);
    }
    choose({"Options", "Word Wrap"});  // and on
    EXPECT_EQ(box()->SelStart(), caret);
    EXPECT_TRUE(caretInView()) << caret;
  }
}

// Text cut with the keys can be pasted back with the toolbar's Paste at once, not only once the status
// timer has seen the clipboard.
TEST_F(NimbrelWindow, PasteIsReadyAsSoonAsTheClipboardHoldsText) {
  QGuiApplication::clipboard()->clear();
  // The status line's timer, which no user step runs, has seen the empty clipboard.
  ASSERT_TRUE(platform::testing::callHandler(&window(), "Timer2_Timer"));
  ASSERT_FALSE(toolButton(7)->isEnabled());
  typeText("one two");
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(text(), "one ");
  press(Qt::Key_Home);
  EXPECT_TRUE(toolButton(7)->isEnabled());
  EXPECT_TRUE(platform::testing::menuItem(&window(), {"Edit", "Paste"})->isEnabled());
  clickTool(7);
  EXPECT_EQ(text(), "twoone ");
}

// The status line's date and picture stay at its right end as the window grows, and keep their design
// places at the design size.
TEST_F(NimbrelWindow, TheStatusLineFollowsTheWindowsWidth) {
  const QWidget* area = control<QWidget>(&window(), "centralwidget");
  const QLabel* date = control<QLabel>(&window(), "Label3");
  const QLabel* picture = control<QLabel>(&window(), "Image1");
  const auto gapRight = [area](const QWidget* c) { return area->width() - c->geometry().right() - 1; };
  EXPECT_EQ(date->x(), platform::twipsToPixels(4920));
  EXPECT_EQ(picture->x(), platform::twipsToPixels(7680));
  const int dateGap = gapRight(date);
  const int pictureGap = gapRight(picture);
  window().resize(window().width() * 3 / 2, window().height());
  platform::testing::processEvents();
  EXPECT_EQ(gapRight(date), dateGap);
  EXPECT_EQ(gapRight(picture), pictureGap);
  // Narrower than the design: the date starts after the help text.
  window().resize(platform::twipsToPixels(4000), window().height());
  platform::testing::processEvents();
  EXPECT_GT(date->x(), control<QLabel>(&window(), "Label4")->geometry().right());
}

TEST_F(NimbrelWindow, EditingCommands) {
  pasteText("alpha beta gamma");
  select(6, 5);  // "beta "
  choose({"Edit", "Copy"});
  EXPECT_EQ(platform::clipboardText(), "beta ");
  choose({"Edit", "Cut"});
  EXPECT_EQ(text(), "alpha gamma");
  press(Qt::Key_End, Qt::ControlModifier);
  // The status line's timer, which no user step runs, has seen the clipboard.
  platform::testing::callHandler(&window(), "Timer2_Timer");
  EXPECT_TRUE(toolButton(7)->isEnabled());
  choose({"Edit", "Paste"});
  EXPECT_EQ(text(), "alpha gammabeta ");
  select(0, 6);
  choose({"Edit", "Delete"});
  EXPECT_EQ(text(), "gammabeta ");
  choose({"Edit", "Undo"});
  EXPECT_EQ(text(), "alpha gammabeta ");
  choose({"Edit", "Select All"});
  EXPECT_EQ(box()->SelLength(), box()->TextLength());
  choose({"Edit", "Clear All"});
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(changedIs(true));
  choose({"Edit", "Undo"});
  EXPECT_EQ(text(), "alpha gammabeta ");
}

TEST_F(NimbrelWindow, ButtonsFollowTheText) {
  for (int b : {4, 5, 6, 8, 9}) EXPECT_FALSE(toolButton(b)->isEnabled()) << b;
  typeText("some text");
  for (int b : {4, 8, 9}) EXPECT_TRUE(toolButton(b)->isEnabled()) << b;
  EXPECT_FALSE(toolButton(5)->isEnabled());
  select(0, 4);
  EXPECT_TRUE(toolButton(5)->isEnabled());
  EXPECT_TRUE(toolButton(6)->isEnabled());
  for (int b = 1; b <= 13; ++b) EXPECT_FALSE(toolButton(b)->icon().isNull()) << b;
}

TEST_F(NimbrelWindow, EveryToolbarButtonShowsAPictureOfItsOwn) {
  QList<QImage> pictures;
  for (int b = 1; b <= 13; ++b) pictures << toolButton(b)->icon().pixmap(16, 16).toImage();
  for (int a = 0; a < pictures.size(); ++a)
    for (int b = a + 1; b < pictures.size(); ++b)
      EXPECT_NE(pictures[a], pictures[b]) << "buttons " << a + 1 << " and " << b + 1;
}

TEST_F(NimbrelKeys, ShortcutsReachTheirCommandsFromTheTextBox) {
  const QString path = scratchFile("keys.dat", "a=%E9&b=%21");
  restart({path});
  // The window opens with the keys going into its text.
  focusText();
  press(Qt::Key_F6);
  EXPECT_EQ(text(), QString::fromUtf8("a=é\r\nb=!"));
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), "a=\xE9\r\nb=!");
  // Del deletes as the text box does; Shift+Del is Clear All.
  press(Qt::Key_Delete);
  EXPECT_EQ(text(), QString::fromUtf8("=é\r\nb=!"));
  press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(text(), "");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(), QString::fromUtf8("=é\r\nb=!"));
  script().answer(kSaveQuestion, platform::vbNo);
  press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(text(), "");
  press(Qt::Key_F1);
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Contents);
  EXPECT_TRUE(script().helpRequests[0].helpFile.endsWith("/Nimbrel.hlp"));
}

}  // namespace
}  // namespace nimbrel::testing
