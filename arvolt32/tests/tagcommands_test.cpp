// The editor window's tag commands: the tag buttons and menu items, the double click on a tag name, and
// the rows of the tag palette.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMdiSubWindow>
#include <QLabel>
#include <QStatusTipEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <QTextDocument>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/PaintBox.h"
#include "app/Vtab.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"
#include "platform/vbformat.h"
#include "tags/TagEditors.h"
#include "ui_Av2_edit.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::processEvents;
using platform::testing::script;
using platform::testing::scratchFile;
using namespace arvolt32::testing;

class ArvoltTagCommands : public FrameTest {
 protected:
  // An editor window on a document holding `text`.
  TEditForm* open(const QByteArray& text) {
    TEditForm* e = frame->OpenFile(scratchFile(QStringLiteral("page%1.htm").arg(++pages_), text));
    processEvents();
    return e;
  }
  void select(TEditForm* e, int sl, int sp, int el, int ep) { testing::select(e, sl, sp, el, ep); }
  void caret(TEditForm* e, int line, int pos) { select(e, line, pos, line, pos); }
  // The selection as "start line:pos-end line:pos", start first.
  QString selection(TEditForm* e) {
    platform::TLEdit* l = e->LEdit();
    l->FetchSelection();
    return QStringLiteral("%1:%2-%3:%4").arg(l->StartLine).arg(l->StartPos).arg(l->EndLine).arg(l->EndPos);
  }
  int pages_ = 0;
  // The double click on the markup word `word` at `pos` of `line`.
  void doubleClick(TEditForm* e, int line, int pos, const QString& word) {
    select(e, line, pos, line, pos + int(word.size()));
    e->LEditWordClick32(platform::TLEdit::tkMarkup, word, pos);
  }
  // The user's double click with the mouse on the text at `line`, `pos` (a place between two characters of
  // a tag's name, or of "<" and its name).
  void doubleClickWithMouse(TEditForm* e, int line, int pos) {
    caret(e, line, pos);
    platform::TLEdit* l = e->LEdit();
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->cursorRect().center());
  }
};

TEST_F(ArvoltTagCommands, InsertAnchorButtonBuildsTheTagAroundTheCaret) {
  TEditForm* e = open("");
  answerOk("Form_AP", type("LinkEdit", "x.htm"));
  frame->ui->ASB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), R"(<a HRef="x.htm"></a>)");
  EXPECT_EQ(selection(e), "1:16-1:16");
  // Cancelled, the button inserts nothing.
  script().modal("Form_AP", pressCancel);
  frame->ui->ASB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), R"(<a HRef="x.htm"></a>)");
}

TEST_F(ArvoltTagCommands, WithLowerCaseOffTagsAreWrittenInUpperCase) {
  frame->FSettings->LowerCase = false;
  TEditForm* e = open("word");
  select(e, 1, 0, 1, 4);
  answerOk("Form_AP", type("TargetEdit", "main"));
  frame->ui->ASB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), R"(<A TARGET="main">word</A>)");
  EXPECT_EQ(selection(e), "1:0-1:25");
}

TEST_F(ArvoltTagCommands, DoubleClickOnATagEditsItsAttributes) {
  TEditForm* e = open(R"(<a href="a.htm" class=x>t</a>)");
  answerOk("Form_AP", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "a.htm");
    control<QLineEdit>(d, "TargetEdit")->setText("main");
  });
  doubleClick(e, 1, 0, "<a");
  EXPECT_EQ(e->LEdit()->Text(), R"(<a href="a.htm" class=x target="main">t</a>)");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltTagCommands, DoubleClickWithTheMouseOpensTheDialog) {
  TEditForm* e = open("x <img src=a.gif alt=x> text\r\n");
  answerOk("ImageDialog", [](QDialog& d) {
    // The keys go to the source box, which has the focus.
    QWidget* focus = keyTarget(d);
    ASSERT_EQ(focus, d.findChild<QWidget*>("SrcE"));
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClicks(focus, "f");
  });
  doubleClickWithMouse(e, 1, 4);
  EXPECT_EQ(e->LEdit()->Text(), "x <img src=\"a.giff\" alt=x> text\r\n");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltTagCommands, CancelAfterADoubleClickLeavesTheDocumentAsItWas) {
  const QByteArray text = "<IMG SRC=a.gif\r\n<a href=x>y</a>\r\n";
  TEditForm* e = open(text);
  script().modal("ImageDialog", pressCancel);
  doubleClick(e, 1, 0, "<IMG");
  EXPECT_EQ(e->LEdit()->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
  // OK after a change on the tag that has no ">" closes it.
  answerOk("ImageDialog", type("AltE", "x"));
  doubleClick(e, 1, 0, "<IMG");
  EXPECT_EQ(e->LEdit()->Text(), "<IMG SRC=a.gif alt=\"x\">\r\n<a href=x>y</a>\r\n");
  // A tag name that ends its line gets its ">" too.
  TEditForm* f = open("<hr\r\n");
  answerOk("Form_HRP", tick("NoShadeCB", true));
  doubleClick(f, 1, 0, "<hr");
  EXPECT_EQ(f->LEdit()->Text(), "<hr noshade>\r\n");
}

TEST_F(ArvoltTagCommands, ATagOverSeveralLinesIsEditedWhole) {
  // The attributes on the following lines are read too, and OK after a change writes only the changed
  // attribute anew: the tag keeps its lines, each with its own line end and indent.
  TEditForm* e = open("<p>\r\n<img src=a.gif\r\n     alt=\"Two words\"\r\n     width=50%>text\r\n");
  answerOk("ImageDialog", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "SrcE")->text(), "a.gif");
    EXPECT_EQ(control<QLineEdit>(d, "AltE")->text(), "Two words");
    EXPECT_EQ(control<QSpinBox>(d, "WidthSE")->value(), 50);
    control<QLineEdit>(d, "SrcE")->setText("b.gif");
  });
  doubleClick(e, 2, 0, "<img");
  EXPECT_EQ(e->LEdit()->Text(), "<p>\r\n<img src=\"b.gif\"\r\n     alt=\"Two words\"\r\n     width=50%>text\r\n");
  // A name that ends its line, and a ">" inside a quoted value; an attribute added goes on a line of its
  // own, like the one before it, and the tag's last line end stays before its ">".
  TEditForm* f = open("<a\n href=\"x.htm\"\n title='a > b'\n>t</a>\n");
  answerOk("Form_AP", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "x.htm");
    control<QLineEdit>(d, "TargetEdit")->setText("main");
  });
  doubleClick(f, 1, 0, "<a");
  EXPECT_EQ(f->LEdit()->Text(), "<a\n href=\"x.htm\"\n title='a > b'\n target=\"main\"\n>t</a>\n");
  // Cancel leaves all its lines alone.
  const QByteArray text = "<td\r\n width=400\r\n bgcolor=red>x</td>";
  TEditForm* g = open(text);
  script().modal("Form_TDP", pressCancel);
  doubleClick(g, 1, 0, "<td");
  EXPECT_EQ(g->LEdit()->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(g->IsModified());
  // A quote left open does not reach into the lines that follow: the tag keeps to its line.
  TEditForm* h = open("<img alt=\"x> y\r\n<p title=\"z\">q</p>\r\n");
  answerOk("ImageDialog");
  doubleClick(h, 1, 0, "<img");
  EXPECT_EQ(h->LEdit()->Text(), "<img alt=\"x> y\r\n<p title=\"z\">q</p>\r\n");
}

TEST_F(ArvoltTagCommands, OkWithoutAChangeLeavesTheDocumentUnchanged) {
  // Tags as people type them: a double click on the name and Enter in the dialog, nothing changed, keep
  // the tag byte for byte (its order, case, quotes, lines and line ends), add no undo step and leave the
  // document unmodified. The LowerCase setting is on.
  struct Case {
    const char* text;
    int line, pos;  // in the tag's name
    const char* dialog;
  } cases[] = {
      {"<BODY bgcolor=\"#FFFFFF\" text=black link=\"#0000ff\">\r\n", 1, 2, "Form_BodyP"},
      {"<table border=1 cellpadding=4 width=\"100%\" align=center id=main>\r\n", 1, 2, "Form_TableP"},
      {"<p><a href=\"x.htm\">x</a></p>\r\n", 1, 4, "Form_AP"},
      {"<INPUT TYPE=text NAME=q>\r\n", 1, 2, "Form_inputP"},
      {"<p><a\r\n  href=\"a.htm\"\r\n  name=top>t</a>\r\n", 1, 4, "Form_AP"},
      {"<img src=a.gif\n     alt='Two words'\n     width=50%>\n", 1, 2, "ImageDialog"},
      {"<FORM>\r\n</FORM>\r\n", 1, 2, "Form_FormP"},  // no attributes: none are added
      {"<IMG SRC=a.gif\r\n<p>\r\n", 1, 2, "ImageDialog"},  // no ">": none is added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TEditForm* e = open(c.text);
    answerOk(QLatin1String(c.dialog));
    doubleClickWithMouse(e, c.line, c.pos);
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(e->LEdit()->Text(), QString::fromLatin1(c.text));
    EXPECT_FALSE(e->IsModified());
    EXPECT_FALSE(e->LEdit()->document()->isUndoAvailable());
    EXPECT_NE(e->ui->StateP->text(), "MOD");
  }
}

TEST_F(ArvoltTagCommands, DoubleClickElsewhereDoesNothing) {
  const QByteArray text = "<B>x</B> <FOO a=1> </A>";
  TEditForm* e = open(text);
  doubleClick(e, 1, 0, "<B");
  doubleClick(e, 1, 9, "<FOO");
  doubleClick(e, 1, 19, "</A");
  e->LEditWordClick32(platform::TLEdit::tkText, "<a", 0);
  EXPECT_EQ(e->LEdit()->Text(), QString::fromLatin1(text));
  EXPECT_TRUE(script().modals.isEmpty());
}

TEST_F(ArvoltTagCommands, ALongAttributeTextIsWrittenBackWhole) {
  const QString alt(600, QLatin1Char('a'));
  TEditForm* e = open(QStringLiteral("<img alt=\"%1\" src=b.gif>").arg(alt).toLatin1());
  answerOk("ImageDialog", [&](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "AltE")->text(), alt);
    control<QLineEdit>(d, "SrcE")->setText("c.gif");
  });
  doubleClick(e, 1, 0, "<img");
  EXPECT_EQ(e->LEdit()->Text(), QStringLiteral("<img alt=\"%1\" src=\"c.gif\">").arg(alt));
}

TEST_F(ArvoltTagCommands, AnEntryThatFailsWritesNothing) {
  const QByteArray text = R"(<pre width="80%">x</pre>)";
  TEditForm* e = open(text);
  script().answer("'80%' is not a valid integer value.");
  e->LEdit()->OnWordClick(platform::TLEdit::tkMarkup, "<pre", 0);
  EXPECT_EQ(e->LEdit()->Text(), QString::fromLatin1(text));
  EXPECT_EQ(selection(e), "1:4-1:16");  // the attribute text stays selected
}

TEST_F(ArvoltTagCommands, PlainTagsWrapOrGoInAlone) {
  TEditForm* e = open("one\r\ntwo");
  // A selection made backwards across lines.
  select(e, 2, 2, 1, 1);
  frame->ui->BSB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "o<b>ne\r\ntw</b>o");
  EXPECT_EQ(selection(e), "1:1-2:6");
  // The Break button replaces the selection.
  select(e, 1, 0, 1, 1);
  frame->ui->BrSB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "<br>\r\n<b>ne\r\ntw</b>o");
  // Italic at the caret: the caret ends between the tags.
  caret(e, 3, 0);
  frame->ui->ISB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "<br>\r\n<b>ne\r\n<i></i>tw</b>o");
  EXPECT_EQ(selection(e), "3:3-3:3");
}

// A command that writes its markup in pieces (a pair of tags around the selection, a table, a list)
// is one step of the undo history: the user's Undo takes it back whole, Redo brings it again.
TEST_F(ArvoltTagCommands, OneUndoTakesAWrittenCommandBackAndOneRedoBringsItAgain) {
  const struct {
    const char* name;
    std::function<void()> command;
  } commands[] = {
      {"bold button", [this] { frame->ui->BSB->trigger(); }},
      {"bold key", [] { platform::testing::press(Qt::Key_B, Qt::ControlModifier); }},
      {"blockquote button", [this] { frame->ui->blockquotesb->trigger(); }},
      {"paragraph dialog",
       [this] {
         answerOk("Form_PP");
         frame->ui->PSB->trigger();
       }},
      {"table writer",
       [this] {
         script().modal("TableDialog", pressDefault);
         frame->ui->Wizard1->trigger();
       }},
      {"list writer",
       [this] {
         script().modal("ListDialog", [](QDialog& d) {
           d.findChild<QPlainTextEdit*>("ListMemo")->setPlainText("one\ntwo");
           clickOn(d.findChild<QPushButton*>("Button3"));
         });
         frame->ui->ListSB->trigger();
       }},
  };
  const QString original = "<P>Hello World</P>\r\nSecond line\r\n";
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    TEditForm* e = open(original.toLatin1());
    platform::testing::activate(e->LEdit());
    select(e, 1, 3, 2, 6);
    c.command();
    processEvents();
    const QString written = e->LEdit()->Text();
    ASSERT_NE(written, original);
    platform::testing::activate(e->LEdit());
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->LEdit()->Text(), original);
    EXPECT_FALSE(e->IsModified());
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e->LEdit()->Text(), written);
  }
}

TEST_F(ArvoltTagCommands, DialogTagsOfTheButtonsAndMenus) {
  TEditForm* e = open("text");
  // The paragraph button wraps a selection with a line break before the closing tag ...
  select(e, 1, 0, 1, 4);
  answerOk("Form_PP");
  frame->ui->PSB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "<p>text\r\n</p>");
  // ... and without one inserts the opening tag and a line break.
  caret(e, 2, 4);
  answerOk("Form_PP", pick("AlignLB", 2));
  frame->ui->PSB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "<p>text\r\n</p><p align=\"center\">\r\n");
  // The form item puts a line break before its closing tag.
  select(e, 1, 3, 1, 7);
  answerOk("Form_FormP", type("ActionE", "go.cgi"));
  frame->ui->FormSB->trigger();
  EXPECT_EQ(e->LEdit()->Text(), "<p><form action=\"go.cgi\" method=\"\">text\r\n</form>\r\n</p><p align=\"center\">\r\n");
  // The table item with nothing chosen: the pair with the caret between.
  TEditForm* t = open("");
  answerOk("Form_TableP");
  frame->ui->TableSB->trigger();
  EXPECT_EQ(t->LEdit()->Text(), "<table></table>");
  EXPECT_EQ(selection(t), "1:7-1:7");
  // The horizontal line.
  answerOk("Form_HRP", spin("SizeSE", 2));
  frame->ui->HRSB->trigger();
  EXPECT_EQ(t->LEdit()->Text(), "<table><hr size=\"2\">\r\n</table>");
}

TEST_F(ArvoltTagCommands, HeadingItemsEditTheirOwnTags) {
  TEditForm* e = open("");
  const struct {
    QAction* item;
    const char* caption;
  } items[] = {{frame->ui->H3SB, "<H3> Editor"}, {frame->ui->H4SB, "<H4> Editor"},
               {frame->ui->H5SB, "<H5> Editor"}, {frame->ui->H6SB, "<H6> Editor"}};
  for (const auto& i : items) {
    script().modal(i.caption, pressDefault);
    i.item->trigger();
  }
  EXPECT_EQ(e->LEdit()->Text(), "<h3><h4><h5><h6></h6></h5></h4></h3>");
}

TEST_F(ArvoltTagCommands, ADialogsHintsShowOnTheFramesStatusLine) {
  script().modal("Form_AP", [this](QDialog& d) {
    QStatusTipEvent tip(control<QPushButton>(d, "Button1")->statusTip());
    QCoreApplication::sendEvent(control<QPushButton>(d, "Button1"), &tip);
    EXPECT_EQ(frame->hintPanel->text(), "HREF Builder");
    pressCancel(d);
  });
  TagBuffer buffer;
  EditATag(buffer, false);
}

TEST_F(ArvoltTagCommands, ButtonsDoNothingWithoutAnEditorWindow) {
  frame->ui->BSB->trigger();
  frame->ui->ASB->trigger();
  EXPECT_TRUE(script().modals.isEmpty());
}

// ---------------------------------------------------------------- the palette

class ArvoltPaletteRows : public ArvoltTagCommands {
 protected:
  // A palette page of the test's own items (group 4, CUSTOM), shown.
  THTag* item(const QString& name, bool endTag = false, bool brk = false) {
    auto t = std::make_unique<THTag>();
    t->Name = name;
    t->EndTag = endTag;
    t->Break = brk;
    t->Group = 4;
    THTag* p = t.get();
    frame->FTagList->Add(std::move(t));
    return p;
  }
  void clickRow(THTag* t) {
    frame->SelectPaletteGroup(5);
    const int row = int(frame->FGroupItems.indexOf(t));
    ASSERT_GE(row, 0);
    frame->PaintBox1MouseDown(row * frame->FRowHeight + 2);
    frame->PaintBox1MouseUp();
  }
};

TEST_F(ArvoltPaletteRows, EveryPageShowsItsRows) {
  TVTab* tabs = frame->ui->VTab1;
  EXPECT_EQ(tabs->Items(), QStringList({"DOC", "TEXT", "FORM", "LIST", "CUSTOM"}));
  EXPECT_EQ(tabs->ItemIndex(), 1);
  for (int page = 1; page <= 5; ++page) {
    const int y = (page - 1) * tabs->TabHeight() + tabs->TabHeight() / 2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(10, y));
    EXPECT_EQ(tabs->ItemIndex(), page);
    ASSERT_FALSE(frame->FGroupItems.isEmpty()) << page;
    for (THTag* t : frame->FGroupItems) EXPECT_EQ(t->Group, page - 1);
    TPaintBox* box = frame->ui->PaintBox1;
    EXPECT_EQ(box->height(), frame->FGroupItems.size() * frame->FRowHeight);
    EXPECT_EQ(box->width(), frame->ui->ScrollBox1->viewport()->width());
    // Each row shows its name: ink beside the button face inside the row.
    const QImage image = box->grab().toImage();
    const QRgb face = box->palette().button().color().rgb();
    for (int row = 0; row < frame->FGroupItems.size(); ++row) {
      bool ink = false;
      for (int y = row * frame->FRowHeight + 3; y < (row + 1) * frame->FRowHeight - 3 && !ink; ++y)
        for (int x = 4; x < image.width() - 4 && !ink; ++x) ink = image.pixel(x, y) != face;
      EXPECT_TRUE(ink) << "page " << page << " row " << row;
    }
  }
}

TEST_F(ArvoltPaletteRows, EveryRowShowsItsWholeName) {
  // The shipped palette, and a name of the user's own longer than any of them.
  item("Greater than or equal");
  for (int page = 1; page <= 5; ++page) {
    frame->SelectPaletteGroup(page);
    processEvents();
    TPaintBox* box = frame->ui->PaintBox1;
    const QFontMetrics fm(box->font());
    for (THTag* t : frame->FGroupItems) {
      // A row's text stands 3 pixels in from each side of the row.
      EXPECT_LE(fm.horizontalAdvance(t->Name), box->width() - 6) << t->Name.toStdString() << " on page " << page;
      EXPECT_LE(box->mapTo(frame.get(), QPoint(box->width(), 0)).x(), frame->ui->VTab1->mapTo(frame.get(), QPoint(0, 0)).x());
    }
  }
}

TEST_F(ArvoltPaletteRows, RowsInsertByTheirKind) {
  TEditForm* e = open("sel");
  THTag* code = item("Comment", true);
  code->Custom = true;
  code->Code = "<!--  -->\r";
  THTag* date = item("Date");
  date->Spare = true;
  date->Code = "dd/mm/yyyy";
  THTag* bold = item("b", true, true);
  THTag* hr = item("HR ");
  THTag* img = item("img");
  THTag* table = item("TABLE", true, true);
  THTag* br = item("Br", false, true);

  // A line break an item inserts is the document's own: CR LF here.
  clickRow(code);
  EXPECT_EQ(e->LEdit()->Text(), "<!--  -->\r\nsel");
  const QString today = platform::FormatDateTime("dd/mm/yyyy", QDateTime::currentDateTime());
  clickRow(date);
  EXPECT_EQ(e->LEdit()->Text(), "<!--  -->\r\n" + today + "sel");

  TEditForm* f = open("word");
  frame->FSettings->LowerCase = false;
  select(f, 1, 0, 1, 4);
  clickRow(bold);  // the name as typed; a line break before the closing tag
  EXPECT_EQ(f->LEdit()->Text(), "<b>word\r\n</b>");
  caret(f, 1, 0);
  clickRow(hr);  // a name that is no tag of the table: bare, with its blank
  clickRow(br);
  EXPECT_EQ(f->LEdit()->Text(), "<HR ><Br>\r\n<b>word\r\n</b>");

  frame->FSettings->LowerCase = true;
  TEditForm* g = open("");
  answerOk("ImageDialog", type("SrcE", "a.gif"));
  clickRow(img);
  EXPECT_EQ(g->LEdit()->Text(), "<img  src=\"a.gif\">");
  script().modal("ImageDialog", pressCancel);
  clickRow(img);
  EXPECT_EQ(g->LEdit()->Text(), "<img  src=\"a.gif\">");
  answerOk("Form_TableP", spin("BorderSE", 1));
  clickRow(table);
  EXPECT_EQ(g->LEdit()->Text(), "<img  src=\"a.gif\"><table  border=\"1\">\r\n</table>");
}

TEST_F(ArvoltPaletteRows, TheLinesAnItemInsertsTakeTheDocumentsLineEnd) {
  // An item's code whose lines end in LF and in CR LF, a plain tag with its line break, and a wrapping
  // plain tag with one before its closing tag, in documents of each kind of line end.
  THTag* code = item("List", false);
  code->Custom = true;
  code->Code = "<ul>\n<li>x\r\n</ul>";
  THTag* br = item("Br", false, true);
  THTag* bold = item("b", true, true);
  const struct {
    const char* name;
    const char* end;
  } kinds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const QString n = QLatin1String(kind.end);
    TEditForm* e = open(("one" + n + "two" + n).toLatin1());
    caret(e, 2, 0);
    clickRow(code);
    clickRow(br);
    select(e, 5, 0, 5, 3);
    clickRow(bold);
    EXPECT_EQ(e->LEdit()->Text(), "one" + n + "<ul>" + n + "<li>x" + n + "</ul><br>" + n + "<b>two" + n + "</b>" + n);
  }
}

TEST_F(ArvoltPaletteRows, AfterAClickOnThePaletteTypedLettersLandInTheDocument) {
  TEditForm* e = open("");
  THTag* t = item("Custom", false);
  t->Custom = true;
  t->Code = "<X>";
  platform::testing::activate(frame.get());
  clickOn(e->LEdit()->viewport());
  platform::testing::type("a");
  // A click on a page tab and on a row of the palette leaves the keyboard with the document.
  TVTab* tabs = frame->ui->VTab1;
  clickOn(tabs, QPoint(10, 4 * tabs->TabHeight() + tabs->TabHeight() / 2));
  ASSERT_EQ(tabs->ItemIndex(), 5);
  const int row = int(frame->FGroupItems.indexOf(t));
  ASSERT_GE(row, 0);
  clickOn(frame->ui->PaintBox1, QPoint(5, row * frame->FRowHeight + 3));
  platform::testing::type("bc");
  EXPECT_EQ(e->LEdit()->Text(), "a<X>bc");
  EXPECT_EQ(QApplication::focusWidget(), e->LEdit());
}

TEST_F(ArvoltPaletteRows, APressedRowIsInsertedWhereverTheMouseIsReleased) {
  TEditForm* e = open("");
  THTag* t = item("Custom", false);
  t->Custom = true;
  t->Code = "X";
  frame->SelectPaletteGroup(5);
  const int row = int(frame->FGroupItems.indexOf(t));
  TPaintBox* box = frame->ui->PaintBox1;
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, row * frame->FRowHeight + 3));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(500, 900));
  EXPECT_EQ(e->LEdit()->Text(), "X");
  // While the preview is the active window the row inserts nothing, not even into the editor window
  // behind it.
  frame->UpdateIntBrowser(scratchFile("shown.htm", "<P>shown</P>"));
  processEvents();
  ASSERT_EQ(frame->ActiveEditor(), nullptr);
  ASSERT_EQ(frame->Editors(), QList<TEditForm*>{e});
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, row * frame->FRowHeight + 3));
  EXPECT_EQ(e->LEdit()->Text(), "X");
}

}  // namespace
}  // namespace arvolt32
