#pragma once
// Room for texts in the fonts of this machine. Forms keep the places and sizes they were drawn with, for
// the font they were drawn in; another machine's font of the same size may be taller or wider. Where a
// control placed by hand (not by a layout) has less room than its text needs in its font, it gets what
// it lacks: a one-line label grows in height about its middle, a drop-down list widens to the right to
// show its longest item, where nothing else stands there. Controls that have room stay as drawn.

class QWidget;

namespace platform {

// Gives every control under `window` the room its text needs, as above.
void makeRoomForTexts(QWidget* window);

}  // namespace platform
