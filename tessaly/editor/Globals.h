#pragma once
// Program-wide values of tessaly that belong to no one window.

#include <QString>

namespace tessaly {

// The program's version: major 2, minor 9, revision 2 (the frame shows "TESSALY, v. 2.92").
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 9;
constexpr int kVersionRevision = 2;

// The title of message boxes that name none.
inline const QString kProgramTitle = QStringLiteral("Tessaly");

// Every tag the program writes is in lower case when true, upper case otherwise. Set from the
// "TagCase" setting by every child window's load.
extern bool UseLowercaseTags;

}  // namespace tessaly
