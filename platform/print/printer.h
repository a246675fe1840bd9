#pragma once
// The forms run time's Printer object: a page you write on in twips (1440 to the inch) on a QPrinter.
// Print moves CurrentY down one line; NewPage starts the next page; EndDoc ends the document and sends it;
// KillDoc drops it. The class library's Printer (Canvas, BeginDoc, EndDoc, Abort) uses the same object.
// Pages go to the printer the QPrinter names, or to the PDF file set on it (a print dialog's "Print to
// File (PDF)"), which the suite's one writer writes (writeFileAtomically): replaced whole or not at all,
// a link at its path followed, the file's links, owner and permissions kept.

#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace platform {

class VBPrinter {
 public:
  VBPrinter();
  ~VBPrinter();
  VBPrinter(const VBPrinter&) = delete;
  VBPrinter& operator=(const VBPrinter&) = delete;

  // Page size and the printable area, in twips.
  int Width() const;
  int Height() const;
  int ScaleWidth() const;
  int ScaleHeight() const;

  // The place of the next output, in twips from the top left corner of the printable area.
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the place of the next output, set and read by the printing code
  double CurrentX = 0;
  double CurrentY = 0;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // The font used for Print and TextWidth/TextHeight.
  QFont Font() const;
  void setFont(const QFont& font);
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);

  int TextWidth(const QString& text) const;   // twips
  int TextHeight(const QString& text = QStringLiteral("Ag")) const;  // twips: one line

  // Print text at CurrentX/CurrentY; afterwards CurrentX = 0 and CurrentY moves down one line.
  void Print(const QString& text = QString());
  // Print text and stay on the line (Print text;): CurrentX moves right by its width.
  void printInline(const QString& text);
  void Line(double x1, double y1, double x2, double y2);
  // Prints a text document (with its own fonts) from CurrentY down the printable width, starting new
  // pages as needed; CurrentY ends below its last line, CurrentX at 0. False when the document cannot
  // be opened.
  bool printDocument(QTextDocument& text);

  // A document starts with the first output (Print, PrintInline, Line, NewPage, painter()) or with
  // BeginDoc. Its pages are kept until EndDoc sends them all: to the output file, which is replaced in
  // one step, or to the printer. KillDoc drops them: no page reaches paper and an earlier output file
  // stays as it was. A document that cannot be opened (the output file may not be written, its folder
  // is not there, ...) is reported by EndDoc, and so is one whose pages the system would not take whole
  // (a full disk, a limit on file size, a folder that may not be written): it replaces nothing and is
  // sent nowhere, and EndDoc's message gives the system's reason. A document still open when the
  // program's event loop ends is sent (by a printer made once the application object exists).
  int Page() const;        // the number of the page being written, from 1 (1 again after EndDoc/KillDoc)
  void NewPage();          // the next page; CurrentX and CurrentY go back to 0
  bool BeginDoc();         // the class library's BeginDoc: starts a document now; false when it cannot
  bool EndDoc();           // ends the document; false when it could not be printed (lastError says why,
                           // e.g. no output file is set and no printer is installed); true when nothing
                           // was printed
  void KillDoc();          // drops the document (the class library's Abort)
  bool isPrinting() const; // a document has been started and not ended

  QString lastError() const;  // why the last EndDoc failed, or why a document could not be opened; ""
                              // after a success

  // The printer and the painter that draws on the current page (starting the document when needed),
  // for the editors' own printing of their text. The painter draws in device pixels of the printer
  // (pixelsPerTwip() to a twip) from the top left corner of the printable area; it is nullptr when the
  // document cannot be opened. Printer settings (qprinter()) apply to documents started afterwards,
  // an output file set on qprinter() (a print dialog's "print to file") too.
  QPrinter& qprinter();
  QPainter* painter();
  double pixelsPerTwip() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// The program's one Printer object, made on its first use (once the application object exists).
VBPrinter& Printer();

// Sends a finished PDF document where the printer prints: to its output file (a PDF printer, written as
// the Printer object writes it) or, through the print service, to the printer. False with the reason in
// *error ("Cannot print to "FILE": the system's reason").
bool printPdf(const QByteArray& pdf, const QPrinter& printer, QString* error = nullptr);
// Whether a printer is installed. Otherwise false, with the reason in *error ("No printer is installed.
// ...").
bool printerReady(QString* error = nullptr);
// For a print command that shows no print dialog and prints on the default printer: when no printer is
// installed (printerReady), the print dialog is offered instead, so that the pages can go to a PDF file.
// False when the user cancelled it: nothing is to be printed.
bool askWhereToPrintWithoutPrinter(QPrinter& printer);

// Lays out a text document for a page `width` wide and draws it line by line from `y` on pages `height`
// high (device pixels of `device`), calling newPage when a line does not fit; `y` ends below the last
// line. False when newPage gave no painter.
bool drawTextPages(QTextDocument& doc, QPaintDevice* device, QPainter*& painter, double width, double height,
                   double& y, const std::function<QPainter*()>& newPage);

}  // namespace platform
