#pragma once
// Help > "&File Information": the current file's name, size, date, attributes and line count.

#include <QString>

namespace nimbrel {

// One of the eight texts for the read-only, hidden and system attributes ("Normal", "Read-Only", ...).
QString attributeText(bool readOnly, bool hidden, bool system);

// The lines of the "File Information" box for a file on disk; for an untitled text (an empty path) or a
// file that is no longer there, only its name and the line count.
QString fileInformationText(const QString& path, int lineCount);

}  // namespace nimbrel
