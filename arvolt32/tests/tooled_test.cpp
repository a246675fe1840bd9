// The palette editor ("ToolBar Editor"): listing by page, adding, changing, testing and deleting items,
// and the palette file written back with the frame's list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/Av2_Tool.h"
#include "app/Av2_main.h"
#include "app/HTagDef.h"
#include "app/PaintBox.h"
#include "app/TabSet.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::script;

// Builds an item with only Name and Group set; the fixture hands it to the list as a unique_ptr.
std::unique_ptr<THTag> tag(const QString& name, int group) {
  auto t = std::make_unique<THTag>();
  t->Name = name;
  t->Group = group;
  return t;
}

// The lines of the editor's item list.
QStringList lines(TToolEd& ed) {
  // Reads ToolLB in display order, so tests compare what the editor shows rather than the list's
  // own order.
  QStringList out;
  auto* items = platform::testing::control<QListWidget>(&ed, "ToolLB");
  for (int i = 0; i < items->count(); ++i) out << items->item(i)->text();
  return out;
}

// Six items spread over groups 0, 1, 3, -1 and 7. The editor is created only after the list is
// filled, so it lists all six from the start.
class ArvoltPaletteEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    list.Add(tag("HTML", 0));
    list.Add(tag("B", 1));
    list.Add(tag("I", 1));
    list.Add(tag("UL", 3));
    list.Add(tag("Sig", -1));
    list.Add(tag("Odd", 7));
    ed = std::make_unique<TToolEd>(&list);
  }
  // Asserting exactly one match keeps the click from landing on a missing or duplicate line. The
  // click goes to the centre of the item's rect on the viewport, so the editor's own mouse
  // handling runs. If the assertion fails, only this helper returns and the test carries on.
  void clickLine(const QString& text) {
    const auto found = at<QListWidget>("ToolLB")->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QListWidget* items = at<QListWidget>("ToolLB");
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(found.first()).center());
  }
  // Tab indices follow the page names: 0 Doc, 1 Text, 2 Form, 3 List, 4 Custom, 5 All.
  void clickTab(int index) { at<arvolt32::TTabSet>("TabSet1")->tab(index)->click(); }
  // A control of the editor.
  template <class T>
  T* at(const char* name) {
    return platform::testing::control<T>(ed.get(), name);
  }
  TObjectlist list;
  std::unique_ptr<TToolEd> ed;
};

// Starting state under the All tab (index 5): every item is listed, Delete, Edit and the item
// panel stay disabled until a line is chosen, and Ok is hidden. On each page the group's items
// come first and Sig (group -1) follows. Odd (group 7) matches no page, so it is listed only under
// All.
TEST_F(ArvoltPaletteEditor, ListsEachPageWithTheItemsOfNoGroup) {
  EXPECT_EQ(ed->windowTitle(), "ToolBar Editor");
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabs(), QStringList({"Doc", "Text", "Form", "List", "Custom", "All"}));
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabIndex(), 5);
  EXPECT_EQ(lines(*ed), QStringList({"HTML", "B", "I", "UL", "Sig", "Odd"}));
  EXPECT_FALSE(at<QPushButton>("DeleteBtn")->isEnabled());
  EXPECT_FALSE(at<QPushButton>("EditBtn")->isEnabled());
  EXPECT_FALSE(at<QFrame>("Panel1")->isEnabled());
  EXPECT_TRUE(at<QPushButton>("OkBtn")->isHidden());
  const struct {
    int tab;
    QStringList shown;
  } cases[] = {{0, {"HTML", "Sig"}}, {1, {"B", "I", "Sig"}}, {2, {"Sig"}}, {3, {"UL", "Sig"}}, {4, {"Sig"}}};
  for (const auto& c : cases) {
    clickTab(c.tab);
    EXPECT_EQ(lines(*ed), c.shown) << c.tab;
    EXPECT_TRUE(at<arvolt32::TTabSet>("TabSet1")->tab(c.tab)->isChecked());
  }
  // Choosing B fills the panel; its Group 1 shows as "Text" in the group box.
  clickTab(1);
  clickLine("B");
  EXPECT_TRUE(at<QPushButton>("DeleteBtn")->isEnabled());
  EXPECT_EQ(at<QLineEdit>("TagNameE")->text(), "B");
  EXPECT_EQ(at<QComboBox>("GroupLB")->currentText(), "Text");
  clickTab(0);  // a new page: nothing chosen
  EXPECT_FALSE(at<QPushButton>("DeleteBtn")->isEnabled());
}

// Add and Edit open the item panel where it stands: the window keeps its size and every control its
// place, so nothing moves under the mouse; Ok and Cancel put the panel back the same way.
TEST_F(ArvoltPaletteEditor, AddAndEditMoveNothingUnderTheMouse) {
  // Shown and given events first, so the layout has real geometry before places() measures it.
  ed->show();
  platform::testing::processEvents();
  const char* const controls[] = {"ToolLB",  "TabSet1", "Addbtn",   "DeleteBtn", "EditBtn",     "TagNameE",
                                  "GroupLB", "CodeM",   "EndTagCB", "AppOKBtn",  "AppCancelBtn"};
  // Records the window size and each control's rect mapped into the editor, as text, so a mismatch
  // names the control that moved.
  const auto places = [&] {
    QStringList out{QString("window %1 x %2").arg(ed->width()).arg(ed->height())};
    for (const char* name : controls) {
      const QWidget* w = at<QWidget>(name);
      const QRect r(w->mapTo(ed.get(), QPoint(0, 0)), w->size());
      out << QString("%1 %2,%3 %4 x %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return out;
  };
  const QStringList browsing = places();
  // Add is closed with Cancel and Edit with Ok, so both ways of closing the panel are measured.
  const struct {
    const char* name;
    std::function<void()> open;
    const char* close;
  } cases[] = {
      {"Add", [&] { QTest::mouseClick(at<QPushButton>("Addbtn"), Qt::LeftButton); }, "CancelBtn"},
      {"Edit",
       [&] {
         clickLine("B");
         QTest::mouseClick(at<QPushButton>("EditBtn"), Qt::LeftButton);
       },
       "OkBtn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    platform::testing::processEvents();
    // Stops the case if the panel never opened, since the later comparisons would then prove
    // nothing.
    ASSERT_TRUE(at<QPushButton>("OkBtn")->isVisible());
    EXPECT_EQ(places(), browsing);
    QTest::mouseClick(at<QPushButton>(c.close), Qt::LeftButton);
    platform::testing::processEvents();
    EXPECT_FALSE(at<QPushButton>("OkBtn")->isVisible());
    EXPECT_EQ(places(), browsing);
  }
}

TEST_F(ArvoltPaletteEditor, AddUnderAllWithoutAGroupListsTheItemEverywhere) {
  // Activated so the keystrokes typed below reach the focused name box.
  platform::testing::activate(ed.get());
  at<QPushButton>("Addbtn")->click();
  // Add appends an item to the list at once, before Ok, and locks the list and tabs while the
  // panel is open. Under All there is no group to preset, so the group box has no selection.
  EXPECT_EQ(list.Count(), 7);
  EXPECT_TRUE(at<QFrame>("Panel1")->isEnabled());
  EXPECT_FALSE(at<QListWidget>("ToolLB")->isEnabled());
  EXPECT_FALSE(at<arvolt32::TTabSet>("TabSet1")->isEnabled());
  EXPECT_FALSE(at<QPushButton>("OkBtn")->isHidden());
  EXPECT_EQ(at<QComboBox>("GroupLB")->currentIndex(), -1);
  platform::testing::type("hr");                       // Add gives the name box the keyboard
  EXPECT_EQ(at<QLineEdit>("TagNameE")->text(), "HR");  // typed letters in capitals
  at<QCheckBox>("BreakCB")->setChecked(true);
  at<QPushButton>("OkBtn")->click();
  // The new item is the seventh, appended at the end of the list.
  THTag* added = list[6];
  EXPECT_EQ(added->Name, "HR");
  EXPECT_EQ(added->Group, -1);
  EXPECT_TRUE(added->Break);
  EXPECT_FALSE(at<QFrame>("Panel1")->isEnabled());
  // After an addition without a group, no tab is checked and only the no-group items are listed,
  // Sig before HR in list order.
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabIndex(), -1);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "HR"}));
  EXPECT_EQ(at<QListWidget>("ToolLB")->currentItem()->text(), "HR");
  // A no-group item must appear on every page, All included.
  for (int t = 0; t < 6; ++t) {
    clickTab(t);
    EXPECT_TRUE(lines(*ed).contains("HR")) << t;
  }
}

// Adds twice while no page is chosen; the second addition must be listed and become the current
// line.
TEST_F(ArvoltPaletteEditor, SecondAdditionWithoutAGroupIsListedToo) {
  for (const char* name : {"ONE", "TWO"}) {
    at<QPushButton>("Addbtn")->click();
    at<QLineEdit>("TagNameE")->setText(name);
    at<QPushButton>("OkBtn")->click();
  }
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabIndex(), -1);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "ONE", "TWO"}));
  EXPECT_EQ(at<QListWidget>("ToolLB")->currentItem()->text(), "TWO");
}

// Adding on the Form page presets the group box to Form. After Ok that page stays chosen, and
// INPUT is listed after Sig because of its list position.
TEST_F(ArvoltPaletteEditor, AddOnAPageAndRenameMovesToTheGroupTab) {
  clickTab(2);
  at<QPushButton>("Addbtn")->click();
  EXPECT_EQ(at<QComboBox>("GroupLB")->currentText(), "Form");
  at<QLineEdit>("TagNameE")->setText("INPUT");
  at<QPushButton>("OkBtn")->click();
  EXPECT_EQ(list[6]->Group, 2);
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabIndex(), 2);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "INPUT"}));

  // Rename an item and move it to another page.
  clickTab(1);
  // Edit works on the existing item: the count stays 7.
  clickLine("I");
  at<QPushButton>("EditBtn")->click();
  EXPECT_EQ(list.Count(), 7);  // no item added
  at<QLineEdit>("TagNameE")->setText("EM");
  // Index 4 is Custom. DateTimeCB is stored in the item's Spare field, as checked below.
  at<QComboBox>("GroupLB")->setCurrentIndex(4);
  at<QPlainTextEdit>("CodeM")->setPlainText("<em>");
  at<QCheckBox>("EndTagCB")->setChecked(true);
  at<QCheckBox>("CustomCB")->setChecked(true);
  at<QCheckBox>("DateTimeCB")->setChecked(true);
  at<QPushButton>("OkBtn")->click();
  THTag* item = list[2];
  EXPECT_EQ(item->Name, "EM");
  EXPECT_EQ(item->Group, 4);
  EXPECT_EQ(item->Code, "<em>");
  EXPECT_TRUE(item->EndTag);
  EXPECT_TRUE(item->Custom);
  EXPECT_TRUE(item->Spare);
  // The tab follows the item to its new group; EM (list index 2) comes before Sig (index 4).
  EXPECT_EQ(at<arvolt32::TTabSet>("TabSet1")->tabIndex(), 4);
  EXPECT_EQ(lines(*ed), QStringList({"EM", "Sig"}));
  EXPECT_EQ(at<QListWidget>("ToolLB")->currentItem()->text(), "EM");

  // Texts longer than 255 characters are cut.
  clickLine("EM");
  at<QPushButton>("EditBtn")->click();
  at<QLineEdit>("TagNameE")->setText(QString(300, 'N'));
  at<QPlainTextEdit>("CodeM")->setPlainText(QString(300, 'c'));
  at<QPushButton>("OkBtn")->click();
  EXPECT_EQ(item->Name, QString(255, 'N'));
  EXPECT_EQ(item->Code, QString(255, 'c'));
}

// Cancel after Add removes the provisional item and leaves no current line, so only Add stays
// usable.
TEST_F(ArvoltPaletteEditor, CancelDropsTheAdditionOrTheChange) {
  at<QPushButton>("Addbtn")->click();
  at<QLineEdit>("TagNameE")->setText("NEW");
  at<QPushButton>("CancelBtn")->click();
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(at<QListWidget>("ToolLB")->currentItem(), nullptr);
  // Nothing is left for Delete or Edit to work on.
  EXPECT_FALSE(at<QPushButton>("DeleteBtn")->isEnabled());
  EXPECT_FALSE(at<QPushButton>("EditBtn")->isEnabled());
  EXPECT_TRUE(at<QPushButton>("Addbtn")->isEnabled());

  // Cancel after Edit leaves Name and Group as they were.
  clickLine("B");
  at<QPushButton>("EditBtn")->click();
  at<QLineEdit>("TagNameE")->setText("STRONG");
  at<QComboBox>("GroupLB")->setCurrentIndex(0);
  at<QPushButton>("CancelBtn")->click();
  EXPECT_EQ(list[1]->Name, "B");
  EXPECT_EQ(list[1]->Group, 1);
  EXPECT_EQ(list.Count(), 6);
}

TEST_F(ArvoltPaletteEditor, AnItemsTextKeepsItsBytesUnlessEditedAndTypedLinesEndInCrLf) {
  struct Case {
    const char* name;
    QString code;
    QString typed;  // at the end of the text, Return first; empty: only Edit and OK
    QString after;
  };
  // An empty typed string means Edit then Ok with no typing; the stored code must then keep its
  // original CR, LF and mixed endings. A Return typed in the box adds CR LF, while existing LF
  // breaks stay as they are.
  const Case cases[] = {
      {"CR LF untouched", "<P>\r\n</P>", "", "<P>\r\n</P>"}, {"LF untouched", "<P>\n</P>", "", "<P>\n</P>"},
      {"mixed untouched", "a\rb\nc\r\n", "", "a\rb\nc\r\n"}, {"CR LF typed", "<P>\r\n</P>", "x", "<P>\r\n</P>\r\nx"},
      {"LF typed", "<P>\n</P>", "x", "<P>\n</P>\r\nx"},
  };
  // Shown and active so the key clicks reach the widget that holds focus.
  ed->show();
  QApplication::setActiveWindow(ed.get());
  for (const Case& c : cases) {
    // The code is set before each Edit, so every case starts from its own text.
    list[1]->Code = c.code;
    clickLine("B");
    at<QPushButton>("EditBtn")->click();
    if (!c.typed.isEmpty()) {
      at<QPlainTextEdit>("CodeM")->setFocus();
      // Ctrl+End puts the cursor at the end of the text before Return and the typed letters.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QTest::keyClicks(QApplication::focusWidget(), c.typed);
    }
    at<QPushButton>("OkBtn")->click();
    EXPECT_EQ(list[1]->Code, c.after) << c.name;
  }
}

// AppOKBtn is pressed while an addition is still unconfirmed: the half-made item is dropped, the
// count returns to 6, and no item with an empty name is left.
TEST_F(ArvoltPaletteEditor, ClosingTheEditorDropsWhatWasNotConfirmed) {
  at<QPushButton>("Addbtn")->click();
  at<QLineEdit>("TagNameE")->setText("HALF");
  at<QPushButton>("AppOKBtn")->click();
  EXPECT_EQ(list.Count(), 6);  // no empty item left behind
  for (int i = 0; i < list.Count(); ++i) EXPECT_NE(list[i]->Name, "");

  // A second editor on the same list: an unconfirmed change to HTML, the first line under All, is
  // dropped by AppCancelBtn.
  TToolEd again(&list);
  auto* items = platform::testing::control<QListWidget>(&again, "ToolLB");
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(0)).center());
  platform::testing::control<QPushButton>(&again, "EditBtn")->click();
  platform::testing::control<QLineEdit>(&again, "TagNameE")->setText("CHANGED");
  platform::testing::control<QPushButton>(&again, "AppCancelBtn")->click();
  EXPECT_EQ(list[0]->Name, "HTML");
}

TEST_F(ArvoltPaletteEditor, DeleteAsksFirst) {
  clickLine("UL");
  // The scripted answer No leaves the list unchanged. The prompt itself is recorded, with an
  // information icon and Yes and No buttons.
  script().answer("Delete UL tag ?", platform::mrNo);
  at<QPushButton>("DeleteBtn")->click();
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(script().prompts.at(0).icon, platform::PromptIcon::Information);
  EXPECT_EQ(script().prompts.at(0).buttons, platform::mbYes | platform::mbNo);
  // With Yes the item goes, and nothing stays chosen, so Delete and Edit are disabled again.
  script().answer("Delete UL tag ?", platform::mrYes);
  at<QPushButton>("DeleteBtn")->click();
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(lines(*ed), QStringList({"HTML", "B", "I", "Sig", "Odd"}));
  EXPECT_FALSE(at<QPushButton>("DeleteBtn")->isEnabled());
  EXPECT_FALSE(at<QPushButton>("EditBtn")->isEnabled());
}

TEST_F(ArvoltPaletteEditor, TestShowsThePanelsText) {
  clickLine("B");
  at<QPushButton>("EditBtn")->click();
  // The message Test must show. Custom shows the code as it is. DateTime uses the code as a date
  // format. Otherwise the name opens the text, End tag adds the closing tag, and Break puts CR LF
  // before that tag.
  const struct {
    bool custom, dateTime, endTag, brk;
    QString code;
    QString shown;
  } cases[] = {
      {true, true, true, true, "<b>custom</b>", "<b>custom</b>"},
      {false, true, true, false, "dd/mm/yyyy", QDate::currentDate().toString("dd/MM/yyyy")},
      {false, false, true, true, "", "<B> .... \r\n</B>"},
      {false, false, true, false, "", "<B> .... </B>"},
      {false, false, false, false, "", "<B> .... "},
  };
  for (const auto& c : cases) {
    at<QCheckBox>("CustomCB")->setChecked(c.custom);
    at<QCheckBox>("DateTimeCB")->setChecked(c.dateTime);
    at<QCheckBox>("EndTagCB")->setChecked(c.endTag);
    at<QCheckBox>("BreakCB")->setChecked(c.brk);
    at<QPlainTextEdit>("CodeM")->setPlainText(c.code);
    // Sets the text that the message raised by Testbtn is expected to show.
    script().answer(c.shown);
    at<QPushButton>("Testbtn")->click();
  }
  // The check boxes changed for testing are not written to the item.
  EXPECT_FALSE(list[1]->Custom);  // testing changes nothing
}

class ArvoltPaletteEditorInFrame : public testing::ArvoltTest {};

// The row height is the Doc page's height divided by the shipped Doc items; for example, 10 items
// and 200 pixels give 20, so one more item should make 220.
TEST_F(ArvoltPaletteEditorInFrame, ChangesReachThePaletteAndItsFile) {
  TObjectlist shipped;
  shipped.LoadFromFile(testing::dataFile("arvolt.dat"));
  const int before = shipped.Count();
  int onDoc = 0;
  for (int i = 0; i < before; ++i) onDoc += shipped[i]->Group == 0;
  TPaintBox* rows = platform::testing::control<TPaintBox>(frame, "PaintBox1");
  const int rowHeight = rows->height() / onDoc;
  // Runs when the ToolEd dialog opens: it adds MYTAG on the Doc page and confirms it with Ok.
  // Leaving with AppCancelBtn afterwards keeps the confirmed addition.
  script().modal("ToolEd", [&](QDialog& d) {
    platform::testing::control<arvolt32::TTabSet>(&d, "TabSet1")->tab(0)->click();
    platform::testing::control<QPushButton>(&d, "Addbtn")->click();
    platform::testing::control<QLineEdit>(&d, "TagNameE")->setText("MYTAG");
    platform::testing::control<QCheckBox>(&d, "EndTagCB")->setChecked(true);
    platform::testing::control<QPushButton>(&d, "OkBtn")->click();
    platform::testing::control<QPushButton>(&d, "AppCancelBtn")->click();  // confirmed changes stay either way
  });
  choose({"File", "Edit HTML ToolBar..."});
  // The DOC page is built again, with one row more.
  EXPECT_EQ(rows->height(), (onDoc + 1) * rowHeight);

  // Stopping the program writes the palette beside it; the new item must be saved last, with its
  // group and end tag.
  stop();
  TObjectlist saved;
  saved.LoadFromFile(platform::besideProgram("arvolt.dat"));
  ASSERT_EQ(saved.Count(), before + 1);
  EXPECT_EQ(saved[before]->Name, "MYTAG");
  EXPECT_EQ(saved[before]->Group, 0);
  EXPECT_TRUE(saved[before]->EndTag);
}

}  // namespace
}  // namespace arvolt32
