// The Hex Value dialog: "#" and the chosen colour's six upper-case digits right after the selection.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyHexValue = TessalyDialogTest;

// In either tag case the colour is written as "#" and six upper-case digits.
TEST_F(TessalyHexValue, TheChosenColourFollowsTheSelectionInUpperCaseWhateverTheTagCase) {
  for (const bool lower : {false, true}) {
    SCOPED_TRACE(lower ? "lower" : "upper");
    UseLowercaseTags = lower;
    // The selection covers "bgcolor=" (start 6, length 8), so the colour goes in just before ">".
    setTextAndSelect(QStringLiteral("<BODY bgcolor=>"), 6, 8);
    show("frmRGB");
    script().chooseColor(QColor(0xAB, 0xCD, 0xEF));
    click("cmdSelectColor");
    EXPECT_EQ(text("lblHexValue"), QStringLiteral("ABCDEF"));
    // The label's Base colour becomes the chosen colour, and the shared ChosenColorHex is left
    // empty.
    EXPECT_EQ(control<QLabel>("lblHexValue")->palette().color(QPalette::Base), QColor(0xAB, 0xCD, 0xEF));
    EXPECT_TRUE(ChosenColorHex.isEmpty());
    click("cmdOK");
    EXPECT_EQ(editor()->Text(), QStringLiteral("<BODY bgcolor=#ABCDEF>"));
    // OK also unloads the dialog.
    EXPECT_FALSE(isLoaded("frmRGB"));
  }
}

// Each choice replaces the label's digits; the cancelled third dialog leaves blue, and only blue
// is written.
TEST_F(TessalyHexValue, OnlyTheLastColourIsWrittenAndACancelKeepsIt) {
  selectWord();
  show("frmRGB");
  script().chooseColor(QColor(255, 0, 0));
  click("cmdSelectColor");
  script().chooseColor(QColor(0, 0, 255));
  click("cmdSelectColor");
  script().cancelColorDialog();
  click("cmdSelectColor");
  EXPECT_EQ(text("lblHexValue"), QStringLiteral("0000FF"));
  click("cmdOK");
  EXPECT_EQ(writtenOverWord(), QStringLiteral("word#0000FF"));
}

// Without any chosen colour, OK writes only "#" at the caret, which stands after "x".
TEST_F(TessalyHexValue, OkBeforeAnyColourWritesALoneNumberSign) {
  setTextAndSelect(QStringLiteral("x"), 1, 0);
  show("frmRGB");
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("x#"));
}

}  // namespace
}  // namespace tessaly::testing
