// Find, Find Next and the find window.
#include "fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include "frmFind.h"
#include "ui_frmFind.h"

namespace nimbrel::testing {
namespace {

struct Selection {
  int start;
  int length;
  bool operator==(const Selection&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Selection& s) { return os << s.start << "+" << s.length; }

Selection selection(const frmEditor& w) { return {w.ActiveBox()->SelStart(), w.TSelLength()}; }

TEST(NimbrelFind, DownUpAndCase) {
  auto w = makeEditor();
  w->ActiveBox()->setText("abc\r\nABC abc");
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
    EXPECT_TRUE(w->FindText(s.search));
    EXPECT_EQ(selection(*w), s.expected) << s.search.text.toStdString();
  }
}

TEST(NimbrelFind, NoMatchSaysSoAndKeepsTheSelection) {
  auto w = makeEditor();
  w->ActiveBox()->setText("word here");
  select(*w, 5, 4);
  script().answer("Cannot find \"word\"");
  EXPECT_FALSE(w->FindText({"word", true, false}));
  EXPECT_EQ(selection(*w), (Selection{5, 4}));
  script().answer("Cannot find \"here\"");
  EXPECT_FALSE(w->FindText({"here", false, false}));  // up from the start of the selection
  EXPECT_EQ(selection(*w), (Selection{5, 4}));
}

TEST(NimbrelFind, FindWindowAndFindNext) {
  auto w = makeEditor();
  w->ActiveBox()->setText("one Two two TWO");
  // Find Next before any search opens the find window.
  w->mnuFindNext_Click();
  frmFind* f = w->findWindow();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Find");
  EXPECT_TRUE(f->optDirection[1]->isChecked());
  EXPECT_FALSE(f->ui->chkCase->isChecked());

  f->ui->txtEdit->setText("two");
  f->ui->chkCase->setChecked(true);
  f->ui->cmdFind->click();
  EXPECT_EQ(selection(*w), (Selection{8, 3}));
  EXPECT_TRUE(f->isVisible());
  f->ui->cmdcancel->click();
  EXPECT_FALSE(f->isVisible());

  // Find Next repeats the search with its case option: no further lower-case "two".
  script().answer("Cannot find \"two\"");
  w->ui->mnuFindNext->trigger();
  EXPECT_EQ(selection(*w), (Selection{8, 3}));

  // Upwards, case ignored.
  w->ui->mnuFind->trigger();
  EXPECT_EQ(f->ui->txtEdit->text(), "two");
  f->optDirection[0]->setChecked(true);
  f->ui->chkCase->setChecked(false);
  f->ui->cmdFind->click();
  EXPECT_EQ(selection(*w), (Selection{4, 3}));
  script().answer("Cannot find \"two\"");
  w->ToolButton[9]->click();  // toolbar Find Next: nothing above "Two"
  EXPECT_EQ(selection(*w), (Selection{4, 3}));
}

// A match on a line behind the find window: the window moves off it, so the user sees what was found,
// and Find Next from the window finds on.
TEST(NimbrelFind, FindWindowMovesOffTheMatch) {
  auto w = makeEditor();
  w->show();
  QStringList rows;
  for (int i = 0; i < 60; ++i) rows << QString("words to fill the line up to the middle: r%1x").arg(i);
  w->ActiveBox()->setText(rows.join("\r\n"));
  type(*w, "");
  press(Qt::Key_F, Qt::ControlModifier);
  frmFind* f = w->findWindow();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(focused(), f->ui->txtEdit);
  // Where the search text of a row is on the screen.
  const auto placeOf = [&](int row) {
    const QTextBlock line = w->ActiveBox()->document()->findBlockByNumber(row);
    QTextCursor c(line);
    c.setPosition(line.position() + int(line.text().indexOf(':')) + 2);
    QRect r = w->ActiveBox()->cursorRect(c);
    c.setPosition(line.position() + line.length() - 1);
    r = r.united(w->ActiveBox()->cursorRect(c));
    return QRect(w->ActiveBox()->viewport()->mapToGlobal(r.topLeft()), r.size());
  };
  int hidden = -1;
  for (int row = 0; row < rows.size() && hidden < 0; ++row)
    if (f->frameGeometry().intersects(placeOf(row))) hidden = row;
  ASSERT_GE(hidden, 0) << "the find window covers no line of the text";
  const QPoint before = f->pos();
  const QString word = QString("r%1x").arg(hidden);
  platform::testing::type(word);
  press(Qt::Key_Return);
  EXPECT_EQ(w->ActiveBox()->SelText(), word);
  EXPECT_FALSE(f->frameGeometry().intersects(placeOf(hidden)));
  EXPECT_NE(f->pos(), before);
  EXPECT_TRUE(f->isVisible());
  // A match that the window does not cover leaves it where it is.
  const QPoint moved = f->pos();
  f->ui->txtEdit->selectAll();
  platform::testing::type("r0x");
  f->optDirection[0]->click();
  press(Qt::Key_Return);
  EXPECT_EQ(w->ActiveBox()->SelText(), "r0x");
  EXPECT_EQ(f->pos(), moved);
}

// Tab from the search text reaches the direction that is chosen, so that the keys that follow (arrows,
// Space) start from it; Shift+Tab from the case option reaches it too.
TEST(NimbrelFind, TabReachesTheChosenDirection) {
  auto w = makeEditor();
  w->show();
  type(*w, "text");
  press(Qt::Key_F, Qt::ControlModifier);
  frmFind* f = w->findWindow();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(focused(), f->ui->txtEdit);
  for (const int chosen : {1, 0}) {
    f->optDirection[chosen]->click();
    f->ui->txtEdit->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), f->optDirection[chosen]) << chosen;
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), f->ui->chkCase) << chosen;
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), f->optDirection[chosen]) << chosen;
    // Space on the focused direction leaves the choice as it was.
    press(Qt::Key_Space);
    EXPECT_TRUE(f->optDirection[chosen]->isChecked()) << chosen;
  }
}

}  // namespace
}  // namespace nimbrel::testing
