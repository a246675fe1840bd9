#pragma once
// The user's keyboard. Keys go to the window that has the focus and there to its focus widget, the way
// the window system's keys arrive: shortcuts, default buttons, Escape and the focus chain all take
// part, so a test never picks the widget a key reaches. A key with no window to receive it fails the
// test.

#include <QString>
#include <Qt>

class QWidget;

namespace platform::testing {

// The widget the next key goes to (QApplication::focusWidget()), or nullptr.
QWidget* focused();
// Shows the window and makes it the active one, as a click on its title bar does; its focus widget
// (or the first in its focus chain) gets the focus.
void activate(QWidget* window);
// One key, pressed and let go.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed one character at a time; a line break (CR LF, CR or LF) is one press of Enter, a tab of
// Tab.
void type(const QString& text);

}  // namespace platform::testing
