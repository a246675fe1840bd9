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

// A print of the job on the printer, a page at a time, so that the window that shows it answers between
// two pages: each printPage() prints the next page (the first starts the document, the last ends it and
// sends it); cancel() drops it. A print left unfinished is dropped.
class TextPrint {
 public:
  TextPrint(platform::VBPrinter& printer, PrintJob job);
  ~TextPrint();
  TextPrint(const TextPrint&) = delete;
  TextPrint& operator=(const TextPrint&) = delete;

  // Prints the next page; after the last one the document is ended and sent. Whether pages are left:
  // none once the print has ended (also when the document could not be started or sent).
  bool printPage();
  // Drops the document unless the print has ended: nothing more is printed, no page is sent.
  void cancel();
  // How the print ended, and why it failed.
  PrintResult result() const { return result_; }
  QString error() const { return error_; }

 private:
  // Starts the document; false when it cannot be printed.
  bool begin();
  // The next piece of a line to print (a line broken to the printable width), or none at the end.
  const QString* nextPiece();
  void printCentred(const QString& text, double y);

  platform::VBPrinter& printer_;
  PrintJob job_;
  enum class State { NotBegun, Running, Ended };
  State state_ = State::NotBegun;
  PrintResult result_ = PrintResult::Failed;
  QString error_;
  // The page's measures, in twips.
  double lineHeight_ = 1;
  double left_ = 0;
  double printableWidth_ = 0;
  double top_ = 0;
  double pageBottom_ = 0;
  double bodyTop_ = 0;
  double bodyBottom_ = 0;
  QString header_;
  // Where the print is: the text's lines, the next line, the pieces of the line before it and the next
  // of them.
  QStringList lines_;
  qsizetype nextLine_ = 0;
  QStringList pieces_;
  qsizetype nextPiece_ = 0;
};

}  // namespace nimbrel
