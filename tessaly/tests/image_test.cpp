// The Image dialog: one IMAGE tag right after the selection, from a chosen picture or typed values.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyImage = TessalyDialogTest;

// Checks the IMAGE tag that typed values and the alignment give, in both tag cases.
TEST_F(TessalyImage, FieldsGiveTheTagInBothTagCases) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, QString>> boxes;
    QString alignment;  // empty: left at DEFAULT
    QString upper;
    QString lower;
  };
  // SRC, ALT, HEIGHT, WIDTH and ALIGN are always written, even when empty or defaulted, while
  // HSPACE, VSPACE and BORDER appear only when typed, as the "vertical space only" case shows;
  // ALIGN always comes last.
  const Case cases[] = {
      {"fresh", {}, "",
       "<IMAGE SRC=\"Insert image here\" ALT=\"Image\" HEIGHT=\"\" WIDTH=\"\" ALIGN=\"DEFAULT\">",
       "<image src=\"Insert image here\" alt=\"Image\" height=\"\" width=\"\" align=\"DEFAULT\">"},
      {"everything",
       {{"txtSource", "Pics/Cat.JPG"},
        {"txtAltText", "A Cat"},
        {"txtHeight", "60"},
        {"txtWidth", "120"},
        {"txtHSpace", "4"},
        {"txtVSpace", "5"},
        {"txtBorder", "0"}},
       "ABSMIDDLE",
       "<IMAGE SRC=\"Pics/Cat.JPG\" ALT=\"A Cat\" HEIGHT=\"60\" WIDTH=\"120\" HSPACE=\"4\" VSPACE=\"5\" BORDER=\"0\" "
       "ALIGN=\"ABSMIDDLE\">",
       "<image src=\"Pics/Cat.JPG\" alt=\"A Cat\" height=\"60\" width=\"120\" hspace=\"4\" vspace=\"5\" border=\"0\" "
       "align=\"ABSMIDDLE\">"},
      {"vertical space only", {{"txtVSpace", "2"}}, "LEFT",
       "<IMAGE SRC=\"Insert image here\" ALT=\"Image\" HEIGHT=\"\" WIDTH=\"\" VSPACE=\"2\" ALIGN=\"LEFT\">",
       "<image src=\"Insert image here\" alt=\"Image\" height=\"\" width=\"\" vspace=\"2\" align=\"LEFT\">"},
  };
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      selectWord();
      show("frmImage");
      // Only the listed boxes are typed into; the others keep the dialog's starting text.
      for (const auto& [box, value] : c.boxes) type(box, value);
      // An empty alignment leaves the list at DEFAULT, and DEFAULT is still written.
      if (!c.alignment.isEmpty()) pick("cboAlignment", c.alignment);
      click("cmdOK");
      // The tag follows the word and does not wrap it, and the values keep their typed case.
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
    }
  }
}

TEST_F(TessalyImage, AChosenPictureFillsSourceTextAndSize) {
  const QString logo = pictureFile(QStringLiteral("logo.gif"), 120, 60);
  const QString wide = pictureFile(QStringLiteral("wide.png"), 300, 20);
  setTextAndSelect(QStringLiteral("Logo"), 0, 4);
  show("frmImage");
  // The list holds ten alignments and starts at DEFAULT, which the label also shows.
  EXPECT_EQ(entries("cboAlignment"), QStringList({"DEFAULT", "LEFT", "RIGHT", "TOP", "TEXTTOP", "MIDDLE", "ABSMIDDLE",
                                                 "BASELINE", "BOTTOM", "ABSBOTTOM"}));
  EXPECT_EQ(text("lblAlignment"), QStringLiteral("DEFAULT"));
  // A 300×20 picture is chosen first to show how a picture wider than the preview is handled.
  script().chooseFile(wide);
  click("cmdImage");
  // A picture wider than the preview is shown scaled down; its size stays its own.
  EXPECT_EQ(text("txtWidth"), QStringLiteral("300"));
  // The preview's pixmap is no wider than the label's contents and not empty.
  EXPECT_LE(control<QLabel>("Image1")->pixmap().width(), control<QLabel>("Image1")->contentsRect().width());
  EXPECT_GT(control<QLabel>("Image1")->pixmap().width(), 0);
  // Choosing a second picture replaces the first picture's values: source and alt text become the
  // file name without its folder, and the size comes from the picture, 60 by 120.
  script().chooseFile(logo);
  click("cmdImage");
  EXPECT_EQ(text("txtSource"), QStringLiteral("logo.gif"));
  EXPECT_EQ(text("txtAltText"), QStringLiteral("logo.gif"));
  EXPECT_EQ(text("txtHeight"), QStringLiteral("60"));
  EXPECT_EQ(text("txtWidth"), QStringLiteral("120"));
  EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
  // The shared ChosenImagePath is left empty after the choice.
  EXPECT_TRUE(ChosenImagePath.isEmpty());
  click("cmdOK");
  EXPECT_EQ(editor()->Text(),
            QStringLiteral("Logo<IMAGE SRC=\"logo.gif\" ALT=\"logo.gif\" HEIGHT=\"60\" WIDTH=\"120\" ALIGN=\"DEFAULT\">"));
}

// A file that cannot be read as a picture still gives its name, but the size boxes are cleared,
// even the typed 9, and the preview is emptied.
TEST_F(TessalyImage, AFileThatIsNoPictureFillsTheNamesAndLeavesTheSizeEmpty) {
  const QString notPicture = scratchFile(QStringLiteral("broken.jpg"), "not a picture");
  setTextAndSelect(QString(), 0, 0);
  show("frmImage");
  type("txtHeight", QStringLiteral("9"));
  script().chooseFile(notPicture);
  click("cmdImage");
  EXPECT_EQ(text("txtSource"), QStringLiteral("broken.jpg"));
  EXPECT_EQ(text("txtHeight"), QString());
  EXPECT_EQ(text("txtWidth"), QString());
  EXPECT_TRUE(control<QLabel>("Image1")->pixmap().isNull());
}

}  // namespace
}  // namespace tessaly::testing
