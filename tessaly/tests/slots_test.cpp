// Document slots: free slots are found lowest first, new documents are untitled and unchanged.
#include <QToolBar>

#include "TessalyFixture.h"
#include "editor/ToolForms.h"
#include "platform/errors.h"

namespace tessaly::testing {
namespace {

using TessalySlots = TessalyTest;

TEST_F(TessalySlots, NewAfterStartMakesSlotTwo) {
  start();
  frame->mnuFileNew_Click();
  ASSERT_EQ(Documents.count(), 2);
  EXPECT_EQ(active(), slotWindow(2));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:2"));
  EXPECT_EQ(active()->Tag, QStringLiteral("2"));
  EXPECT_FALSE(DocumentStates[2].Changed);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("TESSALY, v. 2.92"));
}

TEST_F(TessalySlots, ClosedSlotsAreReusedLowestFirst) {
  start();
  active()->mnuFileNew_Click();
  active()->mnuFileNew_Click();
  slotWindow(1)->closeWindow();
  slotWindow(3)->closeWindow();
  EXPECT_TRUE(DocumentStates[1].Deleted);
  EXPECT_TRUE(DocumentStates[3].Deleted);

  const QStringList expected = {"Untitled:1", "Untitled:3", "Untitled:4"};
  for (const QString& caption : expected) {
    slotWindow(2)->mnuFileNew_Click();
    EXPECT_EQ(active()->Caption(), caption);
  }
  EXPECT_EQ(Documents.count(), 4);
  EXPECT_EQ(frame->openChildren().size(), 4);
}

TEST_F(TessalySlots, AReusedSlotStartsUnchangedAfterItsDocumentWasDroppedWithNo) {
  start();
  type(editor(), "draft");
  script().answer("The text in [Untitled] has changed.\r\nDo you want to save the changes?", platform::vbNo);
  EXPECT_TRUE(active()->closeWindow());
  frame->mnuFileNew_Click();
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:1"));
  EXPECT_FALSE(DocumentStates[1].Changed);
  EXPECT_TRUE(editor()->Text().isEmpty());
}

TEST_F(TessalySlots, ClosingEveryWindowKeepsTheSlotsAndLeavesOnlyNewAndOpen) {
  start();
  // Stand-in buttons: a separator, New, Open, then Print.
  for (const char* key : {"", "New", "Open", "Print"}) {
    QAction* b = *key ? frame->Toolbar1()->addAction(QString::fromLatin1(key)) : frame->Toolbar1()->addSeparator();
    b->setEnabled(true);
  }
  frame->Toolbar2()->addAction(QStringLiteral("Body"));
  QPointer<QWidget> findForm = LoadToolForm<QWidget>(QStringLiteral("frmFind"));
  ShowToolForm(findForm);
  active()->mnuFileNew_Click();
  slotWindow(2)->closeWindow();
  EXPECT_TRUE(findForm && findForm->isVisible());  // one document is still open
  slotWindow(1)->closeWindow();
  EXPECT_TRUE(!findForm || !findForm->isVisible());
  EXPECT_EQ(FindToolForm(QStringLiteral("frmFind")), nullptr);
  EXPECT_EQ(Documents.count(), 2);
  EXPECT_TRUE(DocumentStates[1].Deleted && DocumentStates[2].Deleted);
  EXPECT_FALSE(AnyDocumentOpen());

  const QList<QAction*> standard = frame->Toolbar1()->actions();
  EXPECT_FALSE(standard[0]->isEnabled());
  EXPECT_TRUE(standard[1]->isEnabled());
  EXPECT_TRUE(standard[2]->isEnabled());
  EXPECT_FALSE(standard[3]->isEnabled());
  EXPECT_FALSE(frame->Toolbar2()->actions()[0]->isEnabled());
  EXPECT_TRUE(frame->Toolbar1()->isVisible());
  EXPECT_FALSE(frame->Toolbar2()->isVisible());
  EXPECT_FALSE(frame->Toolbar3()->isVisible());

  frame->mnuFileNew_Click();
  EXPECT_TRUE(standard[3]->isEnabled());
  EXPECT_TRUE(frame->Toolbar2()->isVisible() && frame->Toolbar3()->isVisible());
}

TEST_F(TessalySlots, EveryOneOfTheSlotsTakenIsAnOverflow) {
  CreateDocumentSlots(kMaxSlots);
  EXPECT_THROW(FindFreeSlot(), platform::VBError);
  EXPECT_EQ(Documents.count(), kMaxSlots);
  DocumentStates[kMaxSlots - 1].Deleted = true;
  EXPECT_EQ(FindFreeSlot(), kMaxSlots - 1);
  EXPECT_FALSE(DocumentStates[kMaxSlots - 1].Deleted);
}

}  // namespace
}  // namespace tessaly::testing
