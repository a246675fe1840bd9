// The table, list and image-map writers and the frame wizard: their exact texts for given settings, as
// the frame's commands write them into the editor windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QDir>
#include <functional>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/Handles.h"
#include "app/Ustrgrid.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/filelists.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "platform/help/help.h"
#include "platform/help/helpwindow.h"
#include "tags/Av2_imgm.h"
#include "tags/Framwiz.h"
#include "tags/H_listd.h"
#include "tags/H_tbld.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/user.h"
#include "testing/wait.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::scratchFile;
using platform::testing::script;
using namespace arvolt32::testing;

class ArvoltWizards : public ArvoltTest {
 protected:
  // An editor window on a document holding `text`, with the caret at `line`, `pos`.
  TEditForm* open(const QByteArray& text, int line = 1, int pos = 0, const QString& name = "page.htm") {
    TEditForm* e = ArvoltTest::open(scratchFile(name, text));
    select(e, line, pos, line, pos);
    return e;
  }
  // A tool button of the frame's toolbars clicked, and the item of the menu it drops down chosen.
  bool fromToolButton(const QString& button, const QString& item) {
    platform::testing::activate(frame);
    if (!platform::testing::clickButton(frame, button)) return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      ADD_FAILURE() << "no menu drops down from " << button.toStdString();
      return false;
    }
    return platform::testing::chooseFromMenu(menu, item);
  }
  // A tool button of the frame's toolbars clicked.
  bool click(const QString& button) {
    platform::testing::activate(frame);
    return platform::testing::clickButton(frame, button);
  }
  // A menu item of the frame's menu bar (the active editor window's menus among them) chosen.
  bool choose(const QStringList& path) {
    platform::testing::activate(frame);
    return platform::testing::chooseMenu(frame, path);
  }
};

// Whether a menu item shows enabled when the user opens its menu of the window's menu bar.
bool enabledWhenOpened(QWidget* window, const QString& menu, const QString& item) {
  platform::testing::activate(window);
  auto* bar = window->findChild<QMenuBar*>();
  QAction* title = nullptr;
  for (QAction* a : bar->actions())
    if (a->isVisible() && platform::testing::shownText(a->text()) == menu) title = a;
  if (!title) {
    ADD_FAILURE() << "no menu " << menu.toStdString();
    return false;
  }
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  processEvents();
  QAction* found = platform::testing::menuItem(window, {menu, item});
  const bool enabled = found && found->isEnabled();
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  return enabled;
}

// The help topic that F1 opens in a dialog (its help context); -1 when none opens.
int helpTopicOf(QDialog& d) {
  platform::testing::activate(&d);
  const qsizetype before = script().helpRequests.size();
  platform::testing::press(Qt::Key_F1);
  return script().helpRequests.size() > before ? script().helpRequests.last().context : -1;
}

// The topic at the top of the help window (its first line shown).
QString helpTopicShown() {
  processEvents();
  platform::HelpWindow* w = FrameForm ? platform::HelpWindow::find(FrameForm->HelpFile()) : nullptr;
  if (!w || !w->isVisible()) return "(no help window)";
  return w->browser()->cursorForPosition(QPoint(4, 4)).block().text();
}

// F1 in a wizard shows its topic at the top of the help window, though the topic stands near the end of
// the help pages.
TEST_F(ArvoltWizards, F1ShowsTheWizardsTopicAtTheTopOfTheHelpWindow) {
  installDataFile("arvohelp.hlp");
  platform::setHelpViewer(nullptr);  // the help window itself
  open("x\r\n");
  struct Case {
    const char* dialog;
    std::function<bool()> show;
    const char* topic;
  };
  const Case cases[] = {
      {"Form_FrameWiz", [this] { return fromToolButton("Frames", "Frame Wizard"); }, "Frame wizard"},
      {"ListDialog", [this] { return click("Insert Unordered List"); }, "List wizard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    QString shown;
    script().modal(c.dialog, [&](QDialog& d) {
      platform::testing::activate(&d);
      platform::testing::press(Qt::Key_F1);
      shown = helpTopicShown();
      d.reject();
    });
    EXPECT_TRUE(c.show());
    EXPECT_EQ(shown, c.topic);
  }
}

// Every topic of the program's help pages comes to the top of the help window when its number is asked
// for, the last ones too.
TEST_F(ArvoltWizards, EveryHelpTopicShowsAtTheTopOfTheHelpWindow) {
  const QString file = installDataFile("arvohelp.hlp");
  platform::setHelpViewer(nullptr);
  ASSERT_TRUE(platform::WinHelp(file, platform::HelpCommand::Contents));
  platform::HelpWindow* w = platform::HelpWindow::find(file);
  ASSERT_NE(w, nullptr);
  const QList<platform::HelpWindow::Topic> topics = w->topics();
  ASSERT_GT(topics.size(), 30);
  for (const platform::HelpWindow::Topic& t : topics) {
    ASSERT_TRUE(platform::WinHelp(file, platform::HelpCommand::Context, t.context));
    processEvents();
    EXPECT_EQ(w->browser()->cursorForPosition(QPoint(4, 4)).block().text(), t.title) << "context " << t.context;
  }
}

// ---------------------------------------------------------------- table writer

TEST(ArvoltTableMarkup, TextsForTheSettings) {
  TTableValues plain;
  plain.Cells = {{""}};
  TTableValues full;
  full.Caption = "Prices & <b>sizes</b>";
  full.Align = "Bottom";
  full.HeadingCol = true;
  full.CellSpacing = 2;
  full.CellPadding = 3;
  full.Border = false;
  full.Cells = {{"a", "b"}, {"c", ""}};
  TTableValues rows = full;
  rows.HeadingCol = false;
  rows.HeadingRow = true;
  rows.Caption.clear();  // no caption line, whatever the alignment says
  rows.Border = true;
  TTableValues both = rows;
  both.HeadingCol = true;
  both.CellSpacing = 0;
  both.CellPadding = -4;
  struct Case {
    TTableValues values;
    bool lowerCase;
    const char* text;
  } cases[] = {
      {plain, false, "<TABLE BORDER>\r\n<TR>\r\n   <TD> </TD>\r\n</TR>\r\n</TABLE>\r\n"},
      {plain, true, "<table border>\r\n<tr>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n"},
      {full, false,
       "<TABLE CELLSPACING=\"2\" CELLPADDING=\"3\">\r\n"
       "<CAPTION ALIGN=\"Bottom\">Prices & <b>sizes</b> </CAPTION>\r\n"
       "<TR>\r\n   <TH>a </TH>\r\n   <TH>b </TH>\r\n</TR>\r\n"
       "<TR>\r\n   <TD>c </TD>\r\n   <TD> </TD>\r\n</TR>\r\n</TABLE>\r\n"},
      {full, true,
       "<table cellspacing=\"2\" cellpadding=\"3\">\r\n"
       "<caption align=\"Bottom\">Prices & <b>sizes</b> </caption>\r\n"
       "<tr>\r\n   <th>a </th>\r\n   <th>b </th>\r\n</tr>\r\n"
       "<tr>\r\n   <td>c </td>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n"},
      {rows, false,
       "<TABLE CELLSPACING=\"2\" CELLPADDING=\"3\" BORDER>\r\n"
       "<TR>\r\n   <TH>a </TH>\r\n   <TD>b </TD>\r\n</TR>\r\n"
       "<TR>\r\n   <TH>c </TH>\r\n   <TD> </TD>\r\n</TR>\r\n</TABLE>\r\n"},
      {both, false,
       "<TABLE BORDER>\r\n"
       "<TR>\r\n   <TH>a </TH>\r\n   <TH>b </TH>\r\n</TR>\r\n"
       "<TR>\r\n   <TH>c </TH>\r\n   <TD> </TD>\r\n</TR>\r\n</TABLE>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tableMarkup(c.values, c.lowerCase).join(QString()), c.text);
}

TEST_F(ArvoltWizards, TheTableIsWrittenAtTheCaretReplacingTheSelection) {
  TEditForm* e = open("<BODY>\r\nold\r\n</BODY>\r\n");
  select(e, 2, 0, 2, 3);
  properties(frame, [](QDialog& d) {
    tick("LowerCaseCB", false)(d);
    pressDefault(d);
  });
  script().modal("TableDialog", [](QDialog& d) {
    auto& t = static_cast<TTableDialog&>(d);
    EXPECT_EQ(t.windowTitle(), "Table Editor");
    EXPECT_EQ(helpTopicOf(t), 99);
    EXPECT_EQ(control<QComboBox>(t, "AlignCB")->currentText(), "Top");
    EXPECT_TRUE(control<QCheckBox>(t, "BorderCB")->isChecked());
    TXStrGrid* grid = control<TXStrGrid>(t, "StringGrid1");
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 2);
    control<QSpinBox>(t, "RowsSE")->setValue(2);
    control<QSpinBox>(t, "ColumnSE")->setValue(3);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->ColCount(), 4);
    control<QLineEdit>(t, "CaptionEdit")->setText("Sizes");
    control<QCheckBox>(t, "HeadingCol")->click();
    control<QSpinBox>(t, "SpinEdit2")->setValue(4);
    grid->setCells(1, 1, "Name");
    grid->setCells(3, 2, "x");
    // The last cell is still being typed into when OK is pressed.
    platform::testing::activate(&t);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    ASSERT_EQ(platform::testing::focused(), grid);
    platform::testing::type("Qty");
    ASSERT_NE(grid->viewport()->findChild<QLineEdit*>(), nullptr);
    control<QPushButton>(t, "OKButton")->click();
  });
  EXPECT_TRUE(fromToolButton("Insert Table", "Wizard..."));
  EXPECT_EQ(edit(e)->Text(),
            "<BODY>\r\n"
            "<TABLE CELLPADDING=\"4\" BORDER>\r\n"
            "<CAPTION ALIGN=\"Top\">Sizes </CAPTION>\r\n"
            "<TR>\r\n   <TH>Name </TH>\r\n   <TH> </TH>\r\n   <TH> </TH>\r\n</TR>\r\n"
            "<TR>\r\n   <TD> </TD>\r\n   <TD>Qty </TD>\r\n   <TD>x </TD>\r\n</TR>\r\n"
            "</TABLE>\r\n"
            "\r\n</BODY>\r\n");
}

TEST_F(ArvoltWizards, CancelWritesNoTable) {
  const QByteArray text = "<BODY>\r\n</BODY>\r\n";
  TEditForm* e = open(text, 2, 0);
  script().modal("TableDialog", [](QDialog& d) { control<QPushButton>(d, "CancelButton")->click(); });
  EXPECT_TRUE(fromToolButton("Wizards", "Table..."));
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
}

TEST_F(ArvoltWizards, HeadingCellsLookLikeButtons) {
  TTableDialog t;
  control<QSpinBox>(t, "RowsSE")->setValue(2);
  control<QSpinBox>(t, "ColumnSE")->setValue(2);
  t.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t, platform::testing::kPatienceMs));
  TXStrGrid* grid = control<TXStrGrid>(t, "StringGrid1");
  grid->setCurrentCell(-1, -1);
  grid->clearSelection();
  const auto colourOf = [grid](int col, int row) {
    const QRect r = grid->visualItemRect(grid->item(row - 1, col - 1) ? grid->item(row - 1, col - 1) : [&] {
      grid->setCells(col, row, "");
      return grid->item(row - 1, col - 1);
    }());
    return grid->viewport()->grab().toImage().pixelColor(r.center() + QPoint(r.width() / 4, 0));
  };
  const QColor button = t.palette().color(QPalette::Button);
  const QColor base = grid->palette().color(QPalette::Base);
  ASSERT_NE(button, base);
  EXPECT_EQ(colourOf(2, 2), base);
  control<QCheckBox>(t, "HeadingRow")->click();  // column 1
  EXPECT_EQ(colourOf(1, 2), button);
  EXPECT_EQ(colourOf(2, 1), base);
  control<QCheckBox>(t, "HeadingCol")->click();  // row 1
  EXPECT_EQ(colourOf(2, 1), button);
  EXPECT_EQ(colourOf(2, 2), base);
}

// ---------------------------------------------------------------- list writer

TEST(ArvoltListMarkup, OneItemPerLineOfTheMemo) {
  struct Case {
    const char* memo;
    const char* tag;
    const char* text;
  } cases[] = {
      {"", "UL", "<UL>\r\n</UL>\r\n"},
      {"One\nTwo", "OL", "<OL>\r\n   <LI>One</LI>\r\n   <LI>Two</LI>\r\n</OL>\r\n"},
      {"One\n\nTwo\n", "UL", "<UL>\r\n   <LI>One</LI>\r\n   <LI></LI>\r\n   <LI>Two</LI>\r\n</UL>\r\n"},
      {" <b>x</b> \n\n", "UL", "<UL>\r\n   <LI> <b>x</b> </LI>\r\n   <LI></LI>\r\n</UL>\r\n"},
  };
  for (const Case& c : cases) {
    TListDialog d;
    control<QPlainTextEdit>(d, "ListMemo")->setPlainText(c.memo);
    EXPECT_EQ(listMarkup(d.items(), c.tag).join(QString()), c.text) << c.memo;
  }
}

TEST_F(ArvoltWizards, ListsAreWrittenInUpperCaseWhateverTheSetting) {
  TEditForm* e = open("x\r\n", 2, 0);
  ASSERT_TRUE(frameSettings().LowerCase);
  script().modal("ListDialog", [](QDialog& d) {
    auto& l = static_cast<TListDialog&>(d);
    EXPECT_EQ(l.windowTitle(), "List Item Editor");
    EXPECT_EQ(helpTopicOf(l), 100);
    platform::testing::activate(&l);
    ASSERT_EQ(platform::testing::focused(), control<QPlainTextEdit>(l, "ListMemo"));  // the list opens ready for typing
    platform::testing::type("apples");
    platform::testing::press(Qt::Key_Return);  // a new line, not OK
    platform::testing::type("pears");
    control<QPushButton>(l, "Button3")->click();
  });
  EXPECT_TRUE(click("Insert Unordered List"));
  script().modal("ListDialog", [](QDialog& d) {
    control<QPlainTextEdit>(d, "ListMemo")->setPlainText("last");
    control<QPushButton>(d, "Button3")->click();
  });
  EXPECT_TRUE(click("Insert Ordered List"));
  script().modal("ListDialog", [](QDialog& d) {
    control<QPlainTextEdit>(d, "ListMemo")->setPlainText("never");
    control<QPushButton>(d, "Button4")->click();
  });
  EXPECT_TRUE(click("Insert Ordered List"));
  EXPECT_EQ(edit(e)->Text(),
            "x\r\n<UL>\r\n   <LI>apples</LI>\r\n   <LI>pears</LI>\r\n</UL>\r\n<OL>\r\n   <LI>last</LI>\r\n</OL>\r\n");
}

// ---------------------------------------------------------------- frame wizard

// Fills the wizard's three rows the same way for every layout.
void fillFrames(TForm_FrameWiz& w) {
  control<QLineEdit>(w, "SrcE1")->setText("a.htm");
  control<QComboBox>(w, "NameLB1")->setCurrentIndex(3);  // "_top"
  control<QSpinBox>(w, "MarginWidthSE1")->setValue(5);
  control<QComboBox>(w, "ScrollingLB1")->setCurrentIndex(2);  // "no"
  control<QLineEdit>(w, "WidthE1")->setText("30%");
  control<QLineEdit>(w, "HeightE1")->setText("20%");
  control<QComboBox>(w, "NameLB2")->setEditText("main");  // typed
  control<QSpinBox>(w, "MarginHeight2")->setValue(4);
  control<QCheckBox>(w, "NoResizeCB2")->setChecked(true);
  control<QLineEdit>(w, "WidthE2")->setText("100");
  control<QLineEdit>(w, "SrcE3")->setText("c.htm");
  control<QComboBox>(w, "ScrollingLB3")->setCurrentIndex(3);  // "auto"
  control<QLineEdit>(w, "WidthE3")->setText("40");
  control<QLineEdit>(w, "HeightE3")->setText("60");
}

TEST_F(ArvoltWizards, EachLayoutWritesItsFramesetIntoANewWindow) {
  const char* const a1 = "<FRAME  SRC=\"a.htm\" NAME=\"_top\" MARGINWIDTH=5 SCROLLING=\"no\">\r\n";
  const char* const a2 = "<FRAME  SRC=\"\" NAME=\"main\" MARGINHEIGHT=4 NORESIZE>\r\n";
  const char* const a3 = "<FRAME  SRC=\"c.htm\" SCROLLING=\"auto\">\r\n";
  const QString end = "<NOFRAMES>\r\nThis document contains frames\r\n</NOFRAMES>\r\n</FRAMESET>\r\n";
  const QString in3 = "   ", in7 = "       ", in8 = "        ";
  const QString texts[] = {
      "<FRAMESET COLS=\"30%,100\">\r\n" + in3 + a1 + in3 + a2 + end,
      "<FRAMESET ROWS=\"20%,*\">\r\n" + in3 + a1 + in3 + a2 + end,
      "<FRAMESET ROWS=\"20%,*\">\r\n" + in3 + a1 + "   <FRAMESET COLS=\"100,40\">\r\n" + in7 + a2 + in7 + a3 +
          "   </FRAMESET>\r\n" + end,
      "<FRAMESET ROWS=\"*,60\">\r\n   <FRAMESET COLS=\"30%,100\">\r\n" + in8 + a1 + in8 + a2 + "   </FRAMESET>\r\n" +
          in3 + a3 + end,
      "<FRAMESET ROWS=\"20%,*,60\">\r\n" + in3 + a1 + in3 + a2 + in3 + a3 + end,
  };
  for (int layout = 1; layout <= 5; ++layout) {
    const int before = int(editors().size());
    script().modal("Form_FrameWiz", [layout](QDialog& d) {
      auto& w = static_cast<TForm_FrameWiz&>(d);
      fillFrames(w);
      auto* button = d.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(layout));
      clickOn(button);
      EXPECT_TRUE(button->isChecked());
      control<QPushButton>(w, "Button2")->click();
    });
    EXPECT_TRUE(choose({"File", "New Frame..."}));
    ASSERT_EQ(int(editors().size()), before + 1);
    TEditForm* e = active();
    EXPECT_EQ(e->Caption(), "Untitled");
    EXPECT_TRUE(e->fileName().isEmpty());
    EXPECT_EQ(edit(e)->Text(), texts[layout - 1]) << "layout " << layout;
    // The page is one step of the new window's undo history.
    platform::testing::activate(edit(e));
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit(e)->Text(), "") << "layout " << layout;
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit(e)->Text(), texts[layout - 1]) << "layout " << layout;
  }
}

TEST_F(ArvoltWizards, TheDefaultFramesetAndCancel) {
  properties(frame, [](QDialog& d) {
    tick("LowerCaseCB", true)(d);
    pressDefault(d);
  });
  open("x\r\n");  // the frames button works with a page open
  script().modal("Form_FrameWiz", [](QDialog& d) {
    auto& w = static_cast<TForm_FrameWiz&>(d);
    EXPECT_EQ(helpTopicOf(w), 98);
    EXPECT_EQ(control<QComboBox>(w, "NameLB2")->count(), 4);
    EXPECT_EQ(control<QComboBox>(w, "ScrollingLB3")->currentText(), "(none)");
    EXPECT_EQ(control<QComboBox>(w, "NameLB1")->currentText(), "");
    EXPECT_FALSE(control<QLineEdit>(w, "SrcE3")->isVisibleTo(&w));  // two frames side by side
    EXPECT_FALSE(control<QLineEdit>(w, "HeightE1")->isVisibleTo(&w));
    EXPECT_EQ(control<QLineEdit>(w, "SrcE2")->toolTip(), control<QLineEdit>(w, "SrcE1")->toolTip());
    EXPECT_EQ(control<QLineEdit>(w, "HeightE3")->statusTip(), "Frame Size");
    // Text typed into the scrolling list without choosing an item is not written.
    control<QComboBox>(w, "ScrollingLB1")->setEditText("yes");
    control<QComboBox>(w, "ScrollingLB2")->setCurrentIndex(1);
    control<QComboBox>(w, "ScrollingLB2")->setEditText("yesno");
    control<QPushButton>(w, "Button2")->click();
  });
  EXPECT_TRUE(fromToolButton("Frames", "Frame Wizard"));
  ASSERT_TRUE(active());
  EXPECT_EQ(edit(active())->Text(),
            "<FRAMESET COLS=\"*,*\">\r\n   <FRAME  SRC=\"\">\r\n   <FRAME  SRC=\"\">\r\n"
            "<NOFRAMES>\r\nThis document contains frames\r\n</NOFRAMES>\r\n</FRAMESET>\r\n");
  const int windows = int(editors().size());
  script().modal("Form_FrameWiz", [](QDialog& d) { control<QPushButton>(d, "Button3")->click(); });
  EXPECT_TRUE(fromToolButton("Wizards", "Frame..."));
  EXPECT_EQ(int(editors().size()), windows);
}

TEST_F(ArvoltWizards, HiddenSizesAreKeptAndEmptyOnesBecomeAStar) {
  TForm_FrameWiz w;
  platform::testing::activate(&w);
  control<QToolButton>(w, "SpeedButton5")->click();
  EXPECT_TRUE(control<QLineEdit>(w, "SrcE3")->isVisibleTo(&w));
  EXPECT_TRUE(control<QLineEdit>(w, "HeightE3")->isVisibleTo(&w));
  EXPECT_FALSE(control<QLineEdit>(w, "WidthE3")->isVisibleTo(&w));
  control<QLineEdit>(w, "HeightE1")->setText("10%");
  // The box emptied and left.
  clickOn(control<QLineEdit>(w, "HeightE2"));
  platform::testing::press(Qt::Key_A, Qt::ControlModifier);
  platform::testing::press(Qt::Key_Delete);
  platform::testing::press(Qt::Key_Tab);
  EXPECT_EQ(control<QLineEdit>(w, "HeightE2")->text(), "*");
  control<QToolButton>(w, "SpeedButton1")->click();
  EXPECT_FALSE(control<QLineEdit>(w, "HeightE1")->isVisibleTo(&w));
  EXPECT_FALSE(control<QLabel>(w, "RowLabel3")->isVisibleTo(&w));
  control<QToolButton>(w, "SpeedButton3")->click();
  EXPECT_TRUE(control<QLineEdit>(w, "WidthE3")->isVisibleTo(&w));
  EXPECT_FALSE(control<QLineEdit>(w, "HeightE3")->isVisibleTo(&w));
  EXPECT_FALSE(control<QLineEdit>(w, "WidthE1")->isVisibleTo(&w));
  control<QToolButton>(w, "SpeedButton5")->click();
  platform::TLEdit page;
  WriteFrameset(w, page);
  EXPECT_TRUE(page.Text().startsWith("<FRAMESET ROWS=\"10%,*,*\">\r\n")) << page.Text().toStdString();
}

TEST_F(ArvoltWizards, TheOpenButtonsFillTheirRowsSourceRelativeToWhereTheNewPageIsSaved) {
  // The frameset goes into a new page: its names are relative to the folder that page's Save As offers
  // (the folder last chosen for a document), whatever folder is current.
  QDir::setCurrent(folders().program);
  platform::IniFile(SettingsIniPath()).writeString("Dialog", "LastFolder", folders().scratch);
  const QString page = scratchFile("site/Frames/Left.htm", "x");
  TForm_FrameWiz w;
  script().chooseFile(page, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.initialDir, folders().scratch);
    EXPECT_EQ(d.title, "Select HTML File");
    EXPECT_EQ(d.filter, "HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*");
    EXPECT_EQ(d.defaultExt, "html");
  });
  control<QToolButton>(w, "OpenFile2")->click();
  EXPECT_EQ(control<QLineEdit>(w, "SrcE2")->text(), "site/Frames/Left.htm");
  EXPECT_EQ(control<QLineEdit>(w, "SrcE1")->text(), "");
  script().cancelFileDialog();
  control<QToolButton>(w, "Openfile3")->click();
  EXPECT_EQ(control<QLineEdit>(w, "SrcE3")->text(), "");
}

// ---------------------------------------------------------------- image-map editor

// The picture of the image-map editor, where hot spots are drawn.
QWidget* pictureOf(QDialog& d) { return control<QWidget>(d, "Image1"); }

// A drag with the mouse on the picture of the image-map editor.
void drawSpot(QDialog& d, QPoint from, QPoint to) {
  QWidget* image = pictureOf(d);
  QTest::mousePress(image, Qt::LeftButton, {}, from);
  QTest::mouseMove(image, (from + to) / 2);
  QTest::mouseMove(image, to);
  QTest::mouseRelease(image, Qt::LeftButton, {}, to);
}

// The mouse moved over a widget with no button down (sent to it: the frame's window may lie on top).
void hover(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// The hot spots of the image-map editor, in the order they were made.
QList<THotSpot*> spotsOf(QDialog& d) { return d.findChildren<THotSpot*>(); }

// What the editor's status panels show with the mouse over a hot spot: its rectangle in image
// coordinates ("x1, y1, x2, y2") and its address.
QString shownFor(QDialog& d, THotSpot* spot) {
  hover(spot, QPoint(1, 1));
  return control<QLabel>(d, "LocationP")->text() + " " + control<QLabel>(d, "UrlP")->text();
}

// The stretch handle that selects a hot spot.
TStretchHandle* handleOf(QDialog& d) { return control<TStretchHandle>(d, "Handle1"); }

// The map the editor writes, as a new map (mode 1) or in place of the one read (mode 0).
QString writeMap(const TForm_Imgm& f, int mode) {
  platform::TLEdit edit;
  WriteImageMap(f, edit, mode);
  return edit.Text();
}

// The address given to the selected hot spot in its properties dialog.
void giveAddress(QDialog& d, const QString& address) {
  script().modal("Form_Imgp", [address](QDialog& p) {
    control<QLineEdit>(p, "HRefE")->setText(address);
    pressDefault(p);
  });
  EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Properties"}));
}

TEST_F(ArvoltWizards, ANewMapWithItsImageTag) {
  const QString web = folders().scratch + "/web";
  QDir().mkpath(web + "/images");
  QImage picture(200, 150, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  ASSERT_TRUE(picture.save(web + "/images/Pic.png", "PNG"));
  TEditForm* e = open("<BODY>\r\n</BODY>\r\n", 2, 0, "web/page.htm");
  properties(frame, [](QDialog& d) {
    tick("LowerCaseCB", true)(d);
    pressDefault(d);
  });  // the map is upper case whatever the setting
  script().modal("Form_Imgm", [picture](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Image Map Wizard");
    EXPECT_EQ(helpTopicOf(d), 97);
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"File", "Open"}));
    EXPECT_EQ(pictureOf(d)->size(), QSize(200, 150));
    drawSpot(d, QPoint(10, 20), QPoint(60, 50));
    EXPECT_EQ(control<QLabel>(d, "LocationP")->text(), "(60, 50)");
    drawSpot(d, QPoint(110, 90), QPoint(80, 70));  // drawn backwards: the same kind of rectangle
    ASSERT_EQ(spotsOf(d).size(), 2);
    // No rubber band is left behind: the picture shows as it was.
    EXPECT_EQ(pictureOf(d)->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    // Select the first spot and give it its address.
    QTest::mouseClick(spotsOf(d)[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(handleOf(d)->AttachedControl(), spotsOf(d)[0]);
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Properties"}));
    // A second Open that is cancelled keeps the picture and its name.
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"File", "Open"}));
    control<QLineEdit>(d, "NameE")->setText("Map1");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  script().modal("ImgDlg_Form", [web](QDialog& d) { pickImage(d, web + "/images", "Pic.png"); });
  script().modal("Form_Imgp", [](QDialog& p) {
    control<QLineEdit>(p, "HRefE")->setText("Next Page.htm");
    pressDefault(p);
  });
  script().modal("ImgDlg_Form", pressCancel);
  EXPECT_TRUE(fromToolButton("Insert Image", "Map Wizard..."));
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(QDir::currentPath(), web);
  EXPECT_EQ(edit(e)->Text(),
            "<BODY>\r\n"
            "<MAP NAME=\"Map1\">\r\n"
            "   <AREA COORDS=\"10,20,60,50\" HREF=\"Next Page.htm\">\r\n"
            "   <AREA COORDS=\"80,70,110,90\" HREF=\"\">\r\n"
            "</MAP>\r\n"
            "<IMG BORDER=0 USEMAP=\"#Map1\" SRC=\"images/Pic.png\"> \r\n"
            "</BODY>\r\n");
}

TEST_F(ArvoltWizards, CancelWritesNoMap) {
  const QByteArray text = "<BODY>\r\n</BODY>\r\n";
  TEditForm* e = open(text, 2, 0);
  script().modal("Form_Imgm", [](QDialog& d) {
    platform::testing::activate(&d);
    drawSpot(d, QPoint(10, 10), QPoint(50, 50));
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"File", "Exit"}));
  });
  EXPECT_TRUE(fromToolButton("Wizards", "Image Map..."));
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
}

TEST_F(ArvoltWizards, OnlyADragOfMoreThanFivePixelsEachWayMakesAHotSpot) {
  TForm_Imgm f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, platform::testing::kPatienceMs));
  QTest::mouseClick(pictureOf(f), Qt::LeftButton, {}, QPoint(30, 30));
  drawSpot(f, QPoint(30, 30), QPoint(35, 80));
  drawSpot(f, QPoint(30, 30), QPoint(90, 25));
  EXPECT_TRUE(spotsOf(f).isEmpty());
  drawSpot(f, QPoint(30, 30), QPoint(24, 24));
  ASSERT_EQ(spotsOf(f).size(), 1);
  EXPECT_EQ(shownFor(f, spotsOf(f)[0]), "24, 24, 30, 30 ");
  // Without a name or a picture: the name is empty, and mode 0 writes no IMG tag.
  // (An empty editor has no line end yet: it takes the writer's own, a line feed.)
  EXPECT_EQ(writeMap(f, 0), "<MAP NAME=\"\">\n   <AREA COORDS=\"24,24,30,30\" HREF=\"\">\n</MAP>");
  // A new map without a picture: the IMG tag names no picture rather than a made-up path.
  EXPECT_EQ(writeMap(f, 1),
            "<MAP NAME=\"\">\n   <AREA COORDS=\"24,24,30,30\" HREF=\"\">\n</MAP>\n"
            "<IMG BORDER=0 USEMAP=\"#\" SRC=\"\"> \n");
}

TEST_F(ArvoltWizards, SpotsDrawnInAScrolledViewAreWrittenInImageCoordinates) {
  QImage picture(900, 700, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(folders().scratch + "/Large.png", "PNG"));
  TForm_Imgm f;
  f.resize(444, 361);
  platform::testing::activate(&f);
  script().modal("ImgDlg_Form", [](QDialog& d) { pickImage(d, folders().scratch, "Large.png"); });
  EXPECT_TRUE(platform::testing::chooseMenu(&f, {"File", "Open"}));
  processEvents();
  auto* box = control<QScrollArea>(f, "ScrollBox1");
  QScrollBar* bar = box->horizontalScrollBar();
  ASSERT_GE(bar->maximum(), 40);
  bar->setValue(40);
  processEvents();
  drawSpot(f, QPoint(100, 50), QPoint(150, 90));
  ASSERT_EQ(spotsOf(f).size(), 1);
  EXPECT_EQ(spotsOf(f)[0]->mapTo(box->viewport(), QPoint(0, 0)), QPoint(60, 50));
  EXPECT_EQ(writeMap(f, 0), "<MAP NAME=\"\">\n   <AREA COORDS=\"100,50,150,90\" HREF=\"\">\n</MAP>");
  // The mouse over the spot shows its rectangle and address.
  QTest::mouseClick(spotsOf(f)[0], Qt::LeftButton, {}, QPoint(3, 3));
  giveAddress(f, "a.htm");
  EXPECT_EQ(shownFor(f, spotsOf(f)[0]), "100, 50, 150, 90 a.htm");
}

TEST_F(ArvoltWizards, TheHandleSelectsMovesAndDeletesHotSpots) {
  TForm_Imgm f;
  platform::testing::activate(&f);
  drawSpot(f, QPoint(10, 10), QPoint(40, 30));
  drawSpot(f, QPoint(100, 100), QPoint(150, 120));
  // Nothing selected: the Edit items are greyed, and their keys do nothing.
  EXPECT_FALSE(platform::testing::menuItem(&f, {"Edit", "Properties"})->isEnabled());
  EXPECT_FALSE(platform::testing::menuItem(&f, {"Edit", "Delete"})->isEnabled());
  platform::testing::press(Qt::Key_Delete);
  platform::testing::press(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(spotsOf(f).size(), 2);
  THotSpot* first = spotsOf(f)[0];
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, 2));
  TStretchHandle* handle = handleOf(f);
  EXPECT_TRUE(handle->isVisible());
  EXPECT_EQ(handle->paintColor(), clOlive);
  EXPECT_EQ(handle->geometry(), first->geometry().adjusted(-2, -2, 3, 3));
  EXPECT_TRUE(platform::testing::menuItem(&f, {"Edit", "Delete"})->isEnabled());
  // The arrow keys and a drag of a corner move and size the selected spot.
  ASSERT_EQ(platform::testing::focused(), handle);  // the click on the spot gave its handle the keyboard
  platform::testing::press(Qt::Key_Right);
  platform::testing::press(Qt::Key_Down);
  QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(33, 23));  // the bottom-right corner
  QTest::mouseMove(handle, QPoint(43, 28));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(43, 28));
  EXPECT_EQ(shownFor(f, first), "11, 11, 51, 36 ");
  // Delete takes the selected spot away; the other stays.
  EXPECT_TRUE(platform::testing::chooseMenu(&f, {"Edit", "Delete"}));
  ASSERT_EQ(spotsOf(f).size(), 1);
  EXPECT_FALSE(handle->IsAttached());
  EXPECT_EQ(shownFor(f, spotsOf(f)[0]), "100, 100, 150, 120 ");
  EXPECT_EQ(handle->PopupMenu, f.findChild<QMenu*>("PopupMenu1"));
  EXPECT_TRUE(script().finished());  // no properties dialog came
}

TEST_F(ArvoltWizards, EditImageMapRewritesTheSelectedMap) {
  const QByteArray map =
      "<MAP NAME=\"Nav\">\r\n"
      "   <AREA SHAPE=RECT COORDS=\"1,2,11,22\" HREF=\"Docs/Page.php?id=3&x=Y\">\r\n"
      "   <area href=b.htm>\r\n"
      "</MAP>";
  TEditForm* e = open("<P>\r\n" + map + "\r\nend\r\n");
  select(e, 2, 0, 5, 6);
  script().modal("Form_Imgm", [](QDialog& d) {
    EXPECT_EQ(d.parentWidget() != nullptr, true);  // owned by the editor window
    // The name and the addresses keep their case; an address keeps what follows an "=" in it.
    EXPECT_EQ(control<QLineEdit>(d, "NameE")->text(), "Nav");
    ASSERT_EQ(spotsOf(d).size(), 2);
    EXPECT_EQ(shownFor(d, spotsOf(d)[0]), "1, 2, 11, 22 Docs/Page.php?id=3&x=Y");
    EXPECT_EQ(spotsOf(d)[1]->geometry(), QRect(0, 0, 65, 65));  // no coordinates: at the top left
    EXPECT_EQ(shownFor(d, spotsOf(d)[1]), "0, 0, 65, 65 b.htm");
    control<QLineEdit>(d, "NameE")->setText("Nav2");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  // Only the name changes; each area, untouched, stays as it was.
  EXPECT_EQ(edit(e)->Text(),
            "<P>\r\n"
            "<MAP NAME=\"Nav2\">\r\n"
            "   <AREA SHAPE=RECT COORDS=\"1,2,11,22\" HREF=\"Docs/Page.php?id=3&x=Y\">\r\n"
            "   <area href=b.htm>\r\n"
            "</MAP>\r\nend\r\n");
}

TEST_F(ArvoltWizards, EditImageMapKeepsEveryAreaAndAttribute) {
  const QByteArray map =
      "<map name=\"nav map\" id=m>\r\n"
      "<area shape=circle coords=\"50,50,20\" href=\"Page One.htm?a=b\" alt=\"Circle\" target=_top>\r\n"
      "<area shape=poly coords=\"0,0,10,0,5,8\" href=tri.htm>\r\n"
      "<area shape=rect coords=\"1, 2, 30, 40\" href=\"Page One.htm?a=b\" alt='Box > \"one\"' title=x>\r\n"
      "<area shape=default nohref>\r\n"
      "<area coords=\"5,5,x,9\"\r\n href=bad.htm>\r\n"
      "<area coords=\"60,60,90,80\" nohref alt=spare>\r\n"
      "</map>";
  // OK without a change: the map stays exactly as it was.
  TEditForm* e = open(map);
  edit(e)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "NameE")->text(), "nav map");
    // Only the rectangles are drawn; the circle, the polygon, the whole picture and the area whose
    // coordinates are no numbers are kept aside.
    ASSERT_EQ(spotsOf(d).size(), 2);
    EXPECT_EQ(spotsOf(d)[0]->geometry(), QRect(1, 2, 29, 38));
    EXPECT_EQ(shownFor(d, spotsOf(d)[0]), "1, 2, 30, 40 Page One.htm?a=b");
    EXPECT_EQ(spotsOf(d)[1]->geometry(), QRect(60, 60, 30, 20));
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(map));
  EXPECT_FALSE(e->IsModified());

  // The box moved one pixel right and given a new address; the spare area given one: only their
  // coordinates and addresses change, and the spare one's NOHREF goes.
  TEditForm* g = open(map, 1, 0, "second.htm");
  edit(g)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    platform::testing::activate(&d);
    QTest::mouseClick(spotsOf(d)[0], Qt::LeftButton, {}, QPoint(3, 3));
    platform::testing::press(Qt::Key_Right);
    giveAddress(d, "new.htm");
    QTest::mouseClick(spotsOf(d)[1], Qt::LeftButton, {}, QPoint(3, 3));
    giveAddress(d, "b c.htm");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_TRUE(script().finished());
  QString changed = QString::fromLatin1(map);
  changed.replace(R"(coords="1, 2, 30, 40" href="Page One.htm?a=b")", R"(coords="2,2,31,40" href="new.htm")");
  changed.replace(R"(coords="60,60,90,80" nohref alt=spare)", R"(coords="60,60,90,80" HREF="b c.htm" alt=spare)");
  EXPECT_EQ(edit(g)->Text(), changed);
}

TEST_F(ArvoltWizards, ReEditingAMapChangesOnlyTheAreasTheUserChanged) {
  // One area moved with the arrow key, one deleted, one drawn: the comments, the indents, the letter
  // case and the areas left alone keep their bytes, and an area inside a comment is no area.
  const QByteArray map =
      "<map name=\"nav\">\r\n"
      "  <!-- top row -->\r\n"
      "  <area shape=rect coords=\"0,0,50,20\" href=\"a.htm\" alt=\"A\">\r\n"
      "  <area coords=\"60,0,100,20\" href=b.htm>\r\n"
      "  <!-- old: <area coords=\"0,0,5,5\" href=\"old.htm\"> -->\r\n"
      "  <area shape=circle coords=\"30,60,10\" href=c.htm>\r\n"
      "  <area coords=\"0,30,20,50\" href=d.htm>\r\n"
      "</map>";
  TEditForm* e = open("<p>\r\n" + map + "\r\nend\r\n");
  select(e, 2, 0, 9, 6);
  script().modal("Form_Imgm", [](QDialog& d) {
    platform::testing::activate(&d);
    const QList<THotSpot*> spots = spotsOf(d);
    ASSERT_EQ(spots.size(), 3);  // the circle is not drawn, the area in the comment is none
    EXPECT_EQ(shownFor(d, spots[1]), "60, 0, 100, 20 b.htm");
    QTest::mouseClick(spots[1], Qt::LeftButton, {}, QPoint(3, 3));
    platform::testing::press(Qt::Key_Right);
    QTest::mouseClick(spots[2], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Delete"}));
    drawSpot(d, QPoint(120, 60), QPoint(160, 90));
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(edit(e)->Text(),
            "<p>\r\n"
            "<map name=\"nav\">\r\n"
            "  <!-- top row -->\r\n"
            "  <area shape=rect coords=\"0,0,50,20\" href=\"a.htm\" alt=\"A\">\r\n"
            "  <area coords=\"61,0,101,20\" href=b.htm>\r\n"
            "  <!-- old: <area coords=\"0,0,5,5\" href=\"old.htm\"> -->\r\n"
            "  <area shape=circle coords=\"30,60,10\" href=c.htm>\r\n"
            "  <AREA COORDS=\"120,60,160,90\" HREF=\"\">\r\n"
            "</map>\r\nend\r\n");
  // One Undo takes the whole change back.
  edit(e)->Undo();
  EXPECT_EQ(edit(e)->Text(), "<p>\r\n" + QString::fromLatin1(map) + "\r\nend\r\n");
}

TEST_F(ArvoltWizards, AreasOnOneLineAndAMapWithoutANameAreChangedInPlace) {
  // A map on one line: a deleted area takes the blank before it, an area drawn goes right before the
  // closing tag; a name given to a map without one comes first.
  TEditForm* e = open("<map id=m><area href=a.htm> <area coords=\"5,5,40,40\" href=b.htm></map>");
  edit(e)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    platform::testing::activate(&d);
    const QList<THotSpot*> spots = spotsOf(d);
    ASSERT_EQ(spots.size(), 2);
    QTest::mouseClick(spots[1], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Delete"}));
    drawSpot(d, QPoint(100, 100), QPoint(120, 120));
    control<QLineEdit>(d, "NameE")->setText("m1");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_EQ(edit(e)->Text(),
            "<map NAME=\"m1\" id=m><area href=a.htm><AREA COORDS=\"100,100,120,120\" HREF=\"\"></map>");
}

TEST_F(ArvoltWizards, AreasWrittenXhtmlStyleKeepTheirClosingSlash) {
  TEditForm* e = open("<map name=m>\r\n<area coords=\"5,5,40,40\" href=\"b.htm\"/>\r\n<area nohref />\r\n</map>");
  edit(e)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    const QList<THotSpot*> spots = spotsOf(d);
    ASSERT_EQ(spots.size(), 2);
    EXPECT_EQ(shownFor(d, spots[0]), "5, 5, 40, 40 b.htm");
    platform::testing::activate(&d);
    QTest::mouseClick(spots[0], Qt::LeftButton, {}, QPoint(3, 3));
    giveAddress(d, "c.htm");
    QTest::mouseClick(spots[1], Qt::LeftButton, {}, QPoint(3, 3));
    giveAddress(d, "d.htm");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_EQ(edit(e)->Text(),
            "<map name=m>\r\n<area coords=\"5,5,40,40\" href=\"c.htm\"/>\r\n"
            "<area HREF=\"d.htm\" />\r\n</map>");
}

TEST_F(ArvoltWizards, AMapEndingInAClosingTagWithBlanksIsEditedWhole) {
  // White space before the closing tag's ">" ends the map all the same; an area drawn goes before the tag.
  const char* const ends[] = {"</MAP >", "</map\t>", "</Map\r\n>"};
  int page = 0;
  for (const char* end : ends) {
    SCOPED_TRACE(end);
    const QString map = QStringLiteral("<MAP NAME=m>\r\n  <AREA COORDS=\"5,5,40,40\" HREF=a.htm>\r\n") + end;
    TEditForm* e = open(map.toLatin1(), 1, 0, QStringLiteral("end%1.htm").arg(++page));
    edit(e)->SelectAll();
    script().modal("Form_Imgm", [](QDialog& d) {
      ASSERT_EQ(spotsOf(d).size(), 1);
      drawSpot(d, QPoint(100, 100), QPoint(120, 120));
      EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
    });
    EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(edit(e)->Text(), QStringLiteral("<MAP NAME=m>\r\n  <AREA COORDS=\"5,5,40,40\" HREF=a.htm>\r\n"
                                              "  <AREA COORDS=\"100,100,120,120\" HREF=\"\">\r\n") +
                                   end);
  }
}

TEST_F(ArvoltWizards, AreasWithCoordinatesNoWindowCanShowAreKeptAsTheyAre) {
  // Coordinates at the ends of the whole numbers are not drawn (nor do they overflow a size); they stay
  // as typed while another area is moved.
  const QString text =
      "<map name=big>\r\n"
      "<area coords=\"-2147483648,0,2147483647,10\" href=wide.htm>\r\n"
      "<area coords=\"0,0,2147483648,5\" href=wider.htm>\r\n"
      "<area coords=\"-16777216,0,0,10\" href=far.htm>\r\n"
      "<area coords=\"10,10,30,30\" href=a.htm>\r\n"
      "</map>";
  TEditForm* e = open(text.toLatin1());
  edit(e)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    platform::testing::activate(&d);
    const QList<THotSpot*> spots = spotsOf(d);
    ASSERT_EQ(spots.size(), 1);
    EXPECT_EQ(shownFor(d, spots[0]), "10, 10, 30, 30 a.htm");
    QTest::mouseClick(spots[0], Qt::LeftButton, {}, QPoint(3, 3));
    platform::testing::press(Qt::Key_Down);
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_EQ(edit(e)->Text(), QString(text).replace("10,10,30,30", "10,11,30,31"));
}

// The kinds of line end a text holds.
QStringList lineEndsOf(const QString& text) {
  QStringList kinds;
  const auto note = [&kinds](const char* kind) {
    if (!kinds.contains(QLatin1String(kind))) kinds << QLatin1String(kind);
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      note("CR LF");
      ++i;
    } else if (text[i] == '\r') {
      note("CR");
    } else if (text[i] == '\n') {
      note("LF");
    }
  }
  kinds.sort();
  return kinds;
}

// The line ends a document may have.
struct LineEndKind {
  const char* name;
  const char* end;
};
const LineEndKind kLineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};

// A text written with CR LF, in another line end.
QString withEnds(const QString& text, const char* end) {
  return QString(text).replace(QStringLiteral("\r\n"), QLatin1String(end));
}

TEST_F(ArvoltWizards, EditImageMapFromTheMenuWithoutAChangeLeavesTheMapAlone) {
  const QByteArray text =
      "<p>\r\n"
      "<map name=\"nav\" id=m>\r\n"
      "<area shape=rect coords=\"1,2,30,40\" href=a.htm alt=A>\r\n"
      "  <AREA coords=\"5,5,50,50\"\r\n"
      "    href=\"b.htm\">\r\n"
      "</map>\r\n"
      "end\r\n";
  TEditForm* e = open(text);
  select(e, 2, 0, 6, 6);
  // The right mouse button on the selection opens the editor's menu; its Edit Image Map item the editor.
  platform::TLEdit* l = edit(e);
  QTextCursor inside(platform::testing::documentOf(*l).findBlockByNumber(2));
  inside.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  // (Sent to the window, as the window system sends it, so that the press also asks for the menu.)
  QWindow* window = l->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint at = window->mapFromGlobal(l->viewport()->mapToGlobal(l->cursorRect(inside).center()));
  QTest::mouseClick(window, Qt::RightButton, {}, at);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  script().modal("Form_Imgm", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "NameE")->text(), "nav");
    EXPECT_EQ(spotsOf(d).size(), 2);
    clickOn(control<QPushButton>(d, "Button1"));
  });
  EXPECT_TRUE(platform::testing::chooseFromMenu(menu, "Edit Image Map"));
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(l->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
  EXPECT_FALSE(l->canUndo());
  EXPECT_NE(platform::testing::control<QLabel>(e, "StateP")->text(), "MOD");
}

TEST_F(ArvoltWizards, AMapWrittenAgainTakesTheDocumentsLineEnds) {
  // A map renamed in the editor and given an area: the area's line takes the document's line end, and
  // the lines read keep theirs.
  const QString text =
      "<p>\r\n"
      "<map name=nav>\r\n"
      "<area coords=\"1,2,30,40\"\r\n"
      " href=a.htm>\r\n"
      "</map>\r\n"
      "end\r\n";
  const QString written =
      "<p>\r\n"
      "<map name=\"nav2\">\r\n"
      "<area coords=\"1,2,30,40\"\r\n"
      " href=a.htm>\r\n"
      "<AREA COORDS=\"100,100,150,130\" HREF=\"\">\r\n"
      "</map>\r\n"
      "end\r\n";
  int page = 0;
  for (const LineEndKind& kind : kLineEnds) {
    SCOPED_TRACE(kind.name);
    TEditForm* e = open(withEnds(text, kind.end).toLatin1(), 1, 0, QStringLiteral("map%1.htm").arg(++page));
    select(e, 2, 0, 5, 6);
    script().modal("Form_Imgm", [](QDialog& d) {
      control<QLineEdit>(d, "NameE")->setText("nav2");
      platform::testing::activate(&d);
      drawSpot(d, QPoint(100, 100), QPoint(150, 130));
      clickOn(control<QPushButton>(d, "Button1"));
    });
    EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
    EXPECT_EQ(edit(e)->Text(), withEnds(written, kind.end));
    EXPECT_EQ(lineEndsOf(edit(e)->Text()), QStringList{kind.name});
  }
}

TEST_F(ArvoltWizards, TheWritersTakeTheDocumentsLineEnds) {
  // The table, list and image-map writers, in a document of each kind of line end.
  int page = 0;
  for (const LineEndKind& kind : kLineEnds) {
    SCOPED_TRACE(kind.name);
    TEditForm* e =
        open(withEnds("<BODY>\r\n</BODY>\r\n", kind.end).toLatin1(), 2, 0, QStringLiteral("writers%1.htm").arg(++page));
    script().modal("TableDialog", [](QDialog& d) { clickOn(control<QPushButton>(d, "OKButton")); });
    EXPECT_TRUE(fromToolButton("Wizards", "Table..."));
    script().modal("ListDialog", [](QDialog& d) {
      auto& l = static_cast<TListDialog&>(d);
      platform::testing::activate(&l);
      platform::testing::type("a\nb");
      clickOn(control<QPushButton>(l, "Button3"));
    });
    EXPECT_TRUE(click("Insert Unordered List"));
    script().modal("Form_Imgm", [](QDialog& d) {
      control<QLineEdit>(d, "NameE")->setText("m");
      clickOn(control<QPushButton>(d, "Button1"));
    });
    EXPECT_TRUE(fromToolButton("Insert Image", "Map Wizard..."));
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(edit(e)->Text(), withEnds("<BODY>\r\n"
                                        "<table border>\r\n<tr>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n"
                                        "<UL>\r\n   <LI>a</LI>\r\n   <LI>b</LI>\r\n</UL>\r\n"
                                        "<MAP NAME=\"m\">\r\n</MAP>\r\n<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \r\n"
                                        "</BODY>\r\n",
                                        kind.end));
  }
}

TEST_F(ArvoltWizards, TheMapWizardsLinesTakeThePagesLineEndsAndLineFeedsOnAPageWithoutOne) {
  const struct {
    const char* name;
    QByteArray page;
    int line, pos;  // where the caret stands
    QString written;
  } pages[] = {
      {"CR LF lines", "<P>\r\n", 2, 0,
       "<P>\r\n<MAP NAME=\"m\">\r\n   <AREA COORDS=\"10,10,40,30\" HREF=\"\">\r\n</MAP>\r\n"
       "<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \r\n"},
      {"LF lines", "<P>\n", 2, 0,
       "<P>\n<MAP NAME=\"m\">\n   <AREA COORDS=\"10,10,40,30\" HREF=\"\">\n</MAP>\n"
       "<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \n"},
      {"a line without an end", "<P>", 1, 3,
       "<P><MAP NAME=\"m\">\n   <AREA COORDS=\"10,10,40,30\" HREF=\"\">\n</MAP>\n"
       "<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \n"},
      {"an empty page", "", 1, 0,
       "<MAP NAME=\"m\">\n   <AREA COORDS=\"10,10,40,30\" HREF=\"\">\n</MAP>\n"
       "<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \n"},
  };
  int page = 0;
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    TEditForm* e = open(p.page, p.line, p.pos, QStringLiteral("mapends%1.htm").arg(++page));
    script().modal("Form_Imgm", [](QDialog& d) {
      platform::testing::activate(&d);
      drawSpot(d, QPoint(10, 10), QPoint(40, 30));
      control<QLineEdit>(d, "NameE")->setText("m");
      EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
    });
    EXPECT_TRUE(fromToolButton("Insert Image", "Map Wizard..."));
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(edit(e)->Text(), p.written);
  }
}

TEST_F(ArvoltWizards, TheWritersTakeTheLineEndMostOfAMixedPagesLinesHave) {
  const struct {
    const char* name;
    const char* page;
    const char* end;
  } pages[] = {
      {"most CR LF", "<BODY>\r\n</BODY>\r\n<P>\n", "\r\n"},
      {"most LF", "<BODY>\n</BODY>\n<P>\r\n", "\n"},
      {"most CR", "<BODY>\r</BODY>\r<P>\n", "\r"},
  };
  int page = 0;
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    TEditForm* e = open(p.page, 2, 0, QStringLiteral("mixed%1.htm").arg(++page));
    script().modal("TableDialog", [](QDialog& d) { clickOn(control<QPushButton>(d, "OKButton")); });
    EXPECT_TRUE(fromToolButton("Wizards", "Table..."));
    EXPECT_TRUE(script().finished());
    const QString text = QString::fromLatin1(p.page);
    const qsizetype line2 = text.indexOf("</BODY>");
    EXPECT_EQ(edit(e)->Text(), text.left(line2) +
                                   withEnds("<table border>\r\n<tr>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n", p.end) +
                                   text.mid(line2));
  }
}

TEST_F(ArvoltWizards, AMapWithAClosingTagInACommentIsEditedWhole) {
  const QByteArray map =
      "<map name=\"nav\">\r\n"
      "  <!-- note: </map> is here, and <area href=no.htm> too -->\r\n"
      "  <area coords=\"0,0,50,20\" href=\"a.htm\">\r\n"
      "</map>";
  TEditForm* e = open("<p>\r\n" + map + "\r\n");
  select(e, 2, 0, 5, 6);
  script().modal("Form_Imgm", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "NameE")->text(), "nav");
    ASSERT_EQ(spotsOf(d).size(), 1);
    EXPECT_EQ(shownFor(d, spotsOf(d)[0]), "0, 0, 50, 20 a.htm");
    control<QLineEdit>(d, "NameE")->setText("top");
    EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
  });
  EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
  EXPECT_TRUE(script().finished());
  QString changed = "<p>\r\n" + QString::fromLatin1(map) + "\r\n";
  changed.replace("<map name=\"nav\">", "<map name=\"top\">");
  EXPECT_EQ(edit(e)->Text(), changed);
}

// The folders the image-map editor's choosers open in when it edits the map of the selection in `page`:
// the picture picker of File, Open and the file button of a hot spot's properties.
QStringList mapChooserFolders(const std::function<bool()>& editMap) {
  QStringList folders;
  script().modal("Form_Imgm", [&folders](QDialog& d) {
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"File", "Open"}));
    if (spotsOf(d).isEmpty()) drawSpot(d, QPoint(10, 10), QPoint(50, 50));
    platform::testing::activate(&d);
    QTest::mouseClick(spotsOf(d)[0], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Properties"}));
    pressCancel(d);
  });
  script().modal("ImgDlg_Form", [&folders](QDialog& d) {
    folders << control<platform::TDirectoryListBox>(d, "DirectoryListBox1")->directory();
    pressCancel(d);
  });
  script().modal("Form_Imgp", [](QDialog& p) {
    clickOn(control<QToolButton>(p, "SpeedButton1"));
    pressCancel(p);
  });
  script().cancelFileDialog();
  EXPECT_TRUE(editMap());
  EXPECT_TRUE(script().finished());
  folders << (script().fileDialogs.isEmpty() ? QString() : script().fileDialogs.last().initialDir);
  return folders;
}

TEST_F(ArvoltWizards, TheMapEditorsChoosersOpenBesideThePageElseInTheLastFolderElseAtHome) {
  const QString web = folders().scratch + "/web";
  const QString last = folders().scratch + "/last";
  QDir().mkpath(web);
  QDir().mkpath(last);
  const QByteArray map = "<map name=m><area coords=\"1,1,30,30\" href=a.htm></map>";
  // A tag edited in a page of another folder leaves that folder the current one.
  TEditForm* other = open("<a href=x>", 1, 0, "elsewhere/other.htm");
  const auto elsewhere = [&] {
    script().modal("Form_AP", pressCancel);
    select(other, 1, 1, 1, 1);
    platform::TLEdit* l = edit(other);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->cursorRect().center());
    processEvents();
    EXPECT_EQ(QDir::currentPath(), folders().scratch + "/elsewhere");
  };
  // A page with a file, its map edited again or a new one made: its folder.
  TEditForm* page = open(map, 1, 0, "web/page.htm");
  elsewhere();
  focus(page);
  edit(page)->SelectAll();
  EXPECT_EQ(mapChooserFolders([this] { return choose({"Text", "Edit Image Map"}); }), QStringList({web, web}));
  elsewhere();
  focus(page);
  EXPECT_EQ(mapChooserFolders([this] { return fromToolButton("Insert Image", "Map Wizard..."); }),
            QStringList({web, web}));
  // A new page: the folder last chosen for a document, else home.
  for (const QString& lastFolder : {QString(), last}) {
    SCOPED_TRACE(lastFolder.toStdString());
    platform::IniFile(SettingsIniPath()).writeString("Dialog", "LastFolder", lastFolder);
    ASSERT_TRUE(choose({"File", "New"}));
    TEditForm* untitled = active();
    ASSERT_NE(untitled, page);
    edit(untitled)->SelectAll();
    edit(untitled)->SetSelText(QString::fromLatin1(map));
    elsewhere();
    focus(untitled);
    edit(untitled)->SelectAll();
    const QString expected = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
    EXPECT_EQ(mapChooserFolders([this] {
                return choose({"Text", "Edit Image Map"});
              }),
              QStringList({expected, expected}));
    script().answer("Save Changes to 'Untitled'?", platform::mrNo);
    windowOf(untitled)->close();
    processEvents();
  }
}

TEST_F(ArvoltWizards, EditImageMapChecksTheSelection) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"<map name=x>\r\n<area href=a>", "Ending </MAP> tag missing"},
      {"<map name=x></map>\r\n", "Highlighted text incorrect - \r\nHighlight text from <MAP> to </MAP>"},
      {"<MAP NAME=a></MAP><MAP NAME=b></MAP>", "Highlighted text incorrect - \r\nHighlight text from <MAP> to </MAP>"},
      {" <map name=x></map>", "Selected text does not start with <MAP> tag"},
  };
  int page = 0;
  for (const Case& c : cases) {
    TEditForm* e = open(c.text, 1, 0, QStringLiteral("bad%1.htm").arg(++page));
    edit(e)->SelectAll();
    script().answer(c.message);
    EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
    EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(script().finished()) << c.text;
  }
  // A "</map>" in a comment is no markup: it ends no map.
  const Case commented[] = {
      {"<map name=x><!-- </map> -->", "Ending </MAP> tag missing"},
      {"<map name=x><!-- </map>", "Ending </MAP> tag missing"},
      {"<map name=x><!-- </map> --></map><map name=y></map>",
       "Highlighted text incorrect - \r\nHighlight text from <MAP> to </MAP>"},
      // Another tag, or one without its own ">", ends no map either.
      {"<map name=x></maps>", "Ending </MAP> tag missing"},
      {"<map name=x></map", "Ending </MAP> tag missing"},
      {"<map name=x></map > ", "Highlighted text incorrect - \r\nHighlight text from <MAP> to </MAP>"},
  };
  for (const Case& c : commented) {
    TEditForm* e = open(c.text, 1, 0, QStringLiteral("bad%1.htm").arg(++page));
    edit(e)->SelectAll();
    script().answer(c.message);
    EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
    EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(script().finished()) << c.text;
  }
  // Nothing selected: the item is greyed.
  open("<map></map>", 1, 0, "none.htm");
  EXPECT_FALSE(enabledWhenOpened(frame, "Text", "Edit Image Map"));
}

}  // namespace
}  // namespace arvolt32
