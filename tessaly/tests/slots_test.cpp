// Document slots: free slots are found lowest first, new documents are untitled and unchanged.
#include <QToolBar>

#include "TessalyFixture.h"
#include "editor/ToolForms.h"
#include "platform/windows/handlers.h"

namespace tessaly::testing {
namespace {

using TessalySlots = TessalyTest;

// start() fills slot 1, so New takes slot 2. The slot number appears in both the caption and the
// Tag, and the new document starts unchanged.
TEST_F(TessalySlots, NewAfterStartMakesSlotTwo) {
  start();
  choose({"File", "New"});
  ASSERT_EQ(Documents.count(), 2);
  EXPECT_EQ(active(), slotWindow(2));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:2"));
  EXPECT_EQ(active()->Tag(), QStringLiteral("2"));
  EXPECT_FALSE(DocumentStates[2].Changed);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("TESSALY, v. 2.92"));
}

TEST_F(TessalySlots, ClosedSlotsAreReusedLowestFirst) {
  start();
  choose({"File", "New"});
  choose({"File", "New"});
  // Slots are kept, not removed: closing marks them Deleted, and slot 2 stays open.
  slotWindow(1)->closeWindow();
  slotWindow(3)->closeWindow();
  EXPECT_TRUE(DocumentStates[1].Deleted);
  EXPECT_TRUE(DocumentStates[3].Deleted);

  // New takes the lowest free slot, 1 and then 3. After that none is free, so slot 4 is added and
  // the count becomes 4.
  const QStringList expected = {"Untitled:1", "Untitled:3", "Untitled:4"};
  for (const QString& caption : expected) {
    choose({"File", "New"});
    EXPECT_EQ(active()->Caption(), caption);
  }
  EXPECT_EQ(Documents.count(), 4);
  EXPECT_EQ(frame->openChildren().size(), 4);
}

TEST_F(TessalySlots, AReusedSlotStartsUnchangedAfterItsDocumentWasDroppedWithNo) {
  start();
  type(editor(), "draft");
  // Answering No drops the typed draft without saving it.
  script().answer("The text in [Untitled] has changed.\r\nDo you want to save the changes?", platform::vbNo);
  EXPECT_TRUE(active()->closeWindow());
  choose({"File", "New"});
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:1"));
  // The reused slot's Changed flag has been cleared, and the editor starts empty.
  EXPECT_FALSE(DocumentStates[1].Changed);
  EXPECT_TRUE(editor()->Text().isEmpty());
}

TEST_F(TessalySlots, ClosingEveryWindowKeepsTheSlotsAndLeavesOnlyNewAndOpen) {
  start();
  // Stand-in buttons: a separator, New, Open, then Print.
  for (const char* key : {"", "New", "Open", "Print"}) {
    // An empty key makes a separator, so index 0 is the separator, 1 is New, 2 is Open and 3 is
    // Print.
    QAction* b = *key ? toolbar(1)->addAction(QString::fromLatin1(key)) : toolbar(1)->addSeparator();
    b->setEnabled(true);
  }
  toolbar(2)->addAction(QStringLiteral("Body"));
  // A QPointer goes null if the form is deleted, which the checks below allow for.
  QPointer<QWidget> findForm = loadToolForm<QWidget>(QStringLiteral("frmFind"));
  showToolForm(findForm);
  choose({"File", "New"});
  slotWindow(2)->closeWindow();
  EXPECT_TRUE(findForm && findForm->isVisible());  // one document is still open
  slotWindow(1)->closeWindow();
  EXPECT_TRUE(!findForm || !findForm->isVisible());
  EXPECT_EQ(findToolForm(QStringLiteral("frmFind")), nullptr);
  // Both slots stay in Documents, marked Deleted, and no document counts as open.
  EXPECT_EQ(Documents.count(), 2);
  EXPECT_TRUE(DocumentStates[1].Deleted && DocumentStates[2].Deleted);
  EXPECT_FALSE(AnyDocumentOpen());

  const QList<QAction*> standard = toolbar(1)->actions();
  // With no document open, only New and Open stay enabled. The second toolbar's button is
  // disabled, and toolbars 2 and 3 are hidden.
  EXPECT_FALSE(standard[0]->isEnabled());
  EXPECT_TRUE(standard[1]->isEnabled());
  EXPECT_TRUE(standard[2]->isEnabled());
  EXPECT_FALSE(standard[3]->isEnabled());
  EXPECT_FALSE(toolbar(2)->actions()[0]->isEnabled());
  EXPECT_TRUE(toolbar(1)->isVisible());
  EXPECT_FALSE(toolbar(2)->isVisible());
  EXPECT_FALSE(toolbar(3)->isVisible());

  choose({"File", "New"});
  // A new document enables Print again and shows toolbars 2 and 3.
  EXPECT_TRUE(standard[3]->isEnabled());
  EXPECT_TRUE(toolbar(2)->isVisible() && toolbar(3)->isVisible());
}

TEST_F(TessalySlots, EveryOneOfTheSlotsTakenIsAnOverflow) {
  createDocumentSlots(kMaxSlots);
  // With every slot taken, FindFreeSlot throws VBError and adds no slot.
  EXPECT_THROW(FindFreeSlot(), platform::VBError);
  EXPECT_EQ(Documents.count(), kMaxSlots);
  DocumentStates[kMaxSlots - 1].Deleted = true;
  // A Deleted slot is found and claimed: its Deleted flag is cleared, so calling FindFreeSlot
  // again would not return it.
  EXPECT_EQ(FindFreeSlot(), kMaxSlots - 1);
  EXPECT_FALSE(DocumentStates[kMaxSlots - 1].Deleted);
}

}  // namespace
}  // namespace tessaly::testing
