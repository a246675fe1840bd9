// The child's Options, Window Font and the choosers it and the Browser menu use.
#include "TessalyFixture.h"
#include "dialogs/Choosers.h"
#include "platform/base/vbcolor.h"

namespace tessaly::testing {
namespace {

using TessalyOptions = TessalyTest;

TEST_F(TessalyOptions, WindowFontOnAFreshStoreStartsFromTheEditorAndStoresTheChoice) {
  start();
  // The script answers the next font dialog: the checks see the values the dialog starts with, and
  // the assignments are the user's choice. On a fresh store these values come from the editor, MS
  // Sans Serif 8 with no styles.
  script().chooseFont([](platform::FontDialog& d) {
    EXPECT_EQ(d.name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d.size, 8);
    EXPECT_FALSE(d.bold);
    EXPECT_FALSE(d.italic);
    EXPECT_FALSE(d.strikeout);
    EXPECT_FALSE(d.underline);
    EXPECT_TRUE(d.effects);
    d.name = QStringLiteral("DejaVu Sans");
    d.size = 12;
    d.bold = true;
    d.underline = true;
    d.color = QColor(0, 0, 255);
  });
  choose({"Options", "Window Font"});
  EXPECT_EQ(editor()->SelFontName(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(editor()->SelFontSize(), 12);
  EXPECT_TRUE(editor()->SelBold());
  EXPECT_TRUE(editor()->SelUnderline());
  EXPECT_EQ(editor()->SelColor(), QColor(0, 0, 255));
  // Booleans are stored as the texts True and False, and the colour as a decimal number with red
  // in the lowest byte, so blue (0,0,255) is stored as 0xFF0000, that is 16711680.
  const QStringList expected = {"DejaVu Sans", "12", "True", "False", "False", "True", QString::number(0xFF0000)};
  const char* keys[] = {"FontName", "FontSize", "FontBold", "FontItalic", "FontStrikethru", "FontUnderline", "ForeColor"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(stored("Font", keys[k]), expected[k]) << keys[k];

  // The next time, the dialog starts from the stored texts; the window keeps them as its defaults, so
  // that it starts from them even when the store has lost them.
  platform::DeleteSetting(QStringLiteral("tessaly"), QStringLiteral("Font"));
  ASSERT_EQ(stored("Font", "FontName"), QStringLiteral("<none>"));
  script().chooseFont([](platform::FontDialog& d) {
    EXPECT_EQ(d.name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(d.size, 12);
    EXPECT_TRUE(d.bold);
    EXPECT_TRUE(d.underline);
    EXPECT_EQ(d.color, QColor(0, 0, 255));
  });
  choose({"Options", "Window Font"});
}

TEST_F(TessalyOptions, WindowFontCancelChangesNothing) {
  start();
  script().cancelFontDialog();
  choose({"Options", "Window Font"});
  EXPECT_EQ(editor()->SelFontName(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(stored("Font", "FontName"), QStringLiteral("<none>"));
}

TEST_F(TessalyOptions, WindowFontWithTextSelectedChangesOnlyTheSelection) {
  start();
  editor()->setText(QStringLiteral("plain BOLD plain"));
  editor()->setSelStart(6);
  // Characters 6 to 9 select BOLD; the choice applies only to them, as the check on the first five
  // characters shows, yet it is still stored.
  editor()->setSelLength(4);
  script().chooseFont([](platform::FontDialog& d) { d.bold = true; });
  choose({"Options", "Window Font"});
  EXPECT_TRUE(editor()->SelBold());
  editor()->setSelStart(0);
  editor()->setSelLength(5);
  EXPECT_FALSE(editor()->SelBold());
  EXPECT_EQ(stored("Font", "FontBold"), QStringLiteral("True"));
}

TEST_F(TessalyOptions, StoredFontTextsThatCannotBeReadLeaveTheDialogAsItWas) {
  start();
  // A first Window Font leaves the dialog control at 20 points, bold.
  script().chooseFont([](platform::FontDialog& d) {
    d.size = 20;
    d.bold = true;
  });
  choose({"Options", "Window Font"});
  // Texts that cannot be read as a number or a boolean leave those dialog fields at the values of
  // the first choice, 20 and bold, while "true" in lower case is read as True.
  store("Font", "FontSize", "big");
  store("Font", "FontBold", "yes");
  store("Font", "FontItalic", "true");
  script().chooseFont([](platform::FontDialog& d) {
    EXPECT_EQ(d.size, 20);
    EXPECT_TRUE(d.bold);
    EXPECT_TRUE(d.italic);  // "true" reads as True here
  });
  choose({"Options", "Window Font"});
}

TEST_F(TessalyOptions, ACancelledChooserEmptiesEveryResult) {
  start();
  ChosenColorNumber = "1";
  ChosenColorHex = "000001";
  ChosenFontName = "f";
  ChosenImagePath = "/i.gif";
  ChosenImageName = "i.gif";
  ChosenPageName = "p.htm";
  ChosenBrowserPath = "/b";
  ChosenSoundName = "s.wav";
  ChosenSoundPath = "/s.wav";
  // A cancelled colour dialog empties all nine chooser results, not only the colour ones, and
  // leaves the common dialog's cancel flag set.
  script().cancelColorDialog();
  ChooseTagColor();
  for (const QString* r : {&ChosenColorNumber, &ChosenColorHex, &ChosenFontName, &ChosenImagePath, &ChosenImageName,
                           &ChosenPageName, &ChosenBrowserPath, &ChosenSoundName, &ChosenSoundPath})
    EXPECT_EQ(*r, QString());
  EXPECT_TRUE(frame->commonDialog().CancelError());

  // A choice is the decimal colour number, red in the lowest byte.
  script().chooseColor(QColor(0xAB, 0xCD, 0xEF));
  ChooseTagColor();
  // (0xAB,0xCD,0xEF) gives 0xEFCDAB: blue in the highest byte and red in the lowest, written in
  // decimal.
  EXPECT_EQ(ChosenColorNumber, QString::number(0xEFCDAB));
  ClearChooserResults();
}

}  // namespace
}  // namespace tessaly::testing
