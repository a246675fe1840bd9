// The Rules dialog: an HR rule, or an IMG rule showing a chosen graphic, right after the selection.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {

using TessalyRules = TessalyDialogTest;

// One row of the table: a label for the trace, the four field entries, whether a graphic is
// chosen, and the text expected after the selected word in upper and lower tag case.
struct RuleCase {
  const char* what;
  QString width, unit, shadow, height;
  bool graphic;  // bar.gif chosen from a folder
  // Expected output, CRLF line end included.
  QString upper;
  QString lower;
};

TEST_F(TessalyRules, FieldsGiveTheRuleInBothTagCases) {
  // A 40 by 4 picture; the rows expect SRC to hold only the bare file name "Bar.GIF", with its
  // case kept, not the full path.
  const QString bar = pictureFile(QStringLiteral("Bar.GIF"), 40, 4);
  // For example, "no shade, height" has an empty width, so WIDTH is left out, height 5 adds
  // HEIGHT="5", and shadow NO adds NOSHADE. With a graphic, HEIGHT comes before WIDTH inside IMG.
  const RuleCase cases[] = {
      {"defaults", "75", "PERCENT", "YES", "", false, "<HR WIDTH=\"75%\">\r\n", "<hr width=\"75%\">\r\n"},
      {"absolute", "300", "ABSOLUTE", "YES", "", false, "<HR WIDTH=\"300\">\r\n", "<hr width=\"300\">\r\n"},
      {"no width", "", "PERCENT", "YES", "", false, "<HR>\r\n", "<hr>\r\n"},
      {"no shade, height", "", "PERCENT", "NO", "5", false, "<HR HEIGHT=\"5\" NOSHADE>\r\n",
       "<hr height=\"5\" noshade>\r\n"},
      {"graphic", "75", "PERCENT", "YES", "10", true, "<IMG SRC=\"Bar.GIF\" HEIGHT=\"10\" WIDTH=\"75%\">\r\n",
       "<img src=\"Bar.GIF\" height=\"10\" width=\"75%\">\r\n"},
      {"graphic, no shade", "50", "ABSOLUTE", "NO", "", true, "<IMG SRC=\"Bar.GIF\" WIDTH=\"50\" NOSHADE>\r\n",
       "<img src=\"Bar.GIF\" width=\"50\" noshade>\r\n"},
  };
  // The outer loop switches the shared UseLowercaseTags flag, so each row runs once per tag case.
  for (const bool lower : {false, true}) {
    for (const RuleCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      selectWord();
      show("frmRules");
      type("txtWidth", c.width);
      pick("cboWidth", c.unit);
      pick("cboShadow", c.shadow);
      type("txtHeight", c.height);
      if (c.graphic) {
        script().chooseFile(bar);
        click("cmdUseGraphic");
        // Choosing a readable picture fills the preview label.
        EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
        EXPECT_TRUE(ChosenImagePath.isEmpty());
      }
      click("cmdOK");
      // The rule is written after the selected word, and the word itself is kept.
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + (lower ? c.lower : c.upper));
    }
  }
}

TEST_F(TessalyRules, TheDialogStartsWithItsDefaults) {
  show("frmRules");
  EXPECT_EQ(text("txtWidth"), QStringLiteral("75"));
  EXPECT_EQ(entries("cboWidth"), QStringList({"PERCENT", "ABSOLUTE"}));
  EXPECT_EQ(text("cboWidth"), QStringLiteral("PERCENT"));
  EXPECT_EQ(entries("cboShadow"), QStringList({"YES", "NO"}));
  EXPECT_EQ(text("cboShadow"), QStringLiteral("YES"));
  // Height starts empty, so by default no HEIGHT attribute is written.
  EXPECT_EQ(text("txtHeight"), QString());
}

TEST_F(TessalyRules, CancellingTheImageChooserForgetsTheGraphic) {
  const QString bar = pictureFile(QStringLiteral("bar.gif"), 40, 4);
  setTextAndSelect(QString(), 0, 0);
  show("frmRules");
  // The first click takes bar.gif; the second click meets a cancelled file dialog, and that cancel
  // clears the graphic chosen before.
  script().chooseFile(bar).cancelFileDialog();
  click("cmdUseGraphic");
  click("cmdUseGraphic");
  EXPECT_TRUE(control<QLabel>("Image1")->pixmap().isNull());
  click("cmdOK");
  // With no graphic left, the output is the default HR rule: width 75 in PERCENT.
  EXPECT_EQ(editor()->Text(), QStringLiteral("<HR WIDTH=\"75%\">\r\n"));
}

TEST_F(TessalyRules, AGraphicThatIsNoPictureIsWrittenWithoutAPreview) {
  const QString notPicture = scratchFile(QStringLiteral("rule.gif"), "not a picture");
  setTextAndSelect(QString(), 0, 0);
  show("frmRules");
  script().chooseFile(notPicture);
  click("cmdUseGraphic");
  // A file that does not load as a picture gives no preview, yet its name is still written as the
  // IMG source. Height is empty, so the tag has no HEIGHT.
  EXPECT_TRUE(control<QLabel>("Image1")->pixmap().isNull());
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), QStringLiteral("<IMG SRC=\"rule.gif\" WIDTH=\"75%\">\r\n"));
}

}  // namespace
}  // namespace tessaly::testing
