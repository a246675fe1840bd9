// Date and time.
#include "fixture.h"

#include <QDateTime>
#include <QDialog>
#include <QListWidget>

#include "frmTime.h"
#include "platform/files/settings.h"

namespace nimbrel::testing {
namespace {

using platform::testing::clickButton;

// Looks up List1 afresh on each call, so the helpers below always read the list of the dialog they
// are given.
QListWidget* list(QDialog& d) { return control<QListWidget>(&d, "List1"); }

// The list's lines as the window showed them, in order.
QStringList shownLines(QDialog& d) {
  QStringList lines;
  for (int row = 0; row < list(d)->count(); ++row) lines << list(d)->item(row)->text();
  return lines;
}

class NimbrelTime : public NimbrelTest {
 protected:
  // Edit > Time/Date with the user's part in `play`.
  void timeDate(std::function<void(QDialog&)> play) {
    // The user's part is registered before the command runs, so it is in place when the modal
    // dialog opens.
    script().modal("frmTime", std::move(play));
    choose({"Edit", "Time/Date"});
  }

  // Whether `line` is line `row` of the forms of a moment between `before` and `after` (a minute or a
  // day may turn over while a test runs).
  static ::testing::AssertionResult isLine(const QString& line, int row, const QDateTime& before, const QDateTime& after) {
    // Both ends are formatted for the same row, so `row` must be below the number of lines
    // dateTimeLines returns.
    const QString first = frmTime::dateTimeLines(before).at(row);
    const QString last = frmTime::dateTimeLines(after).at(row);
    if (line == first || line == last) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << line.toStdString() << "\" is not line " << row << " (\""
                                         << first.toStdString() << "\")";
  }
};

TEST_F(NimbrelTime, FourteenFormsOfTheMoment) {
  // On Thursday 5 March 1998 at 14:07:09 the 12-hour forms drop the hour's leading zero except in
  // row 10, and row 12 drops the seconds' zero as well, giving "2:07:9".
  EXPECT_EQ(frmTime::dateTimeLines(QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9))), (QStringList{
                                                "Mar 05, 1998  2:07 PM",
                                                "Thursday, March 05, 1998",
                                                "Thursday, Mar 5, 1998  2:07 PM",
                                                "Thursday, Mar 5, 1998",
                                                "March 05, 1998",
                                                "Mar 05, 1998",
                                                "05-Mar-98",
                                                "3/5/98 2:07:09 PM",
                                                "98/03/05",
                                                "2:07 PM",
                                                "02:07 PM",
                                                "2:07:09 PM",
                                                "2:07:9",
                                                "14:07",
                                            }));
  // Just after midnight, 0:05:03, row 12 shows the hour as 12 and the seconds as a single 3.
  EXPECT_EQ(frmTime::dateTimeLines(QDateTime(QDate(1998, 3, 5), QTime(0, 5, 3))).at(12), "12:05:3");

  // The window shows the forms of the moment it opens.
  const QDateTime before = QDateTime::currentDateTime();
  QStringList shown;
  timeDate([&shown](QDialog& d) {
    shown = shownLines(d);
    clickButton(&d, "Cancel");
  });
  const QDateTime after = QDateTime::currentDateTime();
  ASSERT_EQ(shown.size(), 14);
  for (int row = 0; row < 14; ++row) EXPECT_TRUE(isLine(shown[row], row, before, after));
}

// With no line selected, the first arrow key selects the first line (not the one after it) and Enter
// inserts it; with a stored line selected, the arrows move from it.
TEST_F(NimbrelTime, TheArrowKeysStartFromTheFirstLineOrTheStoredOne) {
  struct Case {
    QString stored;
    Qt::Key key;
    int inserted;  // the line
  };
  // With a stored "4" the arrows start from row 4, so Down inserts row 5 and Up row 3; with
  // nothing stored both arrows give row 0.
  const Case cases[] = {
      {"", Qt::Key_Down, 0},
      {"", Qt::Key_Up, 0},
      {"4", Qt::Key_Down, 5},
      {"4", Qt::Key_Up, 3},
  };
  for (const Case& c : cases) {
    if (!c.stored.isEmpty()) platform::SaveSetting("Nimbrel Edit", "Date/Time", "Format", c.stored);
    else platform::DeleteSetting("Nimbrel Edit", "Date/Time", "Format");
    // Each case starts a fresh program after the stored form is set or removed.
    restart();
    // Left leaves the caret between the brackets, so the inserted line must land inside them and
    // nothing else may change.
    typeText("[]");
    press(Qt::Key_Left);
    script().modal("frmTime", [&c](QDialog& d) {
      platform::testing::activate(&d);
      ASSERT_EQ(focused(), list(d));
      press(c.key);
      press(Qt::Key_Return);
    });
    const QDateTime before = QDateTime::currentDateTime();
    // F5 opens the Time/Date window; the times around it bracket the inserted moment.
    press(Qt::Key_F5);
    const QDateTime after = QDateTime::currentDateTime();
    const QString typed = text();
    ASSERT_TRUE(typed.startsWith("[") && typed.endsWith("]")) << typed.toStdString();
    // mid strips the two brackets, leaving only the inserted line.
    EXPECT_TRUE(isLine(typed.mid(1, typed.size() - 2), c.inserted, before, after))
        << c.stored.toStdString() << " " << c.key;
  }
}

TEST_F(NimbrelTime, OkInsertsTheSelectedLineInPlaceOfTheSelection) {
  pasteText("Date: XX!");
  // Selects "XX", the two characters the line replaces.
  select(6, 2);
  QString line;
  timeDate([&line](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Date and Time");
    EXPECT_EQ(list(d)->count(), 14);
    EXPECT_TRUE(list(d)->selectedItems().isEmpty());  // nothing stored: nothing selected
    clickLine(list(d), 4);
    line = list(d)->item(4)->text();
    clickButton(&d, "OK");
  });
  ASSERT_FALSE(line.isEmpty());
  EXPECT_EQ(text(), "Date: " + line + "!");
  // The caret ends just after the inserted line: with row 4 as "March 05, 1998", 14 characters, it
  // would be at 20.
  EXPECT_EQ(box()->SelStart(), 6 + line.size());
  EXPECT_EQ(box()->SelLength(), 0);
}

TEST_F(NimbrelTime, OkWithNoLineSelectedInsertsNothing) {
  pasteText("keep this");
  select(0, 4);
  // "keep" stays selected and the text untouched when OK has no line to insert.
  timeDate([](QDialog& d) { clickButton(&d, "OK"); });
  EXPECT_EQ(text(), "keep this");
  // Cancel inserts nothing even with a line clicked.
  timeDate([](QDialog& d) {
    clickLine(list(d), 2);
    clickButton(&d, "Cancel");
  });
  EXPECT_EQ(text(), "keep this");
}

TEST_F(NimbrelTime, DefaultStoresThePositionThatIsSelectedNextTime) {
  timeDate([](QDialog& d) {
    clickButton(&d, "Default");  // nothing selected: nothing stored
    EXPECT_EQ(platform::GetSetting("Nimbrel Edit", "Date/Time", "Format"), "");
    clickLine(list(d), 8);
    clickButton(&d, "Default");
    EXPECT_EQ(platform::GetSetting("Nimbrel Edit", "Date/Time", "Format"), "8");
    clickButton(&d, "Cancel");
  });
  const QDateTime before = QDateTime::currentDateTime();
  timeDate([](QDialog& d) {
    EXPECT_EQ(list(d)->currentRow(), 8);
    clickButton(&d, "OK");
  });
  // Row 8 is the yy/mm/dd form, inserted at the caret of an empty text.
  EXPECT_TRUE(isLine(text(), 8, before, QDateTime::currentDateTime()));  // yy/mm/dd
  // Stored without a restart, the new value still selects row 0, so the stored position is read
  // when the window opens.
  platform::SaveSetting("Nimbrel Edit", "Date/Time", "Format", "0");
  timeDate([](QDialog& d) {
    ASSERT_EQ(list(d)->selectedItems().size(), 1);
    EXPECT_EQ(list(d)->row(list(d)->selectedItems().first()), 0);
    clickButton(&d, "Cancel");
  });
}

}  // namespace
}  // namespace nimbrel::testing
