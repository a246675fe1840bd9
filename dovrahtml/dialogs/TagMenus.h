#pragma once
// The HTML Tags menu ("&HTML Tags...", also the editor's Ctrl+B pop-up) and the five pages of tag
// buttons on the main window. Every entry and button either inserts a fixed text by the insertion rule
// (replace the selection, optionally move the caret back N characters of the inserted text, optionally
// give the editor the focus) or shows a tag window by name (DialogHost).

#include <QString>
#include <vector>

class QMenu;
class QTabWidget;

namespace dovrahtml {

class DialogHost;

struct TagAction {
  enum class Kind { Nothing, Insert, Show };
  Kind kind = Kind::Nothing;
  QString text;    // Insert: the text
  int back = 0;    // Insert: characters the caret moves back from the end of the text (LF counts one)
  bool focus = false;  // Insert: the editor gets the keyboard focus afterwards
  QString window;  // Show: the name of the window
  QString preset;  // Show: the start value given to the window (the headings window's level), or empty

  static TagAction insert(const QString& text, int back = 0, bool focus = false);
  // The opening tag and the closing tag, the caret between them, the focus to the editor.
  static TagAction pair(const QString& tag);
  static TagAction show(const QString& window, const QString& preset = {});
};

// One node of the menu: an entry (with its action), a submenu (with children) or a separator ("-").
struct TagMenuNode {
  QString control;
  QString caption;
  TagAction action;
  std::vector<TagMenuNode> children;
  bool isSubmenu() const { return !children.empty(); }
  bool isSeparator() const { return caption == QLatin1String("-"); }
};

// Fills a menu from a table (objectName of each action and submenu: its control name).
void buildMenu(QMenu& menu, const std::vector<TagMenuNode>& nodes, DialogHost& host);
// Fills the HTML Tags menu and the tab control.
void buildTagMenu(QMenu& menu, DialogHost& host);
void buildTagButtons(QTabWidget& tabs, DialogHost& host);

}  // namespace dovrahtml
