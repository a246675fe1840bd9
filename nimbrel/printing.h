#pragma once
// Printing the text on the printer: a header line at the top margin of every page, the lines of the text
// below it, broken to the printable width, and a footer line at the bottom.

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

#include "pagesetup.h"

namespace platform {
class VBPrinter;
}

namespace nimbrel {

struct PrintJob {
  QString text;        // lines separated by CR LF, LF or CR
  QString fileTitle;   // what "&f" prints
  PrintSettings settings;
  QFont font;
  QDateTime now;       // what "&d" prints
};

enum class PrintResult { Printed, Cancelled, Failed };

// The header line: "&f" the file's title, "&d" the date as "dddd, mmmm dd, yyyy", anything else as it is.
QString headerText(const QString& header, const QString& fileTitle, const QDateTime& now);
// The footer line: "Page &p" gives "Page " and the page number, anything else as it is.
QString footerText(const QString& footer, int page);

// Tabs as blanks to the next multiple of eight columns.
QString expandTabs(const QString& line);
// Breaks one line into pieces no wider than `width`: at the last blank that fits (the blank itself is
// dropped), or, when no blank fits, at the last character that fits. Every piece holds at least one
// character, so a line always comes to an end.
QStringList breakLine(const QString& line, double width, const std::function<double(const QString&)>& textWidth);

// Prints the job. `keepGoing` runs between lines (the cancel window's chance to be clicked); when it says
// no, the document is dropped and nothing more is printed. *error says why a print failed.
PrintResult printText(platform::VBPrinter& printer, const PrintJob& job, const std::function<bool()>& keepGoing,
                      QString* error = nullptr);

}  // namespace nimbrel
