// Find, Find Next and the find window.
#include "fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include "testing/textinside.h"

namespace nimbrel::testing {
namespace {

struct Selection {
  int start;
  int length;
  bool operator==(const Selection&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Selection& s) { return os << s.start << "+" << s.length; }

class NimbrelFind : public NimbrelTest {
 protected:
  Selection selection() { return {box()->SelStart(), box()->SelLength()}; }

  // The find window, once it was opened, and its controls.
  QDialog* findWindow() { return control<QDialog>(&window(), "frmFind"); }
  QLineEdit* findWhat() { return control<QLineEdit>(findWindow(), "txtEdit"); }
  QRadioButton* direction(bool down) {
    return control<QRadioButton>(findWindow(), down ? "optDirection_1" : "optDirection_0");
  }
  QCheckBox* matchCase() { return control<QCheckBox>(findWindow(), "chkCase"); }

  // Search > Find, then the search set in the find window as the user sets it, and a click on "Find".
  void find(const Search& search) {
    choose({"Search", "Find"});
    ASSERT_EQ(focused(), findWhat());
    platform::testing::type(search.text);
    QTest::mouseClick(direction(search.down), Qt::LeftButton);
    if (matchCase()->isChecked() != search.matchCase) QTest::mouseClick(matchCase(), Qt::LeftButton);
    platform::testing::clickButton(findWindow(), "Find");
  }
};

TEST_F(NimbrelFind, DownUpAndCase) {
  pasteText("abc\r\nABC abc");
  press(Qt::Key_Home, Qt::ControlModifier);
  struct Step {
    Search search;
    Selection expected;
  };
  const Step steps[] = {
      {{"ABC", true, false}, {0, 3}},  // case ignored: abc
      {{"ABC", true, false}, {5, 3}},  // the following one, not the same again
      {{"ABC", true, false}, {9, 3}},
      {{"abc", false, true}, {0, 3}},  // up, matching case: skips ABC
      {{"ABC", true, true}, {5, 3}},
  };
  for (const Step& s : steps) {
    find(s.search);
    EXPECT_EQ(selection(), s.expected) << s.search.text.toStdString();
  }
}

TEST_F(NimbrelFind, NoMatchSaysSoAndKeepsTheSelection) {
  pasteText("word here");
  select(5, 4);
  script().answer("Cannot find \"word\"");
  find({"word", true, false});
  EXPECT_EQ(selection(), (Selection{5, 4}));
  script().answer("Cannot find \"here\"");
  find({"here", false, false});  // up from the start of the selection
  EXPECT_EQ(selection(), (Selection{5, 4}));
}

TEST_F(NimbrelFind, FindWindowAndFindNext) {
  pasteText("one Two two TWO");
  press(Qt::Key_Home, Qt::ControlModifier);
  // Find Next before any search opens the find window.
  choose({"Search", "Find Next"});
  QDialog* f = findWindow();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Find");
  EXPECT_TRUE(direction(true)->isChecked());
  EXPECT_FALSE(matchCase()->isChecked());

  ASSERT_EQ(focused(), findWhat());
  platform::testing::type("two");
  QTest::mouseClick(matchCase(), Qt::LeftButton);
  platform::testing::clickButton(f, "Find");
  EXPECT_EQ(selection(), (Selection{8, 3}));
  EXPECT_TRUE(f->isVisible());
  platform::testing::clickButton(f, "Cancel");
  EXPECT_FALSE(f->isVisible());

  // Find Next repeats the search with its case option: no further lower-case "two".
  script().answer("Cannot find \"two\"");
  choose({"Search", "Find Next"});
  EXPECT_EQ(selection(), (Selection{8, 3}));

  // Upwards, case ignored.
  choose({"Search", "Find"});
  EXPECT_EQ(findWhat()->text(), "two");
  QTest::mouseClick(direction(false), Qt::LeftButton);
  QTest::mouseClick(matchCase(), Qt::LeftButton);
  ASSERT_FALSE(matchCase()->isChecked());
  platform::testing::clickButton(f, "Find");
  EXPECT_EQ(selection(), (Selection{4, 3}));
  script().answer("Cannot find \"two\"");
  clickTool(9);  // toolbar Find Next: nothing above "Two"
  EXPECT_EQ(selection(), (Selection{4, 3}));
}

// A match on a line behind the find window: the window moves off it, so the user sees what was found,
// and Find Next from the window finds on.
TEST_F(NimbrelFind, FindWindowMovesOffTheMatch) {
  QStringList rows;
  for (int i = 0; i < 60; ++i) rows << QString("words to fill the line up to the middle: r%1x").arg(i);
  pasteText(rows.join("\r\n"));
  press(Qt::Key_Home, Qt::ControlModifier);
  press(Qt::Key_F, Qt::ControlModifier);
  QDialog* f = findWindow();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(focused(), findWhat());
  // Where the search text of a row is on the screen.
  const auto placeOf = [&](int row) {
    const QTextBlock line = platform::testing::documentOf(*box()).findBlockByNumber(row);
    QTextCursor c(line);
    c.setPosition(line.position() + int(line.text().indexOf(':')) + 2);
    QRect r = box()->cursorRect(c);
    c.setPosition(line.position() + line.length() - 1);
    r = r.united(box()->cursorRect(c));
    return QRect(box()->viewport()->mapToGlobal(r.topLeft()), r.size());
  };
  int hidden = -1;
  for (int row = 0; row < rows.size() && hidden < 0; ++row)
    if (f->frameGeometry().intersects(placeOf(row))) hidden = row;
  ASSERT_GE(hidden, 0) << "the find window covers no line of the text";
  const QPoint before = f->pos();
  const QString word = QString("r%1x").arg(hidden);
  platform::testing::type(word);
  press(Qt::Key_Return);
  EXPECT_EQ(box()->SelText(), word);
  EXPECT_FALSE(f->frameGeometry().intersects(placeOf(hidden)));
  EXPECT_NE(f->pos(), before);
  EXPECT_TRUE(f->isVisible());
  // A match that the window does not cover leaves it where it is.
  const QPoint moved = f->pos();
  ASSERT_EQ(focused(), findWhat());
  press(Qt::Key_A, Qt::ControlModifier);
  platform::testing::type("r0x");
  QTest::mouseClick(direction(false), Qt::LeftButton);
  press(Qt::Key_Return);
  EXPECT_EQ(box()->SelText(), "r0x");
  EXPECT_EQ(f->pos(), moved);
}

// Tab from the search text reaches the direction that is chosen, so that the keys that follow (arrows,
// Space) start from it; Shift+Tab from the case option reaches it too.
TEST_F(NimbrelFind, TabReachesTheChosenDirection) {
  typeText("text");
  press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(findWindow(), nullptr);
  ASSERT_EQ(focused(), findWhat());
  for (const bool down : {true, false}) {
    QTest::mouseClick(direction(down), Qt::LeftButton);
    QTest::mouseClick(findWhat(), Qt::LeftButton);
    ASSERT_EQ(focused(), findWhat());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), direction(down)) << down;
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), matchCase()) << down;
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), direction(down)) << down;
    // Space on the focused direction leaves the choice as it was.
    press(Qt::Key_Space);
    EXPECT_TRUE(direction(down)->isChecked()) << down;
  }
}

}  // namespace
}  // namespace nimbrel::testing
