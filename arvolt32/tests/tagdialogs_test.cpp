// The tag property dialogs: every entry of TagEditors opens its dialog, reads an attribute text into its
// controls and rebuilds it on OK; Cancel leaves the buffer alone; a number that is none stops the entry.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "app/TagTables.h"
#include "dialogs.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/vbformat.h"
#include "tags/TagDialog.h"
#include "tags/TagEditors.h"

namespace arvolt32 {
namespace {

using platform::testing::script;
using namespace arvolt32::testing;

// The dialog each entry shows: its object name and its caption.
struct Member {
  const char* dialog;
  const char* caption;
  int help;
};
const Member kMembers[TagCount] = {
    {"Form_AP", "<A> Editor", 28},                {"Form_AppletP", "<Applet> Editor", 1002},
    {"Form_AreaP", "<Area> Editor", 31},          {"Form_BaseP", "<Base> Editor", 33},
    {"Form_FontP", "<BaseFont> Editor", 34},      {"Form_BGSoundP", "<BGSound> Editor", 35},
    {"Form_BodyP", "Body Parameters", 39},        {"Form_CaptionP", "<Caption> Editor", 41},
    {"Form_PP", "<DIV> Editor", 1},               {"Form_DocTypeP", "<!DocType> Editor", 0},
    {"Form_EmbedP", "<Embed> Editor", 50},        {"Form_FontP", "<Font> Editor", 51},
    {"Form_FormP", "<Form> Editor", 52},          {"Form_FrameP", "<Frame> Editor", 53},
    {"Form_FrameSetP", "<FrameSet> Editor", 54},  {"Form_PP", "<H1> Editor", 55},
    {"Form_PP", "<H2> Editor", 55},               {"Form_PP", "<H3> Editor", 55},
    {"Form_PP", "<H4> Editor", 55},               {"Form_PP", "<H5> Editor", 55},
    {"Form_PP", "<H6> Editor", 55},               {"Form_HRP", "<HR> Editor", 57},
    {"ImageDialog", "Image Selector", 60},        {"Form_inputP", "<input> Editor", 61},
    {"Form_IsIndexP", "<IsIndex> Editor", 62},    {"Form_LinkP", "<Link> Editor", 65},
    {"Form_LIP", "<LI> Editor", 64},              {"Form_MapP", "<Map> Editor", 66},
    {"Form_MarqueeP", "<Marquee> Editor", 1},     {"Form_MetaP", "<META> Editor", 68},
    {"Form_OLP", "<OL> Editor", 72},              {"Form_OptionP", "<option> Editor", 73},
    {"Form_PP", "<P> Editor", 74},                {"Form_ParamP", "<PARAM> Editor", 1003},
    {"Form_Pre", "<Pre> Editor", 75},             {"Form_SelectP", "<select> Editor", 77},
    {"Form_TableP", "<Table> Editor", 82},        {"Form_TDP", "<TD> Editor", 83},
    {"Form_TRP", "<TR> Editor", 87},              {"Form_TextAreaP", "<TextArea> Editor", 84},
    {"Form_TDP", "<TH> Editor", 83},              {"Form_ULP", "<UL> Editor", 90},
    {"Form_DBInsert", "<DBInsert> Editor", 0},    {"Form_DBInsert", "<DBUpdate> Editor", 0},
    {"Form_DBSqlP", "<DBSql> Editor", 1},         {"Form_DBTableP", "<DBTable> Editor", 1},
    {"Form_DBCol", "<DBCol> Editor", 1},          {"Form_DBQuery", "<DBQuery> Editor", 1},
    {"Form_DBSqlP", "<DBInclude> Editor", 1},     {"Form_DBSqlP", "<DBLocation> Editor", 1},
    {"Form_DBOutPutP", "<DBOutput> Editor", 1},   {"Form_DBCookieP", "<DBCookie> Editor", 1},
    {"Form_DBMailP", "<DBMail> Editor", 1},       {"Form_DBSqlP", "<DBContent> Editor", 1},
};

// Runs entry `tag` on `in`, answers its dialog with `edit` and OK; the text it gives back.
QString edited(int tag, const QString& in, bool lowerCase = false, DialogEdit edit = {}) {
  answerOk(QLatin1String(kMembers[tag].dialog), edit);
  TagBuffer buffer = in;
  EXPECT_TRUE(TagEditors[size_t(tag)](buffer, lowerCase)) << TagNames[size_t(tag)].toStdString();
  return buffer;
}

int tagOf(const char* name) { return FindTagName(QLatin1String(name)); }

TEST(ArvoltTagDialogs, EveryEntryShowsItsDialogAndAnEmptyTagStaysEmpty) {
  // An empty buffer (a tag button) opens each dialog with its defaults; OK with nothing filled in gives
  // the empty text, but for the three dialogs that always write an attribute.
  for (int i = 0; i < TagCount; ++i) {
    const QString name = TagNames[size_t(i)];
    QString caption;
    script().modal(QLatin1String(kMembers[i].dialog), [&caption](QDialog& d) {
      caption = d.windowTitle();
      pressDefault(d);
    });
    TagBuffer buffer;
    ASSERT_TRUE(TagEditors[size_t(i)](buffer, false)) << name.toStdString();
    EXPECT_EQ(caption, kMembers[i].caption) << name.toStdString();
    const QString want = name == "FORM"    ? R"( ACTION="" METHOD="")"
                         : name == "INPUT" ? R"( TYPE="Text")"
                         : name == "AREA"  ? " NOHREF"
                                           : "";
    EXPECT_EQ(buffer, want) << name.toStdString();
  }
}

TEST(ArvoltTagDialogs, CancelLeavesTheBufferAsItWas) {
  for (int i = 0; i < TagCount; ++i) {
    script().modal(QLatin1String(kMembers[i].dialog), [](QDialog& d) { pressCancel(d); });
    TagBuffer buffer = QStringLiteral(" x=1  HREF=\"a b\" NAME");
    EXPECT_FALSE(TagEditors[size_t(i)](buffer, true)) << TagNames[size_t(i)].toStdString();
    EXPECT_EQ(buffer, " x=1  HREF=\"a b\" NAME");
  }
  // The close box too.
  script().modal("Form_AP", [](QDialog& d) { d.reject(); });
  TagBuffer buffer = QStringLiteral(" href=a");
  EXPECT_FALSE(EditATag(buffer, true));
  EXPECT_EQ(buffer, " href=a");
}

struct Case {
  const char* tag;
  const char* in;
  bool lowerCase;
  DialogEdit edit;
  const char* out;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + ": " + c.in);
    EXPECT_EQ(edited(tagOf(c.tag), QString::fromUtf8(c.in), c.lowerCase, c.edit), QString::fromUtf8(c.out));
  }
}

TEST(ArvoltTagDialogs, AnchorReadsAndRebuildsItsAttributes) {
  runCases({
      {"A", "", false, type("LinkEdit", "x.htm"), R"( HRef="x.htm")"},
      {"A", R"( href="a.htm" class=x)", true, {}, R"( class=x HRef="a.htm")"},
      {"A", R"( HREF="a.htm" TARGET="main")", true, {}, R"( HRef="a.htm" target="main")"},
      {"A", R"( NAME="top")", false, {}, R"( Name="top")"},
      {"A", R"( HREF="a.htm" NAME="b")", false, {}, R"( HREF="a.htm" Name="b")"},
      {"A", R"( HREF="find.cgi?q=a")", false, {}, R"( HRef="find.cgi?q=a")"},
      {"A", R"( HREF=a.htm)", false, {}, R"( HRef="a.htm")"},
      {"A", R"( HREF = "a.htm")", false, {}, R"( HREF = "a.htm")"},
      {"A", R"( HREF="a.htm" class=x)", false, type("LinkEdit", ""), R"( class=x)"},
      {"A", " HREF=\"say \"\"hi\"\"\"", false, {}, R"( HRef="say hi")"},
      {"A", " HREF=a.htm\tTARGET=b", false, {}, " HRef=\"a.htm\tTARGET=b\""},
  });
}

TEST(ArvoltTagDialogs, NameTypeDisablesTheLinkOnlyControls) {
  script().modal("Form_AP", [](QDialog& d) {
    EXPECT_EQ(control<QComboBox>(d, "TypeLB")->currentText(), "Name");
    for (const char* name : {"TargetEdit", "TargetLabel", "SpeedButton1", "SpeedButton2", "Button1"})
      EXPECT_FALSE(d.findChild<QWidget*>(name)->isEnabled()) << name;
    // Choosing HRef enables them again, and the link is written under the new name.
    auto* type = control<QComboBox>(d, "TypeLB");
    type->setCurrentIndex(0);
    Q_EMIT type->activated(0);
    EXPECT_TRUE(d.findChild<QWidget*>("TargetEdit")->isEnabled());
    pressDefault(d);
  });
  TagBuffer buffer = QStringLiteral(" NAME=\"top\"");
  ASSERT_TRUE(EditATag(buffer, true));
  EXPECT_EQ(buffer, R"( HRef="top")");
}

TEST(ArvoltTagDialogs, AttributesAreTakenByTheirNameNotByWordsInOtherValues) {
  // A name that appears only inside another attribute's value neither moves that value into the wrong
  // box nor loses it.
  runCases({
      {"A", R"( TARGET="NAMES")", false, {}, R"( TARGET="NAMES")"},
      {"A", R"( TITLE="Name list" HREF="a.htm")", true, {}, R"( TITLE="Name list" HRef="a.htm")"},
      {"DBMAIL", R"( CC="tom@x.org" SUBJECT="Report to staff")", false, {}, R"( CC="tom@x.org" SUBJECT="Report to staff")"},
      {"PARAM", R"( VALUE="filename")", false, {}, R"( VALUE="filename")"},
      {"INPUT", R"( VALUE="Your name")", false, {}, R"( TYPE="Text" VALUE="Your name")"},
      {"FORM", R"( METHOD=post ACTION="method.cgi")", false, {}, R"( ACTION="method.cgi" METHOD="post")"},
      {"DBCOOKIE", R"( VALUE=username)", false, {}, R"( VALUE="username")"},
      {"DBQUERY", R"( SQL="select name from t")", false, {}, R"( SQL="select name from t")"},
      {"DBCOL", R"( TEXT="widths")", false, {}, R"( TEXT="widths")"},
      {"LINK", R"( TITLE="Return" HREF=a.htm)", false, {}, R"( HREF="a.htm" TITLE="Return")"},
      {"FRAME", R"( NAME=srcframe SRC=a.htm)", false, {}, R"( SRC="a.htm" NAME="srcframe")"},
      {"IMG", R"( ALT="Width of the SRC" SRC=a.gif)", false, {}, R"( SRC="a.gif" ALT="Width of the SRC")"},
      {"BODY", R"( ALINK=ff0000 VLINK=00ff00 LINK=0000ff)", false, {},
       R"( LINK="#0000FF" ALINK="#FF0000" VLINK="#00FF00")"},
      {"TABLE", R"( BORDERCOLORLIGHT=#ff0000 BORDERCOLOR=#00ff00)", false, {},
       R"( BORDERCOLOR="#00FF00" BORDERCOLORLIGHT="#FF0000")"},
      {"TD", R"( VALIGN=top ALIGN=left)", false, {}, R"( ALIGN="left" VALIGN="top")"},
      {"APPLET", R"( CODEBASE="classes/" CODE="a.class")", true, {}, R"( code="a.class" codebase="classes/")"},
  });
}

TEST(ArvoltTagDialogs, ImageMapAndAreaDialogs) {
  runCases({
      {"IMG", "", false, {}, ""},
      {"IMG", "", false, spin("BorderSE", 0), R"( BORDER="0")"},
      {"IMG", "", true, spin("BorderSE", 0), R"( border="0")"},
      {"IMG", R"( SRC="pic.gif" WIDTH="50%")", false, {}, R"( SRC="pic.gif" WIDTH="50")"},
      {"IMG", R"( SRC=a.gif ISMAP)", false, {}, R"( SRC="a.gif" ISMAP)"},
      {"IMG", R"( SRC=a.gif ISMAP)", true, tick("IsMapCB", false), R"( src="a.gif")"},
      {"IMG", R"( ALIGN=CENTER)", false, {}, ""},
      {"IMG", R"( align=MIDDLE)", false, {}, R"( ALIGN="middle")"},
      {"IMG", R"( BORDER=200 HSPACE=4 VSPACE=3)", false, {}, R"( BORDER="99" VSPACE="3" HSPACE="4")"},
      {"IMG", R"( USEMAP="#nav" LOWSRC=lo.gif SRC=hi.gif ALT=x HEIGHT=2 WIDTH=1)", true, {},
       R"( src="hi.gif" alt="x" width="1" height="2" lowsrc="lo.gif" usemap="#nav")"},
      {"IMG", R"x( onclick="go()" SRC=a.gif)x", false, {}, R"x( onclick="go()" SRC="a.gif")x"},
      {"MAP", R"( NAME="nav")", false, {}, R"( NAME="nav")"},
      {"MAP", R"( NAME="nav")", false, type("nameEdit", ""), ""},
      {"MAP", R"( id=m NAME=nav)", true, {}, R"( id=m name="nav")"},
      {"MAP", "", false, type("nameEdit", "nav"), R"( NAME="nav")"},
      {"AREA", R"( COORDS="0,0,10,10" HREF="a.htm")", true, {}, R"( coords="0,0,10,10" href="a.htm")"},
      {"AREA", R"( COORDS="0,0,10,10" HREF="a.htm")", false, type("HRefE", ""), R"( COORDS="0,0,10,10" NOHREF)"},
      {"AREA", R"( HREF="a.htm" NOHREF)", false, {}, R"( HREF="a.htm")"},
      {"AREA", R"( SHAPE=rect NOHREF)", false, {}, R"( SHAPE=rect NOHREF)"},
  });
}

TEST(ArvoltTagDialogs, OtherMembersReadAndRebuildTheirTags) {
  const QString family = QFontDatabase::families().value(0);
  runCases({
      {"APPLET", R"( WIDTH="50%")", false, {}, R"( WIDTH="50")"},
      {"PARAM", R"( NAME="speed" VALUE="fast")", false, {}, R"( NAME="speed" VALUE="fast")"},
      {"EMBED", R"( SRC=a.mid WIDTH=50%)", false, {}, R"( SRC="a.mid" WIDTH="50")"},
      {"MARQUEE", R"( BGCOLOR="#FF0000" WIDTH="100%" LOOP=infinite HSPACE=5)", false, {},
       R"( BGCOLOR="#FF0000" WIDTH="100%" HSPACE="5" LOOP="infinite")"},
      {"MARQUEE", R"( WIDTH="100%")", false, tick("WidthPerCB", false), R"( WIDTH="100")"},
      {"FONT", R"( SIZE=3 COLOR=#0000ff)", true, {}, R"( size="3" color="#0000FF")"},
      {"FONT", R"( SIZE=3 FACE="No Such Font")", false, pick("SizeLB", 7), ""},
      {"FONT", R"( SIZE=12)", false, {}, ""},
      {"H2", R"( ALIGN=center)", false, {}, R"( ALIGN="center")"},
      {"H2", R"( ALIGN=justify)", false, {}, ""},
      {"P", R"( class=x)", false, {}, " class=x"},
      {"PRE", R"( WIDTH=80)", false, {}, R"( WIDTH="80")"},
      {"HR", R"( SIZE=3 WIDTH="50%" NOSHADE)", false, {}, R"( SIZE="3" WIDTH="50%" NOSHADE)"},
      {"HR", R"( WIDTH=300 NOSHADE)", true, tick("NoShadeCB", false), R"( width="300")"},
      {"!DOCTYPE", R"(HTML PUBLIC "x")", true, {}, R"(HTML PUBLIC "x")"},
      {"!DOCTYPE", "", false, pick("DocTypeLB", 7), R"( HTML PUBLIC  "-//IETF//DTD HTML 2.0//EN")"},
      {"BASE", R"( TARGET=_top HREF=x)", false, {}, R"( HREF="x" TARGET="_top")"},
      {"BODY", R"( BGCOLOR=ffffff TEXT=000000)", false, {}, R"( TEXT="#000000" BGCOLOR="#FFFFFF")"},
      {"META", R"( CONTENT="5; URL=x.htm" HTTP-EQUIV=refresh)", false, {}, R"( HTTP-EQUIV="refresh" CONTENT="5; URL=x.htm")"},
      {"ISINDEX", R"( ACTION=x)", true, {}, R"( action="x")"},
      {"BGSOUND", R"( LOOP=infinite SRC=a.wav)", false, {}, R"( SRC="a.wav" LOOP="infinite")"},
      {"TABLE", R"( WIDTH=100% ALIGN=CENTER)", false, {}, R"( ALIGN="center" WIDTH="100%")"},
      {"TABLE", R"( BORDER BORDER=2)", false, {}, R"( BORDER="2" BORDER)"},
      {"TABLE", R"( CELLSPACING=0 CELLPADDING=-2 UNITS=em)", false, {}, ""},
      {"TD", R"( WIDTH=400)", false, {}, R"( WIDTH="300")"},
      {"TD", R"( NOWRAP COLSPAN=2)", true, {}, R"( colspan="2" nowrap)"},
      {"TD", R"( NOWRAP=1)", false, {}, R"( NOWRAP=1)"},
      {"TR", R"( ALIGN=char)", false, {}, ""},
      {"CAPTION", R"( ALIGN=top)", false, pick("AlignCB", 0), ""},
      {"UL", R"( COMPACT=yes TYPE=SQUARE)", false, {}, R"( COMPACT=yes TYPE="square")"},
      {"OL", R"( CONTINUE COMPACT START=3 TYPE=a)", true, {}, R"( type="a" start="3" compact continue)"},
      {"OL", R"( TYPE=I START=0)", false, {}, R"( TYPE="I")"},
      {"LI", R"( TYPE=i VALUE=-1)", false, {}, R"( TYPE="i")"},
      {"INPUT", R"( TYPE=checkbox CHECKED)", false, {}, R"( TYPE="CheckBox" CHECKED)"},
      {"INPUT", R"( TYPE=image CHECKED=1)", false, {}, R"( CHECKED=1 TYPE="")"},
      {"OPTION", R"( SELECTED=yes VALUE=a)", false, {}, R"( SELECTED=yes VALUE="a")"},
      {"SELECT", R"( NAME=a NAME=b ALIGN=center)", false, {}, R"( NAME=a NAME="b")"},
      {"TEXTAREA", R"( ROWS=4 COLS=#40 WRAP=Virtual)", false, {}, R"( COLS="40" ROWS="4" WRAP="virtual")"},
      {"FRAME", R"( MARGINWIDTH=10% SCROLLING=Yes NAME=main NORESIZE=1)", false, {},
       R"( NORESIZE=1 NAME="main" MARGINWIDTH="10" SCROLLING="yes")"},
      {"FRAMESET", R"( ROWS="50%, *")", false, {}, R"( ROWS="50%, *")"},
      {"DBQUERY", R"( DEBUG TIMEOUT=30)", true, spin("TimeOutSE", 0), R"( debug)"},
      {"DBOUTPUT", R"( MAXROWS=0 QUERY=q)", false, {}, R"( QUERY="q")"},
      {"DBTABLE", R"( HTMLTABLE=1 HTMLTABLE)", false, {}, R"( HTMLTABLE=1 HTMLTABLE)"},
      {"DBCOL", R"( ALIGN=Center)", false, {}, R"( ALIGN="center")"},
      {"DBCOL", R"( ALIGN=left)", false, {}, ""},
      {"DBSQL", R"( DBSQL="select * from t")", true, {}, R"( dbsql="select * from t")"},
      {"DBSQL", R"( SQL="select 1")", false, type("SqlE", "x"), R"( SQL="select 1" DBSQL="x")"},
      {"DBINCLUDE", R"( DBINCLUDE=a.inc)", false, {}, R"( DBINCLUDE="a.inc")"},
      {"DBUPDATE", R"( TABLENAME=t DATASOURCE=d)", false, {}, R"( DATASOURCE="d" TABLENAME="t")"},
      {"DBMAIL", R"( TO=a FROM=b)", true, {}, R"( from="b" to="a")"},
      {"DBCOOKIE", R"( EXPIRES="Fri, 1 Jan 1999" SECURE)", false, tick("SecureCB", false), R"( EXPIRES="Fri, 1 Jan 1999")"},
  });
  if (!family.isEmpty()) {
    const QString in = QStringLiteral(" FACE=\"%1\"").arg(family.toUpper());
    EXPECT_EQ(edited(tagOf("FONT"), in), QStringLiteral(" FACE=\"%1\"").arg(family));
  }
}

TEST(ArvoltTagDialogs, SharedDialogsShowTheirTagsWord) {
  script().modal("Form_DBSqlP", [](QDialog& d) {
    EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "DBInclude");
    pressCancel(d);
  });
  TagBuffer buffer;
  EXPECT_FALSE(EditDBIncludeTag(buffer, false));
}

TEST(ArvoltTagDialogs, ANumberThatIsNoneStopsTheEntryBeforeItsDialog) {
  struct Bad {
    const char* tag;
    const char* in;
    const char* value;
  };
  const Bad cases[] = {
      {"APPLET", " HEIGHT=auto", "auto"},     {"PRE", R"( WIDTH="80%")", "80%"}, {"TABLE", " WIDTH=50px", "50px"},
      {"TD", " ROWSPAN=", ""},                {"OL", " START=x1", "x1"},         {"INPUT", " SIZE=10%", "10%"},
      {"FRAME", " MARGINWIDTH=wide", "wide"}, {"DBCOL", " WIDTH=", ""},          {"IMG", " WIDTH=full", "full"},
  };
  for (const Bad& c : cases) {
    TagBuffer buffer = QLatin1String(c.in);
    try {
      TagEditors[size_t(tagOf(c.tag))](buffer, false);
      ADD_FAILURE() << "no error for " << c.tag;
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(c.value)));
    }
    EXPECT_EQ(buffer, QLatin1String(c.in));
  }
  EXPECT_TRUE(script().modals.isEmpty());
}

TEST(ArvoltTagDialogs, ARebuiltTextOfAnyLengthComesBackWhole) {
  const QString alt = QString(400, QLatin1Char('w'));
  TagBuffer buffer = QStringLiteral(" SRC=a.gif ALT=\"%1\"").arg(alt);
  answerOk("ImageDialog", type("SrcE", QString(300, QLatin1Char('s'))));
  ASSERT_TRUE(EditImgTag(buffer, false));
  EXPECT_EQ(buffer, QStringLiteral(" SRC=\"%1\" ALT=\"%2\"").arg(QString(300, QLatin1Char('s')), alt));
}

TEST(ArvoltTagDialogs, EnterIsOkInAListHoldingAValueAndTakesACompletionFirst) {
  // The cell dialog opens on its alignment list: Enter there is OK, whatever the list holds.
  script().modal("Form_TDP", [](QDialog& d) {
    platform::testing::activate(&d);
    ASSERT_EQ(platform::testing::focused()->objectName(), "AlignCB");
    platform::testing::press(Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  TagBuffer buffer = QStringLiteral(" ALIGN=left");
  EXPECT_TRUE(TagEditors[size_t(tagOf("TD"))](buffer, false));
  EXPECT_EQ(buffer, R"( ALIGN="left")");
  // Typed letters are completed to an item; the first Enter takes the completion, the second is OK.
  script().modal("Form_TDP", [](QDialog& d) {
    platform::testing::activate(&d);
    platform::testing::type("ri");
    EXPECT_EQ(d.findChild<QComboBox*>("AlignCB")->currentText(), "right");
    platform::testing::press(Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    platform::testing::press(Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  buffer = QString();
  EXPECT_TRUE(TagEditors[size_t(tagOf("TD"))](buffer, false));
  EXPECT_EQ(buffer, R"( ALIGN="right")");
}

TEST(ArvoltTagDialogs, F1OpensTheDialogsHelpTopic) {
  script().modal("Form_AP", [](QDialog& d) {
    platform::testing::activate(&d);
    platform::testing::press(Qt::Key_F1);
    platform::testing::press(Qt::Key_Escape);  // Escape is Cancel
  });
  TagBuffer buffer;
  EditATag(buffer, false);
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].context, 28);
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Context);
}

}  // namespace
}  // namespace arvolt32
