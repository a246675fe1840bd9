#pragma once
// The page set-up: header and footer lines and the four margins in inches, kept as text in the settings
// section "Page Setup" ("Header", "Footer", "Left", "Right", "Top", "Bottom").

#include <QString>

namespace nimbrel {

// The six boxes of the page set-up window, as typed.
struct PageSetupValues {
  QString header;
  QString footer;
  QString left;
  QString right;
  QString top;
  QString bottom;
  bool operator==(const PageSetupValues&) const = default;
};

// What printing uses: the header and footer ("" for none) and the margins in inches.
struct PrintSettings {
  QString header;
  QString footer;
  double left = 0.75;
  double right = 0.25;
  double top = 0.5;
  double bottom = 0;
};

// The window's start values: "&f", "Page &p", ".75", ".75", ".5", "0".
PageSetupValues defaultPageSetup();
// The stored values as the window shows them: a missing header "&f", a missing footer "Page &p", a
// missing margin its start value; "None" an empty box.
PageSetupValues storedPageSetup();
// Stores the six values; an empty header or footer as "None".
void storePageSetup(const PageSetupValues& values);

// Whether a margin text has at most one period.
bool CheckPeriod(const QString& margin);
// Whether a margin text is a decimal number of inches (such as .75): digits with at most one period,
// blanks around it allowed.
bool isValidMargin(const QString& margin);

// What printing uses when the settings hold nothing: header "&f", footer "Page &p", margins .75 left,
// .25 right, .5 top and 0 bottom; "None" gives no header or footer.
PrintSettings storedPrintSettings();
// Printing with the values of the window (after OK in this run).
PrintSettings printSettingsOf(const PageSetupValues& values);

}  // namespace nimbrel
