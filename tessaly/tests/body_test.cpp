// The Body dialog: a BODY pair around the selection with the background image and five colours.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyBody = TessalyDialogTest;

// Each case runs with uppercase and then lowercase tags; lowercase changes tag and attribute names
// but keeps the hex digits and the file name as written.
TEST_F(TessalyBody, ChosenImageAndColoursGiveTheTagInBothTagCases) {
  const QString stars = pictureFile(QStringLiteral("Stars.GIF"), 8, 8);
  struct Case {
    const char* what;
    bool image;
    std::vector<std::pair<const char*, QColor>> colors;
    QString upper;
    QString lower;
  };
  const Case cases[] = {
      {"nothing", false, {}, "<BODY>word</BODY>", "<body>word</body>"},
      {"image, back and text", true,
       {{"cmdBackcolor", QColor(0, 0, 0x80)}, {"cmdTextColor", QColor(255, 255, 255)}},
       "<BODY BACKGROUND=\"Stars.GIF\" BGCOLOR=\"#000080\" TEXT=\"#FFFFFF\">word</BODY>",
       "<body background=\"Stars.GIF\" bgcolor=\"#000080\" text=\"#FFFFFF\">word</body>"},
      {"every colour, chosen last to first", false,
       {{"cmdCLink", QColor(5, 5, 5)},
        {"cmdVLink", QColor(4, 4, 4)},
        {"cmdLinkColor", QColor(3, 3, 3)},
        {"cmdTextColor", QColor(2, 2, 2)},
        {"cmdBackcolor", QColor(0xAB, 0xCD, 0xEF)}},
       "<BODY BGCOLOR=\"#ABCDEF\" TEXT=\"#020202\" LINK=\"#030303\" VLINK=\"#040404\" ALINK=\"#050505\">word</BODY>",
       "<body bgcolor=\"#ABCDEF\" text=\"#020202\" link=\"#030303\" vlink=\"#040404\" alink=\"#050505\">word</body>"},
  };
  // UseLowercaseTags is set before the dialog is shown. selectWord resets the text to "a word b"
  // each time, so writtenOverWord reads only this case's output.
  for (const bool lower : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      selectWord();
      show("frmBody");
      if (c.image) {
        // The file answer is queued before the click that opens the chooser. BACKGROUND and
        // lblImage hold the bare name, not the scratch path.
        script().chooseFile(stars);
        click("cmdBackgroundImage");
        EXPECT_EQ(text("lblImage"), QStringLiteral("Stars.GIF"));
        EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
      }
      // The third case chooses colours in reverse, yet the expected tag still lists BGCOLOR, TEXT,
      // LINK, VLINK, ALINK, so the order of clicks does not set the order of attributes.
      for (const auto& [button, color] : c.colors) {
        script().chooseColor(color);
        click(button);
      }
      click("cmdOK");
      EXPECT_EQ(writtenOverWord(), lower ? c.lower : c.upper);
    }
  }
}

TEST_F(TessalyBody, ColoursShowInThePreviewAndOnlyTheLastCounts) {
  selectWord();
  show("frmBody");
  // Three answers are queued for three clicks: red, green, then a cancel. The cancel keeps green,
  // so the label shows 008000, written without the hash.
  script().chooseColor(QColor(255, 0, 0)).chooseColor(QColor(0, 128, 0)).cancelColorDialog();
  click("cmdBackcolor");
  click("cmdBackcolor");
  click("cmdBackcolor");
  EXPECT_EQ(text("lblBackgroundHex"), QStringLiteral("008000"));
  // The background colour fills all five hex labels, not only lblBackgroundHex.
  for (const char* box : {"lblBackgroundHex", "lblTextHex", "lblLinkHex", "lblVisitedLinkHex", "lblClickedLinkHex"})
    EXPECT_EQ(control<QLabel>(box)->palette().color(control<QLabel>(box)->backgroundRole()), QColor(0, 128, 0)) << box;
  script().chooseColor(QColor(1, 2, 3));
  click("cmdTextColor");
  for (const char* label : {"lblTextHex", "Label1", "lblImage", "lblBackgroundHex"})
    EXPECT_EQ(control<QLabel>(label)->palette().color(control<QLabel>(label)->foregroundRole()), QColor(1, 2, 3)) << label;
  script().chooseColor(QColor(7, 8, 9));
  click("cmdCLink");
  EXPECT_EQ(control<QLabel>("Label4")->palette().color(control<QLabel>("Label4")->foregroundRole()), QColor(7, 8, 9));
  click("cmdOK");
  // LINK and VLINK were never chosen, so they are left out of the tag.
  EXPECT_EQ(writtenOverWord(), QStringLiteral("<BODY BGCOLOR=\"#008000\" TEXT=\"#010203\" ALINK=\"#070809\">word</BODY>"));
}

TEST_F(TessalyBody, AnImageThatIsNoPictureKeepsItsNameWithoutAPreview) {
  // The file holds text under a .gif name: no preview appears, yet the name still goes into
  // BACKGROUND.
  const QString notPicture = scratchFile(QStringLiteral("back.gif"), "not a picture");
  // With an empty document and nothing selected, the BODY pair is written with nothing between its
  // tags.
  setTextAndSelect(QString(), 0, 0);
  show("frmBody");
  script().chooseFile(notPicture);
  click("cmdBackgroundImage");
  EXPECT_TRUE(control<QLabel>("Image1")->pixmap().isNull());
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<BODY BACKGROUND=\"back.gif\"></BODY>"));
}

}  // namespace
}  // namespace tessaly::testing
