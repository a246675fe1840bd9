// The choosers: what each sets on the frame's shared dialog control, the result strings it fills, and
// that every chooser empties all nine first (a cancelled one leaves them all empty).
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyChoosers = TessalyDialogTest;

// The nine result strings in a fixed order, so one list comparison catches any string that was
// left over or filled.
QStringList allResults() {
  return {ChosenColorNumber, ChosenColorHex,    ChosenFontName,  ChosenImagePath, ChosenImageName,
          ChosenPageName,    ChosenBrowserPath, ChosenSoundName, ChosenSoundPath};
}

// Sets all nine results to "old", so a check can tell which ones a chooser emptied or filled.
void fillAllResults() {
  for (QString* r : {&ChosenColorNumber, &ChosenColorHex, &ChosenFontName, &ChosenImagePath, &ChosenImageName,
                     &ChosenPageName, &ChosenBrowserPath, &ChosenSoundName, &ChosenSoundPath})
    *r = QStringLiteral("old");
}

TEST_F(TessalyChoosers, ColorHexGivesTheNumberAndTheDigitsInRedGreenBlueOrder) {
  struct Case {
    QColor color;
    QString number;
    QString hex;
  };
  // The number is red + green × 256 + blue × 65536, and the hex gives red first. For example,
  // (0xAB, 0xCD, 0xEF) gives 0xEFCDAB and "ABCDEF", and pure blue gives 255 × 65536 = 16711680.
  const Case cases[] = {
      {QColor(0, 0, 0), "0", "000000"},
      {QColor(255, 0, 0), "255", "FF0000"},
      {QColor(0, 0, 255), QString::number(255 * 65536), "0000FF"},
      {QColor(0xAB, 0xCD, 0xEF), QString::number(0xEFCDAB), "ABCDEF"},
      {QColor(0x01, 0x02, 0x03), QString::number(0x030201), "010203"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex.toStdString());
    fillAllResults();
    script().chooseColor(c.color);
    ChooseColorHex();
    EXPECT_EQ(ChosenColorNumber, c.number);
    EXPECT_EQ(ChosenColorHex, c.hex);
    // No result keeps "old": ChooseColorHex empties all nine and then fills only the number and
    // the hex.
    EXPECT_EQ(allResults().count(QStringLiteral("old")), 0);
  }
  EXPECT_EQ(frame->commonDialog().Flags(), platform::cdlCCRGBInit);
  EXPECT_TRUE(frame->commonDialog().CancelError());
}

TEST_F(TessalyChoosers, EveryChooserCancelledLeavesAllNineEmpty) {
  // Each entry queues a cancel for the kind of dialog its chooser opens and then runs the chooser.
  const std::pair<const char*, std::function<void()>> choosers[] = {
      {"ChooseTagColor", [] { script().cancelColorDialog(); ChooseTagColor(); }},
      {"ChooseColorHex", [] { script().cancelColorDialog(); ChooseColorHex(); }},
      {"ChooseFontName", [] { script().cancelFontDialog(); ChooseFontName(); }},
      {"ChooseImageFile", [] { script().cancelFileDialog(); ChooseImageFile(); }},
      {"ChoosePageFile", [] { script().cancelFileDialog(); ChoosePageFile(); }},
      {"ChooseBrowserFile", [] { script().cancelFileDialog(); ChooseBrowserFile(); }},
      {"ChooseSoundFile", [] { script().cancelFileDialog(); ChooseSoundFile(); }},
  };
  for (const auto& [name, run] : choosers) {
    SCOPED_TRACE(name);
    fillAllResults();
    run();
    // Nine empty strings even after a cancel, because every chooser empties them before its dialog
    // opens.
    EXPECT_EQ(allResults(), QStringList(9, QString()));
  }
  // Cancelling records no prompt in any of the seven choosers.
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST_F(TessalyChoosers, FileChoosersSetTheirFilterAndFlagsAndGiveNameAndPath) {
  const QString folder = folders().scratch;
  const QString image = scratchFile(QStringLiteral("logo.gif"), "GIF89a");
  const QString page = scratchFile(QStringLiteral("index.htm"), "<html>");
  const QString sound = scratchFile(QStringLiteral("tune.mid"), "MThd");
  CommonDialog& d = frame->commonDialog();

  d.setFileName(QStringLiteral("/old/name.htm"));
  d.setFlags(0x2);  // what the previous dialog left: the image chooser keeps it
  // The dialog opens with no file name, although "/old/name.htm" was left in the shared control.
  script().chooseFile(image, [](const platform::FileDialog& f) {
    EXPECT_EQ(f.filter, QStringLiteral("Image files (*.gif; *.jpg)|*.gif; *.jpg"));
    EXPECT_EQ(f.fileName, QString());
  });
  ChooseImageFile();
  EXPECT_EQ(ChosenImagePath, image);
  EXPECT_EQ(ChosenImageName, QStringLiteral("logo.gif"));
  // cdlOFNExtensionDifferent is masked out and only the other bits are compared. The image chooser
  // leaves the 0x2 set before it.
  EXPECT_EQ(d.Flags() & ~platform::cdlOFNExtensionDifferent, 0x2);

  script().chooseFile(page, [](const platform::FileDialog& f) {
    EXPECT_EQ(f.filter, QStringLiteral("HTML files (*.htm; *.html)|*.htm; *.html|All files (*.*)|*.*"));
    EXPECT_TRUE(f.fileMustExist);
    EXPECT_FALSE(f.multiSelect);
    EXPECT_EQ(f.fileName, QString());
  });
  ChoosePageFile();
  EXPECT_EQ(ChosenPageName, QStringLiteral("index.htm"));
  // Each chooser empties the results of the one before, so the image path is gone once the page
  // chooser has run.
  EXPECT_EQ(ChosenImagePath, QString());  // emptied by the next chooser
  EXPECT_EQ(d.Flags() & ~platform::cdlOFNExtensionDifferent, 0x1804);

  script().chooseFile(sound, [](const platform::FileDialog& f) {
    EXPECT_EQ(f.filter, QStringLiteral("Sound files (*.mid; *.wav)|*.mid; *.wav|All files (*.*)|*.*"));
    EXPECT_TRUE(f.fileMustExist);
    EXPECT_TRUE(f.multiSelect);
    EXPECT_FALSE(f.overwritePrompt);
  });
  ChooseSoundFile();
  EXPECT_EQ(ChosenSoundPath, sound);
  EXPECT_EQ(ChosenSoundName, QStringLiteral("tune.mid"));
  EXPECT_EQ(ChosenPageName, QString());
  EXPECT_EQ(d.Flags() & ~platform::cdlOFNExtensionDifferent, 0x83A04);
  // The sound path is the full path inside the scratch folder, not only its name.
  EXPECT_TRUE(ChosenSoundPath.startsWith(folder));
}

TEST_F(TessalyChoosers, FontNameListsScreenAndPrinterFonts) {
  script().chooseFont([](platform::FontDialog& f) { f.name = QStringLiteral("Times New Roman"); });
  ChooseFontName();
  EXPECT_EQ(ChosenFontName, QStringLiteral("Times New Roman"));
  // The font chooser sets the flags to exactly cdlCFBoth, replacing whatever was there before.
  EXPECT_EQ(frame->commonDialog().Flags(), platform::cdlCFBoth);
}

// ChooseTagColor fills only the number: (0x12, 0x34, 0x56) gives 0x563412. The next colour dialog,
// from another chooser, starts on that colour.
TEST_F(TessalyChoosers, TheColourDialogStartsOnTheColourLastChosen) {
  script().chooseColor(QColor(0x12, 0x34, 0x56));
  ChooseTagColor();
  EXPECT_EQ(ChosenColorNumber, QString::number(0x563412));
  EXPECT_EQ(ChosenColorHex, QString());  // the tag colour gives only the number
  script().chooseColor(QColor(0, 0, 0));
  ChooseColorHex();
  ASSERT_EQ(script().colorDialogs.size(), 2);
  EXPECT_EQ(script().colorDialogs[1].color, QColor(0x12, 0x34, 0x56));
}

// The digits come out lowest byte first. 0xFF8000 has red 0x00, green 0x80 and blue 0xFF, so it
// gives "0080FF".
TEST_F(TessalyChoosers, TheDigitsOfAColourNumber) {
  EXPECT_EQ(colorHexDigits(0), QStringLiteral("000000"));
  EXPECT_EQ(colorHexDigits(0xEFCDAB), QStringLiteral("ABCDEF"));
  EXPECT_EQ(colorHexDigits(0x0000FF), QStringLiteral("FF0000"));
  EXPECT_EQ(colorHexDigits(0xFF8000), QStringLiteral("0080FF"));
}

}  // namespace
}  // namespace tessaly::testing
