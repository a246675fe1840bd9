// The tag dialogs of the HTML Tags menu: for given field values, the exact text each "&Ok" puts in place
// of the selection, where the caret lands, whether the editor gets the focus, whether the dialog goes
// away and which fields it empties; the window convention they share; their particular behaviours.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "DovrahFixture.h"
#include "dialogs/TagDialog.h"

namespace dovrahtml::testing {
namespace {

using Fields = std::vector<std::pair<const char*, QString>>;

// One use of a dialog: shown fresh, fields filled in this order ("1"/"0" tick or clear a check box or
// option button), "&Ok" clicked with "abc" selected in "xx abc yy".
struct Case {
  const char* dialog;
  Fields fields;
  QString text;      // what replaces "abc"
  int back;          // the caret: this many characters before the end of the text
  bool focus;        // the editor has the focus afterwards
  bool hides;        // the dialog is put away
  Fields after;      // fields as "&Ok" leaves them
};

const QString kDocType = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
const QString kOptions = QStringLiteral("\n<OPTION>1st option\n<OPTION>2nd option\n<OPTION>and goes on....\n</SELECT>");
const QString kFontSample = QStringLiteral(">Your text with these setting goes here</FONT>");

class DovrahTagDialogs : public DovrahFixture {
 protected:
  // A dialog, through its menu entry.
  QWidget* show(const QString& name) { return showWindow(name); }

  static QString value(QWidget* dialog, const char* name) {
    QWidget* w = control<QWidget>(dialog, QLatin1String(name));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return fieldText(w);
  }

  static QAbstractButton* okButton(QWidget* dialog) {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == QLatin1String("&Ok")) return b;
    ADD_FAILURE() << "no &Ok";
    return nullptr;
  }
  static QAbstractButton* cancelButton(QWidget* dialog) {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == QLatin1String("C&ancel")) return b;
    ADD_FAILURE() << "no C&ancel";
    return nullptr;
  }

  // A tag button of the main window holds the focus while the dialog is used, so that a dialog that
  // gives the editor no focus leaves it elsewhere.
  void focusElsewhere() {
    control<QPushButton>(&form(), QStringLiteral("Command14(1)"))->setFocus();
    platform::testing::processEvents();
  }

  void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(QLatin1String(c.dialog), c.text).toStdString());
      setText(QStringLiteral("xx abc yy"), 3, 3);
      activate();
      focusElsewhere();
      QWidget* dialog = show(QLatin1String(c.dialog));
      ASSERT_NE(dialog, nullptr);
      for (const auto& [name, v] : c.fields) fill(dialog, QLatin1String(name), v);
      QTest::mouseClick(okButton(dialog), Qt::LeftButton);
      platform::testing::processEvents();
      EXPECT_EQ(text(), QStringLiteral("xx ") + c.text + QStringLiteral(" yy"));
      EXPECT_EQ(caret(), 3 + c.text.size() - c.back);
      EXPECT_EQ(selectionLength(), 0);
      EXPECT_EQ(editor().hasFocus(), c.focus);
      EXPECT_EQ(dialog->isVisible(), !c.hides);
      for (const auto& [name, v] : c.after) EXPECT_EQ(value(dialog, name), v) << name;
      // The next case starts from the dialog's start values.
      dialog->close();
      platform::testing::processEvents();
      ASSERT_EQ(loaded(QLatin1String(c.dialog)), nullptr);
    }
  }
};

// The document and block dialogs. "doc" leaves the editor unfocused and, with its list left empty,
// puts nothing in place of "abc". "Head1" keeps its level and alignment but empties its check box
// and both picture fields. "body1" and "par1" empty every field they write, except the NOWRAP box
// of "par1", and "div1" keeps its alignment.
TEST_F(DovrahTagDialogs, DocumentAndHeadingDialogs) {
  // Caret examples: "<H1></H1>" has 9 characters, so the caret goes to 3 + 9 - 5 = 7, between
  // "<H1>" and "</H1>". "<DIV>Division</DIV>" gives 3 + 19 - 6 = 16, just before "</DIV>". With
  // the level emptied, "<H></H>" gives 3 + 7 - 5 = 5, between "<H" and its ">".
  run({
      {"doc", {{"Combo1", kDocType}}, kDocType, 0, false, true, {{"Combo1", kDocType}}},
      {"doc", {}, QString(), 0, false, true, {}},
      {"Head1", {}, "<H1></H1>", 5, true, true, {}},
      {"Head1",
       {{"Combo2", "3"}, {"Combo1", "CENTER"}, {"Check1", "1"}, {"Text1", "a.gif"}},
       "<H3 ALIGN=CENTER NOWRAP SRC=\"a.gif\"></H3>", 5, true, true,
       {{"Combo2", "3"}, {"Combo1", "CENTER"}, {"Check1", "0"}, {"Text1", ""}, {"Text2", ""}}},
      {"Head1", {{"Combo2", "2"}, {"Text2", "star.gif"}}, "<H2 DINGBAT=\"star.gif\"></H2>", 5, true, true, {}},
      // A typed level of another length: the caret still goes back five characters.
      {"Head1", {{"Combo2", ""}}, "<H></H>", 5, true, true, {}},
      {"body1", {}, "<BODY>", 0, true, true, {}},
      {"body1", {{"Text2", "FFFFFF"}}, "<BODY BGCOLOR=#FFFFFF>", 0, true, true, {{"Text2", ""}}},
      {"body1",
       {{"Text1", "bg.gif"}, {"Combo1", "FIXED"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "3"}, {"Text5", "4"},
        {"Text6", "5"}},
       "<BODY background=\"bg.gif\" BGCOLOR=#1 TEXT=#2 LINK=#3 VLINK=#4 ALINK=#5 BGPROPERTIES=\"FIXED\">", 0, true, true,
       {{"Text1", ""}, {"Combo1", ""}, {"Text3", ""}, {"Text6", ""}}},
      {"par1", {}, "<P>", 0, false, true, {}},
      {"par1", {{"Check1", "1"}}, "<P NOWRAP>", 0, false, true, {{"Check1", "1"}}},
      {"par1", {{"Combo1", "CENTER"}, {"Combo2", "ALL"}}, "<P ALIGN=CENTER CLEAR=ALL>", 0, false, true,
       {{"Combo1", ""}, {"Combo2", ""}}},
      {"div1", {}, "<DIV>Division</DIV>", 6, true, true, {}},
      {"div1", {{"Combo1", "RIGHT"}}, "<DIV ALIGN=RIGHT>Division</DIV>", 6, true, true, {{"Combo1", "RIGHT"}}},
  });
}

// Table dialogs. "tbl1" puts the caret at the start of the "</TABLE>" line, eight characters back.
// "tbl4" alone stays on the screen after "&Ok", with its three fields emptied. Of the cell
// dialogs, "tbl2" keeps its width and clears NOWRAP, while "tbl3" empties its width.
TEST_F(DovrahTagDialogs, TableDialogs) {
  // The same nine cell values serve both "tbl2" (TD) and "tbl3" (TH). Each of the two writes them
  // in one fixed order, whatever order the fields are filled in.
  const Fields cell = {{"Text1", "a"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "b"}, {"Text5", "c"},
                       {"Text6", "d"}, {"Text7", "CENTER"}, {"Text8", "MIDDLE"}, {"Text9", "10"}};
  // What those nine values turn into after the tag name. The three colours get a "#" in front, and
  // ALIGN, VALIGN and WIDTH come last.
  const QString cellAttributes = QStringLiteral(
      " BGCOLOR=#a ROWSPAN=2 COLSPAN=3 BORDERCOLOR=#b BORDERLIGHTCOLOR=#c BORDERDARKCOLOR=#d ALIGN=CENTER VALIGN=MIDDLE "
      "WIDTH=10");
  // In the fuller "tbl1" case the frame box Combo1 is filled second, yet FRAME and RULES come
  // after WIDTH. The written order belongs to the dialog, not to the order of filling. After "&Ok"
  // the rules box keeps its value while the others empty.
  run({
      {"tbl1", {}, "<TABLE>\n</TABLE>", 8, true, true, {}},
      {"tbl1", {{"Text1", "1"}, {"Combo2", "ALL"}}, "<TABLE BORDER=1 RULES=\"ALL\">\n</TABLE>", 8, true, true,
       {{"Text1", ""}, {"Combo2", "ALL"}}},
      {"tbl1",
       {{"Text1", "1"}, {"Combo1", "BOX"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "c4"}, {"Text5", "c5"},
        {"Text6", "c6"}, {"Text7", "LEFT"}, {"Text8", "TOP"}, {"Text9", "100%"}, {"Combo2", "ROWS"}},
       "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3 BORDERCOLOR=#c4 BORDERLIGHTCOLOR=#c5 BORDERDARKCOLOR=#c6 "
       "ALIGN=LEFT VALIGN=TOP WIDTH=100% FRAME=\"BOX\" RULES=\"ROWS\">\n</TABLE>",
       8, true, true, {{"Combo1", ""}, {"Text9", ""}, {"Text4", ""}, {"Combo2", "ROWS"}}},
      // A colour typed with its "#" gets a second one: the colour form writes one of its own.
      {"tbl1", {{"Text4", "#FF0000"}}, "<TABLE BORDERCOLOR=##FF0000>\n</TABLE>", 8, true, true, {}},
      {"tbl2", {{"Text2", "2"}, {"Check1", "1"}}, "<TD ROWSPAN=2 NOWRAP></TD>", 5, true, true, {}},
      {"tbl2", cell, "<TD" + cellAttributes + "></TD>", 5, true, true,
       {{"Text1", ""}, {"Text8", ""}, {"Text9", "10"}, {"Check1", "0"}}},
      {"tbl3", cell, "<TH" + cellAttributes + "></TH>", 5, true, true, {{"Text1", ""}, {"Text9", ""}}},
      {"tbl3", {{"Check1", "1"}}, "<TH NOWRAP></TH>", 5, true, true, {{"Check1", "0"}}},
      // The column group stays on the screen, emptied.
      {"tbl4", {}, "<COLGROUP>\n\n</COLGROUP>", 11, true, false, {}},
      {"tbl4", {{"Combo1", "LEFT"}, {"Combo2", "TOP"}, {"Text1", "2"}},
       "<COLGROUP ALIGN=\"LEFT\" VALIGN=\"TOP\" SPAN=2>\n\n</COLGROUP>", 11, true, false,
       {{"Combo1", ""}, {"Combo2", ""}, {"Text1", ""}}},
  });
}

// List dialogs. The unordered list leaves the caret at the end of its block (back 0). The ordered
// list goes back five characters, to the start of its "</OL>" line. Both empty their type and
// start fields after "&Ok".
TEST_F(DovrahTagDialogs, ListDialogs) {
  run({
      {"list1", {}, "<UL>\n<LI>1st item\n<LI>2nd item, etc.\n</UL>", 0, true, true, {}},
      {"list1", {{"Combo1", "DISC"}}, "<UL TYPE=DISC>\n<LI>1st item\n<LI>2nd item, etc.\n</UL>", 0, true, true,
       {{"Combo1", ""}}},
      {"list2", {}, "<OL>\n<LI>1st item\n<LI>2nd item, etc\n</OL>", 5, true, true, {}},
      {"list2", {{"Combo1", "i"}, {"Text1", "3"}}, "<OL TYPE=i START=3>\n<LI>1st item\n<LI>2nd item, etc\n</OL>", 5,
       true, true, {{"Combo1", ""}, {"Text1", ""}}},
  });
}

// Form dialogs. "formss2" and "formss4" leave the editor unfocused. "formss2" keeps its two lists
// but clears the CHECKED option. An untouched "formss4" writes CHECKED. Ticking Option3 writes
// SELECTED, and afterwards Option2 is the ticked option. "formss1" goes back nine characters,
// which is "\n\n</FORM>", so the caret lands right after "<FORM>".
TEST_F(DovrahTagDialogs, FormFieldDialogs) {
  // "formss5" writes the shared option lines after its SELECT tag and keeps MULTIPLE ticked after
  // "&Ok", while its name and size fields empty.
  run({
      {"formss1", {}, "<FORM>\n\n</FORM>", 9, true, true, {}},
      {"formss1", {{"Text1", "/cgi-bin/x"}, {"Text2", "post"}, {"Text3", "text/plain"}},
       "<FORM ACTION=/cgi-bin/x METHOD=\"post\" ENCTYPE=text/plain>\n\n</FORM>", 9, true, true,
       {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}}},
      {"formss2", {{"Combo1", "TEXT"}, {"Combo2", "LEFT"}}, "<INPUT TYPE=TEXT ALIGN=LEFT>", 0, false, true,
       {{"Combo1", "TEXT"}, {"Combo2", "LEFT"}}},
      {"formss2",
       {{"Combo1", "CHECKBOX"}, {"Text1", "v"}, {"Text2", "n"}, {"Text3", "5"}, {"Text4", "10"}, {"Text5", "s.gif"},
        {"Combo2", "RIGHT"}, {"Option1", "1"}},
       "<INPUT TYPE=CHECKBOX ALIGN=RIGHT VALUE=\"v\" NAME=\"n\" SIZE=5 MAXLENGTH=10 SRC=\"s.gif\" CHECKED>", 0, false,
       true, {{"Option1", "0"}, {"Text1", ""}, {"Text5", ""}, {"Combo1", "CHECKBOX"}}},
      {"formss3", {}, "<TEXTAREA></TEXTAREA>", 11, true, true, {}},
      {"formss3", {{"Text1", "4"}, {"Text2", "40"}, {"Text3", "t"}, {"Combo1", "VIRTUAL"}},
       "<TEXTAREA ROWS=4 COLS=40 NAME=\"t\" WRAP=VIRTUAL></TEXTAREA>", 11, true, true,
       {{"Text1", ""}, {"Text3", ""}, {"Combo1", ""}}},
      {"formss4", {}, "<OPTION CHECKED>", 0, false, true, {}},
      {"formss4", {{"Text1", "x"}, {"Option3", "1"}}, "<OPTION VALUE=\"x\" SELECTED>", 0, false, true,
       {{"Text1", ""}, {"Option2", "1"}, {"Option3", "0"}}},
      {"formss4", {{"Option1", "1"}}, "<OPTION PLAIN>", 0, false, true, {}},
      {"formss4", {{"Option4", "1"}}, "<OPTION DISABLED>", 0, false, true, {}},
      {"formss5", {}, "<SELECT>" + kOptions, 0, true, true, {}},
      {"formss5", {{"Text1", "s"}, {"Text2", "3"}, {"Check1", "1"}}, "<SELECT NAME=\"s\" SIZE=3 MULTIPLE>" + kOptions, 0,
       true, true, {{"Text1", ""}, {"Text2", ""}, {"Check1", "1"}}},
  });
}

// Frame dialogs. "frame1" keeps its row and column fields but empties the border fields. Its caret
// goes back twelve characters, "\n</FRAMESET>", to the empty middle line. In "frame2", Text3 "1"
// and Text4 "2" come out as MARGINHEIGHT=2 MARGINWIDTH=1, so Text4 feeds MARGINHEIGHT. Option2
// turns the default SCROLLING=YES into NO, and that dialog keeps every field shown.
TEST_F(DovrahTagDialogs, FrameDialogs) {
  run({
      {"frame1", {{"Text2", "50%,*"}}, "<FRAMESET COLS=\"50%,*\">\n\n</FRAMESET>", 12, true, true, {{"Text2", "50%,*"}}},
      {"frame1", {{"Text1", "*,*"}, {"Text2", "50%,*"}, {"Text3", "0"}, {"Text4", "000000"}},
       "<FRAMESET ROWS=\"*,*\" COLS=\"50%,*\" BORDER=0 BORDERCOLOR=#000000>\n\n</FRAMESET>", 12, true, true,
       {{"Text1", "*,*"}, {"Text3", ""}, {"Text4", ""}}},
      {"frame2", {}, "<FRAME SCROLLING=YES>", 0, true, true, {}},
      {"frame2",
       {{"Text1", "a.htm"}, {"Text2", "main"}, {"Text3", "1"}, {"Text4", "2"}, {"Text5", "0"}, {"Text6", "3"},
        {"Option2", "1"}, {"Check1", "1"}},
       "<FRAME SRC=\"a.htm\" NAME=\"main\" MARGINHEIGHT=2 MARGINWIDTH=1 FRAMEBORDER=0 FRAMESPACING=3 SCROLLING=NO "
       "NORESIZE>",
       0, true, true, {{"Text1", "a.htm"}, {"Text6", "3"}, {"Option2", "1"}, {"Check1", "1"}}},
      {"frame3", {}, "<IFRAME>Floating frame goes in here</IFRAME>", 0, true, true, {}},
      {"frame3", {{"Text1", "n"}, {"Text2", "s.htm"}, {"Text3", "1"}, {"Text4", "2"}},
       "<IFRAME NAME=\"n\" SRC=\"s.htm\" WIDTH=1 HEIGHT=2>Floating frame goes in here</IFRAME>", 0, true, true,
       {{"Text1", ""}, {"Text4", ""}}},
  });
}

// Link, image and map dialogs. "anchor1" goes back four characters, before "</A>". In "img1",
// USEMAP from Text7 is written last although it is filled fourth. "img2" alone leaves the editor
// unfocused. "Area1" starts on RECT, and with its shape list emptied it still writes SHAPE="".
TEST_F(DovrahTagDialogs, LinkImageAndMapDialogs) {
  run({
      {"anchor1", {{"Text1", "http://x/"}}, "<A HREF=\"http://x/\"></A>", 4, true, true, {{"Text1", "http://x/"}}},
      {"anchor1",
       {{"Text1", "h"}, {"Text2", "n"}, {"Text3", "t"}, {"Text4", "m"}, {"Text5", "_top"}, {"Text6", "r"},
        {"Text7", "v"}, {"Text8", "alert(1)"}},
       "<A HREF=\"h\" NAME=\"n\" TITLE=\"t\" METHODS=m TARGET=\"_top\" REL=r REV=v OnMouseOver=\"alert(1)\"></A>", 4, true,
       true, {{"Text8", "alert(1)"}}},
      {"link1", {{"Text1", "stylesheet"}, {"Text2", "text/css"}, {"Text3", "s.css"}, {"Text4", "t"}},
       "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"s.css\" TITLE=\"t\">", 0, true, true, {{"Text3", "s.css"}}},
      {"img1", {{"Text1", "a.gif"}, {"Text7", "#m"}}, "<IMG SRC=\"a.gif\" USEMAP=\"#m\">", 0, true, true, {}},
      {"img1",
       {{"Text1", "a"}, {"Text2", "b"}, {"Text3", "c"}, {"Text7", "m"}, {"Text4", "1"}, {"Combo1", "LEFT"},
        {"Text5", "2"}, {"Text6", "0"}},
       "<IMG SRC=\"a\" LOWSRC=\"b\" ALT=\"c\" ALIGN=LEFT WIDTH=1 HEIGHT=2 BORDER=0 USEMAP=\"m\">", 0, true, true,
       {{"Text1", ""}, {"Text7", ""}, {"Combo1", "LEFT"}}},
      {"img2", {{"Text1", "a.avi"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "0"}, {"Text5", "3"}},
       "<EMBED SRC=\"a.avi\" WIDTH=1 HEIGHT=2 BORDER=0 LOOP=3>", 0, false, true, {{"Text1", ""}, {"Text5", ""}}},
      {"Area1", {{"Text1", "0,0,10,10"}}, "<AREA SHAPE=\"RECT\" COORDS=\"0,0,10,10\">", 0, true, true,
       {{"Text1", "0,0,10,10"}}},
      {"Area1", {{"Combo1", ""}, {"Text1", "1,2"}, {"Text2", "x.htm"}}, "<AREA SHAPE=\"\" COORDS=\"1,2\" HREF=\"x.htm\">",
       0, true, true, {}},
  });
}

// Server-side include dialogs. None of them gives the editor the focus. "ssi2" and "ssi3" start
// with placeholder texts and write them when left alone. A field emptied before "&Ok" drops its
// attribute, and "&Ok" then puts the placeholders back. "ssi5" writes File by default and Virtual
// with Option1, which it keeps. After "ssi6", Option2 is the ticked option.
TEST_F(DovrahTagDialogs, ServerSideIncludeDialogs) {
  run({
      {"ssi1", {{"Combo1", "DATE_LOCAL"}}, "<!--#echo var=\"DATE_LOCAL\" -->", 0, false, true, {{"Combo1", "DATE_LOCAL"}}},
      {"ssi1", {}, "<!--#echo -->", 0, false, true, {}},
      {"ssi2", {}, "<!--#exec cmd=\"<filename> <arguments>\" cgi=\"<filename>\" -->", 0, false, true, {}},
      {"ssi2", {{"Text1", "ls"}, {"Text2", ""}}, "<!--#exec cmd=\"ls\" -->", 0, false, true,
       {{"Text1", "<filename> <arguments>"}, {"Text2", "<filename>"}}},
      {"ssi3", {}, "<!--#include virtual=\"<filename>\" file=\"<filename>\" -->", 0, false, true, {}},
      {"ssi3", {{"Text1", ""}, {"Text2", ""}}, "<!--#include -->", 0, false, true,
       {{"Text1", "<filename>"}, {"Text2", "<filename>"}}},
      {"ssi4", {{"Text1", "a"}, {"Text2", "b"}, {"Text3", "c"}, {"Text4", "d"}},
       "<!--#email fromaddress=\"a\" toaddress=\"b\" fromhost=\"c\" tohost=\"d\" -->", 0, false, true,
       {{"Text1", ""}, {"Text4", ""}}},
      {"ssi4", {{"Text2", "b"}}, "<!--#email toaddress=\"b\" -->", 0, false, true, {}},
      {"ssi5", {}, "<!--#fsize File=\"\" -->", 0, false, true, {}},
      {"ssi5", {{"Option1", "1"}, {"Text1", "/a.htm"}}, "<!--#fsize Virtual=\"/a.htm\" -->", 0, false, true,
       {{"Option1", "1"}, {"Text1", ""}}},
      {"ssi6", {{"Text1", "x.htm"}}, "<!--#flastmod File=\"x.htm\" -->", 0, false, true, {{"Option2", "1"}}},
  });
}

// Head and page-effect dialogs. "nextid1" with an empty field still writes "N=". "bgs1" starts
// with INFINITE ticked, so its loop box is unticked first (Check1 before Text2) to take a count.
// "mar1" follows the same order with Check1 before Text6. In the mar1 case that unticks Check1 and
// empties Text6, the loop falls back to INFINITE. After "&Ok", "multicol1" resets its column count
// to "2".
TEST_F(DovrahTagDialogs, HeadAndPageEffectDialogs) {
  run({
      {"meta1", {{"Text2", "description"}, {"Text3", "a b c"}}, "<META NAME=\"description\" CONTENT=\"a b c\">", 0,
       false, true, {{"Text2", ""}, {"Text3", ""}}},
      {"meta1", {{"Text1", "refresh"}, {"Text3", "5"}}, "<META HTTP-EQUIV=\"refresh\" CONTENT=\"5\">", 0, false, true, {}},
      {"is1", {{"Text1", "p"}, {"Text2", "a"}}, "<ISINDEX PROMPT=\"p\" ACTION=\"a\">", 0, true, true,
       {{"Text1", ""}, {"Text2", ""}}},
      {"nextid1", {}, "<NEXTID N=>", 0, false, true, {}},
      {"nextid1", {{"Text1", "5"}}, "<NEXTID N=5>", 0, false, true, {{"Text1", "5"}}},
      {"bgs1", {{"Text1", "a.wav"}}, "<BGSOUND SRC=\"a.wav\" LOOP=INFINITE>", 0, true, true, {{"Text1", ""}}},
      {"bgs1", {{"Check1", "0"}, {"Text2", "3"}, {"Text1", "s"}}, "<BGSOUND SRC=\"s\" LOOP=3>", 0, true, true,
       {{"Text2", ""}, {"Check1", "0"}}},
      // The marquee's loop box shows "1" but its INFINITE box is ticked.
      {"mar1", {}, "<MARQUEE LOOP=INFINITE></MARQUEE>", 10, true, true, {{"Text6", ""}, {"Check1", "1"}}},
      {"mar1", {{"Check1", "0"}}, "<MARQUEE LOOP=1></MARQUEE>", 10, true, true, {}},
      {"mar1", {{"Check1", "0"}, {"Text6", "5"}, {"Combo2", "RIGHT"}, {"Combo1", "CENTER"}},
       "<MARQUEE ALIGN=CENTER DIRECTION=RIGHT LOOP=5></MARQUEE>", 10, true, true,
       {{"Combo1", "CENTER"}, {"Combo2", "RIGHT"}, {"Text6", ""}, {"Check1", "1"}}},
      {"mar1", {{"Check1", "0"}, {"Text6", ""}}, "<MARQUEE LOOP=INFINITE></MARQUEE>", 10, true, true, {{"Check1", "1"}}},
      {"mar1",
       {{"Combo3", "SLIDE"}, {"Text1", "FF0000"}, {"Text2", "40"}, {"Text3", "100"}, {"Text4", "1"}, {"Text5", "2"},
        {"Text7", "5"}, {"Text8", "100"}},
       "<MARQUEE BEHAVIOR=SLIDE BGCOLOR=#FF0000 HEIGHT=40 WIDTH=100 HSPACE=1 VSPACE=2 LOOP=INFINITE SCROLLAMOUNT=5 "
       "SCROLLDELAY=100></MARQUEE>",
       10, true, true, {{"Text1", ""}, {"Text8", ""}, {"Combo3", "SLIDE"}}},
      {"multicol1", {}, "<MULTICOL COLS=2>Columns' text goes here\n</MULTICOL>", 11, true, true, {}},
      {"multicol1", {{"Text1", "3"}, {"Text2", "10"}, {"Text3", "200"}},
       "<MULTICOL COLS=3 GUTTER=10 WIDTH=200>Columns' text goes here\n</MULTICOL>", 11, true, true,
       {{"Text1", "2"}, {"Text2", ""}, {"Text3", ""}}},
      {"spacer1", {{"Text1", "10"}, {"Combo2", "LEFT"}}, "<SPACER TYPE=\"horizontal\" SIZE=10 ALIGN=\"LEFT\">", 0, false,
       true, {{"Text1", "10"}, {"Combo2", "LEFT"}}},
      {"spacer1", {{"Combo1", ""}, {"Text2", "1"}, {"Text3", "2"}}, "<SPACER TYPE=\"\" WIDTH=1 HEIGHT=2>", 0, false, true,
       {}},
      {"fontc1", {{"Combo1", "Arial"}}, "<FONT FACE=\"Arial\"" + kFontSample, 7, true, true, {{"Combo1", ""}}},
      {"fontc1", {{"Text1", "FF0000"}, {"Text2", "+1"}}, "<FONT COLOR=#FF0000 SIZE=+1" + kFontSample, 7, true, true,
       {{"Text1", ""}, {"Text2", ""}}},
  });
}

// --- the window convention, once for all ---

struct WindowExpect {
  // The dialog's name as the fixture's show() takes it.
  const char* name;
  // The exact window title expected.
  const char* caption;
  // True for the dialogs expected to be resizable ordinary windows. The rest must be fixed-size
  // tool windows.
  bool sizable;
};

// The expected window conventions, built once on first call and shared by later calls. Only
// "list2" and "ssi6" are marked sizable.
const std::vector<WindowExpect>& windows() {
  // "color1" is listed here although no case above fills it: it is only checked for its window
  // convention.
  static const std::vector<WindowExpect> w = {
      {"doc", "Document Type...", false}, {"Head1", "Headings...", false},  {"body1", "Body...", false},
      {"par1", "Paragraph settings", false}, {"div1", "Division", false},  {"tbl1", "Table", false},
      {"tbl2", "Table column", false},     {"tbl3", "Table Header", false}, {"tbl4", "ColGroup", false},
      {"list1", "UL List", false},         {"list2", "OL List", true},      {"formss1", "Form...", false},
      {"formss2", "Input...", false},      {"formss3", "TextArea", false},  {"formss4", "Option", false},
      {"formss5", "Select", false},        {"frame1", "Frameset", false},   {"frame2", "Frame", false},
      {"frame3", "Iframe", false},         {"anchor1", "Anchors", false},   {"link1", "Link", false},
      {"img1", "Image...", false},         {"img2", "Embed...", false},     {"Area1", "Area...", false},
      {"ssi1", "Echo...", false},          {"ssi2", "Exec...", false},      {"ssi3", "Include...", false},
      {"ssi4", "E-mail", false},           {"ssi5", "Fsize", false},        {"ssi6", "Flastmod", true},
      {"meta1", "META...", false},         {"is1", "IsIndex", false},       {"nextid1", "NextId", false},
      {"bgs1", "Background Sound", false}, {"mar1", "MARQUEE", false},      {"multicol1", "Multicol", false},
      {"spacer1", "Spacer", false},        {"fontc1", "Font...", false},    {"color1", "Color Picker", false},
  };
  return w;
}

// For each listed dialog: its caption, the main form as parent, and visibility once shown. It is a
// tool window exactly when it is not sizable, and equal minimum and maximum sizes mark the same
// fixed case. Each must also be non-modal, carry "&Ok" (checked by okButton's failure report
// alone) and hide on "C&ancel".
TEST_F(DovrahTagDialogs, EveryDialogIsAToolWindowOfTheMainWindowWithItsCaption) {
  for (const WindowExpect& e : windows()) {
    SCOPED_TRACE(e.name);
    QWidget* w = show(QLatin1String(e.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QLatin1String(e.caption));
    EXPECT_EQ(w->parentWidget(), &form());
    EXPECT_TRUE(w->isVisible());
    // For "list2" and "ssi6" both comparisons expect false: not a tool window, and not pinned to
    // one size.
    EXPECT_EQ(w->windowType() == Qt::Tool, !e.sizable);
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), !e.sizable);
    // The main window stays usable.
    EXPECT_FALSE(w->isModal());
    // The result is unused. The call only records a failure when the dialog has no "&Ok".
    okButton(w);
    QTest::mouseClick(cancelButton(w), Qt::LeftButton);
    // Hidden rather than closed: the later test shows the same widget comes back with its fields.
    EXPECT_FALSE(w->isVisible());
  }
}

// Hiding keeps every field, "C&ancel" and Escape hide and change nothing, the close box discards the
// window and the next showing starts from the start values.
TEST_F(DovrahTagDialogs, CancelAndEscapeHideKeepingTheFieldsTheCloseBoxStartsAfresh) {
  // "abc" is selected so that a later check can tell the selection was left as it was.
  setText(QStringLiteral("xx abc yy"), 3, 3);
  QWidget* w = show(QStringLiteral("mar1"));
  fill(w, QStringLiteral("Text2"), QStringLiteral("40"));
  // Unticking INFINITE is a change that "C&ancel" must not undo.
  fill(w, QStringLiteral("Check1"), QStringLiteral("0"));
  QTest::mouseClick(cancelButton(w), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  // show() returns the very same widget: "C&ancel" only hid it.
  EXPECT_EQ(show(QStringLiteral("mar1")), w);
  EXPECT_EQ(value(w, "Text2"), QStringLiteral("40"));
  EXPECT_EQ(value(w, "Check1"), QStringLiteral("0"));
  // The dialog needs to be the active window for the Escape key press to reach it.
  platform::testing::activate(w);
  press(Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  // Escape, like "C&ancel", leaves the window loaded.
  EXPECT_EQ(loaded(QStringLiteral("mar1")), w);
  EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
  EXPECT_EQ(selectionLength(), 3);
  // The editor text and its three-character selection are untouched, and the change flag is still
  // 0.
  EXPECT_EQ(state().ChangeState, 0);

  // Shown once more so that close() acts on a visible window, the same way the close box would.
  show(QStringLiteral("mar1"));
  w->close();
  platform::testing::processEvents();
  // After close() a new widget is built, so its fields hold the start values, not the 40 and the
  // cleared box.
  QWidget* fresh = show(QStringLiteral("mar1"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(value(fresh, "Text2").isEmpty());
  EXPECT_EQ(value(fresh, "Check1"), QStringLiteral("1"));
  EXPECT_EQ(value(fresh, "Text6"), QStringLiteral("1"));
}

// A CR LF document. The caret sits after the first line break, and the column group is inserted
// there with nothing selected.
TEST_F(DovrahTagDialogs, TheCaretLandsRightInADocumentWithCrLfLines) {
  // A loaded document keeps CR LF; the line feeds of a dialog's text still count one each.
  setText(QStringLiteral("<BODY>\r\n\r\n</BODY>\r\n"), 8);
  // "tbl4" is shown and confirmed at once, so its default text is inserted.
  QTest::mouseClick(okButton(show(QStringLiteral("tbl4"))), Qt::LeftButton);
  // The editor's text comes back with plain line feeds around the inserted block.
  EXPECT_EQ(text(), QStringLiteral("<BODY>\n<COLGROUP>\n\n</COLGROUP>\n</BODY>\n"));
  // Traced: "<BODY>\n" is 7 characters, and "<COLGROUP>\n\n" adds 12, giving 19. This is the same
  // 23 - 11 caret rule as in the table cases.
  EXPECT_EQ(caret(), 19);  // the start of the "</COLGROUP>" line
  // A second insertion straight after the first, using the caret the first left behind.
  QTest::mouseClick(okButton(show(QStringLiteral("formss1"))), Qt::LeftButton);
  EXPECT_EQ(editor().SelText(), QString());
  // "<FORM>" goes back nine characters, so everything up to the caret must end with its opening
  // tag.
  EXPECT_TRUE(text().left(caret()).endsWith(QLatin1String("<FORM>")));
}

// A single "&Ok" with the default division text is enough to change the flag from the 0 seen after
// cancelling.
TEST_F(DovrahTagDialogs, AnInsertionMarksTheDocumentChanged) {
  QWidget* w = show(QStringLiteral("div1"));
  QTest::mouseClick(okButton(w), Qt::LeftButton);
  // Compare the 0 that both "C&ancel" and a refused "&Ok" leave.
  EXPECT_EQ(state().ChangeState, 2);
}

// --- particular behaviours ---

TEST_F(DovrahTagDialogs, RequiredFieldsRefuseWithTheirMessage) {
  // A dialog, the field it requires, and the message it shows when that field is empty.
  struct Required {
    const char* dialog;
    const char* field;
    QString message;
  };
  // "Area1" needs coordinates and "multicol1" needs a column count. Each is emptied so that "&Ok"
  // must refuse.
  for (const Required& r : {Required{"Area1", "Text1", QStringLiteral("No Coords are written")},
                            Required{"multicol1", "Text1",
                                     QStringLiteral("You must insert the columns value for MultiCol to work")}}) {
    SCOPED_TRACE(r.dialog);
    setText(QStringLiteral("xx abc yy"), 3, 3);
    QWidget* w = show(QLatin1String(r.dialog));
    fill(w, QLatin1String(r.field), QString());
    // The script is given the message the refusal must show and the vbOK answer to it. finished()
    // then checks the scripted exchange was used up.
    script().answer(r.message, platform::vbOK);
    QTest::mouseClick(okButton(w), Qt::LeftButton);
    EXPECT_TRUE(script().finished());
    // The expected title of that message box.
    EXPECT_EQ(script().prompts.back().title, QStringLiteral("Veskar"));
    // A refusal keeps the dialog on the screen and leaves the text and the change flag as they
    // were.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(), QStringLiteral("xx abc yy"));
    EXPECT_EQ(state().ChangeState, 0);
    // Hidden again, so the next dialog starts without this one open.
    QTest::mouseClick(cancelButton(w), Qt::LeftButton);
  }
}

// A heading menu entry opens "Head1" preset to its level. A heading button on the main window then
// changes only the level of the open dialog, keeping a picture already typed.
TEST_F(DovrahTagDialogs, HeadingEntriesAndButtonsPresetTheirLevel) {
  // The "Head 4..." entry must preset Combo2 to "4", though the list itself starts on "1".
  menu({"HTML Tags...", "Headings", "Head 4..."});
  QWidget* w = loaded(QStringLiteral("Head1"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(value(w, "Combo2"), QStringLiteral("4"));
  fill(w, QStringLiteral("Text1"), QStringLiteral("a.gif"));
  // The button "H&2" of the page "Font tags".
  auto& tabs = *control<QTabWidget>(&form(), QStringLiteral("SSTab1"));
  // A click at the centre of tab 4 brings up the page that holds the H2 button. The assertion
  // after it guards against the tabs being in another order.
  QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(4).center());
  ASSERT_EQ(tabs.tabText(tabs.currentIndex()), QStringLiteral("Font tags"));
  clickButton(&form(), QStringLiteral("H2"));
  EXPECT_EQ(value(w, "Combo2"), QStringLiteral("2"));
  EXPECT_EQ(value(w, "Text1"), QStringLiteral("a.gif"));
  // The text is emptied so that the whole result of "&Ok" can be compared.
  setText(QString());
  QTest::mouseClick(okButton(w), Qt::LeftButton);
  // The level from the button and the picture typed earlier both reach the tag.
  EXPECT_EQ(text(), QStringLiteral("<H2 SRC=\"a.gif\"></H2>"));
}

// In "bgs1" the loop box is read-only while Check1 is ticked. Ticking empties it, and unticking
// does not bring the old count back. In "mar1", unticking keeps the box's "1".
TEST_F(DovrahTagDialogs, LoopBoxesFollowTheirInfiniteBoxes) {
  QWidget* sound = show(QStringLiteral("bgs1"));
  auto* loop = control<QLineEdit>(sound, "Text2");
  EXPECT_TRUE(loop->isReadOnly());
  // Unticked, the loop box opens for typing.
  fill(sound, QStringLiteral("Check1"), QStringLiteral("0"));
  EXPECT_FALSE(loop->isReadOnly());
  fill(sound, QStringLiteral("Text2"), QStringLiteral("3"));
  ASSERT_EQ(loop->text(), QStringLiteral("3"));
  // Ticked again, it closes and loses the "3".
  fill(sound, QStringLiteral("Check1"), QStringLiteral("1"));
  EXPECT_TRUE(loop->isReadOnly());
  EXPECT_TRUE(loop->text().isEmpty());
  // The count is not restored: it is simply empty.
  fill(sound, QStringLiteral("Check1"), QStringLiteral("0"));
  EXPECT_TRUE(loop->text().isEmpty());

  QWidget* marquee = show(QStringLiteral("mar1"));
  auto* marqueeLoop = control<QLineEdit>(marquee, "Text6");
  fill(marquee, QStringLiteral("Check1"), QStringLiteral("0"));
  EXPECT_EQ(marqueeLoop->text(), QStringLiteral("1"));  // the marquee's keeps its text
  EXPECT_FALSE(marqueeLoop->isReadOnly());
  fill(marquee, QStringLiteral("Check1"), QStringLiteral("1"));
  EXPECT_TRUE(marqueeLoop->text().isEmpty());
  EXPECT_TRUE(marqueeLoop->isReadOnly());
}

// Option1 is a radio button on its own. A second click on it leaves it ticked, so "&Ok" is the
// only thing that clears it. The next "&Ok" therefore writes no CHECKED.
TEST_F(DovrahTagDialogs, TheInputCheckedOptionIsSetByAClickAndClearedOnlyByOk) {
  QWidget* w = show(QStringLiteral("formss2"));
  auto* checked = control<QRadioButton>(w, "Option1");
  // A point on the indicator at the left edge, half way down, so the click lands on the button's
  // box itself.
  const QPoint indicator(6, checked->height() / 2);
  QTest::mouseClick(checked, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(checked->isChecked());
  QTest::mouseClick(checked, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(checked->isChecked());
  // With an empty text, each insertion can be read whole.
  setText(QString());
  QTest::mouseClick(okButton(w), Qt::LeftButton);
  EXPECT_EQ(text(), QStringLiteral("<INPUT CHECKED>"));
  EXPECT_FALSE(checked->isChecked());
  show(QStringLiteral("formss2"));
  QTest::mouseClick(okButton(w), Qt::LeftButton);
  // The second tag follows the first because the caret was left at the end of "<INPUT CHECKED>".
  EXPECT_EQ(text(), QStringLiteral("<INPUT CHECKED><INPUT>"));
}

// The exact note texts of the ordered list and e-mail dialogs. The e-mail note must also lie
// wholly inside its window.
TEST_F(DovrahTagDialogs, NotesOfTheOrderedListAndTheEmailDialogs) {
  EXPECT_EQ(control<QLabel>(show(QStringLiteral("list2")), "Label3")->text(),
            QStringLiteral("\nNOTE:\n\nType=A means Capital letters\nTYPE=a means small letters\nTYPE=I means large roman "
                           "count\nTYPE=i means small roman count\nTYPE=1 means numeric count"));
  auto* note = control<QLabel>(show(QStringLiteral("ssi4")), "Label2");
  EXPECT_EQ(note->text(), QStringLiteral("NOTE:\nYou can also add reply, inreply, id, mesaage, subject, sender.\nThese "
                                         "are only the requiered. All other, described above, is optional."));
  // The note can be read: it lies inside the window.
  const QRect inWindow(note->mapTo(note->window(), QPoint(0, 0)), note->size());
  EXPECT_TRUE(note->window()->rect().contains(inWindow));
}

// While "INFINITE" is ticked the loop count box takes no typing; unticked, it takes the count.
TEST_F(DovrahTagDialogs, LoopBoxesTakeNoTypingWhileInfiniteIsTicked) {
  // The two dialogs with a loop box and an INFINITE check box.
  struct Case {
    const char* dialog;
    const char* box;
    QString shown;      // what the box shows when the dialog opens
    QString unticked;   // and once the check box is unticked
  };
  // The marquee box shows "1" from the start and keeps it when unticked. The sound box starts
  // empty and stays empty.
  const Case cases[] = {{"mar1", "Text6", QStringLiteral("1"), QStringLiteral("1")},
                        {"bgs1", "Text2", QString(), QString()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    QWidget* w = show(QLatin1String(c.dialog));
    // The dialog is activated so that the clicks and the typed keys reach its controls.
    platform::testing::activate(w);
    auto* loop = control<QLineEdit>(w, c.box);
    auto* infinite = control<QCheckBox>(w, "Check1");
    ASSERT_TRUE(infinite->isChecked());
    // While ticked, a click and a typed "5" must leave the box as it was.
    QTest::mouseClick(loop, Qt::LeftButton);
    type(QStringLiteral("5"));
    EXPECT_EQ(loop->text(), c.shown);
    QTest::mouseClick(infinite, Qt::LeftButton, {}, QPoint(6, infinite->height() / 2));
    ASSERT_FALSE(infinite->isChecked());
    EXPECT_EQ(loop->text(), c.unticked);
    QTest::mouseClick(loop, Qt::LeftButton);
    // End moves the cursor past any text already there. That makes the marquee's result "15", not
    // "51".
    press(Qt::Key_End);
    type(QStringLiteral("5"));
    EXPECT_EQ(loop->text(), c.unticked + QStringLiteral("5"));
    // Ticked again: emptied, and closed to typing.
    QTest::mouseClick(infinite, Qt::LeftButton, {}, QPoint(6, infinite->height() / 2));
    EXPECT_EQ(loop->text(), QString());
    QTest::mouseClick(loop, Qt::LeftButton);
    type(QStringLiteral("7"));
    EXPECT_EQ(loop->text(), QString());
    // Closed so the next case, and the next test, get fresh start values.
    w->close();
    platform::testing::processEvents();
  }
}

// A value typed into a list goes into the text as typed, also where the list holds an item that differs
// from it only in letter case: the focus leaving the list does not put that item in its place.
TEST_F(DovrahTagDialogs, ATypedValueStaysAsTypedBesideAnItemOfOtherCase) {
  // A dialog, and the value typed into its Combo1 list.
  struct Case {
    const char* dialog;
    QString typed;  // into its list Combo1
  };
  // "list2" has "I" among its items, so a typed "i" is only a letter case apart from it. The other
  // two cases make the same check with another dialog's list.
  const Case cases[] = {
      {"list2", QStringLiteral("i")},  // small roman numbers, beside "I"
      {"doc", QStringLiteral("<!doctype html public \"-//ietf//dtd html//en\">")},
      {"sttext4", QStringLiteral("LEFT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    setText(QString());
    QWidget* w = show(QLatin1String(c.dialog));
    ASSERT_NE(w, nullptr);
    // The value goes into the editable list without choosing an item.
    fill(w, QStringLiteral("Combo1"), c.typed);
    press(Qt::Key_Tab);  // the focus leaves the list
    // After the Tab, the list must still show the typed letters, not a matching item of other
    // case.
    EXPECT_EQ(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), c.typed);
    // The dialog's Command2 button is clicked. The text must then contain the value as typed.
    QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_TRUE(text().contains(c.typed)) << text().toStdString();
    w->close();
    platform::testing::processEvents();
  }
}

// Checks the list contents: nine document types, of which item 4 is kDocType, and the list starts
// empty and editable. Also checked are thirty echo variables and the start values of three other
// lists. Then a typed document type with Enter must be inserted without joining the list.
TEST_F(DovrahTagDialogs, TheDialogListsHoldTheirEntries) {
  QWidget* doc = show(QStringLiteral("doc"));
  auto* types = control<QComboBox>(doc, "Combo1");
  ASSERT_EQ(types->count(), 9);
  EXPECT_EQ(types->itemText(0), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">"));
  EXPECT_EQ(types->itemText(4), kDocType);
  EXPECT_EQ(types->itemText(8), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML Level 3//EN\">"));
  EXPECT_TRUE(types->currentText().isEmpty());
  EXPECT_TRUE(types->isEditable());
  auto* echo = control<QComboBox>(show(QStringLiteral("ssi1")), "Combo1");
  ASSERT_EQ(echo->count(), 30);
  EXPECT_EQ(echo->itemText(12), QStringLiteral("SERVER_POST"));
  EXPECT_EQ(echo->itemText(27), QStringLiteral("FORWARED"));
  // The spacer starts on "horizontal", which is why the earlier spacer case writes
  // TYPE="horizontal" without filling Combo1.
  EXPECT_EQ(control<QComboBox>(show(QStringLiteral("spacer1")), "Combo1")->currentText(), QStringLiteral("horizontal"));
  EXPECT_EQ(control<QComboBox>(show(QStringLiteral("Area1")), "Combo1")->currentText(), QStringLiteral("RECT"));
  // Level "1" is the heading dialog's start value, which the "Head 4..." entry overrides.
  EXPECT_EQ(control<QComboBox>(show(QStringLiteral("Head1")), "Combo2")->currentText(), QStringLiteral("1"));
  // A typed value does not join the list; Enter is "&Ok".
  setText(QString());
  // The dialog is already loaded, so this shows the same widget, still pointed to by doc and
  // types.
  show(QStringLiteral("doc"));
  platform::testing::activate(doc);
  // The list must hold the focus once the dialog is active, so the typing goes straight into it.
  ASSERT_EQ(focused(), types);
  type(QStringLiteral("<!DOCTYPE html>"));
  // Return acts as "&Ok": the dialog hides and the typed text is inserted, yet the list still
  // holds nine items.
  press(Qt::Key_Return);
  EXPECT_EQ(types->count(), 9);
  EXPECT_FALSE(doc->isVisible());
  EXPECT_EQ(text(), QStringLiteral("<!DOCTYPE html>"));
}

}  // namespace
}  // namespace dovrahtml::testing
