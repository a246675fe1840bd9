// The tag property dialogs: every entry of TagEditors opens its dialog, reads an attribute text into its
// controls and rebuilds it on OK; Cancel leaves the buffer alone; a number that is none stops the entry.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <set>

#include "app/H_utils.h"
#include "app/TagTables.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/vbformat.h"
#include "platform/controls/filelists.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "tags/Av2_imgm.h"
#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"
#include "testing/windowcheck.h"

namespace arvolt32 {
namespace {

using platform::testing::script;
using namespace arvolt32::testing;

// The dialog each entry shows: its object name and its caption.
struct Member {
  // Object name of the dialog the entry opens; the script matches a queued answer to it. Several
  // entries share one dialog, for example Form_PP for DIV, H1 to H6 and P, and Form_DBSqlP for
  // four DB entries.
  const char* dialog;
  // Window title the dialog must show for this entry; dialogs shared by several entries differ
  // only in this, so the caption is what tells the tags apart.
  const char* caption;
  int help;
};
// Read by index together with TagEditors and TagNames: entry i is the dialog that TagEditors[i]
// opens for TagNames[i], so the rows must keep the order of those tables.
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
  // The answer is queued before the entry runs because the entry's dialog is modal and blocks
  // until the script handles it; `edit` is applied to the dialog, then OK is pressed.
  answerOk(QLatin1String(kMembers[tag].dialog), edit);
  // The entry edits the buffer in place, so it starts as a copy of the input.
  TagBuffer buffer = in;
  // EXPECT rather than ASSERT, so the buffer is still returned after a false result (Cancel or no
  // dialog) and the caller's comparison shows what came back.
  EXPECT_TRUE(TagEditors[size_t(tag)](buffer, lowerCase)) << TagNames[size_t(tag)].toStdString();
  return buffer;
}

// Index of the tag name in the tag tables, used both for kMembers and for TagEditors.
int tagOf(const char* name) { return findTagName(QLatin1String(name)); }

// In each dialog, a change beside the attributes a case is about, so that OK rebuilds the tag: the edit,
// and the attribute it writes as a browser reads it (the name in lower case, "=" and the value).
struct Touch {
  // Tag name as TagNames spells it, the key that touchOf looks up.
  const char* tag;
  // What the script does in the dialog before OK.
  DialogEdit edit;
  // The attribute that change must add or replace, in the form scan() gives: a lower-case name,
  // "=", and the value without quotes.
  const char* written;
};
// Built once, on the first call, as a function-local static, and kept for the rest of the run; it
// holds one change for each tag name that the tests below look up.
const std::vector<Touch>& touches() {
  static const std::vector<Touch> list = {
      {"A", type("TargetEdit", "t"), "target=t"},
      {"APPLET", type("AltE", "t"), "alt=t"},
      {"AREA", type("CoordsE", "1,2,3,4"), "coords=1,2,3,4"},
      {"BASE", type("TargetE", "t"), "target=t"},
      {"BASEFONT", type("ColorLB", "00FF00"), "color=#00FF00"},
      {"BGSOUND", type("SrcE", "t.wav"), "src=t.wav"},
      {"BODY", type("BackGround", "t.gif"), "background=t.gif"},
      {"CAPTION", pick("AlignCB", 2), "align=bottom"},
      {"DIV", pick("AlignLB", 2), "align=center"},
      {"EMBED", type("SrcE", "t.mid"), "src=t.mid"},
      {"FONT", type("ColorLB", "00FF00"), "color=#00FF00"},
      {"FORM", type("ActionE", "t.cgi"), "action=t.cgi"},
      {"FRAME", type("SrcE", "t.htm"), "src=t.htm"},
      {"FRAMESET", type("ColsE", "1,2"), "cols=1,2"},
      {"H1", pick("AlignLB", 2), "align=center"},
      {"H2", pick("AlignLB", 3), "align=right"},
      {"H3", pick("AlignLB", 2), "align=center"},
      {"H4", pick("AlignLB", 2), "align=center"},
      {"H5", pick("AlignLB", 2), "align=center"},
      {"H6", pick("AlignLB", 2), "align=center"},
      {"HR", spin("SizeSE", 7), "size=7"},
      {"IMG", type("UseMapE", "#t"), "usemap=#t"},
      {"INPUT", type("ValueE", "t"), "value=t"},
      {"ISINDEX", type("ActionE", "t.cgi"), "action=t.cgi"},
      {"LINK", type("TitleEdit", "t"), "title=t"},
      {"LI", spin("ValueSE", 7), "value=7"},
      {"MAP", type("nameEdit", "t"), "name=t"},
      {"MARQUEE", spin("HSpaceSE", 7), "hspace=7"},
      {"META", type("nameEdit", "t"), "name=t"},
      {"OL", spin("StartSE", 7), "start=7"},
      {"OPTION", type("ValueE", "t"), "value=t"},
      {"P", pick("AlignLB", 2), "align=center"},
      {"PARAM", type("ValueEdit", "t"), "value=t"},
      {"PRE", spin("WidthSE", 7), "width=7"},
      {"SELECT", type("NameE", "t"), "name=t"},
      {"TABLE", spin("CellPaddingSE", 7), "cellpadding=7"},
      {"TD", spin("ColSpanSE", 7), "colspan=7"},
      {"TR", type("BGColorE", "00FF00"), "bgcolor=#00FF00"},
      {"TEXTAREA", type("NameE", "t"), "name=t"},
      {"TH", spin("ColSpanSE", 7), "colspan=7"},
      {"UL", pick("TypeLB", 2), "type=circle"},
      {"DBINSERT", type("DataSourceE", "src"), "datasource=src"},
      {"DBUPDATE", type("DataSourceE", "src"), "datasource=src"},
      {"DBSQL", type("SqlE", "t"), "dbsql=t"},
      {"DBTABLE", type("QueryE", "t"), "query=t"},
      {"DBCOL", type("HeaderE", "t"), "header=t"},
      {"DBQUERY", type("NameE", "t"), "name=t"},
      {"DBINCLUDE", type("SqlE", "t"), "dbinclude=t"},
      {"DBLOCATION", type("SqlE", "t"), "dblocation=t"},
      {"DBOUTPUT", type("GroupE", "t"), "group=t"},
      {"DBCOOKIE", type("NameE", "t"), "name=t"},
      {"DBMAIL", type("SubjectE", "t"), "subject=t"},
      {"DBCONTENT", type("SqlE", "t"), "dbcontent=t"},
  };
  // Every later call returns this same list, so a Touch reference from touchOf stays valid.
  return list;
}
// Linear search by exact, case-sensitive name, so "a" would not find "A".
const Touch& touchOf(const char* tag) {
  // The first entry with the name wins; each name appears once in the list.
  for (const Touch& t : touches())
    if (QLatin1String(t.tag) == QLatin1String(tag)) return t;
  // An unknown tag records a non-fatal failure naming it, so the test goes on and reports all gaps
  // at once.
  ADD_FAILURE() << "no change for " << tag;
  // Falls back to the anchor change so the caller still gets a usable reference.
  return touches().front();
}
// Only the edit, for cases that give their own expected text.
DialogEdit touch(const char* tag) { return touchOf(tag).edit; }

// Loops over every entry, so a dialog added to the tables without a row in kMembers, or with the
// wrong caption, fails here.
TEST(ArvoltTagDialogs, EveryEntryShowsItsDialogAndAnEmptyTagStaysEmpty) {
  // An empty buffer (a tag button) opens each dialog with its defaults; OK with nothing filled in gives
  // the empty text, but for the three dialogs that always write an attribute.
  for (int i = 0; i < TagCount; ++i) {
    // The name is used only in failure messages and to pick the expected text.
    const QString name = TagNames[size_t(i)];
    // Filled in by the handler while the dialog is up, and read after the entry has returned.
    QString caption;
    // Records the title while the dialog is shown, then presses the default button, which counts
    // as OK.
    script().modal(QLatin1String(kMembers[i].dialog), [&caption](QDialog& d) {
      caption = d.windowTitle();
      pressDefault(d);
    });
    // A default-constructed buffer stands for a tag button with no selection.
    TagBuffer buffer;
    // ASSERT stops at the first entry that does not report OK, because the later checks would be
    // meaningless.
    ASSERT_TRUE(TagEditors[size_t(i)](buffer, false)) << name.toStdString();
    // Compared after the entry returns, since the handler runs inside the modal loop.
    EXPECT_EQ(caption, kMembers[i].caption) << name.toStdString();
    // The three dialogs whose defaults always write something; with lowerCase false their names
    // come out in upper case, for example FORM gives both an empty ACTION and an empty METHOD.
    const QString want = name == "FORM"    ? R"( ACTION="" METHOD="")"
                         : name == "INPUT" ? R"( TYPE="Text")"
                         : name == "AREA"  ? " NOHREF"
                                           : "";
    // For every other entry an empty buffer stays empty: OK alone invents no attribute.
    EXPECT_EQ(buffer, want) << name.toStdString();
  }
}

// Cancel must leave the text alone for every entry: no re-quoting, no case change, no white space
// merged.
TEST(ArvoltTagDialogs, CancelLeavesTheBufferAsItWas) {
  for (int i = 0; i < TagCount; ++i) {
    // Each entry's dialog is cancelled by its Cancel button.
    script().modal(QLatin1String(kMembers[i].dialog), [](QDialog& d) { pressCancel(d); });
    // Two blanks in a row, a quoted value with a blank and a bare NAME, so any rewrite would show
    // in the comparison.
    TagBuffer buffer = QStringLiteral(" x=1  HREF=\"a b\" NAME");
    // LowerCase is on, so a rebuild would also lower the names; false means Cancel was reported.
    EXPECT_FALSE(TagEditors[size_t(i)](buffer, true)) << TagNames[size_t(i)].toStdString();
    // The buffer is compared byte for byte.
    EXPECT_EQ(buffer, " x=1  HREF=\"a b\" NAME");
  }
  // The close box too.
  script().modal("Form_AP", [](QDialog& d) { d.reject(); });
  // With lower-case names, so a rewrite to lower case would also show.
  TagBuffer buffer = QStringLiteral(" href=a");
  // reject() without any button, as the window's close box does, also counts as Cancel.
  EXPECT_FALSE(EditATag(buffer, true));
  // The text is kept exactly as it was.
  EXPECT_EQ(buffer, " href=a");
}

// One run of an entry: the tag, the attribute text given to it, the LowerCase setting, what the
// script does in the dialog, and the text expected back after OK.
struct Case {
  const char* tag;
  const char* in;
  bool lowerCase;
  DialogEdit edit;
  const char* out;
};

// Runs each case through edited(); a failure names the case and the loop goes on.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Every failure inside the scope carries the tag and its input.
    SCOPED_TRACE(std::string(c.tag) + ": " + c.in);
    // Both texts are read as UTF-8, so the expected text must match code unit for code unit.
    EXPECT_EQ(edited(tagOf(c.tag), QString::fromUtf8(c.in), c.lowerCase, c.edit), QString::fromUtf8(c.out));
  }
}

// With only the link given, the empty tag gains HRef in the dialog's own spelling; choosing Name
// in the type list renames the HREF field but keeps its value and the other fields; an emptied
// link box drops HREF together with the blank before it.
TEST(ArvoltTagDialogs, AnchorReadsAndRebuildsItsAttributes) {
  // Most cases use touch("A"), which adds TARGET, so the rest of the text is checked to come back
  // untouched; the new name follows the LowerCase flag ("target" when on, "TARGET" when off).
  runCases({
      {"A", "", false, type("LinkEdit", "x.htm"), R"( HRef="x.htm")"},
      {"A", R"( href="a.htm" class=x)", true, touch("A"), R"( href="a.htm" class=x target="t")"},
      {"A", R"( HREF="a.htm" TARGET="main")", true, pick("TypeLB", 1), R"( Name="a.htm" TARGET="main")"},
      {"A", R"( NAME="top")", false, touch("A"), R"( NAME="top" TARGET="t")"},
      {"A", R"( HREF="a.htm" NAME="b")", false, touch("A"), R"( HREF="a.htm" NAME="b" TARGET="t")"},
      {"A", R"( HREF="find.cgi?q=a")", false, touch("A"), R"( HREF="find.cgi?q=a" TARGET="t")"},
      {"A", R"( HREF=a.htm)", false, touch("A"), R"( HREF=a.htm TARGET="t")"},
      {"A", R"( HREF = "a.htm")", false, touch("A"), R"( HREF = "a.htm" TARGET="t")"},
      {"A", R"( HREF="a.htm" class=x)", false, type("LinkEdit", ""), " class=x"},
      // A value with quotes of its own goes back as typed; a tab or a line break separates like a blank.
      {"A", " HREF=\"say \"\"hi\"\"\"", false, touch("A"), R"( HREF="say ""hi""" TARGET="t")"},
      {"A", " HREF=a.htm\tTARGET=b", false, pick("TypeLB", 1), " Name=\"a.htm\"\tTARGET=b"},
      {"A", " HREF=a.htm\r\n  TARGET=b", false, pick("TypeLB", 1), " Name=\"a.htm\"\r\n  TARGET=b"},
      {"A", " href='a b.htm' title=Bob's", false, touch("A"), R"( href='a b.htm' title=Bob's TARGET="t")"},
      // A tag over several lines keeps its lines: the white space between the fields read, in turn (the
      // last of it for an attribute added), and the white space it ended with.
      {"A", "\r\n  HREF=a.htm\r\n  class=x\r\n", false, touch("A"), "\r\n  HREF=a.htm\r\n  class=x\r\n  TARGET=\"t\"\r\n"},
      {"A", "\n HREF=a.htm\n TARGET=b", false, type("LinkEdit", ""), "\n TARGET=b"},
      {"A", "\n HREF=a.htm\n TARGET=b", false, both(type("LinkEdit", ""), type("TargetEdit", "")), ""},
  });
}

// The anchor dialog opens in Name mode when the text has NAME but no HREF, and the controls that
// only make sense for a link are disabled.
TEST(ArvoltTagDialogs, NameTypeDisablesTheLinkOnlyControls) {
  // The whole check runs inside the dialog, while it is shown.
  script().modal("Form_AP", [](QDialog& d) {
    // The type list reflects NAME in the text.
    EXPECT_EQ(control<QComboBox>(d, "TypeLB")->currentText(), "Name");
    // Each of these controls is checked by its object name, and a failure names the control.
    for (const char* name : {"TargetEdit", "TargetLabel", "SpeedButton1", "SpeedButton2", "Button1"})
      EXPECT_FALSE(d.findChild<QWidget*>(name)->isEnabled()) << name;
    // Choosing HRef enables them again, and the link is written under the new name.
    auto* type = control<QComboBox>(d, "TypeLB");
    // setCurrentIndex alone does not emit activated(), which Qt emits only for a user's choice, so
    // the signal is emitted by hand to run the dialog's own handler.
    type->setCurrentIndex(0);
    Q_EMIT type->activated(0);
    // Proves the handler ran: the link-only controls are enabled again.
    EXPECT_TRUE(d.findChild<QWidget*>("TargetEdit")->isEnabled());
    pressDefault(d);
  });
  // The only field is a NAME whose value becomes the link.
  TagBuffer buffer = QStringLiteral(" NAME=\"top\"");
  // OK after the type change returns true.
  ASSERT_TRUE(EditATag(buffer, true));
  // The field now has the dialog's spelling HRef even with LowerCase on, and keeps the old value.
  EXPECT_EQ(buffer, R"( HRef="top")");
}

// Each case holds a word like NAME, SRC or WIDTH only inside another attribute's value, or a name
// that merely begins with another (BORDERCOLORLIGHT and BORDERCOLOR, ALINK and LINK); a name match
// counts only at the start of a field, so those values stay put and the new field is placed by the
// dialog's write order.
TEST(ArvoltTagDialogs, AttributesAreTakenByTheirNameNotByWordsInOtherValues) {
  // A name that appears only inside another attribute's value neither moves that value into the wrong
  // box nor loses it.
  runCases({
      {"A", R"( TARGET="NAMES")", false, type("LinkEdit", "x.htm"), R"( HRef="x.htm" TARGET="NAMES")"},
      {"A", R"( TITLE="Name list" HREF="a.htm")", true, touch("A"), R"( TITLE="Name list" HREF="a.htm" target="t")"},
      {"DBMAIL", R"( CC="tom@x.org" SUBJECT="Report to staff")", false, type("QueryE", "q"), R"( QUERY="q" CC="tom@x.org" SUBJECT="Report to staff")"},
      {"PARAM", R"( VALUE="filename")", false, type("nameEdit", "n"), R"( NAME="n" VALUE="filename")"},
      {"INPUT", R"( VALUE="Your name")", false, type("NameE", "q"), R"( NAME="q" VALUE="Your name")"},
      {"FORM", R"( METHOD=post ACTION="method.cgi")", false, pick("MethodCB", 0), R"( METHOD="get" ACTION="method.cgi")"},
      {"DBCOOKIE", R"( VALUE=username)", false, touch("DBCOOKIE"), R"( NAME="t" VALUE=username)"},
      {"DBQUERY", R"( SQL="select name from t")", false, touch("DBQUERY"), R"( NAME="t" SQL="select name from t")"},
      {"DBCOL", R"( TEXT="widths")", false, touch("DBCOL"), R"( HEADER="t" TEXT="widths")"},
      {"LINK", R"( TITLE="Return" HREF=a.htm)", false, type("RelEdit", "next"), R"( REL="next" TITLE="Return" HREF=a.htm)"},
      {"FRAME", R"( NAME=srcframe SRC=a.htm)", false, spin("marginWidthSE", 7), R"( NAME=srcframe SRC=a.htm MARGINWIDTH="7")"},
      {"IMG", R"( ALT="Width of the SRC" SRC=a.gif)", false, touch("IMG"), R"( ALT="Width of the SRC" SRC=a.gif USEMAP="#t")"},
      {"BODY", R"( ALINK=ff0000 VLINK=00ff00 LINK=0000ff)", false, touch("BODY"),
       R"( BACKGROUND="t.gif" ALINK=ff0000 VLINK=00ff00 LINK=0000ff)"},
      {"TABLE", R"( BORDERCOLORLIGHT=#ff0000 BORDERCOLOR=#00ff00)", false, touch("TABLE"),
       R"( CELLPADDING="7" BORDERCOLORLIGHT=#ff0000 BORDERCOLOR=#00ff00)"},
      {"TD", R"( VALIGN=top ALIGN=left)", false, touch("TD"), R"( VALIGN=top ALIGN=left COLSPAN="7")"},
      {"APPLET", R"( CODEBASE="classes/" CODE="a.class")", true, touch("APPLET"), R"( CODEBASE="classes/" CODE="a.class" alt="t")"},
  });
}

// Image, map and area entries: an untouched empty image gives "", a border of 0 is still written,
// NOHREF and HREF take each other's place as the link box is emptied or filled, and ISMAP goes
// when its box is unticked.
TEST(ArvoltTagDialogs, ImageMapAndAreaDialogs) {
  // A spin box set to 0 writes BORDER="0", so zero is not treated as "none" here; the third case
  // shows the name lowered when LowerCase is on.
  runCases({
      {"IMG", "", false, {}, ""},
      {"IMG", "", false, spin("BorderSE", 0), R"( BORDER="0")"},
      {"IMG", "", true, spin("BorderSE", 0), R"( border="0")"},
      {"IMG", R"( SRC="pic.gif" WIDTH="50%")", false, touch("IMG"), R"( SRC="pic.gif" WIDTH="50%" USEMAP="#t")"},
      {"IMG", R"( SRC="pic.gif" WIDTH="50%")", false, spin("WidthSE", 60), R"( SRC="pic.gif" WIDTH="60")"},
      {"IMG", R"( SRC=a.gif ISMAP)", false, touch("IMG"), R"( SRC=a.gif USEMAP="#t" ISMAP)"},
      {"IMG", R"( SRC=a.gif ISMAP)", true, tick("IsMapCB", false), " SRC=a.gif"},
      {"IMG", R"( ALIGN=CENTER)", false, touch("IMG"), R"( ALIGN=CENTER USEMAP="#t")"},
      {"IMG", R"( ALIGN=CENTER)", false, pick("AlignLB", 0), ""},
      {"IMG", R"( align=MIDDLE)", false, touch("IMG"), R"( align=MIDDLE USEMAP="#t")"},
      {"IMG", R"( BORDER=200 HSPACE=4 VSPACE=3)", false, touch("IMG"), R"( BORDER=200 HSPACE=4 VSPACE=3 USEMAP="#t")"},
      {"IMG", R"( BORDER=200)", false, spin("BorderSE", 5), R"( BORDER="5")"},
      {"IMG", R"( USEMAP="#nav" LOWSRC=lo.gif SRC=hi.gif ALT=x HEIGHT=2 WIDTH=1)", true, spin("BorderSE", 0),
       R"( border="0" USEMAP="#nav" LOWSRC=lo.gif SRC=hi.gif ALT=x HEIGHT=2 WIDTH=1)"},
      {"IMG", R"x( onclick="go()" SRC=a.gif)x", false, touch("IMG"), " onclick=\"go()\" SRC=a.gif USEMAP=\"#t\""},
      {"MAP", R"( NAME="nav")", false, shows("nameEdit", "nav"), R"( NAME="nav")"},
      {"MAP", R"( NAME="nav")", false, type("nameEdit", ""), ""},
      {"MAP", R"( id=m NAME=nav)", true, touch("MAP"), R"( id=m NAME="t")"},
      {"MAP", "", false, type("nameEdit", "nav"), R"( NAME="nav")"},
      {"AREA", R"( COORDS="0,0,10,10" HREF="a.htm")", true, touch("AREA"), R"( COORDS="1,2,3,4" HREF="a.htm")"},
      {"AREA", R"( COORDS="0,0,10,10" HREF="a.htm")", false, type("HRefE", ""), R"( COORDS="0,0,10,10" NOHREF)"},
      {"AREA", R"( HREF="a.htm" NOHREF)", false, touch("AREA"), R"( COORDS="1,2,3,4" HREF="a.htm" NOHREF)"},
      {"AREA", R"( COORDS="0,0,10,10" NOHREF)", false, type("HRefE", "a.htm"), R"( COORDS="0,0,10,10" HREF="a.htm")"},
      {"AREA", R"( SHAPE=default)", false, touch("AREA"), R"( SHAPE=default COORDS="1,2,3,4")"},
      {"AREA", R"( SHAPE=rect NOHREF)", false, touch("AREA"), R"( SHAPE=rect COORDS="1,2,3,4" NOHREF)"},
  });
}

// Entries other than the anchor and image: each case reads a tag, makes one change or only checks
// what a control shows, and compares the text OK gives back.
TEST(ArvoltTagDialogs, OtherMembersReadAndRebuildTheirTags) {
  // The first installed font family, or an empty string when there is none, since QList::value
  // gives a default for an index out of range.
  const QString family = QFontDatabase::families().value(0);
  // shows(...) cases make no change, so they also prove that the text comes back as it was.
  runCases({
      {"APPLET", R"( WIDTH="50%")", false, touch("APPLET"), R"( ALT="t" WIDTH="50%")"},
      {"PARAM", R"( NAME="speed" VALUE="fast")", false, touch("PARAM"), R"( NAME="speed" VALUE="t")"},
      {"EMBED", R"( SRC=a.mid WIDTH=50%)", false, touch("EMBED"), R"( SRC="t.mid" WIDTH=50%)"},
      {"MARQUEE", R"( BGCOLOR="#FF0000" WIDTH="100%" LOOP=infinite HSPACE=5)", false, spin("VSpaceSE", 7),
       R"( BGCOLOR="#FF0000" WIDTH="100%" LOOP=infinite HSPACE=5 VSPACE="7")"},
      {"MARQUEE", R"( WIDTH="100%")", false, tick("WidthPerCB", false), R"( WIDTH="100")"},
      {"FONT", R"( SIZE=3 COLOR=#0000ff)", true, touch("FONT"), R"( SIZE=3 COLOR="#00FF00")"},
      {"FONT", R"( SIZE=3 COLOR=#0000ff)", false, type("ColorLB", "00FF00"), R"( SIZE=3 COLOR="#00FF00")"},
      {"FONT", R"( SIZE=3 FACE="No Such Font")", false, pick("SizeLB", 7), R"( FACE="No Such Font")"},
      {"FONT", R"( SIZE=3 FACE="No Such Font")", false, pick("FontLB", 0), " SIZE=3"},
      {"FONT", R"( SIZE=12)", false, touch("FONT"), R"( SIZE=12 COLOR="#00FF00")"},
      {"H2", R"( ALIGN=center)", false, shows("AlignLB", "center"), " ALIGN=center"},
      {"H2", R"( ALIGN=justify)", false, shows("AlignLB", ""), " ALIGN=justify"},
      {"H2", R"( ALIGN=justify)", false, pick("AlignLB", 2), R"( ALIGN="center")"},
      {"H2", R"( ALIGN=justify)", false, pick("AlignLB", 0), ""},
      {"P", R"( class=x)", false, touch("P"), R"( class=x ALIGN="center")"},
      {"PRE", R"( WIDTH=80)", false, shows("WidthSE", "80"), " WIDTH=80"},
      {"HR", R"( SIZE=3 WIDTH="50%" NOSHADE)", false, pick("AlignLB", 1), R"( ALIGN="left" SIZE=3 WIDTH="50%" NOSHADE)"},
      {"HR", R"( WIDTH=300 NOSHADE)", true, tick("NoShadeCB", false), " WIDTH=300"},
      {"!DOCTYPE", R"(HTML PUBLIC "x")", true, {}, R"(HTML PUBLIC "x")"},
      {"!DOCTYPE", "", false, pick("DocTypeLB", 7), R"( HTML PUBLIC  "-//IETF//DTD HTML 2.0//EN")"},
      {"BASE", R"( TARGET=_top HREF=x)", false, touch("BASE"), R"( TARGET="t" HREF=x)"},
      {"BODY", R"( BGCOLOR=ffffff TEXT=000000)", false, touch("BODY"), R"( BACKGROUND="t.gif" BGCOLOR=ffffff TEXT=000000)"},
      {"BODY", R"( BGCOLOR=red TEXT=000000)", false, type("BGColorColor", "FF0000"), R"( BGCOLOR="#FF0000" TEXT=000000)"},
      {"META", R"( CONTENT="5; URL=x.htm" HTTP-EQUIV=refresh)", false, touch("META"), R"( NAME="t" CONTENT="5; URL=x.htm" HTTP-EQUIV=refresh)"},
      {"ISINDEX", R"( ACTION=x)", true, touch("ISINDEX"), R"( ACTION="t.cgi")"},
      {"BGSOUND", R"( LOOP=infinite SRC=a.wav)", false, touch("BGSOUND"), R"( LOOP=infinite SRC="t.wav")"},
      {"TABLE", R"( WIDTH=100% ALIGN=CENTER)", false, touch("TABLE"), R"( WIDTH=100% ALIGN=CENTER CELLPADDING="7")"},
      {"TABLE", R"( WIDTH=100% ALIGN=CENTER)", false, tick("WidthPerc", false), R"( WIDTH="100" ALIGN=CENTER)"},
      {"TABLE", R"( BORDER BORDER=2)", false, touch("TABLE"), R"( CELLPADDING="7" BORDER BORDER=2)"},
      {"TABLE", R"( CELLSPACING=0 CELLPADDING=-2 UNITS=em)", false, type("BGColorE", "00FF00"), R"( CELLSPACING=0 CELLPADDING=-2 UNITS=em BGCOLOR="#00FF00")"},
      {"TABLE", R"( BORDER=0)", false, spin("BorderSE", 2), R"( BORDER="2")"},
      {"TD", R"( WIDTH=400)", false, touch("TD"), R"( WIDTH=400 COLSPAN="7")"},
      {"TD", R"( WIDTH=400)", false, spin("WidthSE", 250), R"( WIDTH="250")"},
      {"TD", R"( NOWRAP COLSPAN=2)", true, spin("RowSpanSE", 7), R"( rowspan="7" NOWRAP COLSPAN=2)"},
      {"TD", R"( NOWRAP=1)", false, touch("TD"), R"( NOWRAP=1 COLSPAN="7")"},
      {"TR", R"( ALIGN=char)", false, touch("TR"), R"( ALIGN=char BGCOLOR="#00FF00")"},
      {"CAPTION", R"( ALIGN=top)", false, pick("AlignCB", 0), ""},
      {"UL", R"( COMPACT=yes TYPE=SQUARE)", false, tick("CompactCB", true), " COMPACT=yes TYPE=SQUARE COMPACT"},
      {"UL", R"( TYPE=disk)", false, tick("CompactCB", true), " TYPE=disk COMPACT"},
      {"UL", R"( TYPE=disk)", false, pick("TypeLB", 1), R"( TYPE="disc")"},
      {"OL", R"( CONTINUE COMPACT START=3 TYPE=a)", true, touch("OL"), R"( CONTINUE COMPACT START="7" TYPE=a)"},
      {"OL", R"( TYPE=I START=0)", false, tick("CompactCB", true), " TYPE=I START=0 COMPACT"},
      {"OL", R"( TYPE=I START=0)", false, spin("StartSE", 4), R"( TYPE=I START="4")"},
      {"LI", R"( TYPE=i VALUE=-1)", false, pick("TypeLB", 4), R"( TYPE="A" VALUE=-1)"},
      {"INPUT", R"( TYPE=checkbox CHECKED)", false, touch("INPUT"), R"( TYPE=checkbox VALUE="t" CHECKED)"},
      {"INPUT", R"( TYPE=image CHECKED=1)", false, touch("INPUT"), R"( TYPE=image CHECKED=1 VALUE="t")"},
      {"INPUT", R"( TYPE=image SRC=go.gif)", false, pick("TypeLB", 6), R"( TYPE="Submit" SRC=go.gif)"},
      {"INPUT", R"( NAME=q)", false, touch("INPUT"), R"( NAME=q VALUE="t")"},
      {"OPTION", R"( SELECTED=yes VALUE=a)", false, tick("SelectCB", true), " SELECTED=yes VALUE=a SELECTED"},
      {"SELECT", R"( NAME=a NAME=b ALIGN=center)", false, spin("SizeSE", 7), R"( NAME=a NAME=b ALIGN=center SIZE="7")"},
      {"TEXTAREA", R"( ROWS=4 COLS=#40 WRAP=Virtual)", false, touch("TEXTAREA"), R"( NAME="t" ROWS=4 COLS=#40 WRAP=Virtual)"},
      {"TEXTAREA", R"( ROWS=4 COLS=#40 WRAP=Virtual)", false, spin("ColSE", 50), R"( ROWS=4 COLS="50" WRAP=Virtual)"},
      {"FRAME", R"( MARGINWIDTH=10% SCROLLING=Yes NAME=main NORESIZE=1)", false, touch("FRAME"),
       R"( SRC="t.htm" MARGINWIDTH=10% SCROLLING=Yes NAME=main NORESIZE=1)"},
      {"FRAMESET", R"( ROWS="50%, *")", false, touch("FRAMESET"), R"( ROWS="50%, *" COLS="1,2")"},
      {"DBQUERY", R"( DEBUG TIMEOUT=30)", true, spin("TimeOutSE", 0), " DEBUG"},
      {"DBOUTPUT", R"( MAXROWS=0 QUERY=q)", false, touch("DBOUTPUT"), R"( GROUP="t" MAXROWS=0 QUERY=q)"},
      {"DBTABLE", R"( HTMLTABLE=1 HTMLTABLE)", false, touch("DBTABLE"), R"( HTMLTABLE=1 QUERY="t" HTMLTABLE)"},
      {"DBCOL", R"( ALIGN=Center)", false, touch("DBCOL"), R"( HEADER="t" ALIGN=Center)"},
      {"DBCOL", R"( ALIGN=left)", false, touch("DBCOL"), R"( HEADER="t" ALIGN=left)"},
      {"DBCOL", R"( ALIGN=right)", false, pick("AlignCB", 0), ""},
      {"DBSQL", R"( DBSQL="select * from t")", true, touch("DBSQL"), R"( DBSQL="t")"},
      {"DBSQL", R"( SQL="select 1")", false, type("SqlE", "x"), R"( SQL="select 1" DBSQL="x")"},
      {"DBINCLUDE", R"( DBINCLUDE=a.inc)", false, shows("SqlE", "a.inc"), " DBINCLUDE=a.inc"},
      {"DBUPDATE", R"( TABLENAME=t DATASOURCE=d)", false, touch("DBUPDATE"), R"( TABLENAME=t DATASOURCE="src")"},
      {"DBMAIL", R"( TO=a FROM=b)", true, touch("DBMAIL"), R"( TO=a FROM=b subject="t")"},
      {"DBCOOKIE", R"( EXPIRES="Fri, 1 Jan 1999" SECURE)", false, tick("SecureCB", false), R"( EXPIRES="Fri, 1 Jan 1999")"},
  });
  // The case test below needs at least one installed face.
  if (!family.isEmpty()) {
    // An installed face is found in the list whatever its case, and goes back as it was written.
    const QString in = QStringLiteral(" FACE=\"%1\"").arg(family.toUpper());
    // The list must pick the installed family even though the text spells it in upper case.
    answerOk("Form_FontP", [&](QDialog& d) { EXPECT_EQ(control<QComboBox>(d, "FontLB")->currentText(), family); });
    // Nothing is changed in the dialog, so the text is not rebuilt.
    TagBuffer buffer = in;
    // OK is reported.
    ASSERT_TRUE(EditFontTag(buffer, false));
    // The face stays in the upper case it was written in, not the list's spelling.
    EXPECT_EQ(buffer, in);
  }
}

// The attributes of an attribute text as a browser reads them, each with where it stands: from the white
// space before it to its end, its name in lower case, and "name=value" (the value less the quotes
// around it) or the bare name.
struct Attribute {
  // `from` is where the white space before the attribute starts and `to` is just past its end, so
  // text.left(from) + text.mid(to) cuts out the attribute together with its leading white space.
  qsizetype from, to;
  // `name` is lower case; `text` is "name=value", with the value unquoted, or just the name when
  // there is no "=".
  QString name, text;
};
// Splits an attribute text into attributes. For example, " a=1 B" gives {0,4,"a","a=1"} and
// {4,6,"b","b"}; the quoted value in " x=\"p q\"" becomes "x=p q".
QList<Attribute> scan(const QString& text) {
  // The HTML white space characters: blank, tab, CR, LF and form feed.
  const auto space = [](QChar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
  };
  QList<Attribute> out;
  const qsizetype n = text.size();
  qsizetype i = 0;
  // Each pass reads one attribute; the loop ends only at the end of the text.
  for (;;) {
    // Start of the white space before the attribute, kept in `from` so that removing the attribute
    // also removes that white space.
    const qsizetype before = i;
    while (i < n && space(text[i])) ++i;
    // White space at the end of the text yields no attribute.
    if (i >= n) break;
    const qsizetype from = i;
    while (i < n && !space(text[i]) && text[i] != '=') ++i;
    // Lower-cased, so HREF and href count as one name.
    const QString name = text.mid(from, i - from).toLower();
    // A name with no "=" directly after it, such as NOSHADE, is a bare attribute whose text is its
    // name.
    if (i >= n || text[i] != '=') {
      // `i` already stands after the name, so the next pass starts from there.
      out << Attribute{before, i, name, name};
      continue;
    }
    // Step past the "=".
    ++i;
    QString value;
    // A value in double or single quotes runs to the matching quote; a quote of the other kind
    // inside is kept, as in 'Say "hi"'.
    if (i < n && (text[i] == '"' || text[i] == '\'')) {
      const QChar quote = text[i++];
      // The next matching quote, searching after the opening one.
      qsizetype end = text.indexOf(quote, i);
      // A quote left open takes the rest of the text: ` alt="x /` gives the value `x /`.
      if (end < 0) end = n;
      value = text.mid(i, end - i);
      // Clamped, so an open quote ending at n does not move `i` to n + 1.
      i = std::min(end + 1, n);
    } else {
      // An unquoted value runs to the next white space, so a "/" or "%" right after it, as in
      // "size=2/", belongs to the value.
      const qsizetype start = i;
      while (i < n && !space(text[i])) ++i;
      value = text.mid(start, i - start);
    }
    // Ends at `i`, past the closing quote when there was one.
    out << Attribute{before, i, name, name + '=' + value};
  }
  return out;
}

// The attributes as a browser reads them, sorted, so that order plays no part.
QStringList attributesOf(const QString& text) {
  // Only the "name=value" texts; the positions are dropped.
  QStringList out;
  for (const Attribute& a : scan(text)) out << a.text;
  // Sorted so that two texts with the same attributes compare equal whatever their order.
  out.sort();
  return out;
}

// The text without the first attribute of that name and the white space before it.
QString withoutAttribute(const QString& text, const QString& name) {
  // Only the first attribute with that lower-case name is cut out. For " alt=x  src=a.gif" and
  // "src", the attribute spans 6 to 16, which leaves " alt=x".
  for (const Attribute& a : scan(text))
    if (a.name == name) return text.left(a.from) + text.mid(a.to);
  // With no attribute of that name, the text comes back whole.
  return text;
}

// Tags as pages carry them, with values the dialogs' controls cannot show: not among a list's items,
// beyond a spin box's bounds, 0 or negative, with "%", colour names, fonts that are not installed,
// single quotes, line breaks, attributes no dialog knows.
struct RealTag {
  // Tag name as TagNames spells it; several rows may share one.
  const char* tag;
  // The attribute text as it stands after the tag name, with its leading white space.
  const char* text;
};
// Each name in TagNames must appear at least once; the byte-for-byte test checks this at its end.
const RealTag kRealTags[] = {
    {"A", R"( href="Page One.htm?a=b" target=_blank class=nav)"},
    {"A", " name=top\r\n id='t 1'"},
    {"A", R"( HREF=mailto:a@b.org onclick="return go('x');" title='Say "hi"')"},
    {"APPLET", R"( code=Clock.class codebase="classes/" width=50% height=0 align=center alt="A clock" name=clk vspace=-1)"},
    {"AREA", R"( shape=rect coords="0,0,10,10" href="Page One.htm?a=b" alt=One target=_top)"},
    {"AREA", R"( shape=default nohref)"},
    {"BASE", R"( href="http://example.org/dir/" target=_self)"},
    {"BASEFONT", R"( size=3 face="Verdana, Arial" color=navy)"},
    {"BGSOUND", R"( src=tune.mid loop=-1 volume=-200)"},
    {"BODY", R"x( bgcolor=white text=black link=#00f vlink="#551A8B" alink=red background="img/paper.gif" onload="init()")x"},
    {"CAPTION", R"( align=center valign=top)"},
    {"DIV", R"( align=justify class=box)"},
    {"!DOCTYPE", " HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n \"http://www.w3.org/TR/html4/loose.dtd\""},
    {"EMBED", R"( src="movie one.mov" width=100% height=0 autostart=false)"},
    {"FONT", R"( face="No Such Font Family" size=+9 color=red)"},
    {"FONT", R"( size=12 color=#f00)"},
    {"FORM", R"( action="/cgi-bin/post.pl?x=1" method=PUT name=f1 enctype="multipart/form-data")"},
    {"FORM", R"( name=search)"},
    {"FRAME", R"( src=menu.htm name=menu scrolling=AUTO marginwidth=0 marginheight=5% frameborder=0 noresize)"},
    {"FRAMESET", R"( rows="20%,*" cols='*, 200' border=0 frameborder=no)"},
    {"H1", R"( align=justify)"},
    {"H2", R"( ALIGN=Center id=h)"},
    {"H3", R"( align=middle)"},
    {"H4", R"( align="")"},
    {"H5", R"( align=right style="color: red")"},
    {"H6", R"( align=left)"},
    {"HR", R"( width="50%" size=0 align=middle noshade color=gray)"},
    {"IMG", " src=\"img/logo one.gif\" width=50% height=0\r\n border=\"0\" alt='The \"logo\"' align=center usemap=#nav ismap"},
    {"IMG", R"( src=a.gif vspace=-2 hspace=200 lowsrc=lo.gif border=500 alt="")"},
    {"INPUT", R"( type=image src=go.gif name=go alt=Go align=absmiddle)"},
    {"INPUT", R"( type=TEXT size=0 maxlength=-1 value="Your name" checked)"},
    {"INPUT", R"( name=q)"},
    {"ISINDEX", R"( prompt="Search:" action=/search)"},
    {"LINK", R"( rel=stylesheet type="text/css" href=style.css media=screen)"},
    {"LI", R"( type=disc value=0)"},
    {"LI", R"( TYPE=Square value=-3)"},
    {"MAP", R"( name="nav map" id=m)"},
    {"MARQUEE", R"( bgcolor=yellow behavior=bounce direction=up align=center loop=3 scrollamount=0 width=50% height=20)"},
    {"META", R"( http-equiv="Content-Type" content="text/html; charset=iso-8859-1")"},
    {"META", R"( name=keywords content="a, b")"},
    {"OL", R"( type=A start=0 compact)"},
    {"OL", R"( type=disc start=-3 reversed)"},
    {"OPTION", R"( value="" selected label=x)"},
    {"P", R"( align=justify)"},
    {"PARAM", R"( name=movie value="a b.swf" valuetype=ref)"},
    {"PRE", R"( width=0 class=code)"},
    {"SELECT", R"( name=s size=0 multiple align=center width=-1)"},
    {"TABLE", R"( width="100%" border="0" cellspacing="0" cellpadding=-1 align=CENTER bgcolor=silver bordercolor=#abc units=em)"},
    {"TABLE", R"( border height=0 summary="Prices")"},
    {"TD", R"( width=400 bgcolor=red align=middle valign=center colspan=0 rowspan=1 nowrap)"},
    {"TR", R"( align=char valign=top bgcolor="#FFcc00" bordercolorlight=white)"},
    {"TEXTAREA", R"( name=msg rows=0 cols=40 wrap=soft align=center)"},
    {"TH", R"( width="50%" align=center bgcolor=#eeeeee scope=col)"},
    {"UL", R"( type=disc compact)"},
    {"UL", R"( type=DISK class=menu)"},
    {"DBINSERT", R"( datasource=shop tablename="order items")"},
    {"DBUPDATE", R"( datasource='shop' tablename=items where="id=1")"},
    {"DBSQL", R"( dbsql="select * from t where a = 'x'")"},
    {"DBTABLE", R"( query=q1 colspacing=0 headerlines=-1 maxrows=10 htmltable)"},
    {"DBCOL", R"( header="Unit price" width=0 align=left text="%price%")"},
    {"DBQUERY", R"( name=q1 datasource=shop sql="select name, price from items" maxrows=0 timeout=-1 debug)"},
    {"DBINCLUDE", R"( dbinclude="header.inc" once)"},
    {"DBLOCATION", R"( dblocation='next.htm?id=1')"},
    {"DBOUTPUT", R"( query=q1 group=cat maxrows=0)"},
    {"DBCOOKIE", R"( name=user value="J. Doe" expires="Fri, 31-Dec-1999 23:59:59 GMT" secure path=/)"},
    {"DBMAIL", R"( query=q from="a@b.org" to="c@d.org" cc="" subject="Your order")"},
    {"DBCONTENT", R"( dbcontent="text/plain")"},
};

// OK with no change must return every real tag untouched, under both LowerCase settings.
TEST(ArvoltTagDialogs, OkWithoutAChangeGivesEveryTagBackByteForByte) {
  // Collects the tag names covered, for the check that follows the loop.
  std::set<QString> seen;
  for (const RealTag& t : kRealTags) {
    // Read as UTF-8 so the expected text matches exactly.
    const QString in = QString::fromUtf8(t.text);
    // With LowerCase on, an unchanged tag still keeps its upper-case names.
    for (const bool lowerCase : {false, true}) {
      SCOPED_TRACE(std::string(t.tag) + ":" + t.text + (lowerCase ? " (lower case)" : ""));
      // No edit is given: the dialog is only confirmed.
      EXPECT_EQ(edited(tagOf(t.tag), in, lowerCase), in);
    }
    // Inserted once per row, whichever setting ran.
    seen.insert(QLatin1String(t.tag));
  }
  // Fails for each table name that has no row above, naming it.
  for (const QString& name : TagNames) EXPECT_TRUE(seen.count(name)) << name.toStdString() << " has no tag above";
}

// Applies each tag's single change from touches() to every real tag and checks what is kept in two
// ways: as a browser would read the result, and byte for byte once the changed attribute is
// removed from both texts.
TEST(ArvoltTagDialogs, EveryDialogKeepsWhatTheUserDidNotChange) {
  // One change in the dialog: the changed attribute has its new value, and everything else keeps its
  // bytes: the other attributes' names, case, quotes and order, and the white space between them.
  for (const RealTag& t : kRealTags) {
    // DOCTYPE's dialog holds the whole text in one box, so it has no single attribute to change.
    if (QLatin1String(t.tag) == QLatin1String("!DOCTYPE")) continue;  // one box holds the whole text
    const QString in = QString::fromUtf8(t.text);
    // An unknown tag fails inside touchOf and falls back to the anchor change.
    const Touch& change = touchOf(t.tag);
    const QString written = QLatin1String(change.written);
    // The attribute name is the part before "=", for example "target" from "target=t".
    const QString name = written.left(written.indexOf(QLatin1Char('=')));
    QStringList want;
    // Expected attributes: all of the input's, as scan() reads them, less any of that name,
    // whether bare or with a value.
    for (const QString& a : attributesOf(in))
      if (a != name && !a.startsWith(name + QLatin1Char('='))) want << a;
    // The changed attribute with its new value takes their place.
    want << written;
    // Sorted to match attributesOf().
    want.sort();
    for (const bool lowerCase : {false, true}) {
      SCOPED_TRACE(std::string(t.tag) + ":" + t.text + (lowerCase ? " (lower case)" : ""));
      // Runs the entry with that change applied.
      const QString out = edited(tagOf(t.tag), in, lowerCase, change.edit);
      // Compares the attributes as a browser reads them, so quotes and order play no part here.
      EXPECT_EQ(attributesOf(out), want) << out.toStdString();
      // With the changed attribute and its leading white space cut from both texts, what is left
      // must match byte for byte, which pins the order, case, quotes and white space of everything
      // else.
      EXPECT_EQ(withoutAttribute(out, name), withoutAttribute(in, name)) << out.toStdString();
    }
  }
}

// The changed attribute keeps its position and its typed name, and takes a double-quoted value; an
// added one goes where the dialog's write order puts it, with the white space of the field before
// it; with a name written twice only the first occurrence is read and written.
TEST(ArvoltTagDialogs, OnlyTheAttributesOfTheChangedControlsAreWrittenAnew) {
  runCases({
      // The changed attribute keeps its name as typed and gets its value in double quotes; the others
      // stay as they were, in their order, whatever the LowerCase setting.
      {"BODY", R"( bgcolor=white text=black link="#0000FF" background="bg.gif")", true, type("BackGround", "paper.gif"),
       R"( bgcolor=white text=black link="#0000FF" background="paper.gif")"},
      {"BODY", R"( bgcolor=white text=black link="#0000FF" background="bg.gif")", false, type("BackGround", "paper.gif"),
       R"( bgcolor=white text=black link="#0000FF" background="paper.gif")"},
      {"IMG", R"( SRC=a.gif WIDTH=50% HEIGHT=20 ALT="x" ISMAP)", true, type("SrcE", "b.gif"),
       R"( SRC="b.gif" WIDTH=50% HEIGHT=20 ALT="x" ISMAP)"},
      // A tag over three lines keeps its lines; an attribute added goes where the write order puts it.
      {"IMG", "\r\n    src=a.gif width=50%\r\n    height=20 alt='A \"b\"'\r\n    ismap", false, spin("HeightSE", 30),
       "\r\n    src=a.gif width=50%\r\n    height=\"30\" alt='A \"b\"'\r\n    ismap"},
      {"IMG", "\r\n    src=a.gif\r\n    ismap", true, type("AltE", "x"), "\r\n    src=a.gif\r\n    alt=\"x\"\r\n    ismap"},
      {"TD", " valign=top\n\tnowrap", true, spin("WidthSE", 50), " valign=top\n\twidth=\"50\"\n\tnowrap"},
      // A name twice: the dialog shows the first, as browsers read it, and the order stays.
      {"TD", R"( ALIGN=left ALIGN VALIGN=top)", false, both(shows("AlignCB", "left"), spin("ColSpanSE", 2)),
       R"( ALIGN=left ALIGN VALIGN=top COLSPAN="2")"},
      {"TD", R"( ALIGN=left ALIGN VALIGN=top)", false, pick("AlignCB", 2), R"( ALIGN="right" ALIGN VALIGN=top)"},
      {"TD", R"( ALIGN ALIGN=left)", false, both(shows("AlignCB", "(none)"), spin("ColSpanSE", 2)),
       R"( ALIGN ALIGN=left COLSPAN="2")"},
      {"TD", R"( ALIGN ALIGN=left)", false, pick("AlignCB", 2), R"( ALIGN="right" ALIGN=left)"},
      {"IMG", R"( SRC=a.gif src=b.gif)", false, both(shows("SrcE", "a.gif"), type("AltE", "x")),
       R"( SRC=a.gif src=b.gif ALT="x")"},
      {"IMG", R"( SRC=a.gif src=b.gif)", false, type("SrcE", "c.gif"), R"( SRC="c.gif" src=b.gif)"},
      {"A", R"( href=a.htm HREF=b.htm)", false, both(shows("LinkEdit", "a.htm"), type("TargetEdit", "t")),
       R"( href=a.htm HREF=b.htm TARGET="t")"},
      // An attribute emptied goes with the white space before it; the first gives its own to the next.
      {"IMG", "\r\n  alt=x\r\n  src=a.gif\r\n", false, type("AltE", ""), "\r\n  src=a.gif\r\n"},
      {"IMG", " alt=x  src=a.gif border=0", false, type("SrcE", ""), " alt=x border=0"},
  });
}

// A closing "/" of XHTML style stays last, and new fields go in front of it with the white space
// that stood around it.
TEST(ArvoltTagDialogs, ATagWrittenXhtmlStyleKeepsItsClosingSlashLast) {
  runCases({
      // New attributes go before the slash ("<a />", "<img ... />", "<hr/>", "<hr / >"), whatever white
      // space stands around it.
      {"A", " /", false, type("LinkEdit", "y.htm"), R"( HRef="y.htm" /)"},
      {"IMG", R"( SRC="w3c.png" ALT="W3C logo" /)", false, both(spin("WidthSE", 300), spin("HeightSE", 200)),
       R"( SRC="w3c.png" ALT="W3C logo" WIDTH="300" HEIGHT="200" /)"},
      {"HR", "/", false, touch("HR"), R"( SIZE="7"/)"},
      {"HR", " / ", false, touch("HR"), R"( SIZE="7" / )"},
      {"HR", " noshade/", true, touch("HR"), R"( size="7" noshade/)"},
      {"IMG", "\r\n  src=a.gif\r\n  /", false, touch("IMG"), "\r\n  src=a.gif\r\n  USEMAP=\"#t\"\r\n  /"},
      // A slash right behind a quoted value is no part of it: the box shows the value without it, and a
      // new value keeps it behind.
      {"IMG", R"( alt="x"/)", false, both(shows("AltE", "x"), type("AltE", "y")), R"( alt="y"/)"},
      {"IMG", R"( alt='x'/)", false, both(shows("AltE", "x"), touch("IMG")), R"( alt='x' USEMAP="#t"/)"},
      // Emptied, the tag keeps only its slash.
      {"A", R"( href="x" /)", false, type("LinkEdit", ""), " /"},
      // A slash that ends an address or a text written without quotes is the value's, as browsers read it;
      // behind a number or a word of a list it is the tag's own.
      {"A", " href=/", false, both(shows("LinkEdit", "/"), touch("A")), R"( href=/ TARGET="t")"},
      {"IMG", " src=a/", false, both(shows("SrcE", "a/"), touch("IMG")), R"( src=a/ USEMAP="#t")"},
      {"HR", " size=2/", false, both(shows("SizeSE", "2"), tick("NoShadeCB", true)), " size=2 NOSHADE/"},
      {"HR", " size=2/", false, spin("SizeSE", 3), R"( size="3"/)"},
      {"IMG", " width=10 /", false, both(shows("WidthSE", "10"), spin("HeightSE", 5)), R"( width=10 HEIGHT="5" /)"},
      {"IMG", " width=10/", false, both(shows("WidthSE", "10"), spin("HeightSE", 5)), R"( width=10 HEIGHT="5"/)"},
      {"IMG", " src=a.gif align=left/", false, both(shows("AlignLB", "left"), touch("IMG")),
       R"( src=a.gif align=left USEMAP="#t"/)"},
      {"TD", " bgcolor=FF0000/", true, both(shows("BGColorE", "FF0000"), spin("ColSpanSE", 2)),
       R"( colspan="2" bgcolor=FF0000/)"},
      {"IMG", R"( alt="x /)", false, touch("IMG"), R"( alt="x / USEMAP="#t")"},
  });
}

// Values that a control cannot show are kept as written unless the user changes that control.
TEST(ArvoltTagDialogs, ValuesTheControlsCannotShowAreKept) {
  // What the dialog shows for each, and what OK writes.
  script().modal("Form_TDP", [](QDialog& d) {
    // 400 is beyond the spin box's range, so the box shows its upper bound, 300; the text below
    // still keeps 400 because the box is not touched.
    EXPECT_EQ(control<QSpinBox>(d, "WidthSE")->value(), 300);  // the box's upper bound
    // The box takes only a six-digit hexadecimal colour, so "red" shows as empty.
    EXPECT_EQ(control<QLineEdit>(d, "BGColorE")->text(), "");  // a colour name is no RRGGBB
    // The one real change, which makes OK rebuild the tag.
    control<QSpinBox>(d, "ColSpanSE")->setValue(2);
    // The default button counts as OK.
    pressDefault(d);
  });
  // A width over the box's range and a colour given by name.
  TagBuffer td = QStringLiteral(" width=400 bgcolor=red");
  // OK is reported.
  ASSERT_TRUE(EditTDTag(td, false));
  // COLSPAN goes in between the two kept fields, where the dialog's write order puts it, not at
  // the end.
  EXPECT_EQ(td, R"( width=400 COLSPAN="2" bgcolor=red)");

  // The type list has "disc"; the text's "disc" is found and shown.
  script().modal("Form_ULP", [](QDialog& d) {
    auto* type = control<QComboBox>(d, "TypeLB");
    EXPECT_EQ(type->currentText(), "disc");
    // The list has no item spelled "disk", so that spelling would not be shown.
    EXPECT_EQ(type->findText("disk"), -1);
    // The change that forces a rebuild.
    control<QCheckBox>(d, "CompactCB")->setChecked(true);
    pressDefault(d);
  });
  // A single field, so the added one follows it.
  TagBuffer ul = QStringLiteral(" type=disc");
  // LowerCase on, so the added name is "compact".
  ASSERT_TRUE(EditULTag(ul, true));
  // The type is kept as written and the bare attribute is added after it.
  EXPECT_EQ(ul, " type=disc compact");

  // Values the controls cannot show, such as a list value not among the items, "%" widths and
  // fonts that are not installed, pass through unchanged beside each tag's single change.
  runCases({
      {"INPUT", R"( type=image src=go.gif)", false, touch("INPUT"), R"( type=image src=go.gif VALUE="t")"},
      {"TABLE", R"( border="0" cellspacing="0")", true, touch("TABLE"), R"( cellpadding="7" border="0" cellspacing="0")"},
      {"IMG", R"( src=a.gif width="50%")", false, touch("IMG"), R"( src=a.gif width="50%" USEMAP="#t")"},
      {"P", R"( align=justify)", false, shows("AlignLB", ""), " align=justify"},
      {"FONT", R"( face="No Such Font")", false, touch("FONT"), R"( face="No Such Font" COLOR="#00FF00")"},
      {"HR", R"( width=50%)", false, touch("HR"), R"( SIZE="7" width=50%)"},
      {"TD", R"( width=50%)", false, touch("TD"), R"( width=50% COLSPAN="7")"},
  });
}

// The focus as each dialog opens decides where typed keys go, and the typed value replaces only
// its own attribute.
TEST(ArvoltTagDialogs, WhatTheUserTypesReplacesOnlyItsOwnAttribute) {
  // Keys go to the box that has the focus as the dialog opens: the source box of the image dialog, the
  // width box of the PRE dialog.
  script().modal("ImageDialog", [](QDialog& d) {
    // The widget that receives key presses sent to the dialog.
    QWidget* focus = keyTarget(d);
    ASSERT_EQ(focus, d.findChild<QWidget*>("SrcE"));
    // Ctrl+A selects all of the box's text, so the typing replaces "old.gif" instead of adding to
    // it.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    // Typed key by key, as a user would.
    QTest::keyClicks(focus, "new.gif");
    pressDefault(d);
  });
  // The other three values stay as written, with no quotes.
  TagBuffer img = QStringLiteral(" src=old.gif width=50% border=0 align=center");
  // OK is reported.
  ASSERT_TRUE(EditImgTag(img, false));
  // Only SRC is rebuilt, in quotes; the rest keeps its bytes.
  EXPECT_EQ(img, R"( src="new.gif" width=50% border=0 align=center)");

  // For the PRE dialog only the fact that the focus lies inside the dialog is checked.
  script().modal("Form_Pre", [](QDialog& d) {
    QWidget* focus = keyTarget(d);
    // A null focus, or one outside the dialog, would send the Up key elsewhere.
    ASSERT_TRUE(focus && d.isAncestorOf(focus));
    // Up on the focused width spin box steps 0 to 1.
    QTest::keyClick(focus, Qt::Key_Up);
    pressDefault(d);
  });
  // The "class" field is unknown to the dialog and must be kept.
  TagBuffer pre = QStringLiteral(" width=0 class=code");
  ASSERT_TRUE(EditPreTag(pre, false));
  // The width is rewritten in quotes; class=code stays as it was.
  EXPECT_EQ(pre, R"( width="1" class=code)");
}

// Form_DBSqlP serves DBSQL, DBINCLUDE, DBLOCATION and DBCONTENT; its label shows the word of the
// tag it was opened for.
TEST(ArvoltTagDialogs, SharedDialogsShowTheirTagsWord) {
  // The label is checked while the dialog is shown, and the dialog is then cancelled.
  script().modal("Form_DBSqlP", [](QDialog& d) {
    EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "DBInclude");
    pressCancel(d);
  });
  // An empty buffer is enough, since only the label matters.
  TagBuffer buffer;
  // Cancel gives false.
  EXPECT_FALSE(EditDBIncludeTag(buffer, false));
}

// A value that a number field cannot read throws EConvertError while the text is read, before any
// dialog opens, and the buffer is left as it was.
TEST(ArvoltTagDialogs, ANumberThatIsNoneStopsTheEntryBeforeItsDialog) {
  // One bad number: the tag, its attribute text, and the value as the error message quotes it.
  struct Bad {
    const char* tag;
    const char* in;
    const char* value;
  };
  // Each case has a unit, a word, "%" in a field taken as a plain number, or an empty value after
  // "="; an empty value is quoted as ''.
  const Bad cases[] = {
      {"APPLET", " HEIGHT=auto", "auto"},     {"PRE", R"( WIDTH="80%")", "80%"}, {"TABLE", " WIDTH=50px", "50px"},
      {"TD", " ROWSPAN=", ""},                {"OL", " START=x1", "x1"},         {"INPUT", " SIZE=10%", "10%"},
      {"FRAME", " MARGINWIDTH=wide", "wide"}, {"DBCOL", " WIDTH=", ""},          {"IMG", " WIDTH=full", "full"},
  };
  // Each case runs on its own buffer.
  for (const Bad& c : cases) {
    // The buffer starts as the case's text.
    TagBuffer buffer = QLatin1String(c.in);
    try {
      // The return value is not used: the call is expected to throw.
      TagEditors[size_t(tagOf(c.tag))](buffer, false);
      // Reached only when the entry returned without throwing.
      ADD_FAILURE() << "no error for " << c.tag;
    } catch (const platform::EConvertError& e) {
      // The message quotes the bad value between single quotes.
      EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(c.value)));
    }
    // Checked after the exception, so reading the text must not have changed the buffer.
    EXPECT_EQ(buffer, QLatin1String(c.in));
  }
  // No case reached its dialog: nothing was shown for any of them.
  EXPECT_TRUE(script().modals.isEmpty());
}

// Long values, 400 and 300 characters, go in and out of the dialog whole.
TEST(ArvoltTagDialogs, ARebuiltTextOfAnyLengthComesBackWhole) {
  // 400 characters kept in an untouched field.
  const QString alt = QString(400, QLatin1Char('w'));
  // The ALT value is quoted, so its length is not cut at white space.
  TagBuffer buffer = QStringLiteral(" SRC=a.gif ALT=\"%1\"").arg(alt);
  // The new SRC is 300 characters long.
  answerOk("ImageDialog", type("SrcE", QString(300, QLatin1Char('s'))));
  // OK is reported.
  ASSERT_TRUE(EditImgTag(buffer, false));
  // Both values come back at full length, SRC now quoted in its old place.
  EXPECT_EQ(buffer, QStringLiteral(" SRC=\"%1\" ALT=\"%2\"").arg(QString(300, QLatin1Char('s')), alt));
}

// In a combo box holding a value, Enter is the dialog's OK; while a completion is pending, the
// first Enter only takes the completion.
TEST(ArvoltTagDialogs, EnterIsOkInAListHoldingAValueAndTakesACompletionFirst) {
  // The cell dialog opens on its alignment list: Enter there is OK, whatever the list holds.
  script().modal("Form_TDP", [](QDialog& d) {
    // The dialog is made active so that key presses reach it.
    platform::testing::activate(&d);
    // The cell dialog opens with its alignment list focused.
    ASSERT_EQ(platform::testing::focused()->objectName(), "AlignCB");
    // Enter while the list holds "left".
    platform::testing::press(Qt::Key_Return);
    // Hidden means the dialog has closed on OK.
    EXPECT_FALSE(d.isVisible());
  });
  // The value that the list shows at start.
  TagBuffer buffer = QStringLiteral(" ALIGN=left");
  // Enter counted as OK, so true is returned.
  EXPECT_TRUE(TagEditors[size_t(tagOf("TD"))](buffer, false));
  // Nothing was changed, so nothing is rebuilt.
  EXPECT_EQ(buffer, " ALIGN=left");  // nothing changed: the text as it was
  // Typed letters are completed to an item; the first Enter takes the completion, the second is OK.
  script().modal("Form_TDP", [](QDialog& d) {
    platform::testing::activate(&d);
    // "ri" typed into the focused list completes to "right".
    platform::testing::type("ri");
    EXPECT_EQ(d.findChild<QComboBox*>("AlignCB")->currentText(), "right");
    // The first Enter takes the completion and leaves the dialog open.
    platform::testing::press(Qt::Key_Return);
    // Still shown after the first Enter.
    EXPECT_TRUE(d.isVisible());
    // The second Enter is OK.
    platform::testing::press(Qt::Key_Return);
    // Closed after the second Enter.
    EXPECT_FALSE(d.isVisible());
  });
  // Empty, so only the chosen alignment is written.
  buffer = QString();
  // OK is reported.
  EXPECT_TRUE(TagEditors[size_t(tagOf("TD"))](buffer, false));
  // Written anew in quotes, upper case since LowerCase is off.
  EXPECT_EQ(buffer, R"( ALIGN="right")");
}

// F1 in a tag dialog asks for the dialog's help topic through the context command.
TEST(ArvoltTagDialogs, F1OpensTheDialogsHelpTopic) {
  script().modal("Form_AP", [](QDialog& d) {
    // Activated so that the keys reach the dialog.
    platform::testing::activate(&d);
    // Asks for help while the dialog stays open.
    platform::testing::press(Qt::Key_F1);
    // Closes the dialog; the help request has already been recorded.
    platform::testing::press(Qt::Key_Escape);  // Escape is Cancel
  });
  // An empty buffer is enough for this check.
  TagBuffer buffer;
  // The result of the cancelled dialog is not needed.
  EditATag(buffer, false);
  // F1 gives exactly one request.
  ASSERT_EQ(script().helpRequests.size(), 1);
  // The anchor dialog's topic number, the same as its row in kMembers.
  EXPECT_EQ(script().helpRequests[0].context, 28);
  // Asked for by context number, not by keyword.
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Context);
}

// A page in an editor window of the program, where the user double-clicks a tag's name.
class ArvoltTagDialogsInAPage : public ArvoltTest {
 protected:
  // Each call writes a new scratch file, page1.htm, page2.htm and so on, so the editor windows do
  // not share a file.
  TEditForm* open(const QByteArray& text) {
    return ArvoltTest::open(platform::testing::scratchFile(QStringLiteral("page%1.htm").arg(++pages_), text));
  }
  // The mouse's double click between two characters of a tag's name.
  void doubleClick(TEditForm* e, int line, int pos) {
    // The line edit of that editor window.
    platform::TLEdit* l = edit(e);
    // An empty selection puts the caret at that spot, so the double click lands on it.
    select(e, line, pos, line, pos);
    // The click goes to the caret's screen position; no events are processed afterwards, so the
    // caller's next step runs after the dialog has been answered inside the modal loop.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->cursorRect().center());
  }
  // Counter for the file names.
  int pages_ = 0;
};

// Whatever the dialog's outcome, the caret ends with no selection, just before the tag's ">", so a
// typed "Z" lands behind the last attribute.
TEST_F(ArvoltTagDialogsInAPage, AfterTheDialogTheCaretStandsBehindTheAttributes) {
  // Whatever the user did in the dialog, the next key typed goes in behind the attributes and replaces
  // none of them.
  const struct {
    // The label for the trace.
    const char* what;
    // What the script does in the image dialog.
    DialogEdit answer;
    // The expected text once "Z" has been typed.
    const char* text;
  } cases[] = {
      {"OK, nothing changed", pressDefault, "<img src=a.gif alt=xZ> text\r\n"},
      {"OK after a change", [](QDialog& d) { type("AltE", "y")(d); pressDefault(d); }, "<img src=a.gif alt=\"y\"Z> text\r\n"},
      {"Cancel", pressCancel, "<img src=a.gif alt=xZ> text\r\n"},
  };
  // Each case opens its own page.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same tag for every case.
    TEditForm* e = open("<img src=a.gif alt=x> text\r\n");
    // The frame must be active for the double click and for the later typing to reach the editor.
    platform::testing::activate(frame);
    // Queued before the double click that opens the dialog.
    script().modal("ImageDialog", c.answer);
    // Between "i" and "m" of "img".
    doubleClick(e, 1, 2);
    // The queued answer has been used, so the dialog did open.
    EXPECT_TRUE(script().finished());
    // No attribute text is left selected for the next key to replace.
    EXPECT_EQ(edit(e)->SelLength(), 0);
    // Back in the window (the headless screen does not give it back its activation by itself).
    platform::testing::activate(frame);
    // The keys must go to the editor, not to the frame or the palette.
    ASSERT_EQ(platform::testing::focused(), edit(e));
    // A single key, to show exactly where the caret stands.
    platform::testing::type("Z");
    // "Z" stands right after the attributes, whether they were rewritten or not.
    EXPECT_EQ(edit(e)->Text(), QLatin1String(c.text));
  }
}

// A "/" right after an unquoted number is read as the tag's own, not as part of the number, so the
// dialog opens on the number instead of failing to convert it.
TEST_F(ArvoltTagDialogsInAPage, ATagClosedXhtmlStyleBehindANumberOpensItsDialog) {
  // The "/" of "/>" is no part of the number: the dialog opens on the number, and OK keeps the "/>".
  const struct {
    // The page's text.
    const char* text;
    // The place in the name, on the first line.
    int pos;  // in the tag's name
    // The dialog expected to open.
    const char* dialog;
    // What the script checks and does in it.
    DialogEdit answer;
    // The text after OK.
    const char* result;
  } cases[] = {
      {"<hr size=2/>\r\n", 2, "Form_HRP", both(shows("SizeSE", "2"), tick("NoShadeCB", true)),
       "<hr size=2 noshade/>\r\n"},
      {"<p><img width=10/> x\r\n", 5, "ImageDialog", both(shows("WidthSE", "10"), type("AltE", "a")),
       "<p><img alt=\"a\" width=10/> x\r\n"},
  };
  // Each case opens its own page.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TEditForm* e = open(c.text);
    // The frame must be active before the double click.
    platform::testing::activate(frame);
    // OK after the answer.
    answerOk(c.dialog, c.answer);
    // On the first line.
    doubleClick(e, 1, c.pos);
    // The dialog did open and its answer was used.
    EXPECT_TRUE(script().finished());
    // The added field goes in before the number, where the write order puts it, and "/>" stays
    // last.
    EXPECT_EQ(edit(e)->Text(), QLatin1String(c.result));
  }
}

// The image picker, as the image dialog's picture button opens it on a page: `inside` plays the user in
// the picker, which is cancelled afterwards.
void inImagePicker(const std::function<void(QDialog&)>& inside) {
  // The outer answer is queued first: its picture button opens the picker, which runs as a nested
  // modal, and the image dialog is cancelled only after the picker closes, so the page is not
  // changed.
  script().modal("ImageDialog", [](QDialog& d) {
    clickOn(control<QToolButton>(d, "ImageBtn"));
    pressCancel(d);
  });
  // `inside` is copied into the handler, so the caller's function may go out of scope before the
  // picker opens.
  script().modal("ImgDlg_Form", [inside](QDialog& d) {
    inside(d);
    // Cancelled, so no picture is chosen.
    pressCancel(d);
  });
}

// The folders the anchor dialog's file button and the image dialog's picture chooser open in, on a page
// holding "<img src=a.gif> <a href=x>" at `line`.
QStringList chooserFolders(TEditForm* page, int line, const std::function<void(TEditForm*, int, int)>& doubleClick) {
  // Two folders, in order: where the anchor dialog's file dialog opens, then where the image
  // picker's folder list stands.
  QStringList folders;
  // The anchor dialog's file button opens a file dialog; the dialog is cancelled after it.
  script().modal("Form_AP", [](QDialog& d) {
    clickOn(control<QToolButton>(d, "SpeedButton1"));
    pressCancel(d);
  });
  // The script cancels the file dialog and records where it opened.
  script().cancelFileDialog();
  // Position 17 falls between "<" and "a" of "<a href=x>".
  doubleClick(page, line, 17);
  // An empty string if no file dialog opened, so the list keeps two entries and the comparison
  // shows the gap.
  folders << (script().fileDialogs.isEmpty() ? QString() : script().fileDialogs.last().initialDir);
  // The folder is read while the picker is shown.
  inImagePicker([&folders](QDialog& d) {
    // The folder that the picker's folder list stands in.
    folders << control<platform::TDirectoryListBox>(d, "DirectoryListBox1")->directory();
  });
  // Position 2 falls inside "img", which opens the image dialog and the picker chain queued above.
  doubleClick(page, line, 2);
  return folders;
}

// File choosers open in the page's folder; if that folder is gone, in the last folder from the
// settings; for a new page, in that folder or else in the home folder.
TEST_F(ArvoltTagDialogsInAPage, FileChoosersOpenBesideThePageElseInTheLastFolderElseAtHome) {
  // The page's folder.
  const QString web = platform::testing::folders().scratch + "/web";
  // The folder saved in the settings as the last one.
  const QString last = platform::testing::folders().scratch + "/last";
  // Both folders must exist before the checks.
  QDir().mkpath(web);
  QDir().mkpath(last);
  // Wraps the fixture's double click for chooserFolders.
  const auto click = [this](TEditForm* e, int line, int pos) { doubleClick(e, line, pos); };
  // A page with a file: its folder.
  TEditForm* page = ArvoltTest::open(platform::testing::scratchFile("web/page.htm", "<img src=a.gif> <a href=x>\r\n"));
  // The frame must be active for the double clicks to work.
  platform::testing::activate(frame);
  // A page with a file on disk: both choosers open in its folder.
  EXPECT_EQ(chooserFolders(page, 1, click), QStringList({web, web}));
  // Its file deleted since: its folder all the same, while the folder is there; else the last folder.
  platform::IniFile(SettingsIniPath()).writeString("Dialog", "LastFolder", last);
  // The page's file is gone but its folder stays.
  ASSERT_TRUE(QFile::remove(web + "/page.htm"));
  // Still the page's folder, not the setting.
  EXPECT_EQ(chooserFolders(page, 1, click), QStringList({web, web}));
  // With the folder gone as well, the fallback applies.
  ASSERT_TRUE(QDir(web).removeRecursively());
  // Both choosers fall back to the folder from the settings.
  EXPECT_EQ(chooserFolders(page, 1, click), QStringList({last, last}));
  // A new page: never the program's folder, but the folder last chosen for a document, else home.
  for (const QString& lastFolder : {QString(), last}) {
    SCOPED_TRACE(lastFolder.toStdString());
    // The setting is written before the page is made.
    platform::IniFile(SettingsIniPath()).writeString("Dialog", "LastFolder", lastFolder);
    platform::testing::activate(frame);
    // A new untitled page.
    ASSERT_TRUE(platform::testing::chooseMenu(frame, {"File", "New"}));
    // Typed at the caret of the new page.
    platform::testing::type("<img src=a.gif> <a href=x>");
    // The active editor is the new page.
    TEditForm* untitled = active();
    // A separate window from the first page.
    ASSERT_NE(untitled, page);
    platform::TLEdit* l = edit(untitled);
    // EndLine after the typing is the line that holds the typed tags, whatever text the new page
    // starts with.
    l->FetchSelection();
    // Home when the setting is empty.
    const QString expected = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
    // Both choosers open in the expected folder.
    EXPECT_EQ(chooserFolders(untitled, l->EndLine, click), QStringList({expected, expected}));
  }
  // Every queued answer was used.
  EXPECT_TRUE(script().finished());
}

// On a page not yet saved, chosen files are named relative to the folder Save As will offer: a
// picture, a linked page and a map wizard all give paths from the site folder, and Save As then
// opens there.
TEST_F(ArvoltTagDialogsInAPage, OnANewPageChosenFilesAreNamedRelativeToTheFolderSaveAsOffers) {
  // Where the page will be saved: the folder where a document was last opened or saved.
  const QString site = platform::testing::folders().scratch + "/site";
  // A real 40 by 30 picture, so the image picker and the map wizard can load it.
  platform::testing::writeFile(site + "/pics/pic.png", platform::testing::pictureFile(QSize(40, 30), Qt::red));
  // A page to link to.
  platform::testing::writeFile(site + "/pages/next.htm", "<p>next</p>");
  // The folder that Save As is to offer.
  platform::IniFile(SettingsIniPath()).writeString("Dialog", "LastFolder", site);
  // The frame must be active for the menu.
  platform::testing::activate(frame);
  // A new untitled page.
  ASSERT_TRUE(platform::testing::chooseMenu(frame, {"File", "New"}));
  // The new editor window.
  TEditForm* page = active();
  // The page must exist before the typing.
  ASSERT_NE(page, nullptr);
  // A tag to double-click later.
  platform::testing::type("<a href=x>");
  // The caret's line right after the typing, the line with "<a href=x>".
  const int line = [&] {
    // The selection is fetched before its line is read.
    edit(page)->FetchSelection();
    // That line is kept for the anchor route.
    return edit(page)->StartLine;
  }();
  // An item of the menu that drops down from the Insert Image button.
  const auto insertImage = [this](const char* item) {
    // The frame must be active before the click.
    platform::testing::activate(frame);
    // The click shows the pop-up menu.
    ASSERT_TRUE(platform::testing::clickButton(frame, "Insert Image"));
    // The menu is the active pop-up right after the click.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The button must show a menu.
    ASSERT_NE(menu, nullptr);
    // The chosen item opens its dialog, answered by the queued handler.
    EXPECT_TRUE(platform::testing::chooseFromMenu(menu, item));
  };
  // Makes a handler that picks site/pics/pic.png through the picker and checks that `box` shows
  // "pics/pic.png"; the picture button is ImageBtn for the source box, otherwise SpeedButton1.
  const auto picture = [site](const char* box) {
    // The box name is copied into the handler.
    return [site, box](QDialog& d) {
      // Queued before the click that opens the picker.
      script().modal("ImgDlg_Form", [site](QDialog& p) { pickImage(p, site + "/pics", "pic.png"); });
      // The picker opens as a nested modal.
      clickOn(control<QToolButton>(d, box == QLatin1String("SrcE") ? "ImageBtn" : "SpeedButton1"));
      // The box shows the path relative to the site folder.
      shows(box, "pics/pic.png")(d);
      // Cancelled, so the page does not change.
      pressCancel(d);
    };
  };
  // One way of choosing a file.
  const struct {
    // The label for the trace.
    const char* route;
    // The dialog that route opens.
    const char* dialog;
    // What the script does in that dialog.
    std::function<void(QDialog&)> inDialog;  // the file chosen, and what its box shows
    // What opens that dialog.
    std::function<void()> opens;
  } routes[] = {
      {"the link dialog's file button", "Form_AP",
       [site](QDialog& d) {
         // The file that the next file dialog returns.
         script().chooseFile(site + "/pages/next.htm");
         // Opens the file dialog.
         clickOn(control<QToolButton>(d, "SpeedButton1"));
         // Relative to the site folder.
         shows("LinkEdit", "pages/next.htm")(d);
         // Cancelled, so the page is not changed.
         pressCancel(d);
       },
       [&] { doubleClick(page, line, 1); }},
      {"Insert Image", "ImageDialog", picture("SrcE"), [&] { insertImage("Img..."); }},
      {"the body's background", "Form_BodyP", picture("BackGround"),
       [&] {
         // The selection is fetched before the lines are read.
         edit(page)->FetchSelection();
         // Lines are counted from 1.
         int body = 1;
         while (!edit(page)->LineText(body).startsWith("<BODY")) ++body;
         // Position 2 falls inside "BODY".
         doubleClick(page, body, 2);
       }},
      {"the image map wizard's picture and a hot spot's file button", "Form_Imgm",
       [site](QDialog& d) {
         // Queued before File, Open, which opens the picker.
         script().modal("ImgDlg_Form", [site](QDialog& p) { pickImage(p, site + "/pics", "pic.png"); });
         // Loads the picture into the wizard.
         EXPECT_TRUE(platform::testing::chooseMenu(&d, {"File", "Open"}));
         // The wizard's picture area.
         QWidget* image = control<QWidget>(d, "Image1");
         // Press, move and release: a drag from 5,5 to 30,20, which draws one hot spot whose
         // corners become COORDS="5,5,30,20".
         QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
         QTest::mouseMove(image, QPoint(30, 20));
         QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(30, 20));
         // The drag must leave exactly one hot spot.
         const QList<THotSpot*> spots = d.findChildren<THotSpot*>();
         ASSERT_EQ(spots.size(), 1);
         // Activated so that the clicks and the menu reach the wizard.
         platform::testing::activate(&d);
         // Selects the spot; no answer is queued for a dialog yet.
         QTest::mouseClick(spots[0], Qt::LeftButton, {}, QPoint(3, 3));
         // Answers the spot's dialog, which Edit, Properties then opens.
         script().modal("Form_Imgp", [site](QDialog& p) {
           // The file that the hot spot's file dialog returns.
           script().chooseFile(site + "/pages/next.htm");
           // Opens the file dialog.
           clickOn(control<QToolButton>(p, "SpeedButton1"));
           // The HREF box shows the path relative to the site folder.
           shows("HRefE", "pages/next.htm")(p);
           // OK keeps the address on the spot.
           pressDefault(p);
         });
         // Opens the dialog of the selected spot.
         EXPECT_TRUE(platform::testing::chooseMenu(&d, {"Edit", "Properties"}));
         // The map's name; the IMG tag refers to it as "#m".
         control<QLineEdit>(d, "NameE")->setText("m");
         // OK writes the map and the image tag into the page.
         EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
       },
       [&] { insertImage("Map Wizard..."); }},
  };
  // The routes run in turn on the same page.
  for (const auto& r : routes) {
    SCOPED_TRACE(r.route);
    // Queued before the dialog opens.
    script().modal(r.dialog, r.inDialog);
    // Opens the route's dialog.
    r.opens();
    // Lets the route finish before the check.
    platform::testing::processEvents();
    // The route's dialog, and any nested dialog, used its answers.
    EXPECT_TRUE(script().finished());
  }
  // Only the map wizard writes to the page; its AREA and IMG carry paths relative to the site
  // folder.
  EXPECT_TRUE(
      edit(page)->Text().contains("<MAP NAME=\"m\">\r\n   <AREA COORDS=\"5,5,30,20\" HREF=\"pages/next.htm\">\r\n"
                                  "</MAP>\r\n<IMG BORDER=0 USEMAP=\"#m\" SRC=\"pics/pic.png\">"))
      << edit(page)->Text().toStdString();
  // Save As offers that very folder.
  script().chooseFile(site + "/new.htm", [site](const platform::FileDialog& d) { EXPECT_EQ(d.initialDir, site); });
  // The frame must be active for the menu.
  platform::testing::activate(frame);
  // Save As with the new page active.
  ASSERT_TRUE(platform::testing::chooseMenu(frame, {"File", "Save As"}));
  // The file dialog opened in the site folder.
  EXPECT_TRUE(script().finished());
}

// The picker's name box follows the listed image types, and a long folder path in its folder list
// wraps over lines instead of being cut or scrolled.
TEST_F(ArvoltTagDialogsInAPage, ThePictureChoosersNameBoxShowsTheTypesListedAndItsFoldersShowWhole) {
  // Three long folder names, the last with no blanks, so it cannot break at a blank.
  const QString deep = platform::testing::folders().scratch +
                       "/Pictures of the summer holiday in the mountains 2023/An even longer folder name without "
                       "end/Holiday2023PicturesFromTheSecondWeekWithoutBlanks";
  // The folders must exist before the folder list moves there.
  QDir().mkpath(deep);
  // A page holding an image tag.
  TEditForm* page = open("<img src=a.gif>\r\n");
  // The frame must be active before the double click.
  platform::testing::activate(frame);
  // The checks run while the picker is shown.
  inImagePicker([&deep](QDialog& d) {
    // The settings' image types: JPeg first.
    auto* name = control<QLineEdit>(d, "Edit1");
    // The first type in the settings' list.
    EXPECT_EQ(name->text(), "*.jpg");
    auto* types = control<platform::TFilterComboBox>(d, "FilterComboBox1");
    // Choosing the Gif filter changes the name box to match.
    types->setCurrentIndex(types->findText("Gif Images (*.gif)"));
    // The name box follows the chosen filter.
    EXPECT_EQ(name->text(), "*.gif");
    // A folder's name wider than the list shows whole, over several lines.
    auto* folders = control<platform::TDirectoryListBox>(d, "DirectoryListBox1");
    // Moves the list to the deep folder.
    folders->setDirectory(deep);
    // Lets the list lay itself out.
    platform::testing::processEvents();
    // No text in the list is clipped.
    EXPECT_EQ(platform::testing::describe(platform::testing::cutTexts(folders)), QString());
    // No horizontal scrolling is needed, so the names fit the list's width.
    EXPECT_EQ(folders->horizontalScrollBar()->maximum(), 0);
  });
  // Position 2 falls inside "img" and starts the chain of dialogs queued above.
  doubleClick(page, 1, 2);
  // Both queued answers were used.
  EXPECT_TRUE(script().finished());
}

}  // namespace
}  // namespace arvolt32
