// The colour picker: its code from the three sliders and boxes, the digits-only boxes, and where "&Ok"
// puts the code (ColorTarget, and the colour box of the dialog whose "Choose Color" opened it).

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "DovrahFixture.h"
#include "dialogs/color1.h"
#include "platform/ipc/clipboard.h"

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
    DovrahFixture::SetUp();
    picker = showWindow(QStringLiteral("color1"));
    ASSERT_NE(picker, nullptr);
  }
  QString code() const { return control<QLabel>(picker, QStringLiteral("htmllbl"))->text(); }
  QColor swatch() const { return control<QLabel>(picker, QStringLiteral("collbl"))->palette().color(QPalette::Window); }
  QLineEdit* box(int n) const { return control<QLineEdit>(picker, QStringLiteral("Text%1").arg(n)); }
  QScrollBar* slider(int n) const { return control<QScrollBar>(picker, QStringLiteral("HScroll%1").arg(n)); }
  // The box's digits, selected with the keys that take no character (control keys are filtered out).
  static void selectAllOfTheBox() {
    press(Qt::Key_Home);
    press(Qt::Key_End, Qt::ShiftModifier);
  }
  // A click on a part of a slider: its right arrow (one step) or its track right of the thumb (a page).
  static void clickSlider(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
    platform::testing::processEvents();
  }
  // The slider's track clicked until the thumb stands at the right end.
  static void slideToTheEnd(QScrollBar* bar) {
    for (int i = 0; i < 64 && bar->value() < bar->maximum(); ++i) clickSlider(bar, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->value(), bar->maximum());
  }
  // Text put on the clipboard by another program and pasted into the box from its context menu (a click
  // of the right button on the box).
  static void pasteInto(QLineEdit* box, const QString& text) {
    platform::setClipboardText(text);
    QTest::mouseClick(box->window()->windowHandle(), Qt::RightButton, {}, box->mapTo(box->window(), box->rect().center()));
    platform::testing::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    platform::testing::chooseFromMenu(menu, QStringLiteral("Paste"));
  }
  // The code the picker's "&Ok" stored, as text.
  QString storedCode() {
    const QString* code = std::get_if<QString>(&state().ColorTarget);
    return code ? *code : QStringLiteral("<not a code>");
  }

  QWidget* picker = nullptr;
};

TEST_F(DovrahColorPicker, StartsBlackAndFollowsTheSliders) {
  EXPECT_EQ(code(), QStringLiteral("000000"));
  EXPECT_EQ(swatch(), QColor(0, 0, 0));
  EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
  slideToTheEnd(slider(1));
  clickSlider(slider(3), QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(code(), QStringLiteral("FF000A"));
  EXPECT_EQ(box(1)->text(), QStringLiteral("255"));
  EXPECT_EQ(box(3)->text(), QStringLiteral("10"));
  EXPECT_EQ(swatch(), QColor(255, 0, 10));
  // The arrows step by one, the track by ten.
  clickSlider(slider(2), QStyle::SC_ScrollBarAddLine);
  clickSlider(slider(2), QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(box(2)->text(), QStringLiteral("11"));
  EXPECT_EQ(code(), QStringLiteral("FF0B0A"));
  // A drag shows its value when the thumb is let go.
  EXPECT_FALSE(slider(1)->hasTracking());
}

TEST_F(DovrahColorPicker, TypedDigitsMoveTheSlidersOtherKeysAreDiscarded) {
  QLineEdit* green = box(2);
  platform::testing::activate(picker);
  QTest::mouseClick(green, Qt::LeftButton);
  ASSERT_EQ(focused(), green);
  selectAllOfTheBox();
  type(QStringLiteral("12x8 "));
  EXPECT_EQ(green->text(), QStringLiteral("128"));
  EXPECT_EQ(slider(2)->value(), 128);
  EXPECT_EQ(code(), QStringLiteral("008000"));
  press(Qt::Key_Backspace);
  EXPECT_EQ(green->text(), QStringLiteral("128"));
  // Emptying a box puts "0" back at once.
  selectAllOfTheBox();
  press(Qt::Key_Delete);
  EXPECT_EQ(green->text(), QStringLiteral("0"));
  EXPECT_EQ(slider(2)->value(), 0);
  // Text that is not digits does not get in by other ways either.
  pasteInto(green, QStringLiteral("b"));
  EXPECT_EQ(green->text(), QStringLiteral("0"));
  QTest::mouseClick(green, Qt::LeftButton);
  selectAllOfTheBox();
  pasteInto(green, QStringLiteral("4a"));
  EXPECT_EQ(green->text(), QStringLiteral("0"));
  EXPECT_EQ(code(), QStringLiteral("000000"));
  pasteInto(green, QStringLiteral("4"));
  EXPECT_EQ(slider(2)->value(), 4);
  EXPECT_EQ(code(), QStringLiteral("000400"));
}

TEST_F(DovrahColorPicker, ANumberAboveTheSliderRangeBecomes255) {
  QLineEdit* red = box(1);
  platform::testing::activate(picker);
  QTest::mouseClick(red, Qt::LeftButton);
  selectAllOfTheBox();
  type(QStringLiteral("300"));
  EXPECT_EQ(red->text(), QStringLiteral("255"));
  EXPECT_EQ(slider(1)->value(), 255);
  EXPECT_EQ(code(), QStringLiteral("FF0000"));
  QTest::mouseClick(red, Qt::LeftButton);
  selectAllOfTheBox();
  pasteInto(red, QStringLiteral("99999999999999"));
  EXPECT_EQ(red->text(), QStringLiteral("255"));
  EXPECT_EQ(code(), QStringLiteral("FF0000"));
}

TEST_F(DovrahColorPicker, OkStoresTheCodeCancelKeepsTheTarget) {
  // Shown from the Tools menu the picker aims at the document; Cancel puts nothing anywhere and keeps
  // the target.
  setText(QStringLiteral("abc"), 0, 3);
  clickButton(picker, QStringLiteral("Cancel"));
  EXPECT_FALSE(picker->isVisible());
  const auto* target = std::get_if<QPointer<QObject>>(&state().ColorTarget);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->data(), &form());
  EXPECT_EQ(text(), QStringLiteral("abc"));
  // From a dialog's "Choose Color" the window as it was left stores "000000"; the document is not touched.
  QWidget* body = showWindow(QStringLiteral("body1"));
  clickButton(body, QStringLiteral("Choose Color"));
  ASSERT_TRUE(picker->isVisible());
  clickButton(picker, QStringLiteral("Ok"));
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(storedCode(), QStringLiteral("000000"));
  EXPECT_EQ(text(), QStringLiteral("abc"));
  // Shown again, it keeps the values last set; after the close box it starts again.
  clickButton(body, QStringLiteral("Choose Color"));
  fill(picker, QStringLiteral("Text3"), QStringLiteral("200"));
  clickButton(picker, QStringLiteral("Cancel"));
  clickButton(body, QStringLiteral("Choose Color"));
  clickButton(picker, QStringLiteral("Ok"));
  EXPECT_EQ(storedCode(), QStringLiteral("0000C8"));
  clickButton(body, QStringLiteral("Choose Color"));
  picker->close();
  platform::testing::processEvents();
  EXPECT_EQ(loaded(QStringLiteral("color1")), nullptr);
  picker = showWindow(QStringLiteral("color1"));
  EXPECT_EQ(code(), QStringLiteral("000000"));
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
  clickButton(picker, QStringLiteral("Cancel"));
  setText(QStringLiteral("kept"));
  for (const Button& b : buttons) {
    SCOPED_TRACE(std::string(b.dialog) + " " + b.button);
    QWidget* dialog = showWindow(QLatin1String(b.dialog));
    ASSERT_NE(dialog, nullptr);
    auto* button = control<QPushButton>(dialog, QLatin1String(b.button));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text() == QLatin1String("Choose Color") || button->text() == QLatin1String("Choose &Color"));
    QTest::mouseClick(button, Qt::LeftButton);
    platform::testing::processEvents();
    ASSERT_TRUE(picker->isVisible());
    fill(picker, QStringLiteral("Text1"), QString::number(b.red));
    clickButton(picker, QStringLiteral("Ok"));
    EXPECT_EQ(control<QLineEdit>(dialog, QLatin1String(b.box))->text(), QLatin1String(b.code));
    EXPECT_EQ(storedCode(), QLatin1String(b.code));
    clickButton(dialog, QStringLiteral("Cancel"));
  }
  // The document is not the target of these buttons.
  EXPECT_EQ(text(), QStringLiteral("kept"));
  // A box whose dialog was discarded meanwhile is simply not filled.
  QWidget* table = showWindow(QStringLiteral("tbl1"));
  QTest::mouseClick(control<QPushButton>(table, QStringLiteral("Command3")), Qt::LeftButton);
  table->close();
  platform::testing::processEvents();
  clickButton(picker, QStringLiteral("Ok"));
  EXPECT_EQ(storedCode(), QStringLiteral("FF0000"));
  EXPECT_EQ(text(), QStringLiteral("kept"));
}

TEST_F(DovrahColorPicker, ToolsMenuPutsThePickedCodeInPlaceOfTheSelection) {
  clickButton(picker, QStringLiteral("Cancel"));
  setText(QStringLiteral("color: 336699;"), 7, 6);
  // Tools > "&Color Picker..." by its key, from the document.
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(picker->isVisible());
  EXPECT_EQ(text(), QStringLiteral("color: 336699;"));
  fill(picker, QStringLiteral("Text2"), QStringLiteral("255"));
  QTest::mouseClick(control<QPushButton>(picker, QStringLiteral("Command2")), Qt::LeftButton);
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(text(), QStringLiteral("color: 00FF00;"));
  EXPECT_EQ(caret(), 13);
  EXPECT_EQ(storedCode(), QStringLiteral("00FF00"));
  // Cancel puts nothing anywhere; the next Ok goes in at the caret as it stands then.
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  fill(picker, QStringLiteral("Text1"), QStringLiteral("16"));
  QTest::mouseClick(control<QPushButton>(picker, QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_EQ(text(), QStringLiteral("color: 00FF00;"));
  activate();
  press(Qt::Key_P, Qt::ControlModifier);
  setText(QStringLiteral("a  b"), 2);
  QTest::mouseClick(control<QPushButton>(picker, QStringLiteral("Command2")), Qt::LeftButton);
  EXPECT_EQ(text(), QStringLiteral("a 10FF00 b"));
}

// A window put away hands the keys back to the window it was opened from: the picker's Ok to the body
// dialog whose "Choose Color" opened it, the body dialog's Escape to the main window and its document.
TEST_F(DovrahColorPicker, APutAwayWindowHandsTheKeysBackToTheWindowThatOpenedIt) {
  clickButton(picker, QStringLiteral("Cancel"));
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  QWidget* body = showWindow(QStringLiteral("body1"));
  ASSERT_EQ(QApplication::activeWindow(), body);
  QTest::mouseClick(control<QPushButton>(body, QStringLiteral("Command3(1)")), Qt::LeftButton);
  platform::testing::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), picker);
  fill(picker, QStringLiteral("Text1"), QStringLiteral("255"));
  press(Qt::Key_Return);
  platform::testing::processEvents();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(control<QLineEdit>(body, QStringLiteral("Text3"))->text(), QStringLiteral("FF0000"));
  EXPECT_EQ(QApplication::activeWindow(), body);
  press(Qt::Key_Escape);
  platform::testing::processEvents();
  EXPECT_FALSE(body->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &form());
  ASSERT_EQ(focused(), &editor());
  type(QStringLiteral("x"));
  EXPECT_EQ(text(), QStringLiteral("axb"));
}

// A window put away after the window it was opened from went away hands the keys to the main window and
// its document: the picker's Ok after the body dialog that opened it was put away with Escape.
TEST_F(DovrahColorPicker, APutAwayWindowWhoseOpenerWentHandsTheKeysToTheMainWindow) {
  clickButton(picker, QStringLiteral("Cancel"));
  setText(QStringLiteral("ab"), 1);
  activate();
  editor().setFocus();
  QWidget* body = showWindow(QStringLiteral("body1"));
  QTest::mouseClick(control<QPushButton>(body, QStringLiteral("Command3(1)")), Qt::LeftButton);
  platform::testing::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), picker);
  platform::testing::activate(body);
  press(Qt::Key_Escape);
  platform::testing::processEvents();
  ASSERT_FALSE(body->isVisible());
  platform::testing::activate(picker);
  press(Qt::Key_Return);
  platform::testing::processEvents();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &form());
  ASSERT_EQ(focused(), &editor());
  type(QStringLiteral("x"));
  EXPECT_EQ(text(), QStringLiteral("axb"));
}

}  // namespace
}  // namespace dovrahtml::testing
