#pragma once
// The frame's three toolbars as a whole: enabling and disabling their buttons, and showing or hiding
// one of them from a menu item. Toolbar1 is the standard toolbar, Toolbar2 the form toolbar, Toolbar3
// the special toolbar; a toolbar's buttons are its actions in order (separators included), the first
// being index 1.

#include <QString>
#include <vector>

class QAction;
class QIcon;

namespace tessaly {

// One button of a toolbar: its key (the text its click handler dispatches on; nullptr for a
// separator), its tooltip and the number of its picture in the toolbar's image list (from 1).
struct ToolbarButton {
  const char* key;
  const char* toolTip;
  int picture;
};

// The buttons of the standard (Toolbar1), form (Toolbar2) and special (Toolbar3) toolbars, in order.
extern const std::vector<ToolbarButton> kStandardButtons;
extern const std::vector<ToolbarButton> kFormButtons;
extern const std::vector<ToolbarButton> kSpecialButtons;

// The key of a toolbar button (empty for a separator).
QString buttonKey(const QAction* button);
// The pictures of image list 1, 2 or 3 (ImageList1 to ImageList3), numbered from 1.
QIcon toolbarPicture(int imageList, int picture);

// Enables every button of the three toolbars and shows all three.
void EnableToolbarButtons();
// Leaves only New and Open (the standard toolbar's buttons 2 and 3) usable, shows the standard
// toolbar and hides the other two.
void DisableToolbarButtons();

// Each inverts the check mark of the calling window's item (its mnuOptionsToolbar, mnuOptionsStandardButtons
// or mnuOptionsSpecialButtons), gives the frame's item of the same name the same mark, and shows the
// toolbar when the mark is set, hides it otherwise.
void ToggleFormToolbar(QAction* item);
void ToggleStandardToolbar(QAction* item);
void ToggleSpecialToolbar(QAction* item);

}  // namespace tessaly
