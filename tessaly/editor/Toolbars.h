#pragma once
// The frame's three toolbars as a whole: enabling and disabling their buttons, and showing or hiding
// one of them from a menu item. Toolbar1 is the standard toolbar, Toolbar2 the form toolbar, Toolbar3
// the special toolbar; a toolbar's buttons are its actions in order (separators included), the first
// being index 1.

class QWidget;

namespace tessaly {

// Enables every button of the three toolbars and shows all three.
void EnableToolbarButtons();
// Leaves only New and Open (the standard toolbar's buttons 2 and 3) usable, shows the standard
// toolbar and hides the other two.
void DisableToolbarButtons();

// Each inverts the check mark of the calling window's item (mnuOptionsToolbar, mnuOptionsStandardButtons
// or mnuOptionsSpecialButtons), copies it to the frame's item of the same name when the caller is a child
// window, and shows the toolbar when the mark is set, hides it otherwise.
void ToggleFormToolbar(QWidget* caller);
void ToggleStandardToolbar(QWidget* caller);
void ToggleSpecialToolbar(QWidget* caller);

}  // namespace tessaly
