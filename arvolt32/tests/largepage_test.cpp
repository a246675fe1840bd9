// Pages of megabytes in arvolt32: they show their first screen at once and go in behind it; opening
// changes nothing, keys are taken at once, what reads the page does not wait, and a command that needs the
// rest shows that it waits and runs nothing else of the program meanwhile.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/controls/tledit.h"
#include "testing/keys.h"
#include "testing/paints.h"
#include "testing/script.h"
#include "platform/tests/longtext.h"
#include "testing/textinside.h"

namespace arvolt32 {
namespace {

using platform::testing::PaintCount;
using platform::testing::PaintedLabel;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::scratchFile;
using testing::edit;
using testing::panelText;

using ArvoltLargePage = testing::ArvoltTest;

// A page of `lines` short lines of markup.
QByteArray page(int lines) {
  QByteArray out;
  for (int i = 0; i < lines; ++i) out += "<p>line <b>" + QByteArray::number(i) + "</b></p><!-- note -->\r\n";
  return out;
}

// Opening a page changes nothing, whatever its size: a page of megabytes goes in a piece at a time behind
// its first screen, coloured as it shows, and is still unchanged once it is all in: no "MOD" after a key
// that moves the caret, and closing the window asks nothing.
TEST_F(ArvoltLargePage, OpeningAPageOfAnySizeChangesNothing) {
  for (const int lines : {100, 100000}) {
    SCOPED_TRACE(lines);
    TEditForm* e = open(scratchFile("page.htm", page(lines)));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(edit(e)->isLoading(), lines > 100);
    while (edit(e)->isLoading()) processEvents(1);
    platform::testing::press(Qt::Key_Down);
    processEvents();
    EXPECT_EQ(panelText(e, "CursPosP"), "2 : 0");
    EXPECT_FALSE(e->IsModified());
    EXPECT_NE(panelText(e, "StateP"), "MOD");
    windowOf(e)->close();
    processEvents();
    EXPECT_TRUE(editors().isEmpty());
  }
}

// A key typed as soon as the first screen of a page of megabytes shows is taken and drawn at once, while
// the rest of the page still goes in; what reads only the lines that are in does not wait for the rest.
TEST_F(ArvoltLargePage, AKeyTypedAsABigPageShowsIsDrawnWhileTheRestGoesIn) {
  QByteArray page;
  for (int i = 0; i < 200000; ++i) page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  TEditForm* e = open(scratchFile("big.htm", page));
  ASSERT_TRUE(edit(e)->isLoading());
  processEvents();
  PaintCount painted(edit(e)->viewport());
  QTest::keyClick(platform::testing::focused(), Qt::Key_X);
  processEvents(1);
  EXPECT_GT(painted.count(), 0);
  // The status line read the caret's place, and a line that is in is read, without waiting for the rest.
  EXPECT_EQ(panelText(e, "CursPosP"), "1 : 1");
  EXPECT_EQ(edit(e)->LineText(1), "x<p>line 0</p>");
  EXPECT_TRUE(edit(e)->isLoading());
}

// A key typed while a page of megabytes goes in lands where the caret was: at the top, a few pages down,
// and at the very end of what is in, where the pieces that go in behind the caret once took it along
// (what was typed there then went to the end of the page, and a Backspace took the page's last line end).
TEST_F(ArvoltLargePage, AKeyTypedWhileAPageGoesInLandsWhereTheCaretWas) {
  const QByteArray bytes = page(200000);
  const QString path = scratchFile("big.htm", bytes);
  for (const int pages : {0, 5, -1}) {
    SCOPED_TRACE(pages);
    TEditForm* e = open(path);
    ASSERT_TRUE(edit(e)->isLoading());
    const QString expected = platform::testing::typeWhileAPageGoesIn(*edit(e), QString::fromLatin1(bytes), pages);
    // A key in the lines that are in does not wait; one in the last line that is in waits for the rest.
    EXPECT_EQ(edit(e)->isLoading(), pages >= 0);
    EXPECT_TRUE(platform::testing::sameText(edit(e)->Text(), expected));
    platform::testing::script().answer("Save Changes to '" + path + "'?", platform::mrNo);
    windowOf(e)->close();
    processEvents();
  }
}

// Saving a page of megabytes while its rest still goes in writes the whole page at once, with what was
// typed meanwhile, and the rest goes on going in.
TEST_F(ArvoltLargePage, ASaveWhileTheRestGoesInWritesTheWholePageAtOnce) {
  const QByteArray bytes = page(200000);
  const QString path = scratchFile("big.htm", bytes);
  TEditForm* e = open(path);
  ASSERT_TRUE(edit(e)->isLoading());
  QTest::keyClick(platform::testing::focused(), Qt::Key_X);
  save();
  EXPECT_EQ(readFile(path), "x" + bytes);
  EXPECT_TRUE(edit(e)->isLoading());
  EXPECT_FALSE(e->IsModified());
}

// Ctrl+End at the first screen of a page of megabytes waits for the rest, and meanwhile the status line
// shows how far it has come under the busy pointer, painted as it changes; then the status line and the
// pointer are as before.
TEST_F(ArvoltLargePage, AKeyThatWaitsForTheRestShowsHowFarItHasCome) {
  const QByteArray bytes = page(200000);
  TEditForm* e = open(scratchFile("big.htm", bytes));
  ASSERT_TRUE(edit(e)->isLoading());
  PaintedLabel hint(platform::testing::control<QLabel>(frame, "hintPanel"));
  platform::testing::typeAtOnce(Qt::Key_End, Qt::ControlModifier);
  EXPECT_FALSE(edit(e)->isLoading());
  int progress = 0;
  for (const PaintedLabel::Shown& s : hint.shown()) {
    if (!s.text.startsWith(QLatin1String("Reading the page: "))) continue;
    ++progress;
    EXPECT_TRUE(s.busy) << s.text.toStdString();
  }
  EXPECT_GT(progress, 1);
  processEvents();
  EXPECT_EQ(platform::testing::control<QLabel>(frame, "hintPanel")->text(), "");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace arvolt32
