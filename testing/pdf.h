#pragma once
// Reads back the PDF files that printing writes in tests (Qt's own PDF output): the pages, and the text
// drawn on each with its place, font and size, so that a test can check what was printed and where.

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace platform::testing {

// One piece of text drawn by one call of the painter.
struct PdfText {
  int page = 0;      // from 0
  double x = 0;      // the start of its baseline, in points from the page's top left corner
  double y = 0;
  double size = 0;   // the font size in points
  QString font;      // the font's PostScript name without its subset tag, e.g. "DejaVuSerif-Bold"
  QString text;
};

struct PdfDocument {
  bool ok = false;
  QString error;             // why the file could not be read
  QList<QSizeF> pages;       // the size of each page in points
  QList<PdfText> texts;      // in drawing order

  int pageCount() const { return int(pages.size()); }
  // The texts of one page in drawing order, one per line.
  QString pageText(int page) const;
  // The page's lines from the top: the texts drawn on one baseline, joined from the left.
  QStringList lines(int page) const;
  // The first text that contains `part`, or nullptr.
  const PdfText* find(const QString& part) const;
};

PdfDocument readPdf(const QString& path);

// What a character printed as the font's mark for a character it has no glyph for (a box) reads back
// as: the mark is the font's glyph 0, which Qt's PDF files map to U+0000.
inline constexpr char16_t kMissingGlyph = 0;

}  // namespace platform::testing
