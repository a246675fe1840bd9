// The table, list and image-map writers and the frame wizard: their exact texts for given settings, as
// the frame's commands write them into the editor windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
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
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"
#include "tags/Av2_imgm.h"
#include "tags/Framwiz.h"
#include "tags/H_listd.h"
#include "tags/H_tbld.h"
#include "ui_Av2_edit.h"
#include "ui_Av2_imgm.h"
#include "ui_Av2_imgp.h"
#include "ui_Av2_main.h"
#include "ui_Framwiz.h"
#include "ui_H_listd.h"
#include "ui_H_tbld.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::script;
using platform::testing::scratchFile;
using namespace arvolt32::testing;

class ArvoltWizards : public ArvoltTest {
 protected:
  // An editor window on a document holding `text`, with the caret at `line`, `pos`.
  TEditForm* open(const QByteArray& text, int line = 1, int pos = 0, const QString& name = "page.htm") {
    TEditForm* e = ArvoltTest::open(scratchFile(name, text));
    select(e, line, pos, line, pos);
    return e;
  }
};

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
  for (const Case& c : cases) EXPECT_EQ(TableMarkup(c.values, c.lowerCase).join(QString()), c.text);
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
    EXPECT_EQ(t.HelpContext(), 99);
    EXPECT_EQ(t.ui->AlignCB->currentText(), "Top");
    EXPECT_TRUE(t.ui->BorderCB->isChecked());
    TXStrGrid* grid = t.ui->StringGrid1;
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 2);
    t.ui->RowsSE->setValue(2);
    t.ui->ColumnSE->setValue(3);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->ColCount(), 4);
    t.ui->CaptionEdit->setText("Sizes");
    t.ui->HeadingCol->click();
    t.ui->SpinEdit2->setValue(4);
    grid->setCells(1, 1, "Name");
    grid->setCells(3, 2, "x");
    // The last cell is still being typed into when OK is pressed.
    platform::testing::activate(&t);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    ASSERT_EQ(platform::testing::focused(), grid);
    platform::testing::type("Qty");
    ASSERT_NE(grid->viewport()->findChild<QLineEdit*>(), nullptr);
    t.ui->OKButton->click();
  });
  platform::testing::control<QAction>(frame, "Wizard1")->trigger();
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
  script().modal("TableDialog", [](QDialog& d) { static_cast<TTableDialog&>(d).ui->CancelButton->click(); });
  platform::testing::control<QAction>(frame, "Table1")->trigger();
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
}

TEST_F(ArvoltWizards, HeadingCellsLookLikeButtons) {
  TTableDialog t;
  t.ui->RowsSE->setValue(2);
  t.ui->ColumnSE->setValue(2);
  t.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
  TXStrGrid* grid = t.ui->StringGrid1;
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
  t.ui->HeadingRow->click();  // column 1
  EXPECT_EQ(colourOf(1, 2), button);
  EXPECT_EQ(colourOf(2, 1), base);
  t.ui->HeadingCol->click();  // row 1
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
    d.ui->ListMemo->setPlainText(c.memo);
    EXPECT_EQ(ListMarkup(d.Items(), c.tag).join(QString()), c.text) << c.memo;
  }
}

TEST_F(ArvoltWizards, ListsAreWrittenInUpperCaseWhateverTheSetting) {
  TEditForm* e = open("x\r\n", 2, 0);
  ASSERT_TRUE(FrameSettings().LowerCase);
  script().modal("ListDialog", [](QDialog& d) {
    auto& l = static_cast<TListDialog&>(d);
    EXPECT_EQ(l.windowTitle(), "List Item Editor");
    EXPECT_EQ(l.HelpContext(), 100);
    platform::testing::activate(&l);
    ASSERT_EQ(platform::testing::focused(), l.ui->ListMemo);  // the list opens ready for typing
    platform::testing::type("apples");
    platform::testing::press(Qt::Key_Return);  // a new line, not OK
    platform::testing::type("pears");
    l.ui->Button3->click();
  });
  platform::testing::control<QAction>(frame, "ListSB")->trigger();
  script().modal("ListDialog", [](QDialog& d) {
    static_cast<TListDialog&>(d).ui->ListMemo->setPlainText("last");
    static_cast<TListDialog&>(d).ui->Button3->click();
  });
  platform::testing::control<QAction>(frame, "List1SB")->trigger();
  script().modal("ListDialog", [](QDialog& d) {
    static_cast<TListDialog&>(d).ui->ListMemo->setPlainText("never");
    static_cast<TListDialog&>(d).ui->Button4->click();
  });
  platform::testing::control<QAction>(frame, "List1SB")->trigger();
  EXPECT_EQ(edit(e)->Text(),
            "x\r\n<UL>\r\n   <LI>apples</LI>\r\n   <LI>pears</LI>\r\n</UL>\r\n<OL>\r\n   <LI>last</LI>\r\n</OL>\r\n");
}

// ---------------------------------------------------------------- frame wizard

// Fills the wizard's three rows the same way for every layout.
void fillFrames(TForm_FrameWiz& w) {
  Ui::TForm_FrameWiz& u = *w.ui;
  u.SrcE1->setText("a.htm");
  u.NameLB1->setCurrentIndex(3);  // "_top"
  u.MarginWidthSE1->setValue(5);
  u.ScrollingLB1->setCurrentIndex(2);  // "no"
  u.WidthE1->setText("30%");
  u.HeightE1->setText("20%");
  u.NameLB2->setEditText("main");  // typed
  u.MarginHeight2->setValue(4);
  u.NoResizeCB2->setChecked(true);
  u.WidthE2->setText("100");
  u.SrcE3->setText("c.htm");
  u.ScrollingLB3->setCurrentIndex(3);  // "auto"
  u.WidthE3->setText("40");
  u.HeightE3->setText("60");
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
      d.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(layout))->click();
      EXPECT_EQ(w.Layout(), layout);
      w.ui->Button2->click();
    });
    platform::testing::control<QAction>(frame, "cmdNewFrame")->trigger();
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
  script().modal("Form_FrameWiz", [](QDialog& d) {
    auto& w = static_cast<TForm_FrameWiz&>(d);
    EXPECT_EQ(w.HelpContext(), 98);
    EXPECT_EQ(w.ui->NameLB2->count(), 4);
    EXPECT_EQ(w.ui->ScrollingLB3->currentText(), "(none)");
    EXPECT_EQ(w.ui->NameLB1->currentText(), "");
    EXPECT_FALSE(w.ui->SrcE3->isVisibleTo(&w));  // two frames side by side
    EXPECT_FALSE(w.ui->HeightE1->isVisibleTo(&w));
    EXPECT_EQ(w.ui->SrcE2->toolTip(), w.ui->SrcE1->toolTip());
    EXPECT_EQ(w.ui->HeightE3->statusTip(), "Frame Size");
    // Text typed into the scrolling list without choosing an item is not written.
    w.ui->ScrollingLB1->setEditText("yes");
    w.ui->ScrollingLB2->setCurrentIndex(1);
    w.ui->ScrollingLB2->setEditText("yesno");
    w.ui->Button2->click();
  });
  platform::testing::control<QAction>(frame, "FrameWizard1")->trigger();
  ASSERT_TRUE(active());
  EXPECT_EQ(edit(active())->Text(),
            "<FRAMESET COLS=\"*,*\">\r\n   <FRAME  SRC=\"\">\r\n   <FRAME  SRC=\"\">\r\n"
            "<NOFRAMES>\r\nThis document contains frames\r\n</NOFRAMES>\r\n</FRAMESET>\r\n");
  const int windows = int(editors().size());
  script().modal("Form_FrameWiz", [](QDialog& d) { static_cast<TForm_FrameWiz&>(d).ui->Button3->click(); });
  platform::testing::control<QAction>(frame, "Frame1")->trigger();
  EXPECT_EQ(int(editors().size()), windows);
}

TEST_F(ArvoltWizards, HiddenSizesAreKeptAndEmptyOnesBecomeAStar) {
  TForm_FrameWiz w;
  w.ui->SpeedButton5->click();
  EXPECT_TRUE(w.ui->SrcE3->isVisibleTo(&w));
  EXPECT_TRUE(w.ui->HeightE3->isVisibleTo(&w));
  EXPECT_FALSE(w.ui->WidthE3->isVisibleTo(&w));
  w.ui->HeightE1->setText("10%");
  w.ui->HeightE2->clear();
  Q_EMIT w.ui->HeightE2->editingFinished();  // the box is left empty
  EXPECT_EQ(w.ui->HeightE2->text(), "*");
  w.ui->SpeedButton1->click();
  EXPECT_FALSE(w.ui->HeightE1->isVisibleTo(&w));
  EXPECT_FALSE(w.ui->RowLabel3->isVisibleTo(&w));
  w.ui->SpeedButton3->click();
  EXPECT_TRUE(w.ui->WidthE3->isVisibleTo(&w));
  EXPECT_FALSE(w.ui->HeightE3->isVisibleTo(&w));
  EXPECT_FALSE(w.ui->WidthE1->isVisibleTo(&w));
  w.ui->SpeedButton5->click();
  EXPECT_EQ(FramesetMarkup(w.Values()).value(0), "<FRAMESET ROWS=\"10%,*,*\">\r\n");
}

TEST_F(ArvoltWizards, TheOpenButtonsFillTheirRowsSourceRelativeToTheCurrentFolder) {
  QDir::setCurrent(folders().scratch);
  const QString page = scratchFile("site/Frames/Left.htm", "x");
  TForm_FrameWiz w;
  script().chooseFile(page, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Select HTML File");
    EXPECT_EQ(d.filter, "HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*");
    EXPECT_EQ(d.defaultExt, "html");
  });
  w.ui->OpenFile2->click();
  EXPECT_EQ(w.ui->SrcE2->text(), "site/Frames/Left.htm");
  EXPECT_EQ(w.ui->SrcE1->text(), "");
  script().cancelFileDialog();
  w.ui->Openfile3->click();
  EXPECT_EQ(w.ui->SrcE3->text(), "");
}

// ---------------------------------------------------------------- image-map editor

// A drag with the mouse on the picture of the image-map editor.
void drawSpot(TForm_Imgm& f, QPoint from, QPoint to) {
  QTest::mousePress(f.Image1, Qt::LeftButton, {}, from);
  QTest::mouseMove(f.Image1, (from + to) / 2);
  QTest::mouseMove(f.Image1, to);
  QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, to);
}

// The mouse moved over a widget with no button down (sent to it: the frame's window may lie on top).
void hover(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

QString writeMap(const TForm_Imgm& f, int mode) {
  platform::TLEdit edit;
  WriteImageMap(f, edit, mode);
  return edit.Text();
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
  script().modal("Form_Imgm", [](QDialog& d) {
    auto& f = static_cast<TForm_Imgm&>(d);
    EXPECT_EQ(f.windowTitle(), "Image Map Wizard");
    EXPECT_EQ(f.HelpContext(), 97);
    f.Open1->trigger();
    EXPECT_EQ(f.Image1->size(), QSize(200, 150));
    drawSpot(f, QPoint(10, 20), QPoint(60, 50));
    EXPECT_EQ(f.ui->LocationP->text(), "(60, 50)");
    drawSpot(f, QPoint(110, 90), QPoint(80, 70));  // drawn backwards: the same kind of rectangle
    ASSERT_EQ(f.HotSpots().size(), 2);
    EXPECT_TRUE(f.Image1->Bands().isEmpty());  // no rubber band is left behind
    // Select the first spot and give it its address.
    QTest::mouseClick(f.HotSpots()[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.Handle1->AttachedControl(), f.HotSpots()[0]);
    f.PropertiesMI->trigger();
    // A second Open that is cancelled keeps the picture and its name.
    f.Open1->trigger();
    f.ui->NameE->setText("Map1");
    f.ui->Button1->click();
  });
  script().modal("ImgDlg_Form", [web](QDialog& d) { pickImage(d, web + "/images", "Pic.png"); });
  script().modal("Form_Imgp", [](QDialog& d) {
    auto& p = static_cast<QDialog&>(d);
    control<QLineEdit>(p, "HRefE")->setText("Next Page.htm");
    pressDefault(p);
  });
  script().modal("ImgDlg_Form", pressCancel);
  platform::testing::control<QAction>(frame, "MapWizardMI")->trigger();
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
    auto& f = static_cast<TForm_Imgm&>(d);
    drawSpot(f, QPoint(10, 10), QPoint(50, 50));
    f.Exit1->trigger();
  });
  platform::testing::control<QAction>(frame, "ImageMap1")->trigger();
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
}

TEST_F(ArvoltWizards, OnlyADragOfMoreThanFivePixelsEachWayMakesAHotSpot) {
  TForm_Imgm f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QTest::mouseClick(f.Image1, Qt::LeftButton, {}, QPoint(30, 30));
  drawSpot(f, QPoint(30, 30), QPoint(35, 80));
  drawSpot(f, QPoint(30, 30), QPoint(90, 25));
  EXPECT_TRUE(f.HotSpots().isEmpty());
  drawSpot(f, QPoint(30, 30), QPoint(24, 24));
  ASSERT_EQ(f.HotSpots().size(), 1);
  EXPECT_EQ(f.Areas()[0].Rect, QRect(24, 24, 6, 6));
  // Without a name or a picture: the name is empty, and mode 0 writes no IMG tag.
  EXPECT_EQ(writeMap(f, 0), "<MAP NAME=\"\">\r\n   <AREA COORDS=\"24,24,30,30\" HREF=\"\">\r\n</MAP>");
  // A new map without a picture: the IMG tag names no picture rather than a made-up path.
  EXPECT_EQ(writeMap(f, 1), "<MAP NAME=\"\">\r\n   <AREA COORDS=\"24,24,30,30\" HREF=\"\">\r\n</MAP>\r\n"
                            "<IMG BORDER=0 USEMAP=\"#\" SRC=\"\"> \r\n");
}

TEST_F(ArvoltWizards, SpotsDrawnInAScrolledViewAreWrittenInImageCoordinates) {
  TForm_Imgm f;
  f.resize(444, 361);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QImage picture(900, 700, QImage::Format_RGB32);
  picture.fill(Qt::white);
  f.Image1->SetPicture(picture);
  processEvents();
  QScrollBar* bar = f.ui->ScrollBox1->horizontalScrollBar();
  ASSERT_GE(bar->maximum(), 40);
  bar->setValue(40);
  processEvents();
  EXPECT_EQ(f.ImageOrigin(), QPoint(-40, 0));
  drawSpot(f, QPoint(100, 50), QPoint(150, 90));
  ASSERT_EQ(f.HotSpots().size(), 1);
  EXPECT_EQ(f.HotSpots()[0]->mapTo(f.ScrollBoxClient(), QPoint(0, 0)), QPoint(60, 50));
  EXPECT_EQ(writeMap(f, 0), "<MAP NAME=\"\">\r\n   <AREA COORDS=\"100,50,150,90\" HREF=\"\">\r\n</MAP>");
  // The mouse over the spot shows its rectangle and address.
  f.HotSpots()[0]->HRef = "a.htm";
  hover(f.HotSpots()[0], QPoint(3, 3));
  EXPECT_EQ(f.ui->LocationP->text(), "100, 50, 150, 90");
  EXPECT_EQ(f.ui->UrlP->text(), "a.htm");
}

TEST_F(ArvoltWizards, TheHandleSelectsMovesAndDeletesHotSpots) {
  TForm_Imgm f;
  platform::testing::activate(&f);
  drawSpot(f, QPoint(10, 10), QPoint(40, 30));
  drawSpot(f, QPoint(100, 100), QPoint(150, 120));
  // Nothing selected: the Edit items are disabled, and Delete and Properties do nothing.
  Q_EMIT f.Edit1->aboutToShow();
  EXPECT_FALSE(f.PropertiesMI->isEnabled());
  EXPECT_FALSE(f.DeleteMI->isEnabled());
  f.DeleteMIClick();
  f.PropertiesMIClick();
  EXPECT_EQ(f.HotSpots().size(), 2);
  THotSpot* first = f.HotSpots()[0];
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(f.Handle1->isVisible());
  EXPECT_EQ(f.Handle1->PaintColor(), clOlive);
  EXPECT_EQ(f.Handle1->geometry(), first->geometry().adjusted(-2, -2, 3, 3));
  Q_EMIT f.Edit1->aboutToShow();
  EXPECT_TRUE(f.DeleteMI->isEnabled());
  // The arrow keys and a drag of a corner move and size the selected spot.
  ASSERT_EQ(platform::testing::focused(), f.Handle1);  // the click on the spot gave its handle the keyboard
  platform::testing::press(Qt::Key_Right);
  platform::testing::press(Qt::Key_Down);
  QTest::mousePress(f.Handle1, Qt::LeftButton, {}, QPoint(33, 23));  // the bottom-right corner
  QTest::mouseMove(f.Handle1, QPoint(43, 28));
  QTest::mouseRelease(f.Handle1, Qt::LeftButton, {}, QPoint(43, 28));
  EXPECT_EQ(f.Areas()[0].Rect, QRect(11, 11, 40, 25));
  // Delete takes the selected spot away; the other stays.
  f.DeleteMI->trigger();
  ASSERT_EQ(f.HotSpots().size(), 1);
  EXPECT_FALSE(f.Handle1->IsAttached());
  EXPECT_EQ(f.Areas()[0].Rect, QRect(100, 100, 50, 20));
  EXPECT_EQ(f.Handle1->PopupMenu, f.PopupMenu1);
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
    auto& f = static_cast<TForm_Imgm&>(d);
    EXPECT_EQ(f.parentWidget() != nullptr, true);  // owned by the editor window
    // The name and the addresses keep their case; an address keeps what follows an "=" in it.
    EXPECT_EQ(f.ui->NameE->text(), "Nav");
    ASSERT_EQ(f.HotSpots().size(), 2);
    EXPECT_EQ(f.Areas()[0].Rect, QRect(1, 2, 10, 20));
    EXPECT_EQ(f.Areas()[0].HRef, "Docs/Page.php?id=3&x=Y");
    EXPECT_EQ(f.HotSpots()[1]->geometry(), QRect(0, 0, 65, 65));  // no coordinates: at the top left
    EXPECT_EQ(f.Areas()[1].HRef, "b.htm");
    f.ui->NameE->setText("Nav2");
    f.ui->Button1->click();
  });
  platform::testing::control<QAction>(e, "EditImageMap1")->trigger();
  // The map is written again under its new name; each area, untouched, goes back as it was read.
  EXPECT_EQ(edit(e)->Text(),
            "<P>\r\n"
            "<MAP NAME=\"Nav2\">\r\n"
            "   <AREA SHAPE=RECT COORDS=\"1,2,11,22\" HREF=\"Docs/Page.php?id=3&x=Y\">\r\n"
            "   <AREA href=b.htm>\r\n"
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
  const auto written = [](const QString& box, const QString& spare) {
    return "<MAP NAME=\"nav map\" id=m>\r\n"
           "   <AREA shape=circle coords=\"50,50,20\" href=\"Page One.htm?a=b\" alt=\"Circle\" target=_top>\r\n"
           "   <AREA shape=poly coords=\"0,0,10,0,5,8\" href=tri.htm>\r\n" +
           box +
           "   <AREA shape=default nohref>\r\n"
           "   <AREA coords=\"5,5,x,9\"\r\n href=bad.htm>\r\n" +
           spare + "</MAP>";
  };
  // OK without a change: the map stays exactly as it was.
  TEditForm* e = open(map);
  edit(e)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    auto& f = static_cast<TForm_Imgm&>(d);
    EXPECT_EQ(f.ui->NameE->text(), "nav map");
    // Only the rectangles are drawn; the circle, the polygon, the whole picture and the area whose
    // coordinates are no numbers are kept aside.
    ASSERT_EQ(f.HotSpots().size(), 2);
    EXPECT_EQ(f.HotSpots()[0]->geometry(), QRect(1, 2, 29, 38));
    EXPECT_EQ(f.HotSpots()[0]->HRef, "Page One.htm?a=b");
    EXPECT_EQ(f.HotSpots()[1]->geometry(), QRect(60, 60, 30, 20));
    f.ui->Button1->click();
  });
  platform::testing::control<QAction>(e, "EditImageMap1")->trigger();
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(map));
  EXPECT_FALSE(e->IsModified());

  // The box moved one pixel right and given a new address; the spare area given one: their other
  // attributes stay, and the spare one's NOHREF goes.
  TEditForm* g = open(map, 1, 0, "second.htm");
  edit(g)->SelectAll();
  script().modal("Form_Imgm", [](QDialog& d) {
    auto& f = static_cast<TForm_Imgm&>(d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.HotSpots()[0], Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(f.Handle1, Qt::Key_Right);
    f.PropertiesMI->trigger();
    QTest::mouseClick(f.HotSpots()[1], Qt::LeftButton, {}, QPoint(3, 3));
    f.PropertiesMI->trigger();
    f.ui->Button1->click();
  });
  for (const char* address : {"new.htm", "b c.htm"}) {
    script().modal("Form_Imgp", [address](QDialog& d) {
      control<QLineEdit>(d, "HRefE")->setText(address);
      pressDefault(d);
    });
  }
  platform::testing::control<QAction>(g, "EditImageMap1")->trigger();
  EXPECT_EQ(edit(g)->Text(),
            written("   <AREA COORDS=\"2,2,31,40\" HREF=\"new.htm\" shape=rect alt='Box > \"one\"' title=x>\r\n",
                    "   <AREA COORDS=\"60,60,90,80\" HREF=\"b c.htm\" alt=spare>\r\n"));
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
  QTextCursor inside(l->document()->findBlockByNumber(2));
  inside.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  // (Sent to the window, as the window system sends it, so that the press also asks for the menu.)
  QWindow* window = l->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint at = window->mapFromGlobal(l->viewport()->mapToGlobal(l->cursorRect(inside).center()));
  QTest::mouseClick(window, Qt::RightButton, {}, at);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  script().modal("Form_Imgm", [](QDialog& d) {
    auto& f = static_cast<TForm_Imgm&>(d);
    EXPECT_EQ(f.ui->NameE->text(), "nav");
    EXPECT_EQ(f.HotSpots().size(), 2);
    clickOn(f.ui->Button1);
  });
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(platform::testing::control<QAction>(e, "EditImageMap1")).center());
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(l->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
  EXPECT_FALSE(l->document()->isUndoAvailable());
  EXPECT_NE(panelText(e, "StateP"), "MOD");
}

TEST_F(ArvoltWizards, AMapWrittenAgainTakesTheDocumentsLineEnds) {
  // A map renamed in the editor is written whole, every line in the document's line end, also the line
  // break inside an area kept as read.
  const QString text =
      "<p>\r\n"
      "<map name=nav>\r\n"
      "<area coords=\"1,2,30,40\"\r\n"
      " href=a.htm>\r\n"
      "</map>\r\n"
      "end\r\n";
  const QString written =
      "<p>\r\n"
      "<MAP NAME=\"nav2\">\r\n"
      "   <AREA coords=\"1,2,30,40\"\r\n"
      " href=a.htm>\r\n"
      "</MAP>\r\n"
      "end\r\n";
  int page = 0;
  for (const LineEndKind& kind : kLineEnds) {
    SCOPED_TRACE(kind.name);
    TEditForm* e = open(withEnds(text, kind.end).toLatin1(), 1, 0, QStringLiteral("map%1.htm").arg(++page));
    select(e, 2, 0, 5, 6);
    script().modal("Form_Imgm", [](QDialog& d) {
      auto& f = static_cast<TForm_Imgm&>(d);
      f.ui->NameE->setText("nav2");
      clickOn(f.ui->Button1);
    });
    platform::testing::control<QAction>(e, "EditImageMap2")->trigger();
    EXPECT_EQ(edit(e)->Text(), withEnds(written, kind.end));
    EXPECT_EQ(lineEndsOf(edit(e)->Text()), QStringList{kind.name});
  }
}

TEST_F(ArvoltWizards, TheWritersTakeTheDocumentsLineEnds) {
  // The table, list and image-map writers, in a document of each kind of line end.
  int page = 0;
  for (const LineEndKind& kind : kLineEnds) {
    SCOPED_TRACE(kind.name);
    TEditForm* e = open(withEnds("<BODY>\r\n</BODY>\r\n", kind.end).toLatin1(), 2, 0,
                        QStringLiteral("writers%1.htm").arg(++page));
    script().modal("TableDialog", [](QDialog& d) { clickOn(static_cast<TTableDialog&>(d).ui->OKButton); });
    platform::testing::control<QAction>(frame, "Table1")->trigger();
    script().modal("ListDialog", [](QDialog& d) {
      auto& l = static_cast<TListDialog&>(d);
      platform::testing::activate(&l);
      platform::testing::type("a\nb");
      clickOn(l.ui->Button3);
    });
    platform::testing::control<QAction>(frame, "ListSB")->trigger();
    script().modal("Form_Imgm", [](QDialog& d) {
      auto& f = static_cast<TForm_Imgm&>(d);
      f.ui->NameE->setText("m");
      clickOn(f.ui->Button1);
    });
    platform::testing::control<QAction>(frame, "MapWizardMI")->trigger();
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(edit(e)->Text(), withEnds("<BODY>\r\n"
                                           "<table border>\r\n<tr>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n"
                                           "<UL>\r\n   <LI>a</LI>\r\n   <LI>b</LI>\r\n</UL>\r\n"
                                           "<MAP NAME=\"m\">\r\n</MAP>\r\n<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \r\n"
                                           "</BODY>\r\n",
                                           kind.end));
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
    platform::testing::control<QAction>(e, "EditImageMap2")->trigger();
    EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(script().finished()) << c.text;
  }
  // Nothing selected: nothing happens.
  TEditForm* e = open("<map></map>", 1, 0, "none.htm");
  platform::testing::control<QAction>(e, "EditImageMap1")->trigger();
  EXPECT_EQ(edit(e)->Text(), "<map></map>");
}

}  // namespace
}  // namespace arvolt32
