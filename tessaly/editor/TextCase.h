#pragma once
// Letter case as the documents' single-byte code page (Windows-1252) has it: every character keeps its
// place, so a text's length and the positions in it stay the same after a conversion. A letter whose
// other case has no Windows-1252 character (such as the micro sign) stays as it is; characters beyond
// that code page (in a UTF-8 document) take their own one-character case.

#include <QString>
#include <QStringView>
#include <vector>

namespace tessaly {

QString ansiUpperCase(const QString& text);
QString ansiLowerCase(const QString& text);

// Where tag case applies in a text: the names of its tags and of their attributes. A tag starts with a
// "<" followed by a letter, "/", "!" or "?" (any other "<", as in "a < b", is text) and runs to the next
// ">", unless another tag starts first (the first "<" is then text); a comment, from "<!--" to "-->",
// holds no tag, and neither does the content of a SCRIPT or STYLE element, up to its end tag. Attribute
// values, quoted or not, and all text outside tags are left out, so that file names and other values
// keep their case.
struct TextRange {
  qsizetype start;
  qsizetype length;
};
std::vector<TextRange> tagNameRanges(QStringView text);

// The text with the tag and attribute names (TagNameRanges) in lower case.
QString tagsInLowerCase(const QString& text);

}  // namespace tessaly
