#pragma once
// The readable table from which the palette file that ships with the program is written. One item per
// line, in palette order:
//
//   PAGE | NAME | FLAGS | CODE
//
// PAGE is DOC, TEXT, FORM, LIST or CUSTOM; FLAGS holds E (the tag has a closing tag and wraps the
// selection), B (a line break goes with the tag), C (CODE is inserted as it stands) and S (CODE is a
// date and time format), or "-" for none; CODE is the rest of the line, in which \r, \n, \t and \\ stand
// for a carriage return, a line feed, a tab and a backslash. Blank lines and lines beginning with "#" are
// passed over.

#include <QString>

#include "app/HTagDef.h"

namespace arvolt32 {

// Appends the items of the table to the list; raises platform::Exception naming the line of an error.
void readPaletteTable(const QString& table, TObjectlist& list);

}  // namespace arvolt32
