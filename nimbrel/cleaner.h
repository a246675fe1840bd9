#pragma once
// Clean: the fixed chain of replace-all steps that turns the body of a submitted web form (fields joined
// by "&", special characters as percent codes) into one field per line with the codes decoded. Each step
// replaces every occurrence of its search text in the whole text, left to right, and the next step works
// on the result.

#include <QList>
#include <QString>

namespace nimbrel {

struct CleanStep {
  QString find;
  QString replace;
};

// Every step in order: line breaks out, fields split, the percent codes, the accented letters, then
// "+" to blank and "%2B" to "+".
const QList<CleanStep>& cleanSteps();

// Replaces every occurrence of `find` in `text` by `replace`, left to right, matching case (what a
// replacement makes is not searched again); returns how many were replaced.
int replaceEvery(QString& text, const QString& find, const QString& replace);

// Makes every line break of `text` a CR LF, the line break the steps know: a line that ends in LF or CR
// alone (a file written where lines end so keeps its line ends) then loses its line break to the first
// step as a CR LF line does. Returns whether anything changed.
bool makeLineBreaksCrLf(QString& text);

// Makes of `text` what Clean makes of it: every step of cleanSteps() in order, run in a few passes over
// the text (steps that cannot see each other's work share a pass), so that a text of megabytes takes
// moments. Returns how many replacements were made.
int cleanText(QString& text);

}  // namespace nimbrel
