#pragma once
// The entity texts of the special characters, indexed 1 to 70: 1 "&amp;", 2 "&lt;", 3 "&gt;",
// 4 "&quot;", 5 "&#160;" (no-break space), 6 "&copy;", and 7 to 70 the letters with codes 192 to 255
// (index = code - 185) by their HTML 2.0 Latin-1 names; the multiplication and division signs (215 and
// 247, indexes 30 and 62) have no name and their texts are empty. Index 0 is unused and empty.

#include <QChar>
#include <QString>
#include <array>

namespace arvolt32 {

extern const std::array<QString, 71> EntityNames;
// The characters of cells 1 to 6 of the special-character palette (index 0 unused).
extern const std::array<QChar, 7> SpecialChars;

}  // namespace arvolt32
