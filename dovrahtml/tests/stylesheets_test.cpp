// The Style Sheets menu and the style property dialogs: each entry's text at the caret (no line break,
// no focus) or its window; each dialog's declaration for given field values; the colour dialog's two
// ways of naming a colour.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "DovrahFixture.h"

namespace dovrahtml::testing {
namespace {

// Every entry of the menu, in menu order: control, caption, and the text it inserts or the window it
// shows (a window name begins with "show:"); "" for the entry without a command.
struct Entry {
  // The menu action's object name, compared with QAction::objectName and used as the trace label
  // for each row.
  const char* control;
  // The action's text exactly as set, ampersand included, so "&Insert Style Sheet" must match
  // character for character.
  const char* caption;
  // Either "submenu" for an entry that only opens a submenu, or "show:" plus the name of the
  // window to find loaded, or "" for the entry without a command, or else the exact text that must
  // replace the selection.
  QString does;
};

// A function-local static, built on first use and shared by every test; the tests pair it with
// menuActions() by index, so its rows must keep menu order.
const std::vector<Entry>& entries() {
  // Menu order here is depth first: a submenu's own entry comes just before the entries inside it,
  // the same order in which menuActions() walks the menu.
  static const std::vector<Entry> e = {
      {"mnuinsstyle", "&Insert Style Sheet", "<STYLE TYPE=\"text/css\"><!--\n\n\n--></STYLE>"},
      {"mnustcomment", "Insert C&omment", "/* Comment */"},
      {"mnufont", "&Font elements", "submenu"},
      {"mnustfontgen", "'font'", "{ font: }"},
      {"mnustfontfam", "'Font-Family'...", "show:stfont1"},
      {"mnustfontstyle", "'font-style'...", "show:stfont2"},
      {"mnustfont3", "'font-variant'...", "show:Stfont3"},
      {"mnufont4", "'font-weight'...", "show:Stfont4"},
      {"mnufontsize", "'font-size'", "{ font-size: 12 }"},
      {"mnustcolandback", "&Color And Background elements", "submenu"},
      {"mnustcolor", "'color'...", "show:Stcolor"},
      {"mnustback4", "'background'",
       "{ background:  <background-color> || <background-image> || <background-repeat> || <background-attachment> || "
       "<background-position> }"},
      {"mnustbackcol", "'background-color'", "{ background-color: #FFFFFF }"},
      {"mnustbackimg", "'background-image'", "{ background-image: url(image.jpg) }"},
      {"mnustback1", "'background-repeat'...", "show:stback1"},
      {"mnustback2", "'background-attachment'...", "show:stback2"},
      {"mnustback3", "'background-position'...", "show:stBack3"},
      {"mnute", "&Text Elements", "submenu"},
      {"mnustwordspace", "'word-spacing'", "{ word-spacing: 0.4em }"},
      {"mnustlspace", "'letter-spacing'", "{ letter-spacing: 0.1em }"},
      {"mnusttext1", "'text-decoration'...", "show:sttext1"},
      {"mnusttext2", "'vertical-align'...", "show:sttext2"},
      {"mnusttext3", "'text-transform'...", "show:sttext3"},
      {"mnusttext4", "'text-align'...", "show:sttext4"},
      {"mnusttextid", "'text-indent'", "{ text-indent: 3em }"},
      {"mnusttexth", "'line-height'", "{ line-height: 1.2em }"},
      {"mnube", "&Box elements", "submenu"},
      {"mnum", "'Margin...'", "show:margin1"},
      {"mnustpad", "'Padding...'", "show:padding1"},
      {"mnubowidth", "'border-...-width'", "show:border1"},
      {"mnustborder1", "'border-...'", ""},
      {"mnustbc", "'border-color'", "{ border-color: black }"},
      {"mnustborder2", "'border-style'...", "show:border2"},
      {"mnustwidth", "'width'", "{ width: 100px }"},
      {"mnustheight", "'height'", "{ height: 200px }"},
      {"mnustfloat", "'float'...", "show:Float1"},
      {"mnustclear", "'clear'...", "show:Clear1"},
      {"mnuce", "&Classification elements", "submenu"},
      {"mnustclass1", "'display'...", "show:display1"},
      {"mnustclass2", "'white-space'...", "show:stClass1"},
      {"mnustclass6", "'list-style'", "{ list-style: <Keyword> | <position> | <url> }"},
      {"mnustclass3", "'list-style-type'...", "show:Stclass2"},
      {"mnustclass4", "'list-style-image'", "{ list-style-image: url(url.html) }"},
      {"mnustclass5", "'list-style-position'...", "show:StClass3"},
      {"mnuimpURL", "&@Import URL", "@import url(location.ext);"},
  };
  // Returned by reference, so callers index the one static vector.
  return e;
}

// prepare() sets one starting scene and expectInserted() checks a result against that same scene,
// so its numbers (3 and the "xx "/" yy" around the insertion) hold only after prepare().
class DovrahStyleSheets : public DovrahFixture {
 protected:
  QMenu* styleMenu() { return control<QMenu>(&form(), QStringLiteral("mnuss")); }

  // The menu's actions in menu order, submenus included, each with the way to it as the user reads it.
  std::vector<std::pair<QAction*, QStringList>> menuActions() {
    // Filled in pre-order: each action, then its submenu's actions.
    std::vector<std::pair<QAction*, QStringList>> out;
    // Held in a std::function so the lambda can call itself through the captured reference for
    // nested submenus.
    std::function<void(QMenu*, const QStringList&)> walk = [&](QMenu* menu, const QStringList& path) {
      for (QAction* a : menu->actions()) {
        // The path is the parent path plus this action's text as shownText gives it, the form
        // menu() follows to reach the action.
        const QStringList here = path + QStringList{platform::testing::shownText(a->text())};
        // The action is added before its submenu is walked, which is what puts a submenu entry
        // ahead of its children, as in entries().
        out.emplace_back(a, here);
        // menu->actions() also returns separators, so a separator in the menu would count as an
        // action and break the size checks against entries().
        if (a->menu()) walk(a->menu(), here);
      }
    };
    // The root of every path is the top-level menu as menu() names it.
    walk(styleMenu(), {QStringLiteral("Style Sheets...")});
    return out;
  }

  // The windows of the program on the screen.
  static QStringList shownWindows() {
    // Only visible top-level widgets count; hidden but loaded dialogs do not.
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) out << w->objectName();
    // Sorted so a before/after comparison does not depend on the order topLevelWidgets() returns.
    out.sort();
    return out;
  }

  // "abc" selected in "xx abc yy", the focus on a tag button of the main window.
  void prepare() {
    // Start 3, length 3: exactly "abc" between "xx " and " yy".
    setText(QStringLiteral("xx abc yy"), 3, 3);
    activate();
    // The focus goes to a button, not the editor, so expectInserted() can tell that the insertion
    // left the focus where it was.
    control<QPushButton>(&form(), QStringLiteral("Command14(1)"))->setFocus();
    // Lets the focus change take effect before the command runs.
    platform::testing::processEvents();
  }

  // Checks that `inserted` took the place of "abc", with the caret behind it and the focus not moved.
  void expectInserted(const QString& inserted) {
    EXPECT_EQ(text(), QStringLiteral("xx ") + inserted + QStringLiteral(" yy"));
    EXPECT_EQ(caret(), 3 + inserted.size());
    EXPECT_EQ(selectionLength(), 0);
    EXPECT_FALSE(editor().hasFocus());
  }

  // Returns the window showWindow() shows, or null; the callers assert it is not null before they
  // use it.
  QWidget* show(const QString& name) { return showWindow(name); }
};

TEST_F(DovrahStyleSheets, MenuHoldsItsEntriesInOrder) {
  EXPECT_EQ(styleMenu()->title(), QStringLiteral("S&tyle Sheets..."));
  const auto actions = menuActions();
  // Asserted, not expected, so the index loop below never reads past either list.
  ASSERT_EQ(actions.size(), entries().size());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    SCOPED_TRACE(entries()[i].control);
    QAction* a = actions[i].first;
    EXPECT_EQ(a->objectName(), QLatin1String(entries()[i].control));
    EXPECT_EQ(a->text(), QString::fromLatin1(entries()[i].caption));
    // An action has a submenu exactly when its row says "submenu"; any other row must be a plain
    // action.
    EXPECT_EQ(a->menu() != nullptr, entries()[i].does == QLatin1String("submenu"));
  }
}

// Each entry with a command runs from the same prepared scene through its own menu path.
TEST_F(DovrahStyleSheets, EveryEntryInsertsItsTextAtTheCaretOrShowsItsWindow) {
  const auto actions = menuActions();
  ASSERT_EQ(actions.size(), entries().size());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Entry& e = entries()[i];
    // A submenu entry only opens a menu; nothing to check beyond the order test.
    if (e.does == QLatin1String("submenu")) continue;
    SCOPED_TRACE(e.control);
    prepare();
    // Taken before the command, for the entry that must show nothing.
    const QStringList before = shownWindows();
    menu(actions[i].second);
    platform::testing::processEvents();
    if (e.does.startsWith(QLatin1String("show:"))) {
      // mid(5) drops the five characters of "show:", e.g. "show:stfont1" gives "stfont1".
      const QString name = e.does.mid(5);
      // Showing a window leaves the page as it was; only the dialog's Ok writes into it.
      EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
      QWidget* w = loaded(name);
      ASSERT_NE(w, nullptr) << name.toStdString();
      EXPECT_TRUE(w->isVisible());
      // Cancel hides the dialog, so the next entry starts with no extra window on the screen.
      clickButton(w, QStringLiteral("Cancel"));
    } else if (e.does.isEmpty()) {
      // The entry without a command changes nothing and shows nothing.
      EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
      // "abc" is still selected: the entry did not even move the caret.
      EXPECT_EQ(selectionLength(), 3);
      EXPECT_EQ(shownWindows(), before);
    } else {
      // Any other row is literal text that must replace "abc".
      expectInserted(e.does);
    }
  }
}

// From an empty page each insertion lands where the one before left the caret, so the page is the
// three texts in the order chosen.
TEST_F(DovrahStyleSheets, TwoInsertionsFollowOneAnotherDirectly) {
  setText(QString());
  const auto actions = menuActions();
  // Finds the action by object name and runs it by its path; a name not in the menu does nothing
  // at all.
  auto choose = [&](const char* name) {
    for (const auto& [a, path] : actions)
      if (a->objectName() == QLatin1String(name)) menu(path);
  };
  choose("mnustcomment");
  choose("mnuinsstyle");
  choose("mnustwidth");
  EXPECT_EQ(text(), QStringLiteral("/* Comment */<STYLE TYPE=\"text/css\"><!--\n\n\n--></STYLE>{ width: 100px }"));
  // The caret ends behind the last insertion, at the very end of the page.
  EXPECT_EQ(editor().SelStart(), editor().TextLength());
}

// One use of a dialog: fields filled in order ("Option2" etc. are clicked), "&Ok" clicked.
struct DialogCase {
  // The dialog's window name as show() takes it.
  const char* dialog;
  // Control name and value, filled in order; "#n" picks item n (from zero) of a list, "click" is
  // passed to fill as "1", anything else is typed as it stands.
  std::vector<std::pair<const char*, QString>> fields;
  // The declaration expected in place of "abc".
  QString text;
};

TEST_F(DovrahStyleSheets, EachDialogInsertsItsDeclaration) {
  // Items count from zero as in DialogsCarryTheirCaptionsAndLists: stfont1 "#4" is item 4,
  // "\"lucida casual\"", and Stfont4 "#7" is "etc."; a field left untouched leaves its part of the
  // declaration empty, e.g. "{ clear:  }" with two blanks, and in Stcolor the boxes start at 255,
  // so Option2 alone gives rgb(255,255,255).
  const std::vector<DialogCase> cases = {
      {"stfont1", {{"Combo1", "serif"}}, "{ font-family: serif }"},
      {"stfont1", {{"Combo1", "#4"}}, "{ font-family: \"lucida casual\" }"},
      {"stfont1", {{"Combo1", "#7"}}, "{ font-family: \"times new roman\" }"},
      {"stfont2", {{"Combo1", "#2"}}, "{ font-style: oblique }"},
      {"Stfont3", {{"Combo1", "#1"}}, "{ font-variant: small-caps }"},
      {"Stfont4", {{"Combo1", "900"}}, "{ font-weight: 900 }"},
      {"Stfont4", {{"Combo1", "#7"}}, "{ font-weight: etc. }"},
      {"stback1", {{"Combo1", "#3"}}, "{ background-repeat: no-repeat }"},
      {"stback2", {{"Combo1", "#1"}}, "{ background-attachment: fixed }"},
      {"sttext1", {{"Combo1", "#2"}}, "{ text-decoration: line-through }"},
      {"sttext2", {{"Combo1", "#7"}}, "{ vertical-align: text-bottom }"},
      {"sttext3", {{"Combo1", "#0"}}, "{ text-transform: capitalize }"},
      {"sttext4", {{"Combo1", "#3"}}, "{ text-align: justify }"},
      {"border2", {{"Combo1", "#8"}}, "{ border-style: outset }"},
      {"Float1", {{"Combo1", "#1"}}, "{ float: right }"},
      {"Clear1", {}, "{ clear:  }"},
      {"Clear1", {{"Combo1", "#2"}}, "{ clear: both }"},
      {"display1", {{"Combo1", "#2"}}, "{ display: list-item }"},
      {"stClass1", {{"Combo1", "#2"}}, "{ white-space: nowrap }"},
      {"Stclass2", {{"Combo1", "#8"}}, "{ list-style-type: none }"},
      {"StClass3", {{"Combo1", "#0"}}, "{ list-style-position: inside }"},
      // Typed text goes in as it stands, blanks included.
      {"sttext4", {{"Combo1", " center "}}, "{ text-align:  center  }"},
      {"margin1", {{"Combo1", "#2"}, {"Text1", "2em"}}, "{ margin-left: 2em }"},
      {"margin1", {}, "{ margin-:  }"},
      {"padding1", {{"Combo1", "#3"}, {"Text1", "5px"}}, "{ padding-right: 5px }"},
      {"border1", {{"Combo1", "#0"}, {"Combo2", "#3"}}, "{ border-top: solid thin }"},
      {"border1", {{"Combo1", "bottom"}, {"Combo2", "2px"}}, "{ border-bottom: 2px }"},
      {"stBack3", {{"Combo1", "#1"}, {"Combo2", "#2"}}, "{ background-position: center right }"},
      {"stBack3", {{"Combo1", "#0"}}, "{ background-position: top  }"},
      {"Stcolor", {{"Combo1", "#7"}}, "{ color: light-green }"},
      {"Stcolor", {}, "{ color:  }"},
      {"Stcolor", {{"Option2", "click"}}, "{ color: rgb(255,255,255) }"},
      {"Stcolor", {{"Option2", "click"}, {"Text1", ""}, {"Text3", "0"}}, "{ color: rgb(,255,0) }"},
      // The option chosen decides, whatever the other controls hold.
      {"Stcolor", {{"Combo1", "red"}, {"Option2", "click"}, {"Text2", "128"}}, "{ color: rgb(255,128,255) }"},
      {"Stcolor", {{"Combo1", "blue"}, {"Option2", "click"}, {"Option1", "click"}}, "{ color: blue }"},
  };
  // Each case starts from prepare(), so the declaration replaces "abc" in "xx abc yy".
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(QLatin1String(c.dialog), c.text).toStdString());
    prepare();
    QWidget* dialog = show(QLatin1String(c.dialog));
    ASSERT_NE(dialog, nullptr);
    // "#n" picks item n of a list; an option button is clicked; anything else is typed.
    for (const auto& [name, value] : c.fields)
      fill(dialog, QLatin1String(name), value == QLatin1String("click") ? QStringLiteral("1") : value);
    // Command2 is the "&Ok" button.
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
    platform::testing::processEvents();
    expectInserted(c.text);
    // Ok only hides the dialog; it is closed below.
    EXPECT_FALSE(dialog->isVisible());
    // The next case starts from the dialog's start values.
    dialog->close();
    platform::testing::processEvents();
    ASSERT_EQ(loaded(QLatin1String(c.dialog)), nullptr);
  }
}

TEST_F(DovrahStyleSheets, DialogsCarryTheirCaptionsAndLists) {
  struct Look {
    const char* dialog;
    const char* caption;
    const char* frame;
    const char* label;
    QStringList items;
  };
  // Item order matters: the "#n" picks in EachDialogInsertsItsDeclaration rest on these lists.
  const std::vector<Look> looks = {
      {"stfont1", "'Font-Family' element", "Settings", "Family:",
       {"serif", "sans-serif", "cursive", "fantasy", "\"lucida casual\"", "helvetica", "monospace",
        "\"times new roman\"", "arial"}},
      {"stfont2", "Font Style", "Font Style", "Style:", {"normal", "italic", "oblique"}},
      {"Stfont3", "'font-variant'", "Variant", "Variant:", {"normal", "small-caps"}},
      {"Stfont4", "'font-weight'", "Weight", "Weight:",
       {"normal", "bold", "bolder", "lighter", "100", "200", "300", "etc."}},
      {"stback1", "'background-repeat'", "Repeat", "Repeat:", {"repeat", "repeat-x", "repeat-y", "no-repeat"}},
      {"stback2", "'background-attachment'", "Attachment", "Attachment:", {"scroll", "fixed"}},
      {"sttext1", "'text-decoration'", "Decoration", "Decoration:", {"underline", "overline", "line-through", "blink"}},
      {"sttext2", "'vertical-align'", "Align", "Align:",
       {"baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"}},
      {"sttext3", "'text-transform'", "Tranform", "Transform:", {"capitalize", "uppercase", "lowercase", "none"}},
      {"sttext4", "'text-align'", "Align", "Align:", {"left", "center", "right", "justify"}},
      {"border2", "'border-style'", "Style", "Style:",
       {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"}},
      {"Float1", "'Float'", "Float", "Value:", {"left", "right", "none"}},
      {"Clear1", "'Clear'", "Clear", "Value:", {"left", "right", "both", "none"}},
      {"display1", "'Display'", "Display", "Display:", {"block", "inline", "list-item", "none"}},
      {"stClass1", "'white-space'", "White Space", "Value:", {"normal", "pre", "nowrap"}},
      {"Stclass2", "'list-style-type'", "List Style Type", "Style Type:",
       {"disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha", "upper-alpha", "none"}},
      {"StClass3", "'list-style-position'", "Style Position", "Style:", {"inside", "outside"}},
      {"margin1", "'Margin-...'", "Margins", "Margin-", {"top", "bottom", "left", "right"}},
      {"padding1", "'Padding-...'", "Padding", "Padding-", {"top", "bottom", "left", "right"}},
      {"border1", "'Border-...'", "Border", "Border-", {"top", "bottom", "left", "right"}},
      {"stBack3", "'background-position'", "Position", "Position:", {"top", "center", "bottom"}},
      {"Stcolor", "'Color'", "Colour", "Colour:",
       {"white", "black", "red", "green", "blue", "magenta", "grey", "light-green"}},
  };
  for (const Look& l : looks) {
    SCOPED_TRACE(l.dialog);
    QWidget* dialog = show(QLatin1String(l.dialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QLatin1String(l.caption));
    // Each dialog is a tool window.
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
    const auto frames = dialog->findChildren<QGroupBox*>();
    // Exactly one frame, whose title must match.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->title(), QLatin1String(l.frame));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(items, l.items);
    EXPECT_TRUE(combo->isEditable());
    // Editable and empty on first showing, so a typed value goes in as it stands and an untouched
    // one comes out empty.
    EXPECT_EQ(combo->currentText(), QString());
    bool labelled = false;
    // Any label of the dialog may carry the text.
    for (QLabel* label : dialog->findChildren<QLabel*>()) labelled = labelled || label->text() == QLatin1String(l.label);
    EXPECT_TRUE(labelled) << l.label;
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("C&ancel"));
    // Cancel hides the dialog before the next one is shown.
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("Command1")), Qt::LeftButton);
  }
  // The second fields of the two-field dialogs.
  EXPECT_NE(show(QStringLiteral("margin1"))->findChild<QLineEdit*>(QStringLiteral("Text1")), nullptr);
  // border1's second list holds six items, item 3 being "solid thin", the "#3" of the border1
  // case.
  auto* values = show(QStringLiteral("border1"))->findChild<QComboBox*>(QStringLiteral("Combo2"));
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->count(), 6);
  EXPECT_EQ(values->itemText(3), QStringLiteral("solid thin"));
  // stBack3's second list has "right" as item 2, the "#2" of the stBack3 case.
  auto* across = show(QStringLiteral("stBack3"))->findChild<QComboBox*>(QStringLiteral("Combo2"));
  ASSERT_NE(across, nullptr);
  EXPECT_EQ(across->itemText(2), QStringLiteral("right"));
}

// Cancel inserts nothing and hides the dialog, and the same dialog, with the text typed into it,
// comes back on the next showing.
TEST_F(DovrahStyleSheets, CancelInsertsNothingAndFieldsKeepTheirTextForTheNextShowing) {
  for (const char* name : {"Clear1", "stBack3", "Stcolor", "margin1"}) {
    SCOPED_TRACE(name);
    prepare();
    QWidget* dialog = show(QLatin1String(name));
    auto* combo = control<QComboBox>(dialog, QStringLiteral("Combo1"));
    fill(dialog, QStringLiteral("Combo1"), QStringLiteral("typed"));
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("Command1")), Qt::LeftButton);
    platform::testing::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
    EXPECT_EQ(selectionLength(), 3);
    // The same widget pointer: the dialog was hidden, not destroyed and loaded again.
    EXPECT_EQ(show(QLatin1String(name)), dialog);
    EXPECT_EQ(combo->currentText(), QStringLiteral("typed"));
    // "&Ok" after a hide and a new showing uses the kept text.
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
    // Both forms are accepted because margin1 puts the list's text after "margin-" ("{
    // margin-typed:  }"), while the others put it after the colon, e.g. "{ clear: typed }".
    EXPECT_TRUE(text().contains(QStringLiteral(": typed")) || text().contains(QStringLiteral("-typed: ")))
        << text().toStdString();
  }
}

// The colour dialog starts on Option1: the named-colour list usable, the three number boxes
// disabled and holding 255.
TEST_F(DovrahStyleSheets, ColourOptionsEnableTheirControls) {
  QWidget* dialog = show(QStringLiteral("Stcolor"));
  auto* option1 = dialog->findChild<QRadioButton*>(QStringLiteral("Option1"));
  auto* option2 = dialog->findChild<QRadioButton*>(QStringLiteral("Option2"));
  auto* list = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
  std::vector<QLineEdit*> boxes;
  for (const char* n : {"Text1", "Text2", "Text3"}) boxes.push_back(dialog->findChild<QLineEdit*>(QLatin1String(n)));
  EXPECT_TRUE(option1->isChecked());
  EXPECT_TRUE(list->isEnabled());
  for (QLineEdit* b : boxes) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->text(), QStringLiteral("255"));
  }
  // Option2 turns this round: the list disabled, the boxes enabled.
  clickOn(option2);
  EXPECT_FALSE(list->isEnabled());
  for (QLineEdit* b : boxes) EXPECT_TRUE(b->isEnabled());
  // Back to the named colours: the list is usable again, the boxes stay as they are.
  clickOn(option1);
  EXPECT_TRUE(list->isEnabled());
  // The boxes are not disabled again; which option is checked, not which controls are enabled,
  // decides the value, as the Option1 case in EachDialogInsertsItsDeclaration gives "{ color: blue
  // }".
  for (QLineEdit* b : boxes) EXPECT_TRUE(b->isEnabled());
}

}  // namespace
}  // namespace dovrahtml::testing
