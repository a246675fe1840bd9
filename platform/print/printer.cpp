#include "platform/print/printer.h"

#include "platform/base/twips.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/files/filewrite.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVarLengthArray>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

const QString kNoPrinter = QStringLiteral("No printer is installed. Install a printer and try again.");

// Sends a finished PDF file to a printer through the system's print service (CUPS), which is loaded
// when first needed: it is there wherever Qt finds printers at all.
bool sendToPrintService(const QString& file, const QPrinter& printer, QString* error) {
  struct Option {
    char* name;
    char* value;
  };
  using PrintFile = int (*)(const char*, const char*, const char*, int, Option*);
  using LastError = const char* (*)();
  static void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  const auto printFile = library ? reinterpret_cast<PrintFile>(dlsym(library, "cupsPrintFile")) : nullptr;
  const auto lastError = library ? reinterpret_cast<LastError>(dlsym(library, "cupsLastErrorString")) : nullptr;
  if (!printFile) {
    *error = QStringLiteral("The print service is not available.");
    return false;
  }

  std::vector<std::pair<QByteArray, QByteArray>> options;
  const QPageLayout layout = printer.pageLayout();
  if (!layout.pageSize().key().isEmpty()) options.push_back({"media", layout.pageSize().key().toUtf8()});
  if (printer.copyCount() > 1) {
    options.push_back({"copies", QByteArray::number(printer.copyCount())});
    if (printer.collateCopies()) options.push_back({"Collate", "True"});
  }
  switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.push_back({"sides", "one-sided"}); break;
    case QPrinter::DuplexShortSide: options.push_back({"sides", "two-sided-short-edge"}); break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: options.push_back({"sides", "two-sided-long-edge"}); break;
  }
  if (layout.orientation() == QPageLayout::Landscape) options.push_back({"landscape", ""});
  if (printer.colorMode() == QPrinter::GrayScale) options.push_back({"print-color-mode", "monochrome"});
  QVarLengthArray<Option, 8> raw;
  for (auto& o : options) raw.append(Option{o.first.data(), o.second.data()});

  // A printer instance ("name/instance") prints on its printer.
  const QByteArray name = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  const QByteArray title = printer.docName().toLocal8Bit();
  const int job = printFile(name.constData(), QFile::encodeName(file).constData(), title.constData(),
                            int(raw.size()), raw.data());
  if (job == 0) {
    *error = QStringLiteral("Cannot print on \"%1\": %2")
                 .arg(printer.printerName(), lastError ? QString::fromLocal8Bit(lastError()) : QString());
    return false;
  }
  return true;
}

// Sends finished pages where they go: to the output file, written by the one writer of the suite (so
// that it is replaced whole or not at all, a link at its path is followed and the file keeps its links,
// owner and permissions), or, with none, through the print service to the printer. The reason in *error
// when they went nowhere.
bool sendPages(const QByteArray& pdf, const QString& file, const QPrinter& printer, QString* error) {
  QString system;  // the system's reason a write failed
  if (!file.isEmpty()) {
    if (writeFileAtomically(file, pdf, &system)) return true;
    *error = QStringLiteral("Cannot print to \"%1\": %2").arg(QDir::toNativeSeparators(file), system);
    return false;
  }
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    *error = kNoPrinter;
    return false;
  }
  // The pages go to a file of their own (made here, so that no one else can take its name) for the print
  // service.
  QTemporaryFile pages(QDir::tempPath() + QStringLiteral("/print-XXXXXX.pdf"));
  if (!pages.open()) {
    *error = QStringLiteral("Cannot write the printed pages: %1").arg(pages.errorString());
    return false;
  }
  if (!writeFileAtomically(pages.fileName(), pdf, &system)) {
    *error = QStringLiteral("Cannot write the printed pages: %1").arg(system);
    return false;
  }
  return sendToPrintService(pages.fileName(), printer, error);
}

}  // namespace

bool printPdf(const QByteArray& pdf, const QPrinter& printer, QString* error) {
  QString why;
  const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  sendPages(pdf, file, printer, &why);
  if (error) *error = why;
  return why.isEmpty();
}

bool printerReady(QString* error) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) return true;
  if (error) *error = kNoPrinter;
  return false;
}

bool askWhereToPrintWithoutPrinter(QPrinter& printer) {
  if (printerReady()) return true;
  PrintDialog d;
  d.printer = &printer;
  d.allowSelection = false;
  d.allowPageNumbers = false;
  d.copies = printer.copyCount();
  return runPrintDialog(d);
}

bool drawTextPages(QTextDocument& doc, QPaintDevice* device, QPainter*& painter, double width, double height,
                   double& y, const std::function<QPainter*()>& newPage) {
  doc.documentLayout()->setPaintDevice(device);
  doc.setDocumentMargin(0);
  doc.setTextWidth(width);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QRectF box = doc.documentLayout()->blockBoundingRect(b);  // lays the block out
    const QTextLayout* layout = b.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double h = line.height();
      if (y + h > height && y > 0) {
        painter = newPage();
        if (!painter) return false;
        y = 0;
      }
      line.draw(painter, QPointF(box.left(), y - line.y()));
      y += h;
    }
  }
  return true;
}

namespace {

// A line as it is drawn and measured. Qt takes U+2029 for the end of a paragraph and draws nothing for
// it, so that it would vanish from the page; it is drawn in its place as the text controls show it, as
// the mark of a character the font has no glyph for (the noncharacter U+FDD2, which no font has), as
// U+FDD0 and U+FDD1 are drawn anyway.
QString printedLine(const QString& line) {
  if (!line.contains(QChar::ParagraphSeparator)) return line;
  QString shown = line;
  shown.replace(QChar::ParagraphSeparator, QChar(char16_t(0xFDD2)));
  return shown;
}

}  // namespace

// A document is drawn into memory (a PDF, whatever the printer): EndDoc then writes it to the output file
// or sends it to the printer, and KillDoc drops it, so that a dropped document never reaches paper and
// never replaces an earlier output file. The pages are drawn on a PDF writer set up as the printer is
// (page layout, resolution, title), so that they measure as the printer's.
struct VBPrinter::Impl {
  QPrinter printer{QPrinter::HighResolution};
  // Destroyed in the reverse order: the painter ends before its writer, the writer before its pages.
  std::unique_ptr<QBuffer> pages;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter;
  QFont font{QStringLiteral("Arial"), 10};
  int page = 1;
  bool started = false;  // a document was begun (even when it could not be opened)
  QString error;         // why the open document cannot be printed; reported by EndDoc
  QString lastError;
  QString target;  // the output file of the open document; "" for the printer
  QMetaObject::Connection loopEnds;

  double ppt() const { return printer.resolution() / double(kTwipsPerInch); }

  QFontMetricsF metrics() const { return QFontMetricsF(font, &printer); }

  bool begin() {
    if (started) return painter != nullptr;
    started = true;
    error.clear();
    target = printer.outputFileName();
    // An output file that cannot be written is said at once: one the user may not write is not replaced
    // (though its folder would let it be), and a folder that is not there takes no file.
    QString why;
    if (!target.isEmpty() && mayOverwrite(target, &why)) {
      struct stat folder {};
      if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
      else if (!S_ISDIR(folder.st_mode))
        why = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    }
    if (!why.isEmpty()) {
      error = QStringLiteral("Cannot print to \"%1\": %2").arg(QDir::toNativeSeparators(target), why);
      lastError = error;
      return false;
    }
    pages = std::make_unique<QBuffer>();
    pages->open(QIODevice::WriteOnly);
    writer = std::make_unique<QPdfWriter>(pages.get());
    writer->setResolution(printer.resolution());
    writer->setPageLayout(printer.pageLayout());
    writer->setTitle(printer.docName());
    writer->setCreator(printer.creator());
    writer->setPdfVersion(printer.pdfVersion());
    painter = std::make_unique<QPainter>();
    if (!painter->begin(writer.get())) {
      painter.reset();
      writer.reset();
      pages.reset();
      error = QStringLiteral("Cannot start printing.");
      lastError = error;
      return false;
    }
    painter->setFont(font);
    return true;
  }

  // Ends the drawing and gives its pages; false when the writer could not end them.
  bool finishDrawing(QByteArray& pdf) {
    bool ended = true;
    if (painter) ended = painter->end();
    painter.reset();
    writer.reset();
    if (pages) pdf = pages->data();
    pages.reset();
    return ended;
  }

  void clear(VBPrinter& p) {
    target.clear();
    started = false;
    error.clear();
    page = 1;
    p.CurrentX = 0;
    p.CurrentY = 0;
  }

  void drawText(double xTwips, double yTwips, const QString& text) {
    if (!painter || text.isEmpty()) return;
    const double k = ppt();
    painter->drawText(QPointF(xTwips * k, yTwips * k + QFontMetricsF(font, painter->device()).ascent()),
                      printedLine(text));
  }
};

VBPrinter::VBPrinter() : d_(std::make_unique<Impl>()) {
  // The document still open when the program's loop ends is sent, as the forms run time does.
  if (QCoreApplication* app = QCoreApplication::instance())
    d_->loopEnds = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] {
      if (isPrinting()) EndDoc();
    });
}

VBPrinter::~VBPrinter() {
  QObject::disconnect(d_->loopEnds);
  // A document still open when the program ends without its loop (the loop's end sends it) is
  // dropped; painting needs the application, which may be gone by now.
  if (d_->painter && !QCoreApplication::instance()) {
    (void)d_->painter.release();
    (void)d_->writer.release();
    (void)d_->pages.release();
  }
  d_->painter.reset();
}

int VBPrinter::Width() const {
  return qRound(d_->printer.pageLayout().fullRectPixels(d_->printer.resolution()).width() / d_->ppt());
}
int VBPrinter::Height() const {
  return qRound(d_->printer.pageLayout().fullRectPixels(d_->printer.resolution()).height() / d_->ppt());
}
int VBPrinter::ScaleWidth() const {
  return qRound(d_->printer.pageLayout().paintRectPixels(d_->printer.resolution()).width() / d_->ppt());
}
int VBPrinter::ScaleHeight() const {
  return qRound(d_->printer.pageLayout().paintRectPixels(d_->printer.resolution()).height() / d_->ppt());
}

QFont VBPrinter::Font() const { return d_->font; }
void VBPrinter::setFont(const QFont& font) {
  d_->font = font;
  if (d_->painter) d_->painter->setFont(font);
}
void VBPrinter::setFontName(const QString& name) {
  QFont f = d_->font;
  f.setFamily(name);
  setFont(f);
}
void VBPrinter::setFontSize(double points) {
  QFont f = d_->font;
  if (points > 0) f.setPointSizeF(points);
  setFont(f);
}
void VBPrinter::setFontBold(bool bold) {
  QFont f = d_->font;
  f.setBold(bold);
  setFont(f);
}
void VBPrinter::setFontItalic(bool italic) {
  QFont f = d_->font;
  f.setItalic(italic);
  setFont(f);
}

namespace {
QStringList printLines(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace

int VBPrinter::TextWidth(const QString& text) const {
  const QFontMetricsF m = d_->metrics();
  double widest = 0;
  for (const QString& line : printLines(text)) widest = std::max(widest, m.horizontalAdvance(printedLine(line)));
  return qRound(widest / d_->ppt());
}

int VBPrinter::TextHeight(const QString& text) const {
  return qRound(printLines(text).size() * d_->metrics().lineSpacing() / d_->ppt());
}

void VBPrinter::Print(const QString& text) {
  d_->begin();
  const int lineHeight = TextHeight();
  for (const QString& line : printLines(text)) {
    d_->drawText(CurrentX, CurrentY, line);
    CurrentX = 0;
    CurrentY += lineHeight;
  }
}

void VBPrinter::printInline(const QString& text) {
  const QStringList lines = printLines(text);
  if (lines.size() > 1) Print(QStringList(lines.mid(0, lines.size() - 1)).join(QLatin1Char('\n')));
  const QString& last = lines.last();
  d_->begin();
  d_->drawText(CurrentX, CurrentY, last);
  CurrentX += TextWidth(last);
}

void VBPrinter::Line(double x1, double y1, double x2, double y2) {
  if (d_->begin()) {
    const double k = d_->ppt();
    d_->painter->save();
    d_->painter->setPen(QPen(Qt::black, 0));
    d_->painter->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    d_->painter->restore();
  }
  CurrentX = x2;
  CurrentY = y2;
}

bool VBPrinter::printDocument(QTextDocument& text) {
  QPainter* p = painter();
  if (!p) return false;
  const double ppt = pixelsPerTwip();
  double y = CurrentY * ppt;
  const bool ok = drawTextPages(text, p->device(), p, ScaleWidth() * ppt, ScaleHeight() * ppt, y, [this]() -> QPainter* {
    NewPage();
    return painter();
  });
  CurrentX = 0;
  CurrentY = y / ppt;
  return ok;
}

int VBPrinter::Page() const { return d_->page; }

void VBPrinter::NewPage() {
  if (d_->begin() && !d_->writer->newPage()) d_->error = QStringLiteral("Cannot start a new page.");
  ++d_->page;
  CurrentX = 0;
  CurrentY = 0;
}

bool VBPrinter::BeginDoc() {
  if (d_->started && !d_->painter) return false;
  const bool ok = d_->begin();
  if (!ok) d_->lastError = d_->error;
  return ok;
}

bool VBPrinter::EndDoc() {
  if (!d_->started) return true;  // nothing was printed: nothing to send
  QString error = d_->error;
  QByteArray pdf;
  if (!d_->finishDrawing(pdf) && error.isEmpty()) error = QStringLiteral("The printed pages could not be written.");
  if (error.isEmpty()) sendPages(pdf, d_->target, d_->printer, &error);
  d_->lastError = error;
  d_->clear(*this);
  return error.isEmpty();
}

void VBPrinter::KillDoc() {
  QByteArray dropped;
  d_->finishDrawing(dropped);
  d_->clear(*this);
}

bool VBPrinter::isPrinting() const { return d_->started; }

QString VBPrinter::lastError() const { return d_->lastError; }

QPrinter& VBPrinter::qprinter() { return d_->printer; }

QPainter* VBPrinter::painter() { return d_->begin() ? d_->painter.get() : nullptr; }

double VBPrinter::pixelsPerTwip() const { return d_->ppt(); }

VBPrinter& Printer() {
  static VBPrinter printer;
  return printer;
}

}  // namespace platform
