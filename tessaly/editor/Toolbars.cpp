/*
 * Holds the button tables and picture lists of the three toolbars, and carries out enabling,
 * disabling and showing them through the frame from FrameWindow::instance(). Every function does
 * nothing when there is no frame. A toggle flips the menu item's mark first, and the frame then
 * sets its own item of the same kind to that mark and shows or hides the toolbar to match.
 */
#include "editor/Toolbars.h"

#include <QAction>
#include <QIcon>

#include "editor/FrameWindow.h"

namespace tessaly {

// A separator is {nullptr, nullptr, 0}, and picture numbers count buttons only. So Find, the tenth
// entry, has picture 8, which is "find", the eighth name of image list 1.
const std::vector<ToolbarButton> kStandardButtons = {
    {nullptr, nullptr, 0},           {"New", "Create new file", 1}, {"Open", "Open existing file", 2},
    {"Print", "Print file", 3},      {"Save", "Save file", 4},      {nullptr, nullptr, 0},
    {"Cut", "Cut", 5},               {"Copy", "Copy", 6},           {"Paste", "Paste", 7},
    {"Find", "Find", 8},
};

// Picture n is the n-th name of image list 2; for example, Hex has picture 5, which is "hex".
const std::vector<ToolbarButton> kFormButtons = {
    {nullptr, nullptr, 0},
    {"Body", "Insert body parameters", 1},
    {"Characters", "Insert special characters", 2},
    {"Font", "Choose font style and color", 3},
    {"Frames", "Make frames", 4},
    {"Hex", "Get hexadecimal color value", 5},
    {"Image", "Insert image", 6},
    {"Links", "Insert hypertext link", 7},
    {"Lists", "Insert list", 8},
    {"Rules", "Insert rule", 9},
    {"Sound", "Insert sound", 10},
    {"Tables", "Insert table", 11},
    {"View", "View in default browser", 12},
};

// Picture n is the n-th name of image list 3; for example, Head One has picture 7, which is "h1".
const std::vector<ToolbarButton> kSpecialButtons = {
    {nullptr, nullptr, 0},           {"Paragraph", "Paragraph", 1}, {"Break", "Break", 2},
    {nullptr, nullptr, 0},           {"Bold", "Bold", 3},           {"Italic", "Italic", 4},
    {"Underline", "Underline", 5},   {nullptr, nullptr, 0},         {"Center", "Center", 6},
    {nullptr, nullptr, 0},           {"HeadOne", "Head One", 7},    {"HeadTwo", "Head Two", 8},
    {"HeadThree", "Head Three", 9},  {"HeadFour", "Head Four", 10}, {"HeadFive", "Head Five", 11},
    {"HeadSix", "Head Six", 12},
};

namespace {

// The picture files of the three image lists, in picture order.
const std::vector<const char*> kImageLists[3] = {
    {"new", "open", "print", "save", "cut", "copy", "paste", "find"},
    {"body", "characters", "font", "frames", "hex", "image", "links", "lists", "rules", "sound", "tables", "view"},
    {"paragraph", "break", "bold", "italic", "underline", "center", "h1", "h2", "h3", "h4", "h5", "h6"},
};

// The toolbar follows the new mark: a checked item becomes unchecked and its toolbar is hidden. A
// null item changes nothing.
void toggle(QAction* item, ToolbarKind toolbar) {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame || !item) return;
  item->setChecked(!item->isChecked());
  frame->showToolbar(toolbar, item->isChecked());
}

}  // namespace

// Reads the "Key" property. A null button, or a button without that property, gives an empty
// string.
QString buttonKey(const QAction* button) { return button ? button->property("Key").toString() : QString(); }

// Both numbers start at 1, and anything out of range gives a null icon. For example,
// toolbarPicture(3, 7) loads ":/toolbar/h1.svg".
QIcon toolbarPicture(int imageList, int picture) {
  if (imageList < 1 || imageList > 3) return {};
  const auto& pictures = kImageLists[imageList - 1];
  if (picture < 1 || picture > int(pictures.size())) return {};
  return QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(pictures[size_t(picture - 1)])));
}

void EnableToolbarButtons() {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return;
  frame->enableToolbarButtons(true);
  for (ToolbarKind toolbar : {ToolbarKind::Standard, ToolbarKind::Form, ToolbarKind::Special}) frame->showToolbar(toolbar, true);
}

// In the frame, index 0 of Toolbar1 is the leading separator, so indices 1 and 2 (New and Open)
// stay enabled.
void DisableToolbarButtons() {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return;
  frame->enableToolbarButtons(false);
  frame->showToolbar(ToolbarKind::Standard, true);
  frame->showToolbar(ToolbarKind::Form, false);
  frame->showToolbar(ToolbarKind::Special, false);
}

void ToggleFormToolbar(QAction* item) { toggle(item, ToolbarKind::Form); }
void ToggleStandardToolbar(QAction* item) { toggle(item, ToolbarKind::Standard); }
void ToggleSpecialToolbar(QAction* item) { toggle(item, ToolbarKind::Special); }

}  // namespace tessaly
