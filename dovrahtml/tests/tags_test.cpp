// The HTML Tags menu, its Ctrl+B pop-up and the tag buttons: every entry and button inserts its text
// with the caret where it belongs, or shows its window; the window convention of the tag dialogs.

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <set>

#include "DovrahFixture.h"
#include "dialogs/DialogHost.h"

namespace dovrahtml::testing {
namespace {

// Checks that each entry of the HTML Tags menu and each tag button either puts its tag text in
// place of the selection with the caret at a set spot, or shows one named window. The entries are
// checked against a separate expectation table. menuExpectations maps each entry's control name to
// an Expect, and buttonExpectations points each button at an entry or gives its own Expect.
// DovrahTags::check prepares the same document, runs the action and judges the result, while
// menuPaths walks the live menu so that each entry is reached by its user-visible path. Further
// tests cover the Ctrl+B pop-up, caret placement in CR LF text, the keep-or-discard convention of
// tag windows, the Color Picker and the wizard's save prompt.
const QString Q = QStringLiteral("\"");

// One expected outcome: a non-empty window means "shows that window and leaves the text alone";
// otherwise text, caretBack and focus describe an insertion.
struct Expect {
  QString text;    // inserted text ("" for a window)
  // For example, "<TITLE></TITLE>" is 15 long with 8 back, so after "xx " the caret lands at 3 +
  // 15 - 8 = 10, just after "<TITLE>".
  int caretBack;   // characters before the end of the text where the caret stands
  // Whether the editor must hold the focus after the insertion; check starts with the focus
  // elsewhere so this is really tested.
  bool focus;
  QString window;  // the window shown
};

// With the defaults the caret ends after the whole text and the focus stays where it was.
Expect ins(const QString& text, int back = 0, bool focus = false) { return {text, back, focus, {}}; }
Expect pair(const QString& tag) {
  // tag.size() + 3 is the length of the closing tag "</TAG>", so the caret sits between the two
  // tags: for "I", "<I></I>" is 7 long, 4 back, caret at 3 + 7 - 4 = 6.
  return {QStringLiteral("<%1></%1>").arg(tag), int(tag.size()) + 3, true, {}};
}
// An empty text and window name set; check takes the window branch on window alone.
Expect win(const QString& name) { return {{}, 0, false, name}; }

// What every entry of the HTML Tags menu does, written out here apart from the program's own table.
const std::map<QString, Expect>& menuExpectations() {
  // Built once on first call. The keys must equal the objectName of every leaf action in the menu:
  // the first test compares the two sets, so an extra or missing key fails. All six heading
  // entries share the Head1 window.
  static const std::map<QString, Expect> m = {
      {"mnudtype", win("doc")},
      {"mnuhtml", ins("<HTML>", 0, true)},
      {"mnutitle", ins("<TITLE></TITLE>", 8, true)},
      {"mnubody", win("body1")},
      {"mnuframeset", win("frame1")},
      {"mnuframe", win("frame2")},
      {"mnuiframe", win("frame3")},
      {"mnunoframe", ins("<NOFRAMES>", 0, true)},
      {"mnuhref", ins("<HREF=\"\">", 2, true)},
      {"mnuisindex", win("is1")},
      {"mnudiv", win("div1")},
      {"mnuid", win("nextid1")},
      {"mnumeta", win("meta1")},
      {"mnuend", ins("</BODY>", 0, true)},
      {"mnufontc", win("fontc1")},
      {"mnunobr", ins("<NOBR>", 0, true)},
      {"mnuaddress", pair("ADDRESS")},
      {"mnublock", ins("<BLOCKQUOTE></BLOCKQUOTE>", 13, true)},
      {"mnucenter", pair("CENTER")},
      {"mnucom", pair("COMMENT")},
      {"mnubold", ins("<B></B>", 4, true)},
      {"mnuitalic", pair("I")},
      {"mnuunderline", pair("U")},
      {"mnusuper", pair("SUP")},
      {"mnusubscr", pair("SUB")},
      {"mnubig", pair("BIG")},
      {"mnublink", pair("BLINK")},
      {"mnustrike", pair("STRIKE")},
      {"mnutt", pair("TT")},
      {"mnuxmp", pair("XMP")},
      {"mnulist", pair("LISTING")},
      {"mnumc", win("multicol1")},
      {"mnuspacer", win("spacer1")},
      {"mnuplain", pair("PLAINTEXT")},
      {"mnuabbrev", pair("ABBREV")},
      {"Acronym", pair("ACRONYM")},
      {"mnucode", pair("CODE")},
      {"mnuperson", pair("PERSON")},
      {"mnusample", pair("SAMPLE")},
      {"mnumarguee", win("mar1")},
      {"mnuhead(1)", win("Head1")},
      {"mnuhead(2)", win("Head1")},
      {"mnuhead(3)", win("Head1")},
      {"mnuhead(4)", win("Head1")},
      {"mnuhead(5)", win("Head1")},
      {"mnuhead(6)", win("Head1")},
      {"mnuparagr", ins("<P>")},
      {"mnuparset", win("par1")},
      {"mnuimages", win("img1")},
      {"mnuembed", win("img2")},
      {"mnubgsound", win("bgs1")},
      {"mnumapname", ins("<MAP NAME=\"\">\n\n\n</MAP>", 8)},
      {"mnumaparea", win("Area1")},
      {"mnumath", pair("MATH")},
      {"mnuarray", pair("ARRAY")},
      {"mnuabove", pair("ABOVE")},
      {"mnubelow", pair("BELOW")},
      {"mnuover", pair("OVER")},
      {"mnuroot", pair("ROOT")},
      {"mnusqroot", pair("SQRT")},
      {"mnuform", win("formss1")},
      {"mnuselect", win("formss5")},
      {"mnuinput", win("formss2")},
      {"mnutextarea", win("formss3")},
      {"mnuoption", win("formss4")},
      {"mnutable", win("tbl1")},
      {"mnucolgroup", win("tbl4")},
      {"mnutr", ins("<TR>", 0, true)},
      {"mnucol", win("tbl2")},
      {"mnuheadtable", win("tbl3")},
      {"mnuthead", ins("<THEAD>\n\n</THEAD>", 9, true)},
      {"mnutbody", ins("<TBODY>\n\n</TBODY>", 9, true)},
      {"mnutfoot", ins("<TFOOT>\n\n</TFOOT>", 8, true)},
      {"mnul", win("list1")},
      {"mnudl", ins("<DL compact><!-- You can delete compact if you like, for a different definition style -->\n"
                    "<DT>1st term<DD>Definition for 1st term\n<DT>2nd term<DD>Definition for second term\n</DL>")},
      {"mnuol", win("list2")},
      {"mnudir", ins("<DIR>\n<LI>1st item\n<LI>Second item, etc.\n</DIR>")},
      {"mnumenu", ins("<MENU>\n<LI>For each new data, first put\n<LI>and a second will be created\n</MENU>")},
      {"mnuecho", win("ssi1")},
      {"mnuexec", win("ssi2")},
      {"mnuinc", win("ssi3")},
      {"mnuemail", win("ssi4")},
      {"mnuif", ins("<!--#if \"<opernand1>\" operator \"<operand2>\" operation -->")},
      {"mnugoto", ins("<!--#goto <label> -->")},
      {"mnulabel", ins("<!--#label <label> -->")},
      {"mnufsize", win("ssi5")},
      {"mnuflastmod", win("ssi6")},
      {"mnubreak", ins("<!--#break -->")},
      {"mnuanchor", win("anchor1")},
      {"mnulink", win("link1")},
      {"mnuimg2", win("img1")},
      {"mnutable2", win("tbl1")},
      {"mnuform2", win("formss1")},
  };
  return m;
}

// The buttons, by page, each with the entry it acts as or its own expectation.
struct ButtonExpect {
  // Tab text of the page holding the button, looked up in the tab bar by exact match.
  QString page;
  // The button's objectName.
  QString control;
  // Expected button text, mnemonic ampersand included.
  QString caption;
  // When empty, own is used instead (see EveryButtonDoesWhatItsEntryDoes).
  QString entry;  // the menu entry it acts as
  Expect own;
};
const std::vector<ButtonExpect>& buttonExpectations() {
  // Its size must equal the number of push buttons found under all pages, so each button on the
  // tab widget needs a row here.
  static const std::vector<ButtonExpect> b = {
      {"Structure", "Command14(0)", "Document Type", "mnudtype", {}},
      {"Structure", "Command14(12)", "HREF", "mnuhref", {}},
      {"Structure", "Command14(2)", "TITLE", "mnutitle", {}},
      {"Structure", "Command14(3)", "BODY", "mnubody", {}},
      {"Structure", "Command14(4)", "Frameset", "mnuframeset", {}},
      {"Structure", "Command14(5)", "Frame", "mnuframe", {}},
      {"Structure", "Command19", "Iframes", "mnuiframe", {}},
      {"Structure", "Command14(6)", "No frames", "mnunoframe", {}},
      {"Structure", "Command14(1)", "HTML", "mnuhtml", {}},
      {"Structure", "Command14(7)", "Is Index", "mnuisindex", {}},
      {"Structure", "Command14(8)", "Division", "mnudiv", {}},
      {"Structure", "Command14(9)", "next Id", "mnuid", {}},
      {"Structure", "Command14(10)", "META", "mnumeta", {}},
      {"Structure", "Command14(11)", "</BODY>", "mnuend", {}},
      {"Math Tags", "Command15(0)", "MATH", "mnumath", {}},
      {"Math Tags", "Command15(1)", "Array", "mnuarray", {}},
      {"Math Tags", "Command15(2)", "Above", "mnuabove", {}},
      {"Math Tags", "Command15(3)", "Below", "mnubelow", {}},
      {"Math Tags", "Command15(4)", "Over", "mnuover", {}},
      {"Math Tags", "Command15(5)", "Root", "mnuroot", {}},
      {"Math Tags", "Command15(6)", "Square Root", "mnusqroot", {}},
      {"SSI tags", "Command16(0)", "Echo", "mnuecho", {}},
      {"SSI tags", "Command16(1)", "Exec", "mnuexec", {}},
      {"SSI tags", "Command16(2)", "Include", "mnuinc", {}},
      {"SSI tags", "Command16(3)", "If", "mnuif", {}},
      {"SSI tags", "Command16(4)", "Goto", "mnugoto", {}},
      {"SSI tags", "Command16(5)", "E-mail", "mnuemail", {}},
      {"SSI tags", "Command16(6)", "Label", "mnulabel", {}},
      {"SSI tags", "Command18(0)", "Fsize", "mnufsize", {}},
      {"SSI tags", "Command18(1)", "Flastmod", "mnuflastmod", {}},
      {"SSI tags", "Command18(2)", "Break", "mnubreak", {}},
      {"Other tags", "Command17(0)", "Anchor", "mnuanchor", {}},
      {"Other tags", "Command17(1)", "UL list", "mnul", {}},
      {"Other tags", "Command17(2)", "Form", "mnuform", {}},
      {"Other tags", "Command17(3)", "Text Area", "mnutextarea", {}},
      {"Other tags", "Command17(4)", "Option", "mnuoption", {}},
      {"Other tags", "Command17(5)", "Select", "mnuselect", {}},
      {"Other tags", "Command17(6)", "Images", "mnuimages", {}},
      {"Other tags", "Command17(7)", "Avi mov wav mid", "mnuembed", {}},
      {"Font tags", "Command1", "New &Paragraph", "mnuparagr", {}},
      {"Font tags", "Command2", "T&itle", "mnutitle", {}},
      {"Font tags", "Command3", "New l&ine", {}, ins("<BR>", 0, true)},
      {"Font tags", "Command4", "B&old", "mnubold", {}},
      {"Font tags", "Command5", "&Italic", "mnuitalic", {}},
      {"Font tags", "Command6", "&Underline", "mnuunderline", {}},
      {"Font tags", "Command7", "Bo&ldItalic", {}, ins("<B><I></I></B>", 8, true)},
      {"Font tags", "Command8", "H&1", {}, win("Head1")},
      {"Font tags", "Command9", "H&2", {}, win("Head1")},
      {"Font tags", "Command10", "H&3", {}, win("Head1")},
      {"Font tags", "Command12(1)", "H&4", {}, win("Head1")},
      {"Font tags", "Command12(0)", "H&5", {}, win("Head1")},
      {"Font tags", "Command13", "H&6", {}, win("Head1")},
  };
  return b;
}

// Fixture helpers shared by the tag tests: the common check, the menu lookup and the path walk.
class DovrahTags : public DovrahFixture {
 protected:
  // Runs `act` on "xx abc yy" with "abc" selected and the focus on a tag button; checks the result. A
  // window shown is put away with its close box.
  void check(const Expect& e, const std::function<void()>& act, QWidget* focusHolder) {
    // The text "xx abc yy" with start 3 and length 3 selects "abc", which the insertion is
    // expected to replace.
    setText(QStringLiteral("xx abc yy"), 3, 3);
    activate();
    // Moving the focus off the editor first is what makes the later focus comparison meaningful;
    // the assertion guards that precondition.
    focusHolder->setFocus();
    platform::testing::processEvents();
    ASSERT_FALSE(editor().hasFocus());
    act();
    platform::testing::processEvents();
    // Window case: the document must be untouched and the named window loaded and visible. close()
    // acts as the close box, which discards the window, so the next check meets a fresh one.
    if (!e.window.isEmpty()) {
      EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
      QWidget* w = loaded(e.window);
      ASSERT_NE(w, nullptr) << e.window.toStdString();
      EXPECT_TRUE(w->isVisible());
      w->close();
      platform::testing::processEvents();
      return;
    }
    // The inserted text replaces "abc" exactly, keeping the surrounding "xx " and " yy".
    EXPECT_EQ(text(), QStringLiteral("xx ") + e.text + QStringLiteral(" yy"));
    // The insertion starts at 3, so the caret is 3 plus the text length minus caretBack.
    EXPECT_EQ(caret(), 3 + e.text.size() - e.caretBack);
    EXPECT_EQ(selectionLength(), 0);
    EXPECT_EQ(editor().hasFocus(), e.focus);
  }

  // The tag menu is found on the form by its object name, not by its caption.
  QMenu* tagMenu() { return control<QMenu>(&form(), QStringLiteral("mnucommands")); }

  // Every entry of the HTML Tags menu by its control name, with the way to it as the user reads it.
  std::map<QString, QStringList> menuPaths() {
    // Recursive walk: a submenu's own action is never recorded, only the leaves under it.
    // Separators are skipped, and a later leaf with the same objectName overwrites an earlier one.
    // Each path step is the caption as shownText gives it, starting from the top-level title.
    std::map<QString, QStringList> out;
    std::function<void(QMenu*, const QStringList&)> walk = [&](QMenu* menu, const QStringList& path) {
      for (QAction* a : menu->actions()) {
        const QStringList here = path + QStringList{platform::testing::shownText(a->text())};
        if (a->menu()) walk(a->menu(), here);
        else if (!a->isSeparator()) out[a->objectName()] = here;
      }
    };
    walk(tagMenu(), {QStringLiteral("HTML Tags...")});
    return out;
  }

  // The HTML button on the Structure page, used in the menu test only to hold the focus before
  // each entry runs.
  QPushButton* anyButton() { return control<QPushButton>(&form(), QStringLiteral("Command14(1)")); }
};

// First checks that the menu's leaves and the expectation table name the same entries, then drives
// every entry through its real path.
TEST_F(DovrahTags, EveryMenuEntryInsertsItsTextWithTheCaretInPlaceOrShowsItsWindow) {
  const auto paths = menuPaths();
  std::set<QString> seen;
  for (const auto& [control, path] : paths) seen.insert(control);
  std::set<QString> expected;
  for (const auto& [control, e] : menuExpectations()) expected.insert(control);
  EXPECT_EQ(seen, expected);

  for (const auto& [control, e] : menuExpectations()) {
    SCOPED_TRACE(control.toStdString());
    const auto it = paths.find(control);
    ASSERT_NE(it, paths.end());
    check(e, [this, path = it->second] { menu(path); }, anyButton());
    // An insertion must leave ChangeState at 2 and showing a window must leave it at 0.
    EXPECT_EQ(state().ChangeState, e.window.isEmpty() ? 2 : 0);
  }
}

// Top-level captions are compared raw, ampersands and all, with "-" for the single separator
// before the four shortcut entries.
TEST_F(DovrahTags, MenuCaptionsAndOrder) {
  QStringList top;
  for (QAction* a : tagMenu()->actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(top, QStringList({"&Structure", "&Typestyles", "Special styles", "H&eadings", "&Paragraph settings",
                              "&Images", "&Client-Side Image Maps", "Math &tags", "&Forms", "&Tables", "&Lists",
                              "SSI+ tags", "-", "&Anchors / Links", "Images...", "Table...", "Form..."}));
  const auto paths = menuPaths();
  // The leaf caption of HREF carries its own tag sample text.
  EXPECT_EQ(paths.at("mnuhref").last(), QStringLiteral("HREF <HREF=\"href\">"));
  EXPECT_EQ(paths.at("mnumarguee").last(), QStringLiteral("Marguee..."));
  // menuItem resolves the path to the action so that its raw text, mnemonic included, can be
  // compared.
  EXPECT_EQ(menuItem(&form(), paths.at("mnulink"))->text(), QStringLiteral("&Link for Style Sheet..."));
  EXPECT_EQ(tagMenu()->title(), QStringLiteral("&HTML Tags..."));
}

TEST_F(DovrahTags, EveryButtonDoesWhatItsEntryDoes) {
  // The page order is asserted before the loop relies on indexOf, and the first page must start
  // current.
  QTabWidget& tabs = *control<QTabWidget>(&form(), QStringLiteral("SSTab1"));
  QStringList pages;
  for (int i = 0; i < tabs.count(); ++i) pages << tabs.tabText(i);
  EXPECT_EQ(pages, QStringList({"Structure", "Math Tags", "SSI tags", "Other tags", "Font tags"}));
  EXPECT_EQ(tabs.currentIndex(), 0);

  int total = 0;
  // findChildren searches recursively, so nested buttons count too and must appear in the table.
  for (int i = 0; i < tabs.count(); ++i) total += int(tabs.widget(i)->findChildren<QPushButton*>().size());
  EXPECT_EQ(total, int(buttonExpectations().size()));

  for (const ButtonExpect& b : buttonExpectations()) {
    SCOPED_TRACE(b.control.toStdString());
    const int page = int(pages.indexOf(b.page));
    // The page's tab, clicked.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(page).center());
    ASSERT_EQ(tabs.currentIndex(), page);
    auto* button = tabs.widget(page)->findChild<QPushButton*>(b.control);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), b.caption);
    // A button with no entry is judged by its own Expect; the rest must match their menu entry
    // exactly.
    const Expect e = b.entry.isEmpty() ? b.own : menuExpectations().at(b.entry);
    // The button itself is the focus holder, so the focus starts on the very button being clicked.
    check(e, [button] { QTest::mouseClick(button, Qt::LeftButton); }, button);
  }
  // Page 4 is "Font tags" by the order asserted above; the bold and bold-italic captions are
  // styled to match.
  auto* bold = tabs.widget(4)->findChild<QPushButton*>(QStringLiteral("Command4"));
  auto* boldItalic = tabs.widget(4)->findChild<QPushButton*>(QStringLiteral("Command7"));
  EXPECT_TRUE(bold->font().bold());
  EXPECT_FALSE(bold->font().italic());
  EXPECT_TRUE(boldItalic->font().bold() && boldItalic->font().italic());
}

TEST_F(DovrahTags, CaretLandsRightInADocumentWithCrLfLines) {
  // A loaded document keeps CR LF; the caret arithmetic still counts the inserted line feeds once.
  setText(QStringLiteral("<TABLE>\r\n\r\n</TABLE>\r\n"), 9);
  // THEAD has 9 back out of 17, so the caret goes to the empty middle line. In the line-feed text
  // returned by text(), the insertion point is 8, giving 8 + 17 - 9 = 16.
  menu(menuPaths().at("mnuthead"));
  EXPECT_EQ(text(), QStringLiteral("<TABLE>\n<THEAD>\n\n</THEAD>\n</TABLE>\n"));
  EXPECT_EQ(caret(), 16);  // the start of the empty line
  // At the raw editor position the next character must be a line break, whether the editor's text
  // kept the CR or not.
  EXPECT_TRUE(editor().Text().mid(editor().SelStart()).startsWith(QLatin1Char('\r')) ||
              editor().Text().mid(editor().SelStart()).startsWith(QLatin1Char('\n')));
  // TFOOT's 8 back equals the length of "</TFOOT>", so the caret must stand right before the
  // closing tag, checked on the raw text.
  menu(menuPaths().at("mnutfoot"));
  EXPECT_EQ(editor().Text().mid(editor().SelStart(), 8), QStringLiteral("</TFOOT>"));
}

TEST_F(DovrahTags, CtrlBPopsUpTheTagMenu) {
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  ASSERT_EQ(focused(), &editor());
  // Ctrl+B must open the tag menu as the active pop-up while the editor has the focus.
  press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(tagMenu()->isVisible());
  ASSERT_EQ(QApplication::activePopupWidget(), tagMenu());
  // An entry chosen there acts as from the menu bar.
  platform::testing::chooseFromMenu(tagMenu(), QStringLiteral("Typestyles"));
  QMenu* typestyles = control<QMenu>(tagMenu(), QStringLiteral("mnutype"));
  ASSERT_NE(typestyles, nullptr);
  // If choosing Typestyles did not open its submenu, making it the active action opens it as a
  // hovering pointer would.
  if (!typestyles->isVisible()) tagMenu()->setActiveAction(typestyles->menuAction());  // the pointer rests on it
  platform::testing::processEvents();
  platform::testing::chooseFromMenu(typestyles, QStringLiteral("Bold <B>"));
  EXPECT_FALSE(tagMenu()->isVisible());
  // Inserted at caret 1: "<B></B>" is 7 long with 4 back, so the caret goes to 1 + 7 - 4 = 4,
  // between the tags.
  EXPECT_EQ(text(), QStringLiteral("a<B></B>b"));
  EXPECT_EQ(caret(), 4);
}

TEST_F(DovrahTags, TagInsertionMarksTheDocumentChangedSoExitAsks) {
  // A tag insertion alone must make Exit ask about saving; answering Cancel keeps the module
  // running.
  menu(menuPaths().at("mnuhtml"));
  script().answer(QStringLiteral("File has changed. Do you wish to save it before closing?"), platform::vbCancel);
  menu({"File...", "Exit"});
  EXPECT_FALSE(module->ended());
}

// The window convention: made on the first showing and kept; hiding keeps its fields; showing a visible
// one brings it forward; the close box discards it and the next showing starts afresh.
TEST_F(DovrahTags, TagWindowsAreKeptWhenHiddenAndMadeAnewAfterTheCloseBox) {
  QWidget* first = showWindow(QStringLiteral("tbl1"));
  ASSERT_NE(first, nullptr);
  fill(first, QStringLiteral("Text1"), QStringLiteral("typed"));
  // Cancel only hides the window; it must stay loaded with its fields intact.
  clickButton(first, QStringLiteral("Cancel"));
  EXPECT_FALSE(first->isVisible());
  // Showing it again, hidden or already visible, returns the same instance.
  EXPECT_EQ(showWindow(QStringLiteral("tbl1")), first);
  EXPECT_EQ(showWindow(QStringLiteral("tbl1")), first);
  EXPECT_EQ(control<QLineEdit>(first, QStringLiteral("Text1"))->text(), QStringLiteral("typed"));
  // The close box discards it, so loaded finds nothing and the next show builds an empty one.
  first->close();
  platform::testing::processEvents();
  EXPECT_EQ(loaded(QStringLiteral("tbl1")), nullptr);
  QWidget* second = showWindow(QStringLiteral("tbl1"));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(control<QLineEdit>(second, QStringLiteral("Text1"))->text().isEmpty());
  // A window nobody has registered shows nothing.
  EXPECT_EQ(module->dialogs().show(QStringLiteral("nosuchwindow")), nullptr);
}

TEST_F(DovrahTags, ColorPickerFromTheToolsMenuAimsAtTheDocument) {
  // Start 6 and length 6 select "FF8000" after "color=".
  setText(QStringLiteral("color=FF8000;"), 6, 6);
  menu({"Tools...", "Color Picker..."});
  // ColorTarget must hold a QPointer to the form itself, and the selection must survive the picker
  // being shown.
  const auto* target = std::get_if<QPointer<QObject>>(&state().ColorTarget);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->data(), &form());
  EXPECT_EQ(editor().SelLength(), 6);
  ASSERT_NE(loaded(QStringLiteral("color1")), nullptr);
  EXPECT_TRUE(loaded(QStringLiteral("color1"))->isVisible());
}

TEST_F(DovrahTags, WizardAsksToSaveAChangedDocumentFirst) {
  const QString question = QStringLiteral("File has changed. Do you wish to save it before using Veskar Wizard?");
  // touchDocument marks the document changed, so the wizard must ask first; Cancel stops it from
  // loading.
  touchDocument();
  script().answer(question, platform::vbCancel);
  menu({"Tools...", "New HTML Wizard..."});
  EXPECT_EQ(loaded(QStringLiteral("htmlwiz1")), nullptr);
  // Yes with a cancelled Save As still shows the wizard, which writes into the unsaved document.
  script().answer(question, platform::vbYes).cancelFileDialog();
  menu({"Tools...", "New HTML Wizard..."});
  ASSERT_NE(loaded(QStringLiteral("htmlwiz1")), nullptr);
  EXPECT_EQ(state().ChangeState, 2);
  loaded(QStringLiteral("htmlwiz1"))->close();
  platform::testing::processEvents();
  // No through the File > New route also opens the wizard, leaving the document unsaved under its
  // untitled name.
  script().answer(question, platform::vbNo);
  menu({"File...", "New", "HTML document Wizard"});
  ASSERT_NE(loaded(QStringLiteral("htmlwiz1")), nullptr);
  EXPECT_EQ(state().ChangeState, 2);
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
}

}  // namespace
}  // namespace dovrahtml::testing
