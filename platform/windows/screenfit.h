#pragma once
// Keeping windows where the user can reach them: a place read from the settings may belong to a screen
// that is gone or larger than this one.

#include <QRect>
#include <QSize>
#include <QString>

class QMdiSubWindow;
class QObject;
class QWidget;

namespace platform {

// The rectangle moved, and made smaller where it is larger, so that it lies within `area`.
QRect fitInto(const QRect& rect, const QRect& area);

// The rectangle fitted into the available part of the screen that shows most of it (the primary screen
// when it is on none): the place of a window that draws its own frame.
QRect fitOnScreen(const QRect& rect);

// The one rule that keeps every window of a program within reach on the screen it opens on (a small
// screen, or one whose scale makes it small): a top-level window larger than the available part of its
// screen is made smaller; a dialog whose controls cannot shrink that far shows them in a scrolled area as
// large as the screen allows, so that every control, its buttons too, can still be reached (a main window
// is made as small as it can be); and a window that sticks out is moved onto the screen. A window that draws its own frame (frameless) keeps its size
// and is only moved. Pop-ups, tool tips, maximised and full-screen windows and windows not shown on a
// screen (WA_DontShowOnScreen) are left to themselves.
void fitToScreen(QWidget* window);

// The rules every window of the program keeps, from now on: as a window (or a child window of a
// multiple-document area) shows, it makes room for its texts (makeRoomForTexts), and then a top-level
// window is fitted to its screen (fitToScreen); one that has grown out of its screen while shown is
// fitted again. Every program sets it up as it starts (setUpProgramRules, windows/programrules.h); a later
// call changes nothing. Returns the object that keeps the rules, which the application owns: they hold
// until it is deleted.
QObject* keepWindowsInShape();

// Fits a window to its screen at once, by the rule above: for a place the program gives it (one read from
// the settings), before or after it shows. The screen is the one that shows most of the window (the
// primary screen when it is on none); its place is that of its frame (as move() takes it), and a window
// not shown yet is measured with a frame of the usual title bar and borders.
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
