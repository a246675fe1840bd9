#pragma once
// Keeping windows where the user can reach them: a place read from the settings may belong to a screen
// that is gone or larger than this one.

#include <QRect>
#include <QSize>
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace platform {

// The rectangle moved, and made smaller where it is larger, so that it lies within `area`.
QRect fitInto(const QRect& rect, const QRect& area);

// The rectangle fitted into the available part of the screen that shows most of it (the primary screen
// when it is on none): the place of a window that draws its own frame.
QRect fitOnScreen(const QRect& rect);

// Brings a top-level window with its frame onto the available part of the screen that shows most of it
// (the primary screen when it is on none): moved in where it sticks out, made smaller where it is larger.
// Its place is that of its frame (as move() takes it); a window not shown yet is measured with a frame
// of the usual title bar and borders.
void keepOnScreen(QWidget* window);

// Places a child window just added to a multiple-document area inside the area as it is without scroll
// bars, no larger than it. After another child (the one added last of those shown, not minimised) it
// opens one title bar further down and to the right, back at the top left where that would leave the
// area; as the only one it stays where it stands (a saved place), moved in where it sticks out.
void placeNewChild(QMdiSubWindow* child);

// The largest inner size a top-level window can take on the available part of its screen, its frame
// around it (measured as keepOnScreen measures it).
QSize roomOnScreen(const QWidget* window);

// A file's path as an entry of a recent-file menu shows it: shortened in its middle where it is wider than
// two thirds of the screen `window` is on (the primary screen without one), so that the menu and its
// shortcuts stay on the screen and the file's own name still shows; an "&" doubled to show as itself.
QString menuEntryForPath(const QString& path, const QWidget* window = nullptr);

}  // namespace platform
