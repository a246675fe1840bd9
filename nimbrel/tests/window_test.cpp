// The main window: its first start, the settings kept at exit, word wrap and the editing commands.
#include "fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "platform/clipboard.h"
#include "platform/settings.h"
#include "platform/twips.h"

namespace nimbrel::testing {
namespace {

QString setting(const QString& section, const QString& key) {
  return platform::GetSetting("Nimbrel Edit", section, key);
}

TEST(NimbrelWindow, FirstStartShowsTheDesign) {
  auto w = makeEditor();
  w->show();
  platform::testing::processEvents();
  EXPECT_EQ(w->windowTitle(), "Nimbrel Edit");
  EXPECT_EQ(w->pos(), platform::twipsPoint(870, 1185));
  EXPECT_EQ(w->ui->centralwidget->size(), platform::twipsSize(8010, 5415));
  EXPECT_TRUE(w->wordWrap());
  EXPECT_TRUE(w->balloons());
  EXPECT_EQ(w->ActiveBox(), w->ui->txtEdit);
  EXPECT_TRUE(w->ui->txtEdit1->isHidden());
  EXPECT_EQ(w->ActiveBox()->font().family(), "Arial");
  EXPECT_EQ(w->ActiveBox()->font().pointSizeF(), 9.75);
  EXPECT_EQ(w->ui->Label4->text(), "For Help, press F1");
  EXPECT_TRUE(w->recentFiles().isEmpty());
  EXPECT_FALSE(w->mnuFileArray[0]->isVisible());
  // The menus, as the user sees them.
  QStringList file;
  for (QAction* a : w->ui->mnuFile->actions())
    if (a->isVisible()) file << (a->isSeparator() ? "-" : a->text() + "\t" + a->shortcut().toString());
  EXPECT_EQ(file, (QStringList{"&New\tCtrl+N", "&Open\tCtrl+O", "&Save\tCtrl+S", "Save &As\t", "-", "&Print\tCtrl+P",
                               "Page Set&up\t", "-", "E&xit\t"}));
  QStringList edit;
  for (QAction* a : w->ui->mnuEdit->actions())
    edit << (a->isSeparator() ? "-" : a->text() + "\t" + a->shortcut().toString());
  EXPECT_EQ(edit, (QStringList{"&Undo\tCtrl+Z", "&Delete\tDel", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+Ins",
                               "&Paste\tShift+Ins", "-", "Select &All\tCtrl+A", "Clea&r All\tShift+Del", "-",
                               "&Time/Date\tF5", "Clea&n\tF6"}));
  EXPECT_EQ(w->ui->mnuFind->shortcut(), QKeySequence("Ctrl+F"));
  EXPECT_EQ(w->ui->mnuFindNext->shortcut(), QKeySequence("F3"));
  EXPECT_EQ(w->ui->mnuHelpItem_4->text(), "&About Nimbrel Edit");
}

TEST(NimbrelWindow, SettingsWrittenAtExitAreRestoredAtStart) {
  {
    auto w = makeEditor();
    w->show();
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
    w->mnuViewItem[3]->trigger();
    script().chooseColor(QColor(0xFF, 0xFF, 0xC0));
    w->mnuViewItem[4]->trigger();
    w->mnuViewItem[6]->trigger();  // word wrap off
    w->mnuViewItem[0]->trigger();  // balloons off
    w->setGeometry(platform::twipsRect(1500, 1200, 9000, 6000));
    w->mnuFileItem[8]->trigger();  // Exit
    EXPECT_FALSE(w->isVisible());
  }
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

  auto w = makeEditor();
  EXPECT_FALSE(w->wordWrap());
  EXPECT_EQ(w->ActiveBox(), w->ui->txtEdit1);
  EXPECT_FALSE(w->balloons());
  EXPECT_EQ(w->ActiveBox()->font().family(), "DejaVu Serif");
  EXPECT_EQ(w->ActiveBox()->font().pointSizeF(), 12);
  EXPECT_TRUE(w->ActiveBox()->font().bold());
  EXPECT_EQ(w->ActiveBox()->ForeColor(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(w->ActiveBox()->BackColor(), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(w->geometry(), platform::twipsRect(1500, 1200, 9000, 6000));

  // And back: "True", "Yes", "False" for a plain font.
  w->show();
  w->mnuViewItem[6]->trigger();
  w->mnuViewItem[0]->trigger();
  script().chooseFont([](platform::FontDialog& d) { d.bold = false; });
  w->mnuViewItem[3]->trigger();
  w->close();
  EXPECT_EQ(setting("WordWrap", "Wrap"), "True");
  EXPECT_EQ(setting("Toolbar", "Balloons"), "Yes");
  EXPECT_EQ(setting("Font", "Bold"), "False");
}

TEST(NimbrelWindow, ClosingACancelledWindowWritesNothing) {
  auto w = makeEditor();
  w->show();
  type(*w, "x");
  script().answer("The text in the file has changed.\nDo you wish to save the changes?", platform::vbCancel);
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "WordWrap").isEmpty());
}

// A place stored on a larger screen is brought wholly onto this one.
TEST(NimbrelWindow, AStoredPlacePartlyOffTheScreenComesWhollyOntoIt) {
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
    auto w = makeEditor();
    w->show();
    platform::testing::processEvents();
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
  }
}

TEST(NimbrelWindow, DamagedSettingsKeepTheDesignValues) {
  for (const auto& [section, key, value] : {std::tuple{"Color", "Color", "blue"}, {"Font", "Size", "-3"},
                                            {"Font", "Color", "99999999"}, {"WindowPos", "Left", "x"},
                                            {"WindowPos", "Top", "10"}, {"WindowPos", "Width", "0"},
                                            {"WindowPos", "Height", "100"}, {"WordWrap", "Wrap", "maybe"}})
    platform::SaveSetting("Nimbrel Edit", section, key, value);
  auto w = makeEditor();
  EXPECT_EQ(w->ActiveBox()->font().pointSizeF(), 9.75);
  EXPECT_EQ(w->pos(), platform::twipsPoint(870, 1185));
  EXPECT_TRUE(w->wordWrap());
}

TEST(NimbrelWindow, WordWrapMovesTheTextUnchanged) {
  auto w = makeEditor();
  const QString original = "first line\nsecond\r\nthird " + QString(300, 'z');
  w->OpenNow(scratchFile("mixed.txt", original.toLatin1()));
  select(*w, 6, 4);
  w->mnuViewItem[6]->trigger();
  EXPECT_EQ(w->ActiveBox(), w->ui->txtEdit1);
  EXPECT_FALSE(w->ui->txtEdit1->isHidden());
  EXPECT_TRUE(w->ui->txtEdit->isHidden());
  EXPECT_EQ(text(*w), original);
  EXPECT_EQ(w->ActiveBox()->SelText(), "line");
  EXPECT_FALSE(w->isChanged());
  w->mnuViewItem[6]->trigger();
  EXPECT_EQ(w->ActiveBox(), w->ui->txtEdit);
  EXPECT_EQ(text(*w), original);
  EXPECT_FALSE(w->isChanged());
  script().answer("Save only selected text?", platform::vbNo);
  w->mnuFileItem[2]->trigger();
  EXPECT_EQ(readFile(w->currentFile()), original.toLatin1());
}

// The box that comes into view shows the caret's place as a box of its size shows it: a caret near the
// start of a short line leaves the lines' starts in view, one far along a long line brings it in.
TEST(NimbrelWindow, WordWrapShowsTheLinesFromTheirStartAroundTheCaret) {
  QByteArray lines;
  for (int i = 1; i <= 200; ++i)
    lines += "line " + QByteArray::number(i) + " " + QByteArray(i % 50 == 0 ? 400 : 10, 'w') + "\r\n";
  auto w = makeEditor();
  w->show();
  ASSERT_TRUE(w->OpenNow(scratchFile("lines.txt", lines)));
  platform::testing::activate(w.get());
  const auto caretInView = [&w] {
    return w->ActiveBox()->viewport()->rect().contains(w->ActiveBox()->cursorRect());
  };
  const int endOfLine120 = lines.indexOf("line 120 ") + 19;
  const int farAlongLine150 = lines.indexOf("line 150 ") + 300;
  for (const int caret : {endOfLine120, farAlongLine150}) {
    w->ActiveBox()->setSelStart(caret);
    w->mnuViewItem[6]->trigger();  // word wrap off
    ASSERT_EQ(w->ActiveBox(), w->ui->txtEdit1);
    EXPECT_EQ(w->ActiveBox()->SelStart(), caret);
    EXPECT_TRUE(caretInView()) << caret;
    if (caret == endOfLine120) {
      EXPECT_EQ(w->ActiveBox()->horizontalScrollBar()->value(), 0);
    }
    w->mnuViewItem[6]->trigger();  // and on
    EXPECT_EQ(w->ActiveBox()->SelStart(), caret);
    EXPECT_TRUE(caretInView()) << caret;
  }
}

// Text cut with the keys can be pasted back with the toolbar's Paste at once, not only once the status
// timer has seen the clipboard.
TEST(NimbrelWindow, PasteIsReadyAsSoonAsTheClipboardHoldsText) {
  QGuiApplication::clipboard()->clear();
  auto w = makeEditor();
  w->show();
  w->Timer2_Timer();
  ASSERT_FALSE(w->ToolButton[7]->isEnabled());
  type(*w, "one two");
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(text(*w), "one ");
  press(Qt::Key_Home);
  EXPECT_TRUE(w->ToolButton[7]->isEnabled());
  EXPECT_TRUE(w->mnuEditItem[5]->isEnabled());
  QTest::mouseClick(w->ToolButton[7], Qt::LeftButton);
  EXPECT_EQ(text(*w), "twoone ");
}

// The status line's date and picture stay at its right end as the window grows, and keep their design
// places at the design size.
TEST(NimbrelWindow, TheStatusLineFollowsTheWindowsWidth) {
  auto w = makeEditor();
  w->show();
  platform::testing::processEvents();
  const QWidget* area = w->ui->centralwidget;
  const auto gapRight = [area](const QWidget* control) { return area->width() - control->geometry().right() - 1; };
  EXPECT_EQ(w->ui->Label3->x(), platform::twipsToPixels(4920));
  EXPECT_EQ(w->ui->Image1->x(), platform::twipsToPixels(7680));
  const int dateGap = gapRight(w->ui->Label3);
  const int pictureGap = gapRight(w->ui->Image1);
  w->resize(w->width() * 3 / 2, w->height());
  platform::testing::processEvents();
  EXPECT_EQ(gapRight(w->ui->Label3), dateGap);
  EXPECT_EQ(gapRight(w->ui->Image1), pictureGap);
  // Narrower than the design: the date starts after the help text.
  w->resize(platform::twipsToPixels(4000), w->height());
  platform::testing::processEvents();
  EXPECT_GT(w->ui->Label3->x(), w->ui->Label4->geometry().right());
}

TEST(NimbrelWindow, EditingCommands) {
  auto w = makeEditor();
  w->ActiveBox()->setText("alpha beta gamma");
  select(*w, 6, 5);  // "beta "
  w->mnuEditItem[4]->trigger();  // Copy
  EXPECT_EQ(platform::clipboardText(), "beta ");
  w->mnuEditItem[3]->trigger();  // Cut
  EXPECT_EQ(text(*w), "alpha gamma");
  w->ActiveBox()->moveCursor(QTextCursor::End);
  w->Timer2_Timer();
  EXPECT_TRUE(w->ToolButton[7]->isEnabled());
  w->mnuEditItem[5]->trigger();  // Paste
  EXPECT_EQ(text(*w), "alpha gammabeta ");
  select(*w, 0, 6);
  w->mnuEditItem[1]->trigger();  // Delete
  EXPECT_EQ(text(*w), "gammabeta ");
  w->mnuEditItem[0]->trigger();  // Undo
  EXPECT_EQ(text(*w), "alpha gammabeta ");
  w->mnuEditItem[7]->trigger();  // Select All
  EXPECT_EQ(w->TSelLength(), w->TextLength());
  w->mnuEditItem[8]->trigger();  // Clear All
  EXPECT_EQ(text(*w), "");
  EXPECT_TRUE(w->isChanged());
  w->mnuEditItem[0]->trigger();
  EXPECT_EQ(text(*w), "alpha gammabeta ");
}

TEST(NimbrelWindow, ButtonsFollowTheText) {
  auto w = makeEditor();
  for (int b : {4, 5, 6, 8, 9}) EXPECT_FALSE(w->ToolButton[b]->isEnabled()) << b;
  type(*w, "some text");
  for (int b : {4, 8, 9}) EXPECT_TRUE(w->ToolButton[b]->isEnabled()) << b;
  EXPECT_FALSE(w->ToolButton[5]->isEnabled());
  select(*w, 0, 4);
  EXPECT_TRUE(w->ToolButton[5]->isEnabled());
  EXPECT_TRUE(w->ToolButton[6]->isEnabled());
  for (int b = 1; b <= 13; ++b) EXPECT_FALSE(w->ToolButton[b]->icon().isNull()) << b;
}

}  // namespace
}  // namespace nimbrel::testing

namespace nimbrel::testing {
namespace {

TEST(NimbrelKeys, ShortcutsReachTheirCommandsFromTheTextBox) {
  const QString path = scratchFile("keys.dat", "a=%E9&b=%21");
  auto w = makeEditor();
  w->OpenNow(path);
  // The window opens with the keys going into its text.
  platform::testing::activate(w.get());
  ASSERT_EQ(focused(), w->ActiveBox());
  press(Qt::Key_F6);
  EXPECT_EQ(text(*w), QString::fromUtf8("a=é\r\nb=!"));
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), "a=\xE9\r\nb=!");
  // Del deletes as the text box does; Shift+Del is Clear All.
  press(Qt::Key_Delete);
  EXPECT_EQ(text(*w), QString::fromUtf8("=é\r\nb=!"));
  press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(text(*w), "");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(*w), QString::fromUtf8("=é\r\nb=!"));
  script().answer("The text in the file has changed.\nDo you wish to save the changes?", platform::vbNo);
  press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(text(*w), "");
  press(Qt::Key_F1);
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Contents);
  EXPECT_TRUE(script().helpRequests[0].helpFile.endsWith("/Nimbrel.hlp"));
}

}  // namespace
}  // namespace nimbrel::testing
