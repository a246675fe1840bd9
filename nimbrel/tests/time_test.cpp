// Date and time.
#include "fixture.h"

#include <QListWidget>
#include <QPushButton>

#include "clock.h"
#include "frmTime.h"
#include "platform/settings.h"
#include "ui_frmTime.h"

namespace nimbrel::testing {
namespace {

class NimbrelTime : public ::testing::Test {
 protected:
  void SetUp() override { setClock([] { return QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9)); }); }
  void TearDown() override { setClock({}); }

  // Edit > Time/Date with the user's part in `play`.
  void timeDate(frmEditor& w, std::function<void(frmTime&)> play) {
    script().modal("frmTime", [play](QDialog& d) { play(static_cast<frmTime&>(d)); });
    w.mnuEditItem[10]->trigger();
  }
};

TEST_F(NimbrelTime, FourteenFormsOfTheMoment) {
  EXPECT_EQ(frmTime::DateTimeLines(Now()), (QStringList{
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
  EXPECT_EQ(frmTime::DateTimeLines(QDateTime(QDate(1998, 3, 5), QTime(0, 5, 3))).at(12), "12:05:3");
}

// With no line selected, the first arrow key selects the first line (not the one after it) and Enter
// inserts it; with a stored line selected, the arrows move from it.
TEST_F(NimbrelTime, TheArrowKeysStartFromTheFirstLineOrTheStoredOne) {
  struct Case {
    QString stored;
    Qt::Key key;
    QString inserted;
  };
  const Case cases[] = {
      {"", Qt::Key_Down, "Mar 05, 1998  2:07 PM"},
      {"", Qt::Key_Up, "Mar 05, 1998  2:07 PM"},
      {"4", Qt::Key_Down, "Mar 05, 1998"},
      {"4", Qt::Key_Up, "Thursday, Mar 5, 1998"},
  };
  for (const Case& c : cases) {
    if (!c.stored.isEmpty()) platform::SaveSetting("Nimbrel Edit", "Date/Time", "Format", c.stored);
    else platform::DeleteSetting("Nimbrel Edit", "Date/Time", "Format");
    auto w = makeEditor();
    w->show();
    type(*w, "[]");
    press(Qt::Key_Left);
    script().modal("frmTime", [&c](QDialog& d) {
      auto& f = static_cast<frmTime&>(d);
      platform::testing::activate(&f);
      ASSERT_EQ(focused(), f.ui->List1);
      press(c.key);
      press(Qt::Key_Return);
    });
    press(Qt::Key_F5);
    EXPECT_EQ(text(*w), "[" + c.inserted + "]") << c.stored.toStdString() << " " << c.key;
  }
}

TEST_F(NimbrelTime, OkInsertsTheSelectedLineInPlaceOfTheSelection) {
  auto w = makeEditor();
  w->ActiveBox()->setText("Date: XX!");
  select(*w, 6, 2);
  timeDate(*w, [](frmTime& f) {
    EXPECT_EQ(f.windowTitle(), "Date and Time");
    EXPECT_EQ(f.ui->List1->count(), 14);
    EXPECT_TRUE(f.ui->List1->selectedItems().isEmpty());  // nothing stored: nothing selected
    f.ui->List1->setCurrentRow(4);
    f.ui->Command1->click();
  });
  EXPECT_EQ(text(*w), "Date: March 05, 1998!");
  EXPECT_EQ(w->ActiveBox()->SelStart(), 20);
  EXPECT_EQ(w->TSelLength(), 0);
}

TEST_F(NimbrelTime, OkWithNoLineSelectedInsertsNothing) {
  auto w = makeEditor();
  w->ActiveBox()->setText("keep this");
  select(*w, 0, 4);
  timeDate(*w, [](frmTime& f) { f.ui->Command1->click(); });
  EXPECT_EQ(text(*w), "keep this");
  timeDate(*w, [](frmTime& f) {
    f.ui->List1->setCurrentRow(2);
    f.ui->Command2->click();  // Cancel
  });
  EXPECT_EQ(text(*w), "keep this");
}

TEST_F(NimbrelTime, DefaultStoresThePositionThatIsSelectedNextTime) {
  auto w = makeEditor();
  timeDate(*w, [](frmTime& f) {
    f.ui->Command3->click();  // nothing selected: nothing stored
    EXPECT_EQ(platform::GetSetting("Nimbrel Edit", "Date/Time", "Format"), "");
    f.ui->List1->setCurrentRow(8);
    f.ui->Command3->click();
    EXPECT_EQ(platform::GetSetting("Nimbrel Edit", "Date/Time", "Format"), "8");
    f.ui->Command2->click();
  });
  timeDate(*w, [](frmTime& f) {
    EXPECT_EQ(f.ui->List1->currentRow(), 8);
    f.ui->Command1->click();
  });
  EXPECT_EQ(text(*w), "98/03/05");
  platform::SaveSetting("Nimbrel Edit", "Date/Time", "Format", "0");
  timeDate(*w, [](frmTime& f) {
    ASSERT_EQ(f.ui->List1->selectedItems().size(), 1);
    EXPECT_EQ(f.ui->List1->row(f.ui->List1->selectedItems().first()), 0);
    f.ui->Command2->click();
  });
}

}  // namespace
}  // namespace nimbrel::testing
