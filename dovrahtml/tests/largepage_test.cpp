// Pages of megabytes in dovrahtml: keys typed while the rest goes in land where the caret was, what reads
// the page does not wait, and a command that needs the rest while it still goes in shows that it waits.
#include <QLabel>

#include "DovrahFixture.h"
#include "platform/tests/longtext.h"
#include "testing/keys.h"
#include "testing/paints.h"
#include "testing/textinside.h"
#include "testing/wait.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::PaintedLabel;
using platform::testing::readFile;
using platform::testing::scratchFile;

using DovrahLargePage = DovrahFixture;

// A page of megabytes, of CR LF lines, that goes in a piece at a time.
QByteArray bigPage() {
  QByteArray bytes;
  for (int i = 0; i < 200000; ++i) bytes += "<P>line <B>" + QByteArray::number(i) + "</B></P>\r\n";
  return bytes;
}

// A key typed while a page of megabytes goes in lands where the caret was: at the top, a few pages down,
// and at the very end of what is in, where the pieces that go in behind the caret once took it along.
TEST_F(DovrahLargePage, AKeyTypedWhileAPageGoesInLandsWhereTheCaretWas) {
  const QByteArray bytes = bigPage();
  const QString path = scratchFile("big.htm", bytes);
  for (const int pages : {0, 5, -1}) {
    SCOPED_TRACE(pages);
    open(path);
    ASSERT_TRUE(editor().isLoading());
    ASSERT_EQ(platform::testing::focused(), &editor());
    const QString expected = platform::testing::typeWhileAPageGoesIn(editor(), QString::fromLatin1(bytes), pages);
    // A key in the lines that are in does not wait; one in the last line that is in waits for the rest.
    EXPECT_EQ(editor().isLoading(), pages >= 0);
    EXPECT_TRUE(platform::testing::sameText(editor().Text(), expected));
  }
}

// Saving a page of megabytes while its rest still goes in writes the whole page at once, and the rest goes
// on going in.
TEST_F(DovrahLargePage, ASaveWhileTheRestGoesInWritesTheWholePageAtOnce) {
  const QByteArray bytes = bigPage();
  const QString path = scratchFile("big.htm", bytes);
  open(path);
  ASSERT_TRUE(editor().isLoading());
  ASSERT_TRUE(menu({"File...", "Save"}));
  EXPECT_EQ(readFile(path), bytes);
  EXPECT_TRUE(editor().isLoading());
}

// Select All on a page of megabytes while its rest still goes in waits for the rest, and meanwhile the
// status bar shows how far it has come under the busy pointer; then the whole page is selected, and the
// status bar and the pointer are as before.
TEST_F(DovrahLargePage, SelectAllWaitsForTheRestAndShowsHowFarItHasCome) {
  const QByteArray bytes = bigPage();
  open(scratchFile("big.htm", bytes));
  ASSERT_TRUE(editor().isLoading());
  auto* name = control<QLabel>(&form(), QStringLiteral("Bar1_Name"));
  PaintedLabel shown(name);
  ASSERT_TRUE(menu({"Edit...", "Select All"}));
  EXPECT_FALSE(editor().isLoading());
  EXPECT_EQ(editor().SelLength(), bytes.size());
  int progress = 0;
  for (const PaintedLabel::Shown& s : shown.shown()) {
    if (!s.text.startsWith(QLatin1String("Reading the page: "))) continue;
    ++progress;
    EXPECT_TRUE(s.busy) << s.text.toStdString();
  }
  EXPECT_GT(progress, 1);
  EXPECT_EQ(name->text(), "Veskar 4.01");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Del (Edit, Delete Selected Text) with nothing selected takes the character behind the caret at once
// while a page of megabytes goes in, and with what was typed meanwhile it is one step of the undo
// history: once the page is in, one Ctrl+Z gives it back unchanged.
TEST_F(DovrahLargePage, DeleteWhileAPageGoesInIsOneUndoStepWithWhatWasTyped) {
  const QByteArray bytes = bigPage();
  open(scratchFile("big.htm", bytes));
  ASSERT_TRUE(editor().isLoading());
  ASSERT_EQ(platform::testing::focused(), &editor());
  platform::testing::typeAtOnce('a');
  platform::testing::typeAtOnce('b');
  platform::testing::typeAtOnce(Qt::Key_Delete);
  EXPECT_TRUE(editor().isLoading());
  EXPECT_TRUE(platform::testing::sameText(editor().Text(), QString::fromLatin1("ab" + bytes.mid(1))));
  ASSERT_TRUE(platform::testing::waitUntil([&] { return !editor().isLoading(); }));
  platform::testing::typeAtOnce(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(platform::testing::sameText(editor().Text(), QString::fromLatin1(bytes)));
}

}  // namespace
}  // namespace dovrahtml::testing
