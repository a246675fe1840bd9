// The Frames dialog and the frameset page it writes right after the selection: the four layouts, the
// frameset and frame attributes, the read-outs of the splits, and what each style enables.
#include "DialogFixture.h"

namespace tessaly::testing {
namespace {


// The fixed start of every upper-case frameset page; it ends in CR LF so the FRAMESET block begins
// on its own line, and a page is built as kHead, then one layout's block, then kTail.
const QString kHead = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n"
    "<!-- This file must be named index.html and the other frame files linked to it -->\r\n");
// Closes the page after the FRAMESET block and ends at "</HTML>" with no line end, so any text
// that stood after the caret follows the tag directly.
const QString kTail = QStringLiteral(
    "<NOFRAMES>\r\n<!-- Put something here for non-frame browsers -->\r\n</NOFRAMES>\r\n</HTML>");
// The same in the lower tag case: the DOCTYPE's public name and the comments keep their case.
const QString kLowerHead = QStringLiteral(
    "<!doctype html public \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
    "<!-- This file must be named index.html and the other frame files linked to it -->\r\n");
// The lower-case counterpart of kTail: the tags change case, but the comment for non-frame
// browsers does not.
const QString kLowerTail = QStringLiteral(
    "<noframes>\r\n<!-- Put something here for non-frame browsers -->\r\n</noframes>\r\n</html>");

// Adds fillFrames to the dialog fixture, so each layout test starts from the same typed names,
// sources and splits.
class TessalyFrames : public TessalyDialogTest {
 protected:
  // Style 4 enables everything: fill the dialog there, then choose the style to write.
  void fillFrames() {
    // Option4 goes first because, as the read-out test checks, it enables both sliders and all
    // three frames' boxes; under Option1 the second slider and the third frame's boxes would be
    // disabled.
    click("Option4");
    // Slider1 at 30 becomes the split "30%,70%": the second share is 100 minus the slider value.
    control<QSlider>("Slider1")->setValue(30);
    // Slider2 at 20 becomes the split "20%,80%", which the ROWS attribute uses in the layouts that
    // split top from bottom.
    control<QSlider>("Slider2")->setValue(20);
    type("txtFrameOneName", QStringLiteral("Nav"));
    type("txtFrameTwoName", QStringLiteral("Main"));
    type("txtFrameThreeName", QStringLiteral("Side"));
    type("txtFrameOneSource", QStringLiteral("nav.htm"));
    // The mixed case of "Main.HTM" shows that sources are written exactly as typed, in either tag
    // case.
    type("txtFrameTwoSource", QStringLiteral("Main.HTM"));
    type("txtFrameThreeSource", QStringLiteral("side.htm"));
  }
};

// Covers each of the four layouts, filled the same way, in both the upper and the lower tag case.
TEST_F(TessalyFrames, TheFourLayoutsInBothTagCases) {
  // Each layout in the upper and in the lower tag case: names change, the values stay as typed.
  const std::tuple<const char*, QString, QString> layouts[] = {
      {"Option1",
       "<FRAMESET COLS=\"30%,70%\">\r\n"
       "\t<FRAME NAME=\"Nav\" SRC=\"nav.htm\">\r\n"
       "\t<FRAME NAME=\"Main\" SRC=\"Main.HTM\">\r\n"
       "</FRAMESET>\r\n",
       "<frameset cols=\"30%,70%\">\r\n"
       "\t<frame name=\"Nav\" src=\"nav.htm\">\r\n"
       "\t<frame name=\"Main\" src=\"Main.HTM\">\r\n"
       "</frameset>\r\n"},
      {"Option2",
       "<FRAMESET ROWS=\"20%,80%\">\r\n"
       "\t<FRAME NAME=\"Nav\" SRC=\"nav.htm\">\r\n"
       "\t<FRAME NAME=\"Main\" SRC=\"Main.HTM\">\r\n"
       "</FRAMESET>\r\n",
       "<frameset rows=\"20%,80%\">\r\n"
       "\t<frame name=\"Nav\" src=\"nav.htm\">\r\n"
       "\t<frame name=\"Main\" src=\"Main.HTM\">\r\n"
       "</frameset>\r\n"},
      {"Option3",
       "<FRAMESET ROWS=\"20%,80%\">\r\n"
       "\t<FRAME NAME=\"Nav\" SRC=\"nav.htm\">\r\n"
       "\t\t<FRAMESET COLS=\"30%,70%\">\r\n"
       "\t\t\t<FRAME NAME=\"Main\" SRC=\"Main.HTM\">\r\n"
       "\t\t\t<FRAME NAME=\"Side\" SRC=\"side.htm\">\r\n"
       "\t\t</FRAMESET>\r\n"
       "</FRAMESET>\r\n",
       "<frameset rows=\"20%,80%\">\r\n"
       "\t<frame name=\"Nav\" src=\"nav.htm\">\r\n"
       "\t\t<frameset cols=\"30%,70%\">\r\n"
       "\t\t\t<frame name=\"Main\" src=\"Main.HTM\">\r\n"
       "\t\t\t<frame name=\"Side\" src=\"side.htm\">\r\n"
       "\t\t</frameset>\r\n"
       "</frameset>\r\n"},
      {"Option4",
       "<FRAMESET COLS=\"30%,70%\">\r\n"
       "\t\t<FRAMESET ROWS=\"20%,80%\">\r\n"
       "\t\t\t<FRAME NAME=\"Nav\" SRC=\"nav.htm\">\r\n"
       "\t\t\t<FRAME NAME=\"Main\" SRC=\"Main.HTM\">\r\n"
       "\t\t</FRAMESET>\r\n"
       "\t<FRAME NAME=\"Side\" SRC=\"side.htm\">\r\n"
       "</FRAMESET>\r\n",
       "<frameset cols=\"30%,70%\">\r\n"
       "\t\t<frameset rows=\"20%,80%\">\r\n"
       "\t\t\t<frame name=\"Nav\" src=\"nav.htm\">\r\n"
       "\t\t\t<frame name=\"Main\" src=\"Main.HTM\">\r\n"
       "\t\t</frameset>\r\n"
       "\t<frame name=\"Side\" src=\"side.htm\">\r\n"
       "</frameset>\r\n"},
  };
  // The outer loop sets the tag case, and the inner loop writes every layout once in that case.
  for (const bool lower : {false, true}) {
    for (const auto& [option, upperFrames, lowerFrames] : layouts) {
      // A failure is labelled with the style and the case, for example "Option3 lower".
      SCOPED_TRACE(std::string(option) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      // Each round selects the word again and loads the dialog again before filling it, so every
      // layout starts from the same fields.
      selectWord();
      show("frmFrames");
      fillFrames();
      // The style is chosen after filling, and the typed values survive the switch: Option1 writes
      // Nav and Main under COLS, Option2 writes them under ROWS, Option3 nests a COLS set holding
      // Main and Side under ROWS, and Option4 nests a ROWS set holding Nav and Main under COLS,
      // with Side last.
      click(option);
      click("cmdOK");
      // The expected page is the head, the layout's block and the tail, all in the tag case of the
      // round.
      const QString page = lower ? kLowerHead + lowerFrames + kLowerTail : kHead + upperFrames + kTail;
      // The selection stays; the page follows it, and the text after the caret goes on behind "</HTML>".
      EXPECT_EQ(writtenOverWord(), QStringLiteral("word") + page);
    }
  }
}

// With the dialog as loaded, both sliders are at 0, so the split is "0%,100%"; empty names and
// sources are still written as empty attributes.
TEST_F(TessalyFrames, TheDialogAsLoadedWritesTheWholeSplitToTheSecondColumn) {
  // Empty text with the caret at 0 makes the editor's whole text equal the page.
  setTextAndSelect(QString(), 0, 0);
  show("frmFrames");
  click("cmdOK");
  EXPECT_EQ(editor()->Text(), kHead +
                                  "<FRAMESET COLS=\"0%,100%\">\r\n"
                                  "\t<FRAME NAME=\"\" SRC=\"\">\r\n"
                                  "\t<FRAME NAME=\"\" SRC=\"\">\r\n"
                                  "</FRAMESET>\r\n" +
                                  kTail);
}

// Checks how the border, spacing, margin, scrolling and resize choices become FRAMESET and FRAME
// attributes, and which controls the border choice disables.
TEST_F(TessalyFrames, BorderMarginsScrollingAndResizing) {
  setTextAndSelect(QString(), 0, 0);
  show("frmFrames");
  // The scripted colour dialog answers red, and the button fills the box with the six digits,
  // without a "#".
  script().chooseColor(QColor(255, 0, 0));
  click("cmdBorderColor");
  EXPECT_EQ(text("txtBorderColor"), QStringLiteral("FF0000"));
  // Border NO clears the colour, sets the spacing to "0" and disables the colour box, the colour
  // button and the spacing box.
  pick("cboBorder", QStringLiteral("NO"));
  EXPECT_EQ(text("txtBorderColor"), QString());
  EXPECT_EQ(text("txtFrameSpacing"), QStringLiteral("0"));
  EXPECT_FALSE(enabled("txtBorderColor"));
  EXPECT_FALSE(enabled("cmdBorderColor"));
  EXPECT_FALSE(enabled("txtFrameSpacing"));
  // Typed margins appear on every frame as MARGINWIDTH and MARGINHEIGHT, resize NO becomes a bare
  // NORESIZE, and scrolling NO becomes SCROLLING="NO".
  type("txtMarginwidth", QStringLiteral("5"));
  type("txtMarginheight", QStringLiteral("6"));
  pick("cboScrolling", QStringLiteral("NO"));
  pick("cboResize", QStringLiteral("NO"));
  click("cmdOK");
  // Both frames carry the same attributes, so one expected line serves twice.
  const QString frame = QStringLiteral("\t<FRAME NAME=\"\" SRC=\"\" MARGINWIDTH=\"5\" MARGINHEIGHT=\"6\" SCROLLING=\"NO\" NORESIZE>\r\n");
  // With border NO the FRAMESET gets FRAMESPACING="0", BORDER="NONE" and FRAMEBORDER="0", and no
  // BORDERCOLOR is written.
  EXPECT_EQ(editor()->Text(), kHead +
                                  "<FRAMESET COLS=\"0%,100%\" FRAMESPACING=\"0\" BORDER=\"NONE\" FRAMEBORDER=\"0\">\r\n" +
                                  frame + frame + "</FRAMESET>\r\n" + kTail);

  // A border with a colour typed with its own "#", spacing and scrolling YES.
  setTextAndSelect(QString(), 0, 0);
  // The dialog is loaded afresh here, with the border back at YES and its boxes enabled.
  show("frmFrames");
  // The dialog puts its own "#" before the box's text, so a colour typed with a "#" is written as
  // "##00FF00".
  type("txtBorderColor", QStringLiteral("#00FF00"));
  type("txtFrameSpacing", QStringLiteral("3"));
  pick("cboScrolling", QStringLiteral("YES"));
  click("cmdOK");
  // The margin boxes are left empty in this round and give no margin attributes; scrolling YES is
  // written as SCROLLING="YES".
  const QString frameYes = QStringLiteral("\t<FRAME NAME=\"\" SRC=\"\" SCROLLING=\"YES\">\r\n");
  // With the border at YES, neither BORDER nor FRAMEBORDER is written; BORDERCOLOR follows
  // FRAMESPACING.
  EXPECT_EQ(editor()->Text(), kHead + "<FRAMESET COLS=\"0%,100%\" FRAMESPACING=\"3\" BORDERCOLOR=\"##00FF00\">\r\n" +
                                  frameYes + frameYes + "</FRAMESET>\r\n" + kTail);
}

// Switching the border to NO and back to YES enables the three controls again, but neither the
// typed "123456" nor the earlier spacing comes back.
TEST_F(TessalyFrames, BorderYesAgainKeepsTheSpacingZeroAndTheColourEmpty) {
  show("frmFrames");
  type("txtBorderColor", QStringLiteral("123456"));
  pick("cboBorder", QStringLiteral("NO"));
  pick("cboBorder", QStringLiteral("YES"));
  EXPECT_TRUE(enabled("txtBorderColor"));
  EXPECT_TRUE(enabled("cmdBorderColor"));
  EXPECT_TRUE(enabled("txtFrameSpacing"));
  EXPECT_EQ(text("txtBorderColor"), QString());
  EXPECT_EQ(text("txtFrameSpacing"), QStringLiteral("0"));
}

// Checks the dialog's starting state, the read-outs of both sliders and which controls each of the
// four styles enables.
TEST_F(TessalyFrames, ReadOutsFollowTheSlidersAndEachStyleEnablesItsControls) {
  show("frmFrames");
  // The dialog opens on Option1, with each slider at 0, so the first read-out of each pair shows 0
  // and the second shows 100.
  EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
  for (const char* readOut : {"Label1", "Label3"}) EXPECT_EQ(text(readOut), QStringLiteral("0"));
  for (const char* readOut : {"Label2", "Label4"}) EXPECT_EQ(text(readOut), QStringLiteral("100"));
  EXPECT_EQ(entries("cboBorder"), QStringList({"YES", "NO"}));
  EXPECT_EQ(entries("cboResize"), QStringList({"YES", "NO"}));
  // Scrolling offers three choices and starts at AUTO; border and resize offer only YES and NO.
  EXPECT_EQ(entries("cboScrolling"), QStringList({"AUTO", "YES", "NO"}));
  EXPECT_EQ(text("cboScrolling"), QStringLiteral("AUTO"));

  // Slider1 at 37 shows 37 in Label1 and 100 − 37 = 63 in Label2.
  control<QSlider>("Slider1")->setValue(37);
  EXPECT_EQ(text("Label1"), QStringLiteral("37"));
  EXPECT_EQ(text("Label2"), QStringLiteral("63"));
  click("Option4");
  // Slider2 at 100 shows 100 in Label3 and 0 in Label4.
  control<QSlider>("Slider2")->setValue(100);
  EXPECT_EQ(text("Label3"), QStringLiteral("100"));
  EXPECT_EQ(text("Label4"), QStringLiteral("0"));

  // Gives, for each style, whether the left/right slider group, the top/bottom slider group and
  // the third frame's boxes should be enabled.
  struct Style {
    const char* option;
    bool leftRight, topBottom, third;
  };
  const Style styles[] = {
      {"Option1", true, false, false}, {"Option2", false, true, false},
      {"Option3", true, true, true},   {"Option4", true, true, true},
  };
  // Text typed into the third frame's name must survive its box being disabled by Option1 or
  // Option2.
  type("txtFrameThreeName", QStringLiteral("kept"));
  for (const Style& s : styles) {
    SCOPED_TRACE(s.option);
    click(s.option);
    int checked = 0;
    // Counting the checked buttons after each click shows that the four styles exclude each other.
    for (const char* o : {"Option1", "Option2", "Option3", "Option4"}) checked += control<QRadioButton>(o)->isChecked();
    EXPECT_EQ(checked, 1);
    // Slider1 and its four labels are enabled only in the styles that split left from right.
    for (const char* c : {"Slider1", "Label1", "Label2", "Label5", "Label6"}) EXPECT_EQ(enabled(c), s.leftRight) << c;
    // Slider2 and its four labels are enabled only in the styles that split top from bottom.
    for (const char* c : {"Slider2", "Label3", "Label4", "Label7", "Label8"}) EXPECT_EQ(enabled(c), s.topBottom) << c;
    // The first two frames' boxes and buttons stay enabled under every style.
    for (const char* c : {"txtFrameOneName", "Label9", "txtFrameOneSource", "cmdFrameOneSource", "txtFrameTwoName",
                          "Label10", "txtFrameTwoSource", "cmdFrameTwoSource"})
      EXPECT_TRUE(enabled(c)) << c;
    // The third frame's controls are enabled only under Option3 and Option4.
    for (const char* c : {"txtFrameThreeName", "Label11", "txtFrameThreeSource", "cmdFrameThreeSource"})
      EXPECT_EQ(enabled(c), s.third) << c;
    EXPECT_EQ(text("txtFrameThreeName"), QStringLiteral("kept"));
    // A disabled slider's read-outs keep their last values.
    EXPECT_EQ(text("Label1"), QStringLiteral("37"));
    // Label4 keeps the 0 from Slider2 at 100, even under styles that disable Slider2.
    EXPECT_EQ(text("Label4"), QStringLiteral("0"));
  }
}

// Each of the three source buttons fills its own box with the chosen page's name, without its
// folder.
TEST_F(TessalyFrames, FrameSourcesComeFromThePageChooserWithoutTheirFolder) {
  // The scratch file sits in a folder, yet only "left.htm" should reach the box.
  const QString page = scratchFile(QStringLiteral("left.htm"), "<html>");
  show("frmFrames");
  // Option3 enables all three frames' source buttons.
  click("Option3");
  const std::pair<const char*, const char*> frames[] = {{"cmdFrameOneSource", "txtFrameOneSource"},
                                                        {"cmdFrameTwoSource", "txtFrameTwoSource"},
                                                        {"cmdFrameThreeSource", "txtFrameThreeSource"}};
  for (const auto& [button, box] : frames) {
    type(box, QStringLiteral("typed.htm"));
    // A cancelled chooser leaves the typed text in the box.
    script().cancelFileDialog();
    click(button);
    EXPECT_EQ(text(box), QStringLiteral("typed.htm"));
    script().chooseFile(page);
    click(button);
    EXPECT_EQ(text(box), QStringLiteral("left.htm"));
    // After each choice the shared ChosenPageName is empty again.
    EXPECT_TRUE(ChosenPageName.isEmpty());
  }
}

}  // namespace
}  // namespace tessaly::testing
