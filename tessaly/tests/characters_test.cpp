// The Characters dialog: a reference in place of the selection, or a tag pair around it; every button
// closes the dialog.
#include "DialogFixture.h"
#include "dialogs/frmCharacterSet.h"

namespace tessaly::testing {
namespace {

using TessalyCharacters = TessalyDialogTest;

// Each pair gives a button's object name and the exact reference text its click must leave in
// place of the selected word. All 26 pairs run under both tag cases, 52 runs in all.
TEST_F(TessalyCharacters, EveryReferenceButtonReplacesTheSelection) {
  const std::pair<const char*, const char*> references[] = {
      {"cmdOpenParen", "&#40;"},   {"cmdCloseParen", "&#41;"},  {"cmdDoubleQuote", "&#34;"}, {"cmdSingleQuote", "&#39;"},
      {"cmdPercent", "&#37;"},     {"cmdForwardSlash", "&#47;"}, {"cmdDash", "&#151;"},      {"cmdEquals", "&#61;"},
      {"cmdOpenBracket", "&#91;"}, {"cmdCloseQuote", "&#93;"},  {"cmdExclamation", "&#33;"}, {"cmdDollarSign", "&#36;"},
      {"cmdAmpersand", "&#38;"},   {"cmdBackSlash", "&#92;"},   {"cmdPlus", "&#43;"},        {"cmdMinus", "&#45;"},
      {"cmdAt", "&#64;"},          {"cmdNumberSign", "&#35;"},  {"cmdTilde", "&#126;"},      {"cmdAsterisk", "&#42;"},
      {"cmdQuestion", "&#63;"},    {"cmdEllipse", "&#133;"},    {"cmdLess", "&#60;"},        {"cmdMore", "&#62;"},
      {"cmdCopyright", "&#169;"},  {"cmdTrademark", "&#153;"},
  };
  // Both values of the program-wide tag-case flag are tried because a reference holds no tag
  // letters, so its text must not change with the flag.
  for (const bool lower : {false, true}) {
    UseLowercaseTags = lower;
    for (const auto& [button, reference] : references) {
      SCOPED_TRACE(button);
      // The word is selected again before each show because the previous click replaced it and
      // unloaded the dialog.
      selectWord();
      show("frmCharacterSet");
      click(button);
      EXPECT_EQ(writtenOverWord(), QLatin1String(reference));
      EXPECT_FALSE(isLoaded("frmCharacterSet"));
    }
  }
}

TEST_F(TessalyCharacters, TagPairButtonsWrapTheSelectionInTheTagCase) {
  struct Case {
    const char* button;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"cmdInferior", "<SUB>word</SUB>", "<sub>word</sub>"},
      {"cmdSuperior", "<SUP>word</SUP>", "<sup>word</sup>"},
      {"cmdUnderline", "<U>word</U>", "<u>word</u>"},
      {"cmdStrikethru", "<S>word</S>", "<s>word</s>"},
  };
  for (const bool lower : {false, true}) {
    UseLowercaseTags = lower;
    // Each case holds a button, the text it writes under upper-case tags and the text under
    // lower-case tags.
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.button) + (lower ? " lower" : " upper"));
      selectWord();
      show("frmCharacterSet");
      click(c.button);
      // The flag chooses the expected text: cmdSuperior writes "<SUP>word</SUP>" when
      // UseLowercaseTags is false and "<sup>word</sup>" when it is true.
      EXPECT_EQ(writtenOverWord(), QLatin1String(lower ? c.lower : c.upper));
      EXPECT_FALSE(isLoaded("frmCharacterSet"));
    }
  }
}

TEST_F(TessalyCharacters, ButtonsShowTheirCharacters) {
  show("frmCharacterSet");
  // Qt reads a single '&' in a button text as a mnemonic marker, so the ampersand button's text
  // holds "&&" to show one '&'.
  EXPECT_EQ(control<QPushButton>("cmdAmpersand")->text(), QStringLiteral("&&"));
  EXPECT_EQ(control<QPushButton>("cmdDoubleQuote")->text(), QStringLiteral("\""));
  EXPECT_EQ(control<QPushButton>("cmdCloseQuote")->text(), QStringLiteral("]"));
  // The 26 reference buttons and the 4 tag-pair buttons tested above make up these 30 push
  // buttons.
  EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 30);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Characters"));
}

}  // namespace
}  // namespace tessaly::testing
