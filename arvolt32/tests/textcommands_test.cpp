// The editor window's text commands: stripping tags, changing case, entity keys, the preview scrolled
// along with the caret, and the spelling check over the editor's text.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextBlock>
#include <cmath>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "app/ESLE16.h"
#include "app/EntityNames.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/tledit.h"
#include "platform/preview/previewview.h"
#include "platform/spelling/spellcheck.h"
#include "testing/keys.h"
#include "testing/preview.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/user.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::chooseFromMenu;
using platform::testing::control;
using platform::testing::evaluate;
using testing::edit;
using testing::popUpMenu;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

// Types one character into an editor window, as the keyboard does: the user clicks into the text
// first, and the key goes to the widget that then has the focus.
void typeChar(platform::TLEdit* editor, QChar c) {
  platform::testing::activate(editor->window());
  if (!editor->hasFocus()) QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  ASSERT_EQ(platform::testing::focused(), editor);
  platform::testing::type(QString(c));
}

class ArvoltTextCommands : public testing::ArvoltTest {
 protected:
  // An editor window on a document holding exactly `text`.
  TEditForm* editorWith(const QString& text) {
    return open(scratchFile(QStringLiteral("doc%1.htm").arg(++documents_), text.toUtf8()));
  }
  // The Raw setting, in the Properties dialog; an editor window takes it when it is made.
  void setRaw(bool raw) {
    testing::properties(frame, [raw](QDialog& d) {
      control<QCheckBox>(&d, "RawCB")->setChecked(raw);
      testing::pressDefault(d);
    });
  }
  // The enabled state of the Text menu's items as the menu shows them when it opens.
  QList<bool> textItemsEnabled(const QStringList& items) {
    QMenu* menu = testing::menuOf(frame, "Text");
    menu->popup(QPoint(0, 0));
    processEvents();
    QList<bool> out;
    for (const QString& item : items) out << platform::testing::menuItem(frame, {"Text", item})->isEnabled();
    menu->hide();
    return out;
  }
  int documents_ = 0;
  static void select(platform::TLEdit* l, int startLine, int startPos, int endLine, int endPos) {
    l->StartLine = startLine;
    l->StartPos = startPos;
    l->EndLine = endLine;
    l->EndPos = endPos;
    l->ApplySelection();
  }
};

TEST_F(ArvoltTextCommands, StripHTMLTags) {
  struct Case {
    const char* text;
    const char* stripped;
  };
  const Case cases[] = {
      {"a <b>bold</b> text", "a bold text"},
      {"x > y <i>z</i>", "x > y z"},
      {"<p>one</p>\r\n<p align=\"left\">two</p>", "one\r\ntwo"},
      {"<a\r\nhref=\"x.htm\">link</a> <!-- note -->", "link "},
      {"a <b>bold</b> text <i", "a <b>bold</b> text <i"},  // a tag left open: nothing changes
      {"no tags", "no tags"},
  };
  for (const Case& c : cases) {
    TEditForm* e = editorWith(c.text);
    focus(e);
    platform::testing::press(Qt::Key_A, Qt::ControlModifier);
    chooseFromMenu(popUpMenu(e), "Strip HTML Tags");
    EXPECT_EQ(edit(e)->Text(), c.stripped) << c.text;
  }
  // Only the selection is stripped; the Text menu's item does the same.
  TEditForm* e = editorWith("<b>keep</b> <i>strip</i>");
  select(edit(e), 1, 12, 1, 24);
  choose({"Text", "Strip HTML Tags"});
  EXPECT_EQ(edit(e)->Text(), "<b>keep</b> strip");
}

TEST_F(ArvoltTextCommands, StripAndCaseNeedASelection) {
  TEditForm* e = editorWith("<B>Text</B>");
  select(edit(e), 1, 4, 1, 4);
  const QStringList items = {"Strip HTML Tags", "Lowercase", "Uppercase"};
  EXPECT_EQ(textItemsEnabled(items), QList<bool>({false, false, false}));
  QMenu* popUp = popUpMenu(e);
  ASSERT_NE(popUp, nullptr);
  for (QAction* a : popUp->actions()) {
    if (platform::testing::shownText(a->text()) == "Strip HTML Tags") {
      EXPECT_FALSE(a->isEnabled());
    }
  }
  popUp->hide();
  EXPECT_EQ(edit(e)->Text(), "<B>Text</B>");
  select(edit(e), 1, 0, 1, 3);
  EXPECT_EQ(textItemsEnabled(items), QList<bool>({true, true, true}));
}

TEST_F(ArvoltTextCommands, LowerAndUpperCaseChangeOnlyAToZ) {
  struct Case {
    QString text;
    bool upper;
    QString result;
  };
  const Case cases[] = {
      {"<A HREF=\"Page.HTM\">Über ÉCOLE</A>", false, "<a href=\"page.htm\">Über École</a>"},
      {"<a href=\"page.htm\">über école</a>", true, "<A HREF=\"PAGE.HTM\">üBER éCOLE</A>"},
      {"Line 1\r\nLine 2 &Amp; 3", true, "LINE 1\r\nLINE 2 &AMP; 3"},
  };
  for (const Case& c : cases) {
    TEditForm* e = editorWith(c.text);
    focus(e);
    platform::testing::press(Qt::Key_A, Qt::ControlModifier);
    choose({"Text", c.upper ? "Uppercase" : "Lowercase"});
    EXPECT_EQ(edit(e)->Text(), c.result) << c.text.toStdString();
  }
}

TEST_F(ArvoltTextCommands, EntityNamesAreTheLatin1NamesOfHtml2) {
  const char* const names[] = {
      "Agrave", "Aacute", "Acirc", "Atilde", "Auml",  "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",
      "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",  "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
      "Ouml",   nullptr,  "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml",  "Yacute", "THORN", "szlig",  "agrave",
      "aacute", "acirc",  "atilde", "auml",   "aring", "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",
      "igrave", "iacute", "icirc",  "iuml",   "eth",   "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",
      nullptr,  "oslash", "ugrave", "uacute", "ucirc", "uuml",   "yacute", "thorn",  "yuml"};
  static_assert(std::size(names) == 64);
  EXPECT_EQ(EntityNames[1], "&amp;");
  EXPECT_EQ(EntityNames[2], "&lt;");
  EXPECT_EQ(EntityNames[3], "&gt;");
  EXPECT_EQ(EntityNames[4], "&quot;");
  EXPECT_EQ(EntityNames[5], "&#160;");
  EXPECT_EQ(EntityNames[6], "&copy;");
  for (int code = 192; code <= 255; ++code) {
    const char* name = names[code - 192];
    EXPECT_EQ(EntityNames[size_t(code - 185)], name ? QString("&%1;").arg(name) : QString()) << code;
    EXPECT_LE(EntityNames[size_t(code - 185)].size(), 8);
  }
}

TEST_F(ArvoltTextCommands, TypedAccentedLettersBecomeEntitiesWithRawOff) {
  struct Case {
    char16_t typed;
    QString inserted;
  };
  const Case cases[] = {
      {u'é', "&eacute;"}, {u'À', "&Agrave;"}, {u'ÿ', "&yuml;"}, {u'Þ', "&THORN;"},
      {u'×', ""},         {u'÷', ""},         {u'¿', "¿"},      {u'©', "©"},
      {u'\u00A0', QString(QChar(0xA0))},      {u'a', "a"},
  };
  setRaw(false);  // read when a window is created
  TEditForm* e = editorWith("");
  for (const Case& c : cases) {
    focus(e);
    platform::testing::press(Qt::Key_A, Qt::ControlModifier);
    platform::testing::press(Qt::Key_Delete);
    typeChar(edit(e), QChar(c.typed));
    EXPECT_EQ(edit(e)->Text(), c.inserted) << int(c.typed);
  }
  // The entity replaces a selection.
  platform::testing::press(Qt::Key_A, Qt::ControlModifier);
  platform::testing::type("caf!");
  select(edit(e), 1, 3, 1, 4);
  typeChar(edit(e), QChar(u'é'));
  EXPECT_EQ(edit(e)->Text(), "caf&eacute;");

  // With Raw on, letters go in as typed.
  setRaw(true);
  TEditForm* raw = editorWith("");
  typeChar(edit(raw), QChar(u'é'));
  typeChar(edit(raw), QChar(u'×'));
  EXPECT_EQ(edit(raw)->Text(), QString::fromUtf8("é×"));
}

// A letter composed with a dead key arrives from the input method, not as a key: it becomes its entity
// all the same, and with Raw on it goes in as itself, over the next character in overwrite mode.
TEST_F(ArvoltTextCommands, LettersComposedByTheInputMethodBecomeEntitiesToo) {
  // The accent is shown pending, then the letter is committed, at the caret placed at `pos`.
  auto compose = [](platform::TLEdit* editor, int pos, const QString& letter) {
    platform::testing::activate(editor->window());
    if (!editor->hasFocus()) QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QWidget* target = platform::testing::focused();
    ASSERT_EQ(target, editor);
    select(editor, 1, pos, 1, pos);
    QInputMethodEvent pending("'", {});
    QApplication::sendEvent(target, &pending);
    ASSERT_EQ(platform::testing::caretOf(*editor).block().layout()->preeditAreaText(), "'");
    QInputMethodEvent done;
    done.setCommitString(letter);
    QApplication::sendEvent(target, &done);
    // The pending accent is no longer shown.
    EXPECT_EQ(platform::testing::caretOf(*editor).block().layout()->preeditAreaText(), "");
  };
  const QString e = QString::fromUtf8("\xC3\xA9");
  setRaw(false);
  TEditForm* entities = editorWith("caf!");
  compose(edit(entities), 3, e);
  EXPECT_EQ(edit(entities)->Text(), "caf&eacute;!");
  // A character beyond the first plane, as an emoji picker commits it, goes in whole.
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  compose(edit(entities), 0, smile);
  EXPECT_EQ(edit(entities)->Text(), smile + "caf&eacute;!");

  setRaw(true);
  TEditForm* raw = editorWith("xyz");
  focus(raw);
  platform::testing::press(Qt::Key_Insert);  // overwrite
  compose(edit(raw), 1, e);
  EXPECT_EQ(edit(raw)->Text(), "x" + e + "z");
  EXPECT_EQ(testing::panelText(raw, "CursPosP"), "1 : 2");
}

TEST_F(ArvoltTextCommands, SyncBrowserScrollsThePreviewWithTheCaretLine) {
  QString html = "<html><body>\r\n";
  for (int i = 1; i <= 300; ++i) html += QString("<p>Paragraph %1</p>\r\n").arg(i);
  html += "</body></html>\r\n";
  const QString file = scratchFile("long.htm", html.toLatin1());
  TEditForm* e = open(file);
  ASSERT_NE(e, nullptr);
  QAction* sync1 = control<QAction>(e, "SyncBrowser1");
  QAction* sync2 = control<QAction>(e, "SyncBrowser2");
  EXPECT_FALSE(sync1->isChecked());
  choose({"File", "Refresh Int Viewer"});
  ASSERT_NE(Form_HTMLView, nullptr);
  platform::PreviewView* viewer = control<platform::PreviewView>(Form_HTMLView, "Viewer");
  ASSERT_TRUE(platform::testing::waitUntil([&] { return !viewer->url().isEmpty() && !viewer->isLoading(); }));
  const int range = evaluate(*viewer, "document.documentElement.scrollHeight - innerHeight").toInt();
  ASSERT_GT(range, 1000);
  ASSERT_TRUE(platform::testing::waitUntil([&] { return viewer->scrollRange() == range; }));
  // Where the page is scrolled to, read in the page after every scroll asked for before.
  const auto shownAt = [&] { return evaluate(*viewer, "Math.round(window.scrollY)").toInt(); };

  // Unchecked: the caret moves, the preview stays.
  focus(e);
  select(edit(e), 200, 0, 200, 0);
  EXPECT_EQ(shownAt(), 0);

  choose({"Text", "Sync Browser"});
  EXPECT_TRUE(sync1->isChecked());
  EXPECT_TRUE(sync2->isChecked());
  const int lines = edit(e)->LineCount();
  for (int line : {150, 1, 37, lines}) {
    select(edit(e), line, 2, line, 2);
    EXPECT_EQ(shownAt(), std::min(range, int(std::nearbyint(line * (double(range) / lines))))) << line;
  }

  // Another window's caret does not move the preview.
  TEditForm* other = newDocument();
  chooseFromMenu(popUpMenu(other), "Sync Browser");
  const int before = shownAt();
  select(edit(other), 2, 0, 2, 0);
  EXPECT_EQ(shownAt(), before);

  // Unchecked again: nothing follows.
  focus(e);
  chooseFromMenu(popUpMenu(e), "Sync Browser");
  EXPECT_FALSE(sync1->isChecked());
  EXPECT_FALSE(sync2->isChecked());
  select(edit(e), 10, 0, 10, 0);
  EXPECT_EQ(shownAt(), before);
}

// ---------------------------------------------------------------- spelling

class ArvoltSpelling : public ArvoltTextCommands {};

TEST_F(ArvoltSpelling, ChecksFromTheFirstLineAndPutsTheCaretBack) {
  TEditForm* e = editorWith(
      "<html><body bgcolor=\"#ffffff\">\r\n"
      "<p>Thiss is teh text &amp; teh rest.</p>\r\n"
      "<p>Anothr line, Arvolt</p>\r\n"
      "</body></html>");
  platform::TLEdit* l = edit(e);
  select(l, 3, 4, 3, 9);  // a selection in the middle
  script().modal("LEditSpellDlg1", [&](QDialog& d) {
    auto& dlg = static_cast<platform::TSpellDlg&>(d);
    auto* context = platform::testing::control<QTextEdit>(&dlg, "ContextView");
    auto* changeTo = platform::testing::control<QLineEdit>(&dlg, "ChangeToEdit");
    auto* suggestions = platform::testing::control<QListWidget>(&dlg, "SuggestionList");
    ASSERT_TRUE(context && changeTo && suggestions);
    EXPECT_EQ(dlg.currentWord(), "Thiss");
    EXPECT_EQ(l->GetSelText(), "Thiss");  // the word is shown selected in the document
    l->FetchSelection();
    EXPECT_EQ(l->StartLine, 2);
    EXPECT_EQ(l->StartPos, 3);
    EXPECT_EQ(l->EndPos, 8);
    EXPECT_EQ(context->toPlainText(), "<p>Thiss is teh text &amp; teh rest.</p>");
    changeTo->setText("This");
    platform::testing::clickButton(&dlg, "Change");
    EXPECT_EQ(dlg.currentWord(), "teh");
    EXPECT_TRUE(suggestions->findItems("the", Qt::MatchExactly).size() == 1);
    changeTo->setText("the");
    platform::testing::clickButton(&dlg, "Change All");
    EXPECT_EQ(dlg.currentWord(), "Anothr");
    changeTo->setText("Another");
    platform::testing::clickButton(&dlg, "Change");
    EXPECT_EQ(dlg.currentWord(), "Arvolt");
    platform::testing::clickButton(&dlg, "Add");
    EXPECT_FALSE(dlg.isVisible());
  });
  script().answer("Add \"Arvolt\" to the user dictionary?", platform::mrYes).answer("Spell checking complete.");
  choose({"Text", "Check Spelling"});
  EXPECT_EQ(l->Text(),
            "<html><body bgcolor=\"#ffffff\">\r\n"
            "<p>This is the text &amp; the rest.</p>\r\n"
            "<p>Another line, Arvolt</p>\r\n"
            "</body></html>");
  EXPECT_TRUE(l->Modified());
  l->FetchSelection();
  EXPECT_EQ(QList<int>({l->StartLine, l->StartPos, l->EndLine, l->EndPos}), QList<int>({3, 4, 3, 9}));
  EXPECT_EQ(readFile(platform::besideProgram("CUSTOM.DIC")), "Arvolt\n");

  // The word added and the Change All are remembered: the frame's spelling button asks nothing now.
  focus(e);
  platform::testing::press(Qt::Key_A, Qt::ControlModifier);
  platform::testing::type("teh Arvolt");
  script().answer("Spell checking complete.");
  click("Check Spelling");
  EXPECT_EQ(l->Text(), "the Arvolt");
}

TEST_F(ArvoltSpelling, CancelKeepsTheRestAndTheCaret) {
  TEditForm* e = editorWith("one wrnog\r\nanothr wrnog");
  platform::TLEdit* l = edit(e);
  select(l, 2, 1, 2, 1);
  script().modal("LEditSpellDlg1", [&](QDialog& d) {
    auto& dlg = static_cast<platform::TSpellDlg&>(d);
    auto* changeTo = platform::testing::control<QLineEdit>(&dlg, "ChangeToEdit");
    ASSERT_TRUE(changeTo);
    changeTo->setText("wrong");
    platform::testing::clickButton(&dlg, "Change");
    EXPECT_EQ(dlg.currentWord(), "anothr");
    dlg.reject();  // the close box
  });
  choose({"Text", "Check Spelling"});
  EXPECT_EQ(l->Text(), "one wrong\r\nanothr wrnog");
  l->FetchSelection();
  EXPECT_EQ(QList<int>({l->StartLine, l->StartPos, l->EndLine, l->EndPos}), QList<int>({2, 1, 2, 1}));
}

TEST_F(ArvoltSpelling, WithoutADictionaryTheCommandSaysSoAndDoesNothing) {
  platform::setSpellDictionaryFolders({});
  TEditForm* e = editorWith("wrnog\r\nwords");
  platform::TLEdit* l = edit(e);
  select(l, 2, 1, 2, 3);
  script().answer("The spelling dictionary \"en_US.dic\" cannot be found. Spell checking is not available.");
  choose({"Text", "Check Spelling"});
  platform::resetSpellDictionaryFolders();
  EXPECT_TRUE(script().modals.isEmpty());
  EXPECT_EQ(l->Text(), "wrnog\r\nwords");
  l->FetchSelection();
  EXPECT_EQ(QList<int>({l->StartLine, l->StartPos, l->EndLine, l->EndPos}), QList<int>({2, 1, 2, 3}));
}

TEST_F(ArvoltSpelling, LinkClassesOnOtherControlsAndForms) {
  TLEditSpellDlg dlg;
  QLineEdit plain("wrnog");
  EXPECT_EQ(dlg.SpellCheck(&plain), 0);  // only editor controls are checked

  // Every editor control of a form, stopping at a cancel.
  QWidget form;
  auto* first = new platform::TLEdit(&form);
  first->SetSelText("a wrnog one");
  auto* second = new platform::TLEdit(&form);
  second->SetSelText("all right");
  script().modal("SpellDlg", [&](QDialog&) {
    EXPECT_EQ(dlg.currentWord(), "wrnog");
    platform::testing::clickButton(&dlg, "Ignore");
  });
  script().answer("Spell checking complete.");
  EXPECT_EQ(dlg.CheckAllFields(&form, true), 1);

  int words = 0, distinct = 0;
  script().answer("Words: 3\nDistinct words: 3");
  dlg.WordCount(first, words, distinct);
  EXPECT_EQ(words, 3);
}

}  // namespace
}  // namespace arvolt32
