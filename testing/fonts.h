#pragma once
// The fonts a test run sees. A Linux desktop has one of a few common font sets, and the fonts it names
// "sans-serif", "serif" and "monospace" decide every window's measures; so the tests run with one set
// at a time in those names, and with no fonts but the sets' own whatever else the machine has installed,
// and a window that fits only one set fails in the runs of the others.
//
// The set is named by SUITE_FONTS ("dejavu" when unset, "liberation" or "noto"); the test main takes it
// before the application starts.

#include <QString>
#include <QStringList>

namespace platform::testing {

struct FontSet {
  QString name;       // as SUITE_FONTS names it
  QString sans;       // the family of each generic name
  QString serif;
  QString monospace;
};

// The sets the tests know.
const QList<FontSet>& fontSets();

// Makes the set named by SUITE_FONTS the only fonts the process sees (a fontconfig configuration of its
// own, put in FONTCONFIG_FILE). Call before the application is made. False, with the reason, when the
// name is unknown or the configuration cannot be written.
bool useFontSet(QString* error);

// After the application is made: empty when the set's fonts are installed and answer to their generic
// names; else what is missing.
QString fontSetProblem();

}  // namespace platform::testing
