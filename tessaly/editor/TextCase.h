#pragma once
// Letter case as the documents' single-byte code page (Windows-1252) has it: every character keeps its
// place, so a text's length and the positions in it stay the same after a conversion. A letter whose
// other case has no Windows-1252 character (such as the micro sign) stays as it is; characters beyond
// that code page (in a UTF-8 document) take their own one-character case.

#include <QString>

namespace tessaly {

QString AnsiUpperCase(const QString& text);
QString AnsiLowerCase(const QString& text);

}  // namespace tessaly
