// What every tag dialog shares: where its text goes in the selection (around, after, in place of it),
// the tag case of the whole text, the editor of the moment of the click, showing and unloading, and
// the chooser results emptied on load and unload.
#include "DialogFixture.h"
#include "dialogs/TagDialog.h"

namespace tessaly::testing {
namespace {

using TessalyTagDialogs = TessalyDialogTest;

// The twelve tag dialogs, looped over by the tests that check what all of them share.
const char* const kDialogs[] = {"frmBody",  "frmCharacterSet", "frmFont",  "frmFrames", "frmImage", "frmLinks",
                                "frmLists", "frmMetaName",     "frmRGB",   "frmRules",  "frmSound", "frmTables"};

// writeToSelection on "a word b" with the selection at 2 and 4 characters ("word"), or with only a
// caret. Around keeps the selection inside the tags, After keeps it before them, and Instead drops
// it.
TEST_F(TessalyTagDialogs, AroundAfterOrInsteadOfTheSelection) {
  struct Case {
    Placement placement;
    int selStart, selLength;
    QString result;
  };
  // The opening and closing text. Around puts the selection between the two parts.
  const TagText text{QStringLiteral("<X>"), QStringLiteral("</X>")};
  const Case cases[] = {
      {Placement::Around, 2, 4, QStringLiteral("a <X>word</X> b")},
      {Placement::After, 2, 4, QStringLiteral("a word<X></X> b")},
      {Placement::Instead, 2, 4, QStringLiteral("a <X></X> b")},
      // Nothing selected: at the caret.
      {Placement::Around, 2, 0, QStringLiteral("a <X></X>word b")},
      {Placement::After, 6, 0, QStringLiteral("a word<X></X> b")},
      {Placement::Instead, 0, 0, QStringLiteral("<X></X>a word b")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result.toStdString());
    setTextAndSelect(QStringLiteral("a word b"), c.selStart, c.selLength);
    // Changed is cleared first, so the check below shows that the write itself marks document slot
    // 1 as changed.
    DocumentStates[1].Changed = false;
    writeToSelection(c.placement, text);
    EXPECT_EQ(editor()->Text(), c.result);
    // The caret stands right behind what was written, nothing selected.
    EXPECT_EQ(editor()->SelStart(), c.result.indexOf(QLatin1String("</X>")) + 4);
    EXPECT_EQ(editor()->SelLength(), 0);
    EXPECT_TRUE(DocumentStates[1].Changed);
  }
}

// The dialog is shown while the first editor is active, and File, New then makes a second one
// active. OK is expected to write into the second editor, the one active at the click, at its
// caret after "two".
TEST_F(TessalyTagDialogs, OkWritesIntoTheEditorActiveAtTheClickGivesItTheFocusAndUnloads) {
  RichTextBox* first = editor();
  show("frmLists");
  choose({"File", "New"});
  RichTextBox* second = editor();
  ASSERT_NE(first, second);
  first->setText(QStringLiteral("one"));
  second->setText(QStringLiteral("two"));
  second->setSelStart(3);
  click("cmdOK");
  EXPECT_EQ(first->Text(), QStringLiteral("one"));
  EXPECT_EQ(second->Text(), QStringLiteral("two<UL>\r\n<LI></LI>\r\n</UL>\r\n"));
  EXPECT_FALSE(isLoaded("frmLists"));
  // Pending events are run first, so the focus check sees where the focus went after the dialog
  // unloaded.
  processEvents();
  EXPECT_EQ(second->window()->focusWidget(), second);
}

// Cancel, or for the characters dialog its close box, unloads each dialog and leaves the selected
// "a word b" as it was.
TEST_F(TessalyTagDialogs, CancelAndTheCloseBoxWriteNothing) {
  for (const char* name : kDialogs) {
    SCOPED_TRACE(name);
    selectWord();
    show(name);
    if (QString::fromLatin1(name) == QLatin1String("frmCharacterSet")) {
      dialog->close();
    } else {
      click("cmdCancel");
    }
    EXPECT_FALSE(isLoaded(name));
    EXPECT_EQ(editor()->Text(), QStringLiteral("a word b"));
  }
  // The close box.
  show("frmLinks");
  dialog->close();
  EXPECT_FALSE(isLoaded("frmLinks"));
  EXPECT_EQ(editor()->Text(), QStringLiteral("a word b"));
}

// With the only child window closed there is no active editor. Each dialog's writing button still
// unloads it, and an empty prompt list shows that no message box was raised.
TEST_F(TessalyTagDialogs, OkWithNoChildWindowOpenWritesNothingAndCloses) {
  ASSERT_TRUE(active()->closeWindow());
  ASSERT_EQ(ActiveEditor(), nullptr);
  for (const char* name : kDialogs) {
    SCOPED_TRACE(name);
    show(name);
    if (QString::fromLatin1(name) == QLatin1String("frmCharacterSet")) {
      click("cmdSuperior");
    } else {
      click("cmdOK");
    }
    EXPECT_FALSE(isLoaded(name));
  }
  // The relative sizes of the font dialog and the reference buttons of the characters dialog too.
  show("frmFont");
  click("cmdFontPlusTwo");
  EXPECT_FALSE(isLoaded("frmFont"));
  show("frmCharacterSet");
  click("cmdAmpersand");
  EXPECT_FALSE(isLoaded("frmCharacterSet"));
  EXPECT_TRUE(script().prompts.isEmpty());
}

// Each dialog opens with the focus on the control named here, and its minimum and maximum sizes
// are equal, so it cannot be resized.
TEST_F(TessalyTagDialogs, EachDialogOpensWithTheFocusOnItsFirstControlAndKeepsItsSize) {
  const std::pair<const char*, const char*> first[] = {
      {"frmBody", "cmdBackcolor"},  {"frmCharacterSet", "cmdOpenParen"}, {"frmFont", "cmdFont"},
      {"frmFrames", "Option1"},     {"frmImage", "cmdImage"},            {"frmLinks", "cboHREF"},
      {"frmLists", "cboListType"},  {"frmMetaName", "txtAuthor"},        {"frmRGB", "cmdSelectColor"},
      {"frmRules", "txtWidth"},     {"frmSound", "cboBrowser"},          {"frmTables", "cmdTableColor"},
  };
  // The dialog is closed after each check, so the next show starts a fresh one.
  for (const auto& [name, control] : first) {
    show(name);
    processEvents();
    ASSERT_NE(dialog->focusWidget(), nullptr) << name;
    EXPECT_EQ(dialog->focusWidget()->objectName(), QLatin1String(control)) << name;
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << name;
    dialog->close();
  }
  // The client areas, at 15 twips to a pixel.
  show("frmFrames");
  EXPECT_EQ(dialog->size(), QSize(560, 323));
  show("frmRGB");
  EXPECT_EQ(dialog->size(), QSize(185, 74));
}

// Escape, pressed with the dialog active, unloads it and writes nothing, as Cancel does.
TEST_F(TessalyTagDialogs, EscWorksAsCancel) {
  selectWord();
  show("frmLinks");
  platform::testing::activate(dialog);
  press(Qt::Key_Escape);
  EXPECT_FALSE(isLoaded("frmLinks"));
  EXPECT_EQ(editor()->Text(), QStringLiteral("a word b"));
}

// Showing an open dialog again returns the same widget with its entries kept. After Cancel, the
// next show gives an empty link and the target back at "none".
TEST_F(TessalyTagDialogs, ShowingAnOpenDialogKeepsItsEntriesAndANewShowingStartsAfresh) {
  QWidget* links = show("frmLinks");
  type("txtLink", QStringLiteral("page.htm"));
  pick("cboTarget", QStringLiteral("_top"));
  EXPECT_EQ(show("frmLinks"), links);
  EXPECT_EQ(text("txtLink"), QStringLiteral("page.htm"));
  EXPECT_EQ(text("cboTarget"), QStringLiteral("_top"));
  click("cmdCancel");
  // Lets the events queued by Cancel run before the dialog is shown again.
  processEvents();
  show("frmLinks");
  EXPECT_EQ(text("txtLink"), QString());
  EXPECT_EQ(text("cboTarget"), QStringLiteral("none"));
}

// Closing the last document unloads all twelve dialogs. A leftover ChosenFontName is expected to
// be emptied by that unload.
TEST_F(TessalyTagDialogs, ClosingTheLastDocumentUnloadsEveryOpenDialog) {
  for (const char* name : kDialogs) show(name);
  ChosenFontName = QStringLiteral("left over");
  ASSERT_TRUE(active()->closeWindow());
  for (const char* name : kDialogs) EXPECT_FALSE(isLoaded(name)) << name;
  EXPECT_EQ(ChosenFontName, QString());  // the unload of the dialogs that use choosers empties the results
}

// ChosenBrowserPath is set before each show and before each close as a probe. It is expected to be
// emptied only by the dialogs listed here, both when they load and when they unload.
TEST_F(TessalyTagDialogs, DialogsWithChoosersEmptyTheResultsWhenTheyLoadAndUnload) {
  const QStringList withChoosers = {"frmBody", "frmFont",  "frmFrames", "frmImage", "frmLinks",
                                    "frmRGB",  "frmRules", "frmSound",  "frmTables"};
  for (const char* name : kDialogs) {
    SCOPED_TRACE(name);
    const bool uses = withChoosers.contains(QLatin1String(name));
    ChosenBrowserPath = QStringLiteral("/usr/bin/browser");
    show(name);
    EXPECT_EQ(ChosenBrowserPath.isEmpty(), uses);
    ChosenBrowserPath = QStringLiteral("/usr/bin/browser");
    dialog->close();
    EXPECT_EQ(ChosenBrowserPath.isEmpty(), uses);
  }
}

// Each View and Insert menu item, and each button of toolbar 2, is expected to show the dialog
// named next to it. Two dialogs, frmLists and frmSound, can be reached through both menus.
TEST_F(TessalyTagDialogs, TheMenusAndTheFormToolbarShowTheirDialogs) {
  const std::pair<QStringList, const char*> items[] = {
      {QStringList{"View", "Body Form"}, "frmBody"},   {QStringList{"View", "Character Form"}, "frmCharacterSet"}, {QStringList{"View", "Font Form"}, "frmFont"},
      {QStringList{"View", "Frame Form"}, "frmFrames"}, {QStringList{"View", "Hex Form"}, "frmRGB"},               {QStringList{"View", "Image Form"}, "frmImage"},
      {QStringList{"View", "Links Form"}, "frmLinks"}, {QStringList{"View", "List Form"}, "frmLists"},             {QStringList{"View", "Rules Form"}, "frmRules"},
      {QStringList{"View", "Sound Form"}, "frmSound"}, {QStringList{"View", "Table Form"}, "frmTables"},           {QStringList{"Insert", "List"}, "frmLists"},
      {QStringList{"Insert", "Site Information"}, "frmMetaName"}, {QStringList{"Insert", "Sound"}, "frmSound"},
  };
  for (const auto& [item, name] : items) {
    SCOPED_TRACE(item.join(" > ").toStdString());
    choose(item);
    QWidget* form = findToolForm(QLatin1String(name));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    form->close();
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"Body", "frmBody"},   {"Characters", "frmCharacterSet"}, {"Font", "frmFont"},   {"Frames", "frmFrames"},
      {"Hex", "frmRGB"},     {"Image", "frmImage"},             {"Links", "frmLinks"}, {"Lists", "frmLists"},
      {"Rules", "frmRules"}, {"Sound", "frmSound"},             {"Tables", "frmTables"},
  };
  for (const auto& [key, name] : buttons) {
    SCOPED_TRACE(key);
    QAction* button = toolbarButton(toolbar(2), QLatin1String(key));
    ASSERT_NE(button, nullptr);
    button->trigger();
    QWidget* form = findToolForm(QLatin1String(name));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
  }
}

}  // namespace
}  // namespace tessaly::testing
