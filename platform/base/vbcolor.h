#pragma once
// Colours as the forms run time numbers them: red in the lowest byte, then green, then blue, so that
// pure red is 255 and pure blue 16711680. A number with the high bit set (0x80000000 + index) names a
// system colour (window text, window background, button face, ...), taken from the application's
// palette.

#include <QColor>

namespace platform {

// The colour's number: red + 256 * green + 65536 * blue.
inline qint32 vbColor(const QColor& c) { return qint32(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The colour a number names; system colours come from the application palette (an unknown system
// colour index gives the window text colour).
QColor fromVBColor(qint64 number);

}  // namespace platform
