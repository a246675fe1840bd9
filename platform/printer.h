#pragma once
// The forms run time's Printer object: a page you write on in twips (1440 to the inch) on a QPrinter.
// Print moves CurrentY down one line; NewPage starts the next page; EndDoc ends the document and sends it;
// KillDoc drops it. The class library's Printer (Canvas, BeginDoc, EndDoc, Abort) uses the same object.
// Tests send the printer's pages to a PDF file (setPrinterOutputFile).

#include <QFont>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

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
  double CurrentX = 0;
  double CurrentY = 0;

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
  void PrintInline(const QString& text);
  void Line(double x1, double y1, double x2, double y2);

  int Page() const;        // the number of the page being written, from 1
  void NewPage();
  bool EndDoc();           // ends the document; false when it could not be printed
  void KillDoc();          // drops the document: nothing not yet sent is printed
  bool isPrinting() const; // a document has been started and not ended

  QString DeviceName() const;
  QString lastError() const;

  // The printer and the painter that draws on the current page (starting the document when needed),
  // for the editors' own printing of their text.
  QPrinter& qprinter();
  QPainter* painter();
  double pixelsPerTwip() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The program's one Printer object.
VBPrinter& Printer();

// Where printed pages go: "" prints on the system's default printer; a path writes PDF files there
// (tests use this). Applies to documents started afterwards.
void setPrinterOutputFile(const QString& pdfPath);
QString printerOutputFile();
// Makes a QPrinter print where the setting above says (used for every printer the programs create).
void preparePrinter(QPrinter& printer);

}  // namespace platform
