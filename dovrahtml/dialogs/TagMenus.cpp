/*
 * Builds the HTML Tags menu and the tabbed pages of tag buttons from two static tables, and
 * connects every item to a TagAction run against a DialogHost. makeMenu describes the menu as a
 * tree of TagMenuNode values. makePages lists each tab's buttons, and most of those name a menu
 * entry by control name instead of carrying an action of their own. When buttons are built,
 * buttonAction looks that name up in the menu table; a name that matches no entry leaves the
 * button with a Nothing action. On a click, runTagAction either hands text to the host's document
 * for insertion or asks the host to show a named window, and both builders keep the host by
 * reference, so it must outlive the menu and the tabs.
 */
#include "dialogs/TagMenus.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "dialogs/DialogHost.h"
#include "editor/Document.h"
#include "platform/base/twips.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

// Fields not set here keep their defaults, so window and preset stay empty and runTagAction reads
// only text, back and focus for this kind.
TagAction TagAction::insert(const QString& text, int back, bool focus) {
  TagAction a;
  a.kind = Kind::Insert;
  a.text = text;
  a.back = back;
  a.focus = focus;
  return a;
}

// back is the length of the closing tag, which puts the caret between the two tags: for "TITLE"
// the text is "<TITLE></TITLE>" and back is 8, the size of "</TITLE>".
TagAction TagAction::pair(const QString& tag) {
  const QString closing = QStringLiteral("</%1>").arg(tag);
  return insert(QStringLiteral("<%1>").arg(tag) + closing, int(closing.size()), true);
}

// An empty preset makes runTagAction call host.show with the window name alone.
TagAction TagAction::show(const QString& window, const QString& preset) {
  TagAction a;
  a.kind = Kind::Show;
  a.window = window;
  a.preset = preset;
  return a;
}

namespace {

// A tag button: either it does what the menu entry `sameAs` does, or its own action.
struct TagButton {
  // Becomes the objectName of the QPushButton.
  QString control;   // "Command14(0)"
  QString caption;
  // Resolved through findTagEntry when the buttons are built, and checked before own.
  QString sameAs;    // control name of a menu entry, or empty
  // Used only when sameAs is empty.
  TagAction own;
  // A row of -1 puts the button in one column that spans rows 0 and 1 of the page's grid.
  int row = 0;       // 0 top row, 1 bottom row, -1 both rows (a tall button at the left)
  // buildTagButtons maps this onto the button's font: BoldItalic sets both bold and italic, and
  // only Underline underlines.
  enum class Style { Plain, Bold, Italic, Underline, BoldItalic };
  Style style = Style::Plain;
};

// One tab: the caption is its label, and the buttons fill its grid in list order.
struct TagPage {
  QString caption;
  std::vector<TagButton> buttons;
};


using A = TagAction;
// Used to assemble multi-line insert texts; when back is counted, each LF is one character.
const QString LF = QStringLiteral("\n");
const QString Q = QStringLiteral("\"");

// No children, so isSubmenu() is false and the node is an entry.
TagMenuNode entry(const char* control, const QString& caption, TagAction action) {
  return TagMenuNode{QLatin1String(control), caption, std::move(action), {}};
}
// Lets a table row pass a Latin-1 caption literal and forwards it to the QString overload.
TagMenuNode entry(const char* control, const char* caption, TagAction action) {
  return entry(control, QString::fromLatin1(caption), std::move(action));
}
// The action stays Nothing. The node counts as a submenu only while children is non-empty; with no
// children it would be treated as an entry that does nothing.
TagMenuNode submenu(const char* control, const char* caption, std::vector<TagMenuNode> children) {
  return TagMenuNode{QLatin1String(control), QLatin1String(caption), {}, std::move(children)};
}

// The returned vector is the top level of the menu in display order, and each nested vector
// becomes a submenu built by buildMenu.
std::vector<TagMenuNode> makeMenu() {
  std::vector<TagMenuNode> headings;
  // Six entries, mnuhead(1) to mnuhead(6), all showing the "Head1" window with their level as the
  // preset: mnuhead(3) passes "3".
  for (int i = 1; i <= 6; ++i)
    headings.push_back(TagMenuNode{QStringLiteral("mnuhead(%1)").arg(i), QStringLiteral("Head %1...").arg(i),
                                   A::show(QStringLiteral("Head1"), QString::number(i)), {}});
  // Control names must be unique among entries, because findIn returns the first match in
  // depth-first order. The "-" entry mnunull6 becomes a separator, and the last three top-level
  // entries repeat actions found in submenus.
  return {
      submenu("mnunotif", "&Structure",
              {
                  entry("mnudtype", "Document type...", A::show(QStringLiteral("doc"))),
                  entry("mnuhtml", "HTML <HTML>", A::insert(QStringLiteral("<HTML>"), 0, true)),
                  entry("mnutitle", "Title <TITLE>", A::pair(QStringLiteral("TITLE"))),
                  entry("mnubody", "Body...", A::show(QStringLiteral("body1"))),
                  entry("mnuframeset", "Frameset...", A::show(QStringLiteral("frame1"))),
                  entry("mnuframe", "Frame...", A::show(QStringLiteral("frame2"))),
                  entry("mnuiframe", "Iframe...", A::show(QStringLiteral("frame3"))),
                  entry("mnunoframe", "No frames <NOFRAMES>", A::insert(QStringLiteral("<NOFRAMES>"), 0, true)),
                  entry("mnuhref", QStringLiteral("HREF <HREF=\"href\">"),
                        A::insert(QStringLiteral("<HREF=") + Q + Q + QStringLiteral(">"), 2, true)),
                  entry("mnuisindex", "IsIndex...", A::show(QStringLiteral("is1"))),
                  entry("mnudiv", "Division...", A::show(QStringLiteral("div1"))),
                  entry("mnuid", "Next Id...", A::show(QStringLiteral("nextid1"))),
                  entry("mnumeta", "META...", A::show(QStringLiteral("meta1"))),
                  entry("mnuend", "End </BODY>", A::insert(QStringLiteral("</BODY>"), 0, true)),
              }),
      submenu("mnutype", "&Typestyles",
              {
                  entry("mnufontc", "Font...", A::show(QStringLiteral("fontc1"))),
                  entry("mnunobr", "No breaking <NOBR>", A::insert(QStringLiteral("<NOBR>"), 0, true)),
                  entry("mnuaddress", "Address <ADDRESS>", A::pair(QStringLiteral("ADDRESS"))),
                  entry("mnublock", "Blockquote <BLOCKQUOTE>", A::pair(QStringLiteral("BLOCKQUOTE"))),
                  entry("mnucenter", "Centered <CENTER>", A::pair(QStringLiteral("CENTER"))),
                  entry("mnucom", "Comment <COMMENT>", A::pair(QStringLiteral("COMMENT"))),
                  entry("mnubold", "Bold <B>", A::pair(QStringLiteral("B"))),
                  entry("mnuitalic", "Italic <I>", A::pair(QStringLiteral("I"))),
                  entry("mnuunderline", "Underline <U>", A::pair(QStringLiteral("U"))),
                  entry("mnusuper", "Superscript <SUP>", A::pair(QStringLiteral("SUP"))),
                  entry("mnusubscr", "Subscript <SUB>", A::pair(QStringLiteral("SUB"))),
                  entry("mnubig", "Big <BIG>", A::pair(QStringLiteral("BIG"))),
                  entry("mnublink", "Blink <BLINK>", A::pair(QStringLiteral("BLINK"))),
                  entry("mnustrike", "StrikeThrough <STRIKE>", A::pair(QStringLiteral("STRIKE"))),
                  entry("mnutt", "Typewriter <TT>", A::pair(QStringLiteral("TT"))),
                  entry("mnuxmp", "Xmp <XMP>", A::pair(QStringLiteral("XMP"))),
                  entry("mnulist", "Listing <LISTING>", A::pair(QStringLiteral("LISTING"))),
              }),
      submenu("mnuspe", "Special styles",
              {
                  entry("mnumc", "MultiCol...", A::show(QStringLiteral("multicol1"))),
                  entry("mnuspacer", "Spacer...", A::show(QStringLiteral("spacer1"))),
                  entry("mnuplain", "Plaintext <PLAINTEXT>", A::pair(QStringLiteral("PLAINTEXT"))),
                  entry("mnuabbrev", "Abbreviation <ABBREV>", A::pair(QStringLiteral("ABBREV"))),
                  entry("Acronym", "Acronym <ACRONYM>", A::pair(QStringLiteral("ACRONYM"))),
                  entry("mnucode", "Code <CODE>", A::pair(QStringLiteral("CODE"))),
                  entry("mnuperson", "Person <PERSON>", A::pair(QStringLiteral("PERSON"))),
                  entry("mnusample", "Sample <SAMPLE>", A::pair(QStringLiteral("SAMPLE"))),
                  entry("mnumarguee", "Marguee...", A::show(QStringLiteral("mar1"))),
              }),
      TagMenuNode{QStringLiteral("mnuheading(0)"), QStringLiteral("H&eadings"), {}, headings},
      submenu("mnupar", "&Paragraph settings",
              {
                  entry("mnuparagr", "new paragraph <P>", A::insert(QStringLiteral("<P>"))),
                  entry("mnuparset", "New Paragraph...", A::show(QStringLiteral("par1"))),
              }),
      submenu("mnuimg", "&Images",
              {
                  entry("mnuimages", "Images...", A::show(QStringLiteral("img1"))),
                  entry("mnuembed", "Embed...", A::show(QStringLiteral("img2"))),
                  entry("mnubgsound", "Background Sound...", A::show(QStringLiteral("bgs1"))),
              }),
      submenu("mnuim", "&Client-Side Image Maps",
              {
                  entry("mnumapname", "Map name",
                        A::insert(QStringLiteral("<MAP NAME=") + Q + Q + QStringLiteral(">") + LF + LF + LF +
                                      QStringLiteral("</MAP>"),
                                  8)),
                  entry("mnumaparea", "Area...", A::show(QStringLiteral("Area1"))),
              }),
      submenu("mnumathem", "Math &tags",
              {
                  entry("mnumath", "Math <MATH>", A::pair(QStringLiteral("MATH"))),
                  entry("mnuarray", "Array <ARRAY>", A::pair(QStringLiteral("ARRAY"))),
                  entry("mnuabove", "Above <ABOVE>", A::pair(QStringLiteral("ABOVE"))),
                  entry("mnubelow", "Below <BELOW>", A::pair(QStringLiteral("BELOW"))),
                  entry("mnuover", "Over <OVER>", A::pair(QStringLiteral("OVER"))),
                  entry("mnuroot", "Root <ROOT>", A::pair(QStringLiteral("ROOT"))),
                  entry("mnusqroot", "Square root <SQRT>", A::pair(QStringLiteral("SQRT"))),
              }),
      submenu("mnuf", "&Forms",
              {
                  entry("mnuform", "Form...", A::show(QStringLiteral("formss1"))),
                  entry("mnuselect", "Select...", A::show(QStringLiteral("formss5"))),
                  entry("mnuinput", "Input...", A::show(QStringLiteral("formss2"))),
                  entry("mnutextarea", "Text Area...", A::show(QStringLiteral("formss3"))),
                  entry("mnuoption", "Option...", A::show(QStringLiteral("formss4"))),
              }),
      submenu("mnut", "&Tables",
              {
                  entry("mnutable", "Table...", A::show(QStringLiteral("tbl1"))),
                  entry("mnucolgroup", "New ColGroup...", A::show(QStringLiteral("tbl4"))),
                  entry("mnutr", "New row <TR>", A::insert(QStringLiteral("<TR>"), 0, true)),
                  entry("mnucol", "New col...", A::show(QStringLiteral("tbl2"))),
                  entry("mnuheadtable", "New Heading...", A::show(QStringLiteral("tbl3"))),
                  entry("mnuthead", "Thead <THEAD>",
                        A::insert(QStringLiteral("<THEAD>") + LF + LF + QStringLiteral("</THEAD>"), 9, true)),
                  entry("mnutbody", "TBody <TBODY>",
                        A::insert(QStringLiteral("<TBODY>") + LF + LF + QStringLiteral("</TBODY>"), 9, true)),
                  entry("mnutfoot", "TFoot <TFOOT>",
                        A::insert(QStringLiteral("<TFOOT>") + LF + LF + QStringLiteral("</TFOOT>"), 8, true)),
              }),
      submenu("mnuli", "&Lists",
              {
                  entry("mnul", "UL list...", A::show(QStringLiteral("list1"))),
                  entry("mnudl", "Definition list <DL>",
                        A::insert(QStringLiteral("<DL compact><!-- You can delete compact if you like, for a "
                                                 "different definition style -->") +
                                  LF + QStringLiteral("<DT>1st term<DD>Definition for 1st term") + LF +
                                  QStringLiteral("<DT>2nd term<DD>Definition for second term") + LF +
                                  QStringLiteral("</DL>"))),
                  entry("mnuol", "OL list...", A::show(QStringLiteral("list2"))),
                  entry("mnudir", "Dir type list <DIR>",
                        A::insert(QStringLiteral("<DIR>") + LF + QStringLiteral("<LI>1st item") + LF +
                                  QStringLiteral("<LI>Second item, etc.") + LF + QStringLiteral("</DIR>"))),
                  entry("mnumenu", "Menu <MENU>",
                        A::insert(QStringLiteral("<MENU>") + LF + QStringLiteral("<LI>For each new data, first put") +
                                  LF + QStringLiteral("<LI>and a second will be created") + LF +
                                  QStringLiteral("</MENU>"))),
              }),
      submenu("mnussi", "SSI+ tags",
              {
                  entry("mnuecho", "Echo...", A::show(QStringLiteral("ssi1"))),
                  entry("mnuexec", "Exec...", A::show(QStringLiteral("ssi2"))),
                  entry("mnuinc", "Include...", A::show(QStringLiteral("ssi3"))),
                  entry("mnuemail", "Email...", A::show(QStringLiteral("ssi4"))),
                  entry("mnuif", "If",
                        A::insert(QStringLiteral("<!--#if") + QStringLiteral(" ") + Q + QStringLiteral("<opernand1>") +
                                  Q + QStringLiteral(" operator ") + Q + QStringLiteral("<operand2>") + Q +
                                  QStringLiteral(" operation -->"))),
                  entry("mnugoto", "Goto", A::insert(QStringLiteral("<!--#goto <label> -->"))),
                  entry("mnulabel", "Label", A::insert(QStringLiteral("<!--#label <label> -->"))),
                  entry("mnufsize", "Fsize...", A::show(QStringLiteral("ssi5"))),
                  entry("mnuflastmod", "Flastmod...", A::show(QStringLiteral("ssi6"))),
                  entry("mnubreak", "break", A::insert(QStringLiteral("<!--#break -->"))),
              }),
      entry("mnunull6", "-", A{}),
      submenu("mnuanlinks", "&Anchors / Links",
              {
                  entry("mnuanchor", "Anchor...", A::show(QStringLiteral("anchor1"))),
                  // The link dialog for style sheets is shown by no other entry or button.
                  entry("mnulink", "&Link for Style Sheet...", A::show(QStringLiteral("link1"))),
              }),
      entry("mnuimg2", "Images...", A::show(QStringLiteral("img1"))),
      entry("mnutable2", "Table...", A::show(QStringLiteral("tbl1"))),
      entry("mnuform2", "Form...", A::show(QStringLiteral("formss1"))),
  };
}

// Builds a button that forwards to the menu entry named entryControl; its own action stays Nothing
// and is never read.
TagButton same(const char* control, const char* caption, const char* entryControl, int row = 0,
               TagButton::Style style = TagButton::Style::Plain) {
  TagButton b;
  b.control = QLatin1String(control);
  b.caption = QLatin1String(caption);
  b.sameAs = QLatin1String(entryControl);
  b.row = row;
  b.style = style;
  return b;
}

// sameAs stays empty, so buttonAction returns this action.
TagButton own(const char* control, const char* caption, TagAction action, int row = 0,
              TagButton::Style style = TagButton::Style::Plain) {
  TagButton b;
  b.control = QLatin1String(control);
  b.caption = QLatin1String(caption);
  b.own = std::move(action);
  b.row = row;
  b.style = style;
  return b;
}

// Five pages in tab order, and row defaults to 0. A single menu entry can back several buttons:
// mnutitle is used on both the Structure and Font tags pages.
std::vector<TagPage> makePages() {
  using S = TagButton::Style;
  return {
      {QStringLiteral("Structure"),
       {
           same("Command14(0)", "Document Type", "mnudtype", -1),
           same("Command14(12)", "HREF", "mnuhref", 0),
           same("Command14(2)", "TITLE", "mnutitle", 0),
           same("Command14(3)", "BODY", "mnubody", 0),
           same("Command14(4)", "Frameset", "mnuframeset", 0),
           same("Command14(5)", "Frame", "mnuframe", 0),
           same("Command19", "Iframes", "mnuiframe", 0),
           same("Command14(6)", "No frames", "mnunoframe", 0),
           same("Command14(1)", "HTML", "mnuhtml", 1),
           same("Command14(7)", "Is Index", "mnuisindex", 1),
           same("Command14(8)", "Division", "mnudiv", 1),
           same("Command14(9)", "next Id", "mnuid", 1),
           same("Command14(10)", "META", "mnumeta", 1),
           same("Command14(11)", "</BODY>", "mnuend", 1),
       }},
      {QStringLiteral("Math Tags"),
       {
           same("Command15(0)", "MATH", "mnumath"),
           same("Command15(1)", "Array", "mnuarray"),
           same("Command15(2)", "Above", "mnuabove"),
           same("Command15(3)", "Below", "mnubelow"),
           same("Command15(4)", "Over", "mnuover"),
           same("Command15(5)", "Root", "mnuroot"),
           same("Command15(6)", "Square Root", "mnusqroot"),
       }},
      {QStringLiteral("SSI tags"),
       {
           same("Command16(0)", "Echo", "mnuecho", 0),
           same("Command16(1)", "Exec", "mnuexec", 0),
           same("Command16(2)", "Include", "mnuinc", 0),
           same("Command16(3)", "If", "mnuif", 0),
           same("Command16(4)", "Goto", "mnugoto", 0),
           same("Command16(5)", "E-mail", "mnuemail", 0),
           same("Command16(6)", "Label", "mnulabel", 0),
           same("Command18(0)", "Fsize", "mnufsize", 0),
           same("Command18(1)", "Flastmod", "mnuflastmod", 1),
           same("Command18(2)", "Break", "mnubreak", 1),
       }},
      {QStringLiteral("Other tags"),
       {
           same("Command17(0)", "Anchor", "mnuanchor"),
           same("Command17(1)", "UL list", "mnul"),
           same("Command17(2)", "Form", "mnuform"),
           same("Command17(3)", "Text Area", "mnutextarea"),
           same("Command17(4)", "Option", "mnuoption"),
           same("Command17(5)", "Select", "mnuselect"),
           same("Command17(6)", "Images", "mnuimages"),
           same("Command17(7)", "Avi mov wav mid", "mnuembed"),
       }},
      {QStringLiteral("Font tags"),
       {
           same("Command1", "New &Paragraph", "mnuparagr", 0),
           same("Command2", "T&itle", "mnutitle", 0),
           own("Command3", "New l&ine", A::insert(QStringLiteral("<BR>"), 0, true), 0),
           same("Command4", "B&old", "mnubold", 0, S::Bold),
           same("Command5", "&Italic", "mnuitalic", 0, S::Italic),
           same("Command6", "&Underline", "mnuunderline", 0, S::Underline),
           own("Command7", "Bo&ldItalic", A::insert(QStringLiteral("<B><I></I></B>"), 8, true), 0, S::BoldItalic),
           own("Command8", "H&1", A::show(QStringLiteral("Head1"), QStringLiteral("1")), 1),
           own("Command9", "H&2", A::show(QStringLiteral("Head1"), QStringLiteral("2")), 1),
           own("Command10", "H&3", A::show(QStringLiteral("Head1"), QStringLiteral("3")), 1),
           // H4 and H5 show the headings window like their neighbours.
           own("Command12(1)", "H&4", A::show(QStringLiteral("Head1"), QStringLiteral("4")), 1),
           own("Command12(0)", "H&5", A::show(QStringLiteral("Head1"), QStringLiteral("5")), 1),
           own("Command13", "H&6", A::show(QStringLiteral("Head1"), QStringLiteral("6")), 1),
       }},
  };
}

// A depth-first search in menu order that returns the first node matching control which is not a
// submenu. Submenus are searched but never returned, so a name like "mnuheading(0)" yields
// nullptr. The returned pointer points into nodes.
const TagMenuNode* findIn(const std::vector<TagMenuNode>& nodes, const QString& control) {
  for (const TagMenuNode& n : nodes) {
    // A separator such as mnunull6 is not a submenu, so it can be found, and it carries a Nothing
    // action.
    if (n.control == control && !n.isSubmenu()) return &n;
    // Leaf entries have empty children, so the recursion returns nullptr for them right away.
    if (const TagMenuNode* found = findIn(n.children, control)) return found;
  }
  return nullptr;
}

// The entries of "&HTML Tags...", in menu order.
const std::vector<TagMenuNode>& tagMenu() {
  // Built once on the first call; every later call returns the same vector, so pointers from
  // findTagEntry stay valid for the rest of the run.
  static const std::vector<TagMenuNode> menu = makeMenu();
  return menu;
}

// The pages of the tag-button tabs, in tab order.
const std::vector<TagPage>& tagPages() {
  // Built once on the first call, in the same way as the menu table.
  static const std::vector<TagPage> pages = makePages();
  return pages;
}

// The menu entry with this control name, or nullptr.
const TagMenuNode* findTagEntry(const QString& control) { return findIn(tagMenu(), control); }

// What a button does: its own action or that of the entry it stands for.
TagAction buttonAction(const TagButton& button) {
  // An own-action button never consults the menu table.
  if (button.sameAs.isEmpty()) return button.own;
  const TagMenuNode* entry = findTagEntry(button.sameAs);
  // A sameAs that matches no entry gives a default TagAction, so the button does nothing when
  // clicked.
  return entry ? entry->action : TagAction{};
}

// Runs an action on the document or the host's windows.
void runTagAction(DialogHost& host, const TagAction& action) {
  // Each case reads only the fields its kind sets: text, back and focus for Insert, and window and
  // preset for Show.
  switch (action.kind) {
    case TagAction::Kind::Nothing: break;
    // Example: the "Map name" entry passes back 8 on "<MAP NAME=\"\">\n\n\n</MAP>". Six characters
    // of "</MAP>" and two LFs put the caret on the empty middle line.
    case TagAction::Kind::Insert: host.document().InsertText(action.text, action.back, action.focus); break;
    case TagAction::Kind::Show:
      // Chooses the one-argument show for an empty preset, so windows opened without a start value
      // get none.
      if (action.preset.isEmpty()) host.show(action.window);
      else host.show(action.window, action.preset);
      break;
  }
}

}  // namespace

// Recursive. Each node's control becomes the objectName of its separator, submenu or action, so
// code can later find items by those names.
void buildMenu(QMenu& menu, const std::vector<TagMenuNode>& nodes, DialogHost& host) {
  for (const TagMenuNode& n : nodes) {
    // Checked first, so a node captioned "-" is always a separator, even if it has children.
    if (n.isSeparator()) {
      menu.addSeparator()->setObjectName(n.control);
    } else if (n.isSubmenu()) {
      QMenu* sub = menu.addMenu(n.caption);
      sub->setObjectName(n.control);
      // Named on both the submenu and its menu action, so lookups from either side find the same
      // control name.
      sub->menuAction()->setObjectName(n.control);
      buildMenu(*sub, n.children, host);
    } else {
      QAction* a = menu.addAction(n.caption);
      a->setObjectName(n.control);
      // Copied into the lambda, so the connection does not depend on the node's storage. host is
      // captured by reference and must stay alive while the menu exists.
      const TagAction action = n.action;
      // &menu is the connection's context object, so Qt drops the connection when the menu is
      // destroyed.
      QObject::connect(a, &QAction::triggered, &menu,
                       platform::guarded([&host, action] { runTagAction(host, action); }));
    }
  }
}

// Fills menu with the whole static table.
void buildTagMenu(QMenu& menu, DialogHost& host) { buildMenu(menu, tagMenu(), host); }

// Adds one tab per TagPage, each with a two-row grid of buttons whose actions are fixed when the
// page is built.
void buildTagButtons(QTabWidget& tabs, DialogHost& host) {
  for (const TagPage& page : tagPages()) {
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    // Margins of 60 twips and spacing of 30 twips, converted through twipsToPixels.
    grid->setContentsMargins(platform::twipsToPixels(60), platform::twipsToPixels(60), platform::twipsToPixels(60),
                             platform::twipsToPixels(60));
    grid->setSpacing(platform::twipsToPixels(30));
    // The next free column in row 0 and row 1, kept apart so each row fills from the left on its
    // own.
    int columns[2] = {0, 0};
    // The first column not taken by a tall button; the columns before it hold row -1 buttons.
    int firstColumn = 0;
    for (const TagButton& b : page.buttons) {
      auto* button = new QPushButton(b.caption, w);
      button->setObjectName(b.control);
      // With autoDefault off, a focused tag button does not take over Enter as the default button
      // in a dialog.
      button->setAutoDefault(false);
      QFont f = button->font();
      f.setBold(b.style == TagButton::Style::Bold || b.style == TagButton::Style::BoldItalic);
      f.setItalic(b.style == TagButton::Style::Italic || b.style == TagButton::Style::BoldItalic);
      f.setUnderline(b.style == TagButton::Style::Underline);
      button->setFont(f);
      // Every caption fits; the buttons share what width is left.
      button->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QString(b.caption).remove(QLatin1Char('&'))) + 12);
      // Ignored lets the layout spread the spare width while the minimum width above still holds.
      button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      if (b.row < 0) {
        // Replaces the Ignored policy set just above, so the tall button keeps its minimum width
        // and grows to the height of both rows.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        // Placed at row 0, spanning two rows and one column.
        grid->addWidget(button, 0, firstColumn, 2, 1);
        ++firstColumn;
        // Both row counters move past the tall button. On Structure, Document Type takes column 0,
        // the seven top buttons take columns 1 to 7 and the six bottom buttons take columns 1 to
        // 6.
        columns[0] = columns[1] = firstColumn;
      } else {
        const int row = b.row;
        // row must be 0 or 1 here, because it indexes columns directly.
        grid->addWidget(button, row, columns[row]++);
      }
      // Resolved once, at build time, through the menu table.
      const TagAction action = buttonAction(b);
      QObject::connect(button, &QPushButton::clicked, w,
                       platform::guarded([&host, action] { runTagAction(host, action); }));
    }
    // Every row-button column gets an equal stretch, so spare width is shared; on Structure that
    // is columns 1 to 7, and the tall column gets none.
    for (int c = firstColumn; c < std::max(columns[0], columns[1]); ++c) grid->setColumnStretch(c, 1);
    // The empty row 2 takes the extra height, so the two button rows stay at the top of the page.
    grid->setRowStretch(2, 1);
    tabs.addTab(w, page.caption);
  }
  // Selects the first page, Structure, after all pages are added.
  tabs.setCurrentIndex(0);
}

}  // namespace dovrahtml
