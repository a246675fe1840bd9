// The editor window's tag commands: the tag buttons and menu items, the double click on a tag name, and
// the rows of the tag palette.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QScrollArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QStatusTipEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <QTextDocument>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/HTagDef.h"
#include "app/PaintBox.h"
#include "app/Vtab.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/vbformat.h"
#include "platform/controls/tledit.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::menuItem;
using platform::testing::processEvents;
using platform::testing::script;
using platform::testing::scratchFile;
using namespace arvolt32::testing;

class ArvoltTagCommands : public ArvoltTest {
 protected:
  // An editor window on a document holding `text`.
  TEditForm* open(const QByteArray& text) {
    return ArvoltTest::open(scratchFile(QStringLiteral("page%1.htm").arg(++pages_), text));
  }
  void select(TEditForm* e, int sl, int sp, int el, int ep) { testing::select(e, sl, sp, el, ep); }
  void caret(TEditForm* e, int line, int pos) { select(e, line, pos, line, pos); }
  // The selection as "start line:pos-end line:pos", start first.
  QString selection(TEditForm* e) {
    platform::TLEdit* l = edit(e);
    l->FetchSelection();
    return QStringLiteral("%1:%2-%3:%4").arg(l->StartLine).arg(l->StartPos).arg(l->EndLine).arg(l->EndPos);
  }
  int pages_ = 0;
  // The user's double click with the mouse on the text at `line`, `pos` (a place between two characters of
  // a tag's name, or of "<" and its name).
  void doubleClick(TEditForm* e, int line, int pos) {
    caret(e, line, pos);
    platform::TLEdit* l = edit(e);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->cursorRect().center());
    processEvents();
  }
  // An item of a pop-up menu of the toolbars, chosen: its button clicked, then the item.
  void chooseFromPopUp(const QString& button, const QString& item) {
    ASSERT_TRUE(click(button));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << button.toStdString();
    platform::testing::chooseFromMenu(menu, item);
  }
};

TEST_F(ArvoltTagCommands, InsertAnchorButtonBuildsTheTagAroundTheCaret) {
  TEditForm* e = open("");
  answerOk("Form_AP", type("LinkEdit", "x.htm"));
  click("Insert Anchor");
  EXPECT_EQ(edit(e)->Text(), R"(<a HRef="x.htm"></a>)");
  EXPECT_EQ(selection(e), "1:16-1:16");
  // Cancelled, the button inserts nothing.
  script().modal("Form_AP", pressCancel);
  click("Insert Anchor");
  EXPECT_EQ(edit(e)->Text(), R"(<a HRef="x.htm"></a>)");
}

TEST_F(ArvoltTagCommands, WithLowerCaseOffTagsAreWrittenInUpperCase) {
  restartWith({{"Edit", "LowerCase", "0"}});
  TEditForm* e = open("word");
  select(e, 1, 0, 1, 4);
  answerOk("Form_AP", type("TargetEdit", "main"));
  click("Insert Anchor");
  EXPECT_EQ(edit(e)->Text(), R"(<A TARGET="main">word</A>)");
  EXPECT_EQ(selection(e), "1:0-1:25");
}

TEST_F(ArvoltTagCommands, DoubleClickOnATagEditsItsAttributes) {
  TEditForm* e = open(R"(<a href="a.htm" class=x>t</a>)");
  answerOk("Form_AP", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "a.htm");
    control<QLineEdit>(d, "TargetEdit")->setText("main");
  });
  doubleClick(e, 1, 1);
  EXPECT_EQ(edit(e)->Text(), R"(<a href="a.htm" class=x target="main">t</a>)");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltTagCommands, ATagWrittenXhtmlStyleGetsItsNewAttributesBeforeTheSlash) {
  TEditForm* e = open("<p><a />\r\n<IMG SRC=\"w3c.png\" ALT=\"W3C logo\" /></p>\r\n");
  answerOk("Form_AP", type("LinkEdit", "y.htm"));
  doubleClick(e, 1, 4);
  answerOk("ImageDialog", both(spin("WidthSE", 300), spin("HeightSE", 200)));
  doubleClick(e, 2, 2);
  EXPECT_EQ(edit(e)->Text(),
            "<p><a HRef=\"y.htm\" />\r\n<IMG SRC=\"w3c.png\" ALT=\"W3C logo\" width=\"300\" height=\"200\" /></p>\r\n");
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
  doubleClick(e, 1, 4);
  EXPECT_EQ(edit(e)->Text(), "x <img src=\"a.giff\" alt=x> text\r\n");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltTagCommands, CancelAfterADoubleClickLeavesTheDocumentAsItWas) {
  const QByteArray text = "<IMG SRC=a.gif\r\n<a href=x>y</a>\r\n";
  TEditForm* e = open(text);
  script().modal("ImageDialog", pressCancel);
  doubleClick(e, 1, 2);
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(e->IsModified());
  // OK after a change on the tag that has no ">" closes it.
  answerOk("ImageDialog", type("AltE", "x"));
  doubleClick(e, 1, 2);
  EXPECT_EQ(edit(e)->Text(), "<IMG SRC=a.gif alt=\"x\">\r\n<a href=x>y</a>\r\n");
  // A tag name that ends its line gets its ">" too.
  TEditForm* f = open("<hr\r\n");
  answerOk("Form_HRP", tick("NoShadeCB", true));
  doubleClick(f, 1, 2);
  EXPECT_EQ(edit(f)->Text(), "<hr noshade>\r\n");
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
  doubleClick(e, 2, 2);
  EXPECT_EQ(edit(e)->Text(), "<p>\r\n<img src=\"b.gif\"\r\n     alt=\"Two words\"\r\n     width=50%>text\r\n");
  // A name that ends its line, and a ">" inside a quoted value; an attribute added goes on a line of its
  // own, like the one before it, and the tag's last line end stays before its ">".
  TEditForm* f = open("<a\n href=\"x.htm\"\n title='a > b'\n>t</a>\n");
  answerOk("Form_AP", [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "x.htm");
    control<QLineEdit>(d, "TargetEdit")->setText("main");
  });
  doubleClick(f, 1, 1);
  EXPECT_EQ(edit(f)->Text(), "<a\n href=\"x.htm\"\n title='a > b'\n target=\"main\"\n>t</a>\n");
  // Cancel leaves all its lines alone.
  const QByteArray text = "<td\r\n width=400\r\n bgcolor=red>x</td>";
  TEditForm* g = open(text);
  script().modal("Form_TDP", pressCancel);
  doubleClick(g, 1, 2);
  EXPECT_EQ(edit(g)->Text(), QString::fromLatin1(text));
  EXPECT_FALSE(g->IsModified());
  // A quote left open does not reach into the lines that follow: the tag keeps to its line.
  TEditForm* h = open("<img alt=\"x> y\r\n<p title=\"z\">q</p>\r\n");
  answerOk("ImageDialog");
  doubleClick(h, 1, 2);
  EXPECT_EQ(edit(h)->Text(), "<img alt=\"x> y\r\n<p title=\"z\">q</p>\r\n");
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
    doubleClick(e, c.line, c.pos);
    EXPECT_TRUE(script().finished());
    EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(c.text));
    EXPECT_FALSE(e->IsModified());
    EXPECT_FALSE(edit(e)->canUndo());
    EXPECT_NE(panelText(e, "StateP"), "MOD");
  }
}

// A tag that has no dialog, an unknown one, a closing tag and a tag in a comment open nothing.
TEST_F(ArvoltTagCommands, DoubleClickElsewhereDoesNothing) {
  const QByteArray text = "<B>x</B> <FOO a=1> </A> <!-- <a href=x> -->";
  TEditForm* e = open(text);
  doubleClick(e, 1, 1);
  doubleClick(e, 1, 11);
  doubleClick(e, 1, 21);
  doubleClick(e, 1, 30);
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
  EXPECT_TRUE(script().modals.isEmpty());
}

TEST_F(ArvoltTagCommands, ALongAttributeTextIsWrittenBackWhole) {
  const QString alt(600, QLatin1Char('a'));
  TEditForm* e = open(QStringLiteral("<img alt=\"%1\" src=b.gif>").arg(alt).toLatin1());
  answerOk("ImageDialog", [&](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(d, "AltE")->text(), alt);
    control<QLineEdit>(d, "SrcE")->setText("c.gif");
  });
  doubleClick(e, 1, 2);
  EXPECT_EQ(edit(e)->Text(), QStringLiteral("<img alt=\"%1\" src=\"c.gif\">").arg(alt));
}

TEST_F(ArvoltTagCommands, AnEntryThatFailsWritesNothing) {
  const QByteArray text = R"(<pre width="80%">x</pre>)";
  TEditForm* e = open(text);
  script().answer("'80%' is not a valid integer value.");
  doubleClick(e, 1, 2);
  EXPECT_EQ(edit(e)->Text(), QString::fromLatin1(text));
  EXPECT_EQ(selection(e), "1:4-1:16");  // the attribute text stays selected
}

TEST_F(ArvoltTagCommands, PlainTagsWrapOrGoInAlone) {
  TEditForm* e = open("one\r\ntwo");
  // A selection made backwards across lines.
  select(e, 2, 2, 1, 1);
  click("Bold Text");
  EXPECT_EQ(edit(e)->Text(), "o<b>ne\r\ntw</b>o");
  EXPECT_EQ(selection(e), "1:1-2:6");
  // The Break button replaces the selection.
  select(e, 1, 0, 1, 1);
  click("Break");
  EXPECT_EQ(edit(e)->Text(), "<br>\r\n<b>ne\r\ntw</b>o");
  // Italic at the caret: the caret ends between the tags.
  caret(e, 3, 0);
  click("Italic Text");
  EXPECT_EQ(edit(e)->Text(), "<br>\r\n<b>ne\r\n<i></i>tw</b>o");
  EXPECT_EQ(selection(e), "3:3-3:3");
}

// A command that writes its markup in pieces (a pair of tags around the selection, a table, a list)
// is one step of the undo history: the user's Undo takes it back whole, Redo brings it again.
TEST_F(ArvoltTagCommands, OneUndoTakesAWrittenCommandBackAndOneRedoBringsItAgain) {
  const struct {
    const char* name;
    std::function<void()> command;
  } commands[] = {
      {"bold button", [this] { click("Bold Text"); }},
      {"bold key", [] { platform::testing::press(Qt::Key_B, Qt::ControlModifier); }},
      {"blockquote button", [this] { click("Block Quote"); }},
      {"paragraph dialog",
       [this] {
         answerOk("Form_PP");
         click("Paragraph");
       }},
      {"table writer",
       [this] {
         script().modal("TableDialog", pressDefault);
         chooseFromPopUp("Insert Table", "Wizard...");
       }},
      {"list writer",
       [this] {
         script().modal("ListDialog", [](QDialog& d) {
           d.findChild<QPlainTextEdit*>("ListMemo")->setPlainText("one\ntwo");
           clickOn(d.findChild<QPushButton*>("Button3"));
         });
         click("Insert Unordered List");
       }},
  };
  const QString original = "<P>Hello World</P>\r\nSecond line\r\n";
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    TEditForm* e = open(original.toLatin1());
    focus(e);
    select(e, 1, 3, 2, 6);
    c.command();
    processEvents();
    const QString written = edit(e)->Text();
    ASSERT_NE(written, original);
    focus(e);
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit(e)->Text(), original);
    EXPECT_FALSE(e->IsModified());
    platform::testing::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit(e)->Text(), written);
  }
}

TEST_F(ArvoltTagCommands, DialogTagsOfTheButtonsAndMenus) {
  TEditForm* e = open("text");
  // The paragraph button wraps a selection with a line break before the closing tag ...
  select(e, 1, 0, 1, 4);
  answerOk("Form_PP");
  click("Paragraph");
  EXPECT_EQ(edit(e)->Text(), "<p>text\r\n</p>");
  // ... and without one inserts the opening tag and a line break.
  caret(e, 2, 4);
  answerOk("Form_PP", pick("AlignLB", 2));
  click("Paragraph");
  EXPECT_EQ(edit(e)->Text(), "<p>text\r\n</p><p align=\"center\">\r\n");
  // The form item puts a line break before its closing tag.
  select(e, 1, 3, 1, 7);
  answerOk("Form_FormP", type("ActionE", "go.cgi"));
  chooseFromPopUp("Forms", "Form...");
  EXPECT_EQ(edit(e)->Text(), "<p><form action=\"go.cgi\" method=\"\">text\r\n</form>\r\n</p><p align=\"center\">\r\n");
  // The table item with nothing chosen: the pair with the caret between.
  TEditForm* t = open("");
  answerOk("Form_TableP");
  chooseFromPopUp("Insert Table", "Table");
  EXPECT_EQ(edit(t)->Text(), "<table></table>");
  EXPECT_EQ(selection(t), "1:7-1:7");
  // The horizontal line.
  answerOk("Form_HRP", spin("SizeSE", 2));
  click("Horizontal Line");
  EXPECT_EQ(edit(t)->Text(), "<table><hr size=\"2\">\r\n</table>");
}

TEST_F(ArvoltTagCommands, HeadingItemsEditTheirOwnTags) {
  TEditForm* e = open("");
  const struct {
    const char* item;
    const char* caption;
  } items[] = {{"H3", "<H3> Editor"}, {"H4", "<H4> Editor"}, {"H5", "<H5> Editor"}, {"H6", "<H6> Editor"}};
  for (const auto& i : items) {
    script().modal(i.caption, pressDefault);
    chooseFromPopUp("Select Heading 3 .. 6", i.item);
  }
  EXPECT_EQ(edit(e)->Text(), "<h3><h4><h5><h6></h6></h5></h4></h3>");
}

TEST_F(ArvoltTagCommands, ADialogsHintsShowOnTheFramesStatusLine) {
  open("");
  script().modal("Form_AP", [this](QDialog& d) {
    QStatusTipEvent tip(control<QPushButton>(d, "Button1")->statusTip());
    QCoreApplication::sendEvent(control<QPushButton>(d, "Button1"), &tip);
    EXPECT_EQ(platform::testing::control<QLabel>(frame, "hintPanel")->text(), "HREF Builder");
    pressCancel(d);
  });
  click("Insert Anchor");
  EXPECT_EQ(script().modals, QStringList{"Form_AP"});
}

// Without an editor window the tag buttons are greyed, and their keys and menu items do nothing.
TEST_F(ArvoltTagCommands, ButtonsDoNothingWithoutAnEditorWindow) {
  for (const char* button : {"BSB", "ASB", "TablePopSB", "PSB"}) EXPECT_FALSE(tool(button)->isEnabled()) << button;
  open("");
  choose({"File", "Close"});
  processEvents();
  for (const char* button : {"BSB", "ASB", "TablePopSB", "PSB"}) EXPECT_FALSE(tool(button)->isEnabled()) << button;
  activate();
  platform::testing::press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(script().modals.isEmpty());
}

// ---------------------------------------------------------------- the palette

class ArvoltPaletteRows : public ArvoltTagCommands {
 protected:
  // The shipped palette items.
  static std::unique_ptr<TObjectlist> shipped() {
    auto list = std::make_unique<TObjectlist>();
    list->LoadFromFile(dataFile("arvolt.dat"));
    return list;
  }
  // The names of the palette's items on a page (1 to 5), in the order the palette shows them.
  static QStringList namesOnPage(const TObjectlist& list, int page) {
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
      if (list.Items(i)->Group == page - 1) names << list.Items(i)->Name;
    return names;
  }
  // An item of the test's own for the CUSTOM page (group 4).
  static std::unique_ptr<THTag> item(const QString& name, bool endTag = false, bool brk = false) {
    auto t = std::make_unique<THTag>();
    t->Name = name;
    t->EndTag = endTag;
    t->Break = brk;
    t->Group = 4;
    return t;
  }
  // The program started again with the shipped palette and these items after its own in the palette file.
  void startWithItems(std::vector<std::unique_ptr<THTag>> items) {
    const std::unique_ptr<TObjectlist> list = shipped();
    for (auto& t : items) list->Add(std::move(t));
    paletteFile = list->WriteToStream();
    custom_ = namesOnPage(*list, 5);
    stop();
    start();
  }
  TVTab* pages() { return platform::testing::control<TVTab>(frame, "VTab1"); }
  TPaintBox* rows() { return platform::testing::control<TPaintBox>(frame, "PaintBox1"); }
  // A click on the tab of a page (1 to 5).
  void showPage(int page) {
    TVTab* tabs = pages();
    clickOn(tabs, QPoint(10, (page - 1) * tabs->tabHeight() + tabs->tabHeight() / 2));
    processEvents();
  }
  // The middle of the left end of a row of the page shown, which has `count` rows.
  QPoint rowAt(int row, int count) {
    const int height = rows()->height() / count;
    return QPoint(5, row * height + height / 2);
  }
  // A click on the row of the CUSTOM page named `name` (the test's own, after the shipped ones).
  void clickRow(const QString& name) {
    showPage(5);
    const int row = int(custom_.lastIndexOf(name));
    ASSERT_GE(row, 0) << name.toStdString();
    QTest::mouseClick(rows(), Qt::LeftButton, {}, rowAt(row, int(custom_.size())));
    processEvents();
  }
  QStringList custom_;  // the names on the CUSTOM page
};

TEST_F(ArvoltPaletteRows, EveryPageShowsItsRows) {
  const std::unique_ptr<TObjectlist> list = shipped();
  TVTab* tabs = pages();
  EXPECT_EQ(tabs->Items(), QStringList({"DOC", "TEXT", "FORM", "LIST", "CUSTOM"}));
  EXPECT_EQ(tabs->ItemIndex(), 1);
  for (int page = 1; page <= 5; ++page) {
    showPage(page);
    EXPECT_EQ(tabs->ItemIndex(), page);
    const QStringList names = namesOnPage(*list, page);
    ASSERT_FALSE(names.isEmpty()) << page;
    TPaintBox* box = rows();
    // A row is the height of a line of the palette's font and 3 pixels more.
    EXPECT_EQ(box->height(), names.size() * (QFontMetrics(box->font()).height() + 3));
    EXPECT_EQ(box->width(), platform::testing::control<QScrollArea>(frame, "ScrollBox1")->viewport()->width());
    // Each row shows its name: ink beside the button face inside the row.
    const int height = box->height() / int(names.size());
    const QImage image = box->grab().toImage();
    const QRgb face = box->palette().button().color().rgb();
    for (int row = 0; row < names.size(); ++row) {
      bool ink = false;
      for (int y = row * height + 3; y < (row + 1) * height - 3 && !ink; ++y)
        for (int x = 4; x < image.width() - 4 && !ink; ++x) ink = image.pixel(x, y) != face;
      EXPECT_TRUE(ink) << "page " << page << " row " << row;
    }
  }
}

TEST_F(ArvoltPaletteRows, EveryRowShowsItsWholeName) {
  // The shipped palette, and a name of the user's own longer than any of them.
  std::vector<std::unique_ptr<THTag>> items;
  items.push_back(item("Greater than or equal"));
  startWithItems(std::move(items));
  const std::unique_ptr<TObjectlist> list = shipped();
  list->Add(item("Greater than or equal"));
  for (int page = 1; page <= 5; ++page) {
    showPage(page);
    TPaintBox* box = rows();
    const QFontMetrics fm(box->font());
    for (const QString& name : namesOnPage(*list, page)) {
      // A row's text stands 3 pixels in from each side of the row.
      EXPECT_LE(fm.horizontalAdvance(name), box->width() - 6) << name.toStdString() << " on page " << page;
      EXPECT_LE(box->mapTo(frame, QPoint(box->width(), 0)).x(), pages()->mapTo(frame, QPoint(0, 0)).x());
    }
  }
}

TEST_F(ArvoltPaletteRows, RowsInsertByTheirKind) {
  std::vector<std::unique_ptr<THTag>> items;
  items.push_back(item("Comment", true));
  items.back()->Custom = true;
  items.back()->Code = "<!--  -->\r";
  items.push_back(item("Date"));
  items.back()->Spare = true;
  items.back()->Code = "dd/mm/yyyy";
  items.push_back(item("b", true, true));
  items.push_back(item("HR "));
  items.push_back(item("img"));
  items.push_back(item("TABLE", true, true));
  items.push_back(item("Br", false, true));
  startWithItems(std::move(items));

  TEditForm* e = open("sel");
  // A line break an item inserts ends as the document's lines do; a document with no line end yet takes
  // the item's own, as the first text of a new document gives it its line ends: a bare CR here.
  clickRow("Comment");
  EXPECT_EQ(text(e), "<!--  -->\rsel");
  const QString today = platform::FormatDateTime("dd/mm/yyyy", QDateTime::currentDateTime());
  clickRow("Date");
  EXPECT_EQ(text(e), "<!--  -->\r" + today + "sel");

  properties(frame, [](QDialog& d) {
    tick("LowerCaseCB", false)(d);
    pressDefault(d);
  });
  TEditForm* f = open("word");
  select(f, 1, 0, 1, 4);
  clickRow("b");  // the name as typed; a line break before the closing tag
  EXPECT_EQ(text(f), "<b>word\r</b>");
  caret(f, 1, 0);
  clickRow("HR ");  // a name that is no tag of the table: bare, with its blank
  clickRow("Br");
  EXPECT_EQ(text(f), "<HR ><Br>\r<b>word\r</b>");

  properties(frame, [](QDialog& d) {
    tick("LowerCaseCB", true)(d);
    pressDefault(d);
  });
  TEditForm* g = open("");
  answerOk("ImageDialog", type("SrcE", "a.gif"));
  clickRow("img");
  EXPECT_EQ(text(g), "<img  src=\"a.gif\">");
  script().modal("ImageDialog", pressCancel);
  clickRow("img");
  EXPECT_EQ(text(g), "<img  src=\"a.gif\">");
  answerOk("Form_TableP", spin("BorderSE", 1));
  clickRow("TABLE");
  EXPECT_EQ(text(g), "<img  src=\"a.gif\"><table  border=\"1\">\r\n</table>");
}

TEST_F(ArvoltPaletteRows, TheLinesAnItemInsertsTakeTheDocumentsLineEnd) {
  // An item's code whose lines end in LF and in CR LF, a plain tag with its line break, and a wrapping
  // plain tag with one before its closing tag, in documents of each kind of line end.
  std::vector<std::unique_ptr<THTag>> items;
  items.push_back(item("List", false));
  items.back()->Custom = true;
  items.back()->Code = "<ul>\n<li>x\r\n</ul>";
  items.push_back(item("Br", false, true));
  items.push_back(item("b", true, true));
  startWithItems(std::move(items));
  const struct {
    const char* name;
    const char* end;
  } kinds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const QString n = QLatin1String(kind.end);
    TEditForm* e = open(("one" + n + "two" + n).toLatin1());
    caret(e, 2, 0);
    clickRow("List");
    clickRow("Br");
    select(e, 5, 0, 5, 3);
    clickRow("b");
    EXPECT_EQ(text(e), "one" + n + "<ul>" + n + "<li>x" + n + "</ul><br>" + n + "<b>two" + n + "</b>" + n);
  }
}

TEST_F(ArvoltPaletteRows, AfterAClickOnThePaletteTypedLettersLandInTheDocument) {
  std::vector<std::unique_ptr<THTag>> items;
  items.push_back(item("Custom", false));
  items.back()->Custom = true;
  items.back()->Code = "<X>";
  startWithItems(std::move(items));
  TEditForm* e = open("");
  activate();
  clickOn(edit(e)->viewport());
  platform::testing::type("a");
  // A click on a page tab and on a row of the palette leaves the keyboard with the document.
  TVTab* tabs = pages();
  clickOn(tabs, QPoint(10, 4 * tabs->tabHeight() + tabs->tabHeight() / 2));
  ASSERT_EQ(tabs->ItemIndex(), 5);
  const int row = int(custom_.lastIndexOf("Custom"));
  ASSERT_GE(row, 0);
  clickOn(rows(), rowAt(row, int(custom_.size())));
  platform::testing::type("bc");
  EXPECT_EQ(text(e), "a<X>bc");
  EXPECT_EQ(QApplication::focusWidget(), edit(e));
}

TEST_F(ArvoltPaletteRows, APressedRowIsInsertedWhereverTheMouseIsReleased) {
  std::vector<std::unique_ptr<THTag>> items;
  items.push_back(item("Custom", false));
  items.back()->Custom = true;
  items.back()->Code = "X";
  startWithItems(std::move(items));
  TEditForm* e = open("");
  showPage(5);
  const QPoint row = rowAt(int(custom_.lastIndexOf("Custom")), int(custom_.size()));
  TPaintBox* box = rows();
  QTest::mousePress(box, Qt::LeftButton, {}, row);
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(500, 900));
  EXPECT_EQ(text(e), "X");
  // While the preview is the active window the row inserts nothing, not even into the editor window
  // behind it.
  script().chooseFile(scratchFile("shown.htm", "<P>shown</P>"));
  choose({"Browser", "Open..."});
  processEvents();
  ASSERT_EQ(active(), nullptr);
  ASSERT_EQ(editors(), QList<TEditForm*>{e});
  QTest::mouseClick(box, Qt::LeftButton, {}, row);
  EXPECT_EQ(text(e), "X");
}

}  // namespace
}  // namespace arvolt32
