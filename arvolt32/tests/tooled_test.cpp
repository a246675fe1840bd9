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

#include "app/Av2_Tool.h"
#include "app/Av2_main.h"
#include "app/HTagDef.h"
#include "app/TabSet.h"
#include "fixture.h"
#include "platform/app.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "ui_Av2_Tool.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::script;

std::unique_ptr<THTag> tag(const QString& name, int group) {
  auto t = std::make_unique<THTag>();
  t->Name = name;
  t->Group = group;
  return t;
}

QStringList lines(const TToolEd& ed) {
  QStringList out;
  for (int i = 0; i < ed.ui->ToolLB->count(); ++i) out << ed.ui->ToolLB->item(i)->text();
  return out;
}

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
  void clickLine(const QString& text) {
    const auto found = ed->ui->ToolLB->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    ed->ui->ToolLB->setCurrentItem(found.first());
    Q_EMIT ed->ui->ToolLB->itemClicked(found.first());
  }
  void clickTab(int index) { ed->ui->TabSet1->Tab(index)->click(); }
  TObjectlist list;
  std::unique_ptr<TToolEd> ed;
};

TEST_F(ArvoltPaletteEditor, ListsEachPageWithTheItemsOfNoGroup) {
  EXPECT_EQ(ed->windowTitle(), "ToolBar Editor");
  EXPECT_EQ(ed->ui->TabSet1->Tabs(), QStringList({"Doc", "Text", "Form", "List", "Custom", "All"}));
  EXPECT_EQ(ed->ui->TabSet1->TabIndex(), 5);
  EXPECT_EQ(lines(*ed), QStringList({"HTML", "B", "I", "UL", "Sig", "Odd"}));
  EXPECT_FALSE(ed->ui->DeleteBtn->isEnabled());
  EXPECT_FALSE(ed->ui->EditBtn->isEnabled());
  EXPECT_FALSE(ed->ui->Panel1->isEnabled());
  EXPECT_TRUE(ed->ui->OkBtn->isHidden());
  const struct {
    int tab;
    QStringList shown;
  } cases[] = {{0, {"HTML", "Sig"}}, {1, {"B", "I", "Sig"}}, {2, {"Sig"}}, {3, {"UL", "Sig"}}, {4, {"Sig"}}};
  for (const auto& c : cases) {
    clickTab(c.tab);
    EXPECT_EQ(lines(*ed), c.shown) << c.tab;
    EXPECT_TRUE(ed->ui->TabSet1->Tab(c.tab)->isChecked());
  }
  clickTab(1);
  clickLine("B");
  EXPECT_TRUE(ed->ui->DeleteBtn->isEnabled());
  EXPECT_EQ(ed->ui->TagNameE->text(), "B");
  EXPECT_EQ(ed->ui->GroupLB->currentText(), "Text");
  clickTab(0);  // a new page: nothing chosen
  EXPECT_FALSE(ed->ui->DeleteBtn->isEnabled());
}

TEST_F(ArvoltPaletteEditor, AddUnderAllWithoutAGroupListsTheItemEverywhere) {
  platform::testing::activate(ed.get());
  ed->ui->Addbtn->click();
  EXPECT_EQ(list.Count(), 7);
  EXPECT_TRUE(ed->Adding);
  EXPECT_TRUE(ed->ui->Panel1->isEnabled());
  EXPECT_FALSE(ed->ui->ToolLB->isEnabled());
  EXPECT_FALSE(ed->ui->TabSet1->isEnabled());
  EXPECT_FALSE(ed->ui->OkBtn->isHidden());
  EXPECT_EQ(ed->ui->GroupLB->currentIndex(), -1);
  platform::testing::type("hr");  // Add gives the name box the keyboard
  EXPECT_EQ(ed->ui->TagNameE->text(), "HR");  // typed letters in capitals
  ed->ui->BreakCB->setChecked(true);
  ed->ui->OkBtn->click();
  THTag* added = list[6];
  EXPECT_EQ(added->Name, "HR");
  EXPECT_EQ(added->Group, -1);
  EXPECT_TRUE(added->Break);
  EXPECT_FALSE(ed->ui->Panel1->isEnabled());
  EXPECT_EQ(ed->ui->TabSet1->TabIndex(), -1);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "HR"}));
  EXPECT_EQ(ed->ui->ToolLB->currentItem()->text(), "HR");
  for (int t = 0; t < 6; ++t) {
    clickTab(t);
    EXPECT_TRUE(lines(*ed).contains("HR")) << t;
  }
}

TEST_F(ArvoltPaletteEditor, SecondAdditionWithoutAGroupIsListedToo) {
  for (const char* name : {"ONE", "TWO"}) {
    ed->ui->Addbtn->click();
    ed->ui->TagNameE->setText(name);
    ed->ui->OkBtn->click();
  }
  EXPECT_EQ(ed->ui->TabSet1->TabIndex(), -1);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "ONE", "TWO"}));
  EXPECT_EQ(ed->ui->ToolLB->currentItem()->text(), "TWO");
}

TEST_F(ArvoltPaletteEditor, AddOnAPageAndRenameMovesToTheGroupTab) {
  clickTab(2);
  ed->ui->Addbtn->click();
  EXPECT_EQ(ed->ui->GroupLB->currentText(), "Form");
  ed->ui->TagNameE->setText("INPUT");
  ed->ui->OkBtn->click();
  EXPECT_EQ(list[6]->Group, 2);
  EXPECT_EQ(ed->ui->TabSet1->TabIndex(), 2);
  EXPECT_EQ(lines(*ed), QStringList({"Sig", "INPUT"}));

  // Rename an item and move it to another page.
  clickTab(1);
  clickLine("I");
  ed->ui->EditBtn->click();
  EXPECT_FALSE(ed->Adding);
  ed->ui->TagNameE->setText("EM");
  ed->ui->GroupLB->setCurrentIndex(4);
  ed->ui->CodeM->setPlainText("<em>");
  ed->ui->EndTagCB->setChecked(true);
  ed->ui->CustomCB->setChecked(true);
  ed->ui->DateTimeCB->setChecked(true);
  ed->ui->OkBtn->click();
  THTag* item = list[2];
  EXPECT_EQ(item->Name, "EM");
  EXPECT_EQ(item->Group, 4);
  EXPECT_EQ(item->Code, "<em>");
  EXPECT_TRUE(item->EndTag);
  EXPECT_TRUE(item->Custom);
  EXPECT_TRUE(item->Spare);
  EXPECT_EQ(ed->ui->TabSet1->TabIndex(), 4);
  EXPECT_EQ(lines(*ed), QStringList({"EM", "Sig"}));
  EXPECT_EQ(ed->ui->ToolLB->currentItem()->text(), "EM");

  // Texts longer than 255 characters are cut.
  clickLine("EM");
  ed->ui->EditBtn->click();
  ed->ui->TagNameE->setText(QString(300, 'N'));
  ed->ui->CodeM->setPlainText(QString(300, 'c'));
  ed->ui->OkBtn->click();
  EXPECT_EQ(item->Name, QString(255, 'N'));
  EXPECT_EQ(item->Code, QString(255, 'c'));
}

TEST_F(ArvoltPaletteEditor, CancelDropsTheAdditionOrTheChange) {
  ed->ui->Addbtn->click();
  ed->ui->TagNameE->setText("NEW");
  ed->ui->CancelBtn->click();
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(ed->CurrentItem, nullptr);
  // Nothing is left for Delete or Edit to work on.
  EXPECT_FALSE(ed->ui->DeleteBtn->isEnabled());
  EXPECT_FALSE(ed->ui->EditBtn->isEnabled());
  EXPECT_TRUE(ed->ui->Addbtn->isEnabled());

  clickLine("B");
  ed->ui->EditBtn->click();
  ed->ui->TagNameE->setText("STRONG");
  ed->ui->GroupLB->setCurrentIndex(0);
  ed->ui->CancelBtn->click();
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
  const Case cases[] = {
      {"CR LF untouched", "<P>\r\n</P>", "", "<P>\r\n</P>"},
      {"LF untouched", "<P>\n</P>", "", "<P>\n</P>"},
      {"mixed untouched", "a\rb\nc\r\n", "", "a\rb\nc\r\n"},
      {"CR LF typed", "<P>\r\n</P>", "x", "<P>\r\n</P>\r\nx"},
      {"LF typed", "<P>\n</P>", "x", "<P>\n</P>\r\nx"},
  };
  ed->show();
  QApplication::setActiveWindow(ed.get());
  for (const Case& c : cases) {
    list[1]->Code = c.code;
    clickLine("B");
    ed->ui->EditBtn->click();
    if (!c.typed.isEmpty()) {
      ed->ui->CodeM->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QTest::keyClicks(QApplication::focusWidget(), c.typed);
    }
    ed->ui->OkBtn->click();
    EXPECT_EQ(list[1]->Code, c.after) << c.name;
  }
}

TEST_F(ArvoltPaletteEditor, ClosingTheEditorDropsWhatWasNotConfirmed) {
  ed->ui->Addbtn->click();
  ed->ui->TagNameE->setText("HALF");
  ed->ui->AppOKBtn->click();
  EXPECT_EQ(list.Count(), 6);  // no empty item left behind
  for (int i = 0; i < list.Count(); ++i) EXPECT_NE(list[i]->Name, "");

  TToolEd again(&list);
  again.ui->ToolLB->setCurrentRow(0);
  Q_EMIT again.ui->ToolLB->itemClicked(again.ui->ToolLB->item(0));
  again.ui->EditBtn->click();
  again.ui->TagNameE->setText("CHANGED");
  again.ui->AppCancelBtn->click();
  EXPECT_EQ(list[0]->Name, "HTML");
}

TEST_F(ArvoltPaletteEditor, DeleteAsksFirst) {
  clickLine("UL");
  script().answer("Delete UL tag ?", platform::mrNo);
  ed->ui->DeleteBtn->click();
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(script().prompts.at(0).icon, platform::PromptIcon::Information);
  EXPECT_EQ(script().prompts.at(0).buttons, platform::mbYes | platform::mbNo);
  script().answer("Delete UL tag ?", platform::mrYes);
  ed->ui->DeleteBtn->click();
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(lines(*ed), QStringList({"HTML", "B", "I", "Sig", "Odd"}));
  EXPECT_FALSE(ed->ui->DeleteBtn->isEnabled());
  EXPECT_FALSE(ed->ui->EditBtn->isEnabled());
}

TEST_F(ArvoltPaletteEditor, TestShowsThePanelsText) {
  clickLine("B");
  ed->ui->EditBtn->click();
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
    ed->ui->CustomCB->setChecked(c.custom);
    ed->ui->DateTimeCB->setChecked(c.dateTime);
    ed->ui->EndTagCB->setChecked(c.endTag);
    ed->ui->BreakCB->setChecked(c.brk);
    ed->ui->CodeM->setPlainText(c.code);
    script().answer(c.shown);
    ed->ui->Testbtn->click();
  }
  EXPECT_FALSE(list[1]->Custom);  // testing changes nothing
}

class ArvoltPaletteEditorInFrame : public testing::FrameTest {};

TEST_F(ArvoltPaletteEditorInFrame, ChangesReachThePaletteAndItsFile) {
  const int before = frame->FTagList->Count();
  script().modal("ToolEd", [&](QDialog& d) {
    auto& ed = static_cast<TToolEd&>(d);
    ed.ui->TabSet1->Tab(0)->click();
    ed.ui->Addbtn->click();
    ed.ui->TagNameE->setText("MYTAG");
    ed.ui->EndTagCB->setChecked(true);
    ed.ui->OkBtn->click();
    ed.ui->AppCancelBtn->click();  // confirmed changes stay either way
  });
  frame->ui->cmdEditHTMLToolBar->trigger();
  ASSERT_EQ(frame->FTagList->Count(), before + 1);
  THTag* added = frame->FTagList->Items(before);
  EXPECT_TRUE(frame->FGroupItems.contains(added));  // the DOC page is built again

  frame->close();
  TObjectlist saved;
  saved.LoadFromFile(platform::besideProgram("arvolt.dat"));
  ASSERT_EQ(saved.Count(), before + 1);
  EXPECT_EQ(saved[before]->Name, "MYTAG");
  EXPECT_EQ(saved[before]->Group, 0);
  EXPECT_TRUE(saved[before]->EndTag);
}

}  // namespace
}  // namespace arvolt32
