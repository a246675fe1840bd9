/*
 * Describes the Style Sheets menu as a tree of TagMenuNode entries and hands it to buildMenu. Each
 * node carries its control name and caption, plus either an action or a list of children for a
 * submenu. An action either puts a fixed text into the document or shows a dialog by its window
 * name. makeMenu builds the tree once through styleMenu, and buildStyleMenu passes that same tree,
 * with the host, on every call. The show entries name the style dialogs' windows, such as "Clear1"
 * and "Stcolor", letter case included.
 */
#include "dialogs/StyleMenu.h"

#include <QMenu>

namespace dovrahtml {

namespace {

using A = TagAction;

// A leaf whose action puts `text` into the document; it has no children.
TagMenuNode put(const char* control, const char* caption, const QString& text) {
  return TagMenuNode{QLatin1String(control), QLatin1String(caption), A::insert(text), {}};
}
// A leaf whose action shows the window named `window`, such as "stfont1" from the style form
// table; it has no children.
TagMenuNode show(const char* control, const char* caption, const char* window) {
  return TagMenuNode{QLatin1String(control), QLatin1String(caption), A::show(QLatin1String(window)), {}};
}
// A submenu entry: it has no action of its own, only its children, kept in the order given.
TagMenuNode submenu(const char* control, const char* caption, std::vector<TagMenuNode> children) {
  return TagMenuNode{QLatin1String(control), QLatin1String(caption), {}, std::move(children)};
}

std::vector<TagMenuNode> makeMenu() {
  // The style sheet entry uses three line feeds: "<STYLE TYPE="text/css"><!--", two empty lines,
  // then "--></STYLE>" on a line of its own.
  const QString LF = QStringLiteral("\n");
  return {
      put("mnuinsstyle", "&Insert Style Sheet",
          QStringLiteral("<STYLE TYPE=\"text/css\"><!--") + LF + LF + LF + QStringLiteral("--></STYLE>")),
      put("mnustcomment", "Insert C&omment", QStringLiteral("/* Comment */")),
      submenu("mnufont", "&Font elements",
              {
                  put("mnustfontgen", "'font'", QStringLiteral("{ font: }")),
                  show("mnustfontfam", "'Font-Family'...", "stfont1"),
                  show("mnustfontstyle", "'font-style'...", "stfont2"),
                  show("mnustfont3", "'font-variant'...", "Stfont3"),
                  show("mnufont4", "'font-weight'...", "Stfont4"),
                  put("mnufontsize", "'font-size'", QStringLiteral("{ font-size: 12 }")),
              }),
      submenu("mnustcolandback", "&Color And Background elements",
              {
                  show("mnustcolor", "'color'...", "Stcolor"),
                  put("mnustback4", "'background'",
                      QStringLiteral("{ background:  <background-color> || <background-image> || "
                                     "<background-repeat> || <background-attachment> || <background-position> }")),
                  put("mnustbackcol", "'background-color'", QStringLiteral("{ background-color: #FFFFFF }")),
                  put("mnustbackimg", "'background-image'", QStringLiteral("{ background-image: url(image.jpg) }")),
                  show("mnustback1", "'background-repeat'...", "stback1"),
                  show("mnustback2", "'background-attachment'...", "stback2"),
                  show("mnustback3", "'background-position'...", "stBack3"),
              }),
      submenu("mnute", "&Text Elements",
              {
                  put("mnustwordspace", "'word-spacing'", QStringLiteral("{ word-spacing: 0.4em }")),
                  put("mnustlspace", "'letter-spacing'", QStringLiteral("{ letter-spacing: 0.1em }")),
                  show("mnusttext1", "'text-decoration'...", "sttext1"),
                  show("mnusttext2", "'vertical-align'...", "sttext2"),
                  show("mnusttext3", "'text-transform'...", "sttext3"),
                  show("mnusttext4", "'text-align'...", "sttext4"),
                  put("mnusttextid", "'text-indent'", QStringLiteral("{ text-indent: 3em }")),
                  put("mnusttexth", "'line-height'", QStringLiteral("{ line-height: 1.2em }")),
              }),
      submenu("mnube", "&Box elements",
              {
                  show("mnum", "'Margin...'", "margin1"),
                  show("mnustpad", "'Padding...'", "padding1"),
                  show("mnubowidth", "'border-...-width'", "border1"),
                  // An entry without a command of its own.
                  TagMenuNode{QStringLiteral("mnustborder1"), QStringLiteral("'border-...'"), A{}, {}},
                  put("mnustbc", "'border-color'", QStringLiteral("{ border-color: black }")),
                  show("mnustborder2", "'border-style'...", "border2"),
                  put("mnustwidth", "'width'", QStringLiteral("{ width: 100px }")),
                  put("mnustheight", "'height'", QStringLiteral("{ height: 200px }")),
                  show("mnustfloat", "'float'...", "Float1"),
                  show("mnustclear", "'clear'...", "Clear1"),
              }),
      submenu("mnuce", "&Classification elements",
              {
                  show("mnustclass1", "'display'...", "display1"),
                  show("mnustclass2", "'white-space'...", "stClass1"),
                  put("mnustclass6", "'list-style'", QStringLiteral("{ list-style: <Keyword> | <position> | <url> }")),
                  show("mnustclass3", "'list-style-type'...", "Stclass2"),
                  put("mnustclass4", "'list-style-image'", QStringLiteral("{ list-style-image: url(url.html) }")),
                  show("mnustclass5", "'list-style-position'...", "StClass3"),
              }),
      put("mnuimpURL", "&@Import URL", QStringLiteral("@import url(location.ext);")),
  };
}

// The entries of the menu, in menu order.
const std::vector<TagMenuNode>& styleMenu() {
  // Built on the first call and shared by every later buildStyleMenu call, so the menu's texts are
  // made only once.
  static const std::vector<TagMenuNode> menu = makeMenu();
  return menu;
}

}  // namespace


// Only the menu and the host differ between calls; the tree is always the shared one from
// styleMenu.
void buildStyleMenu(QMenu& menu, DialogHost& host) { buildMenu(menu, styleMenu(), host); }

}  // namespace dovrahtml
