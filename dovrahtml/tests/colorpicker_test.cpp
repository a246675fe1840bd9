// The colour picker: its code from the three sliders and boxes, the digits-only boxes, and where "&Ok"
// puts the code (ColorTarget, and the colour box of the dialog whose "Choose Color" opened it).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "DovrahFixture.h"
#include "dialogs/color1.h"

namespace dovrahtml::testing {
namespace {

TEST(DovrahColorCode, TwoUpperCaseHexDigitsPerValue) {
  struct Case {
    int r, g, b;
    const char* code;
  };
  for (const Case& c : {Case{255, 0, 10, "FF000A"}, Case{0, 128, 15, "00800F"}, Case{0, 0, 0, "000000"},
                        Case{255, 255, 255, "FFFFFF"}, Case{16, 1, 171, "1001AB"}})
    EXPECT_EQ(colorCode(c.r, c.g, c.b), QLatin1String(c.code)) << c.code;
}

class DovrahColorPicker : public DovrahFixture {
 protected:
  void SetUp() override {
    start();
    picker = static_cast<color1*>(module->dialogs().show(QStringLiteral("color1")));
    ASSERT_NE(picker, nullptr);
  }
  QString code() const { return picker->ui.htmllbl->text(); }
  // The box's digits, selected with the keys that take no character (control keys are filtered out).
  static void selectAllOfTheBox() {
    press(Qt::Key_Home);
    press(Qt::Key_End, Qt::ShiftModifier);
  }
  QColor swatch() const { return picker->ui.collbl->palette().color(QPalette::Window); }

  color1* picker = nullptr;
};

TEST_F(DovrahColorPicker, StartsBlackAndFollowsTheSliders) {
  EXPECT_EQ(code(), QStringLiteral("000000"));
  EXPECT_EQ(swatch(), QColor(0, 0, 0));
  EXPECT_EQ(picker->ui.Text1->text(), QStringLiteral("0"));
  picker->ui.HScroll1->setValue(255);
  picker->ui.HScroll3->setValue(10);
  EXPECT_EQ(code(), QStringLiteral("FF000A"));
  EXPECT_EQ(picker->ui.Text1->text(), QStringLiteral("255"));
  EXPECT_EQ(picker->ui.Text3->text(), QStringLiteral("10"));
  EXPECT_EQ(swatch(), QColor(255, 0, 10));
  // The arrows step by one, the track by ten.
  picker->ui.HScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  picker->ui.HScroll2->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(picker->ui.Text2->text(), QStringLiteral("11"));
  EXPECT_EQ(code(), QStringLiteral("FF0B0A"));
  // A drag shows its value when the thumb is let go.
  EXPECT_FALSE(picker->ui.HScroll1->hasTracking());
}

TEST_F(DovrahColorPicker, TypedDigitsMoveTheSlidersOtherKeysAreDiscarded) {
  QLineEdit* green = picker->ui.Text2;
  platform::testing::activate(picker);
  QTest::mouseClick(green, Qt::LeftButton);
  ASSERT_EQ(focused(), green);
  selectAllOfTheBox();
  type(QStringLiteral("12x8 "));
  EXPECT_EQ(green->text(), QStringLiteral("128"));
  EXPECT_EQ(picker->ui.HScroll2->value(), 128);
  EXPECT_EQ(code(), QStringLiteral("008000"));
  press(Qt::Key_Backspace);
  EXPECT_EQ(green->text(), QStringLiteral("128"));
  // Emptying a box puts "0" back at once.
  selectAllOfTheBox();
  press(Qt::Key_Delete);
  EXPECT_EQ(green->text(), QStringLiteral("0"));
  EXPECT_EQ(picker->ui.HScroll2->value(), 0);
  // Text that is not digits does not get in by other ways either.
  green->insert(QStringLiteral("b"));
  EXPECT_EQ(green->text(), QStringLiteral("0"));
  green->setText(QStringLiteral("4a"));
  EXPECT_EQ(green->text(), QStringLiteral("4"));
  EXPECT_EQ(code(), QStringLiteral("000400"));
}

TEST_F(DovrahColorPicker, ANumberAboveTheSliderRangeBecomes255) {
  QLineEdit* red = picker->ui.Text1;
  platform::testing::activate(picker);
  QTest::mouseClick(red, Qt::LeftButton);
  selectAllOfTheBox();
  type(QStringLiteral("300"));
  EXPECT_EQ(red->text(), QStringLiteral("255"));
  EXPECT_EQ(picker->ui.HScroll1->value(), 255);
  EXPECT_EQ(code(), QStringLiteral("FF0000"));
  red->setText(QStringLiteral("99999999999999"));
  EXPECT_EQ(red->text(), QStringLiteral("255"));
  EXPECT_EQ(code(), QStringLiteral("FF0000"));
}

TEST_F(DovrahColorPicker, OkStoresTheCodeCancelKeepsTheTarget) {
  state().ColorTarget = QStringLiteral("selected");
  picker->ui.Command1->click();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(std::get<QString>(state().ColorTarget), QStringLiteral("selected"));
  // A fresh window stores "000000"; the document is not touched.
  setText(QStringLiteral("abc"), 0, 3);
  module->dialogs().show(QStringLiteral("color1"));
  picker->ui.Command2->click();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(std::get<QString>(state().ColorTarget), QStringLiteral("000000"));
  EXPECT_EQ(text(), QStringLiteral("abc"));
  // Shown again, it keeps the values last set; after the close box it starts again.
  module->dialogs().show(QStringLiteral("color1"));
  picker->ui.HScroll3->setValue(200);
  picker->hide();
  module->dialogs().show(QStringLiteral("color1"));
  picker->ui.Command2->click();
  EXPECT_EQ(std::get<QString>(state().ColorTarget), QStringLiteral("0000C8"));
  module->dialogs().show(QStringLiteral("color1"));
  picker->close();
  platform::testing::processEvents();
  auto* fresh = static_cast<color1*>(module->dialogs().show(QStringLiteral("color1")));
  EXPECT_EQ(fresh->ui.htmllbl->text(), QStringLiteral("000000"));
}

// Every "Choose Color" button: the code picked goes into the colour box beside it.
TEST_F(DovrahColorPicker, ChooseColorButtonsFillTheBoxBesideThem) {
  struct Button {
    const char* dialog;
    const char* button;
    const char* box;
    int red;
    const char* code;
  };
  const Button buttons[] = {
      {"body1", "Command3(0)", "Text2", 1, "010000"},    {"body1", "Command3(1)", "Text3", 2, "020000"},
      {"body1", "Command3(2)", "Text4", 3, "030000"},    {"body1", "Command3(3)", "Text5", 4, "040000"},
      {"body1", "Command3(4)", "Text6", 5, "050000"},    {"tbl1", "Command3", "Text4", 6, "060000"},
      {"tbl1", "Command4", "Text5", 7, "070000"},        {"tbl1", "Command5", "Text6", 8, "080000"},
      {"tbl2", "Command6", "Text1", 9, "090000"},        {"tbl2", "Command3", "Text4", 10, "0A0000"},
      {"tbl2", "Command4", "Text5", 11, "0B0000"},       {"tbl2", "Command5", "Text6", 12, "0C0000"},
      {"tbl3", "Command3", "Text1", 13, "0D0000"},       {"tbl3", "Command4", "Text4", 14, "0E0000"},
      {"tbl3", "Command5", "Text5", 15, "0F0000"},       {"tbl3", "Command6", "Text6", 16, "100000"},
      {"fontc1", "Command3", "Text1", 171, "AB0000"},    {"mar1", "Command3", "Text1", 254, "FE0000"},
      {"frame1", "Command1", "Text4", 255, "FF0000"},
  };
  picker->hide();
  setText(QStringLiteral("kept"));
  for (const Button& b : buttons) {
    SCOPED_TRACE(std::string(b.dialog) + " " + b.button);
    QWidget* dialog = module->dialogs().show(QLatin1String(b.dialog));
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(b.button));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text() == QLatin1String("Choose Color") || button->text() == QLatin1String("Choose &Color"));
    button->click();
    ASSERT_TRUE(picker->isVisible());
    picker->ui.HScroll1->setValue(b.red);
    picker->ui.Command2->click();
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QLatin1String(b.box))->text(), QLatin1String(b.code));
    EXPECT_EQ(std::get<QString>(state().ColorTarget), QLatin1String(b.code));
    dialog->hide();
  }
  // The document is not the target of these buttons.
  EXPECT_EQ(text(), QStringLiteral("kept"));
  // A box whose dialog was discarded meanwhile is simply not filled.
  QWidget* table = module->dialogs().show(QStringLiteral("tbl1"));
  table->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  table->close();
  platform::testing::processEvents();
  picker->ui.Command2->click();
  EXPECT_EQ(std::get<QString>(state().ColorTarget), QStringLiteral("FF0000"));
  EXPECT_EQ(text(), QStringLiteral("kept"));
}

TEST_F(DovrahColorPicker, ToolsMenuPutsThePickedCodeInPlaceOfTheSelection) {
  picker->hide();
  setText(QStringLiteral("color: 336699;"), 7, 6);
  // Tools > "&Color Picker..." by its key, from the document.
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(picker->isVisible());
  EXPECT_EQ(text(), QStringLiteral("color: 336699;"));
  picker->ui.HScroll2->setValue(255);
  QTest::mouseClick(picker->ui.Command2, Qt::LeftButton);
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(text(), QStringLiteral("color: 00FF00;"));
  EXPECT_EQ(caret(), 13);
  EXPECT_EQ(std::get<QString>(state().ColorTarget), QStringLiteral("00FF00"));
  // Cancel puts nothing anywhere; the next Ok goes in at the caret as it stands then.
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  picker->ui.HScroll1->setValue(16);
  QTest::mouseClick(picker->ui.Command1, Qt::LeftButton);
  EXPECT_EQ(text(), QStringLiteral("color: 00FF00;"));
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  setText(QStringLiteral("a  b"), 2);
  QTest::mouseClick(picker->ui.Command2, Qt::LeftButton);
  EXPECT_EQ(text(), QStringLiteral("a 10FF00 b"));
}

// A window put away hands the keys back to the window it was opened from: the picker's Ok to the body
// dialog whose "Choose Color" opened it, the body dialog's Escape to the main window and its document.
TEST_F(DovrahColorPicker, APutAwayWindowHandsTheKeysBackToTheWindowThatOpenedIt) {
  picker->hide();
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  QWidget* body = module->dialogs().show(QStringLiteral("body1"));
  platform::testing::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), body);
  QTest::mouseClick(body->findChild<QPushButton*>(QStringLiteral("Command3(1)")), Qt::LeftButton);
  platform::testing::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), picker);
  picker->ui.HScroll1->setValue(255);
  press(Qt::Key_Return);
  platform::testing::processEvents();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(body->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("FF0000"));
  EXPECT_EQ(QApplication::activeWindow(), body);
  press(Qt::Key_Escape);
  platform::testing::processEvents();
  EXPECT_FALSE(body->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &form());
  ASSERT_EQ(focused(), &editor());
  type(QStringLiteral("x"));
  EXPECT_EQ(text(), QStringLiteral("axb"));
}

}  // namespace
}  // namespace dovrahtml::testing
