// The Font dialog: a FONT pair around the selection, with a relative size or with the chosen colour,
// size and face.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyFont = TessalyDialogTest;

// Each case runs with uppercase tags and then lowercase tags. Attributes appear in the order
// colour, size, face, and any attribute left unchosen is left out, so the first case gives a bare
// FONT pair.
TEST_F(TessalyFont, ChosenAttributesGiveTheTagInBothTagCases) {
  struct Case {
    QString face;   // chosen with the font chooser, empty: none
    QColor color;   // chosen with the colour chooser, invalid: none
    QString size;
    QString upper;
    QString lower;
  };
  const Case cases[] = {
      {"", QColor(), "", "<FONT>word</FONT>", "<font>word</font>"},
      {"", QColor(), "3", "<FONT SIZE=\"3\">word</FONT>", "<font size=\"3\">word</font>"},
      {"Times New Roman", QColor(0x00, 0xFF, 0x80), "7",
       "<FONT COLOR=\"#00FF80\" SIZE=\"7\" FACE=\"Times New Roman\">word</FONT>",
       "<font color=\"#00FF80\" size=\"7\" face=\"Times New Roman\">word</font>"},
      {"Arial", QColor(), "", "<FONT FACE=\"Arial\">word</FONT>", "<font face=\"Arial\">word</font>"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      // The trace joins face, size and case, e.g. "Times New Roman7 upper", so a failing case can
      // be told apart.
      SCOPED_TRACE((c.face + c.size + (lower ? " lower" : " upper")).toStdString());
      UseLowercaseTags = lower;
      selectWord();
      show("frmFont");
      if (!c.face.isEmpty()) {
        // The scripted font chooser answers the next cmdFont click by setting the face name on the
        // dialog it is handed.
        script().chooseFont([face = c.face](platform::FontDialog& d) { d.name = face; });
        click("cmdFont");
        EXPECT_EQ(text("lblFontFace"), c.face);
        // The label both names the chosen face and is drawn in it.
        EXPECT_EQ(control<QLabel>("lblFontFace")->font().family(), c.face);
      }
      if (c.color.isValid()) {
        script().chooseColor(c.color);
        click("cmdFontColor");
        // The chosen colour tints the text of both labels, so face and colour are previewed
        // together.
        EXPECT_EQ(control<QLabel>("lblFontColor")->palette().color(QPalette::Text), c.color);
        EXPECT_EQ(control<QLabel>("lblFontFace")->palette().color(QPalette::Text), c.color);
      }
      if (!c.size.isEmpty()) pick("cboFontSize", c.size);
      click("cmdOK");
      // Only the tag names and attribute names change with the case; values such as "#00FF80" and
      // "Times New Roman" keep their case.
      EXPECT_EQ(writtenOverWord(), lower ? c.lower : c.upper);
    }
  }
}

// Each button writes its own signed size at once and closes the dialog. The 5 picked in the size
// box never reaches the tag.
TEST_F(TessalyFont, RelativeSizeButtonsActAtOnceAndIgnoreTheChoices) {
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdFontPlusOne", "+1"},  {"cmdFontPlusTwo", "+2"},  {"cmdFontPlusThree", "+3"},
      {"cmdFontMinusOne", "-1"}, {"cmdFontMinusTwo", "-2"}, {"cmdFontMinusThree", "-3"},
  };
  for (const bool lower : {false, true}) {
    UseLowercaseTags = lower;
    for (const auto& [button, n] : buttons) {
      SCOPED_TRACE(button);
      selectWord();
      show("frmFont");
      pick("cboFontSize", QStringLiteral("5"));
      click(button);
      const QString expected = QStringLiteral("<FONT SIZE=\"") + QLatin1String(n) + QStringLiteral("\">word</FONT>");
      // Lowering the whole expected string is enough here because values like "+1" have no
      // letters.
      EXPECT_EQ(writtenOverWord(), lower ? expected.toLower() : expected);
      EXPECT_FALSE(isLoaded("frmFont"));
    }
  }
  // Nothing selected: the pair side by side at the caret.
  setTextAndSelect(QStringLiteral("ab"), 1, 0);
  UseLowercaseTags = false;
  show("frmFont");
  click("cmdFontMinusOne");
  EXPECT_EQ(editor()->Text(), QStringLiteral("a<FONT SIZE=\"-1\"></FONT>b"));
}

TEST_F(TessalyFont, ALaterChoiceReplacesAndACancelKeeps) {
  selectWord();
  show("frmFont");
  // The size box offers 1 to 7 and starts empty, so no SIZE is written unless a size is picked.
  EXPECT_EQ(entries("cboFontSize"), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(text("cboFontSize"), QString());
  // The three colour answers serve the three clicks below in order: red, then blue replacing it,
  // then a cancel that keeps blue.
  script().chooseColor(QColor(255, 0, 0)).chooseColor(QColor(0, 0, 255)).cancelColorDialog();
  click("cmdFontColor");
  click("cmdFontColor");
  click("cmdFontColor");
  // The first click sets Courier New; the second is cancelled and keeps it.
  script().chooseFont([](platform::FontDialog& d) { d.name = QStringLiteral("Courier New"); }).cancelFontDialog();
  click("cmdFont");
  click("cmdFont");
  click("cmdOK");
  // No size was picked, so the tag holds only the last colour and the face.
  EXPECT_EQ(writtenOverWord(), QStringLiteral("<FONT COLOR=\"#0000FF\" FACE=\"Courier New\">word</FONT>"));
}

}  // namespace
}  // namespace tessaly::testing
