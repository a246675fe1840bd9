#include "printing.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/base/twips.h"
#include "platform/base/vbformat.h"
#include "platform/print/printer.h"

namespace nimbrel {

QString headerText(const QString& header, const QString& fileTitle, const QDateTime& now) {
  if (header == QLatin1String("&f")) return fileTitle;
  if (header == QLatin1String("&d")) return platform::formatDate(now, QStringLiteral("dddd, mmmm dd, yyyy"));
  return header;
}

QString footerText(const QString& footer, int page) {
  if (footer == QLatin1String("Page &p")) return QStringLiteral("Page %1").arg(page);
  return footer;
}

QString expandTabs(const QString& line) {
  if (!line.contains(QLatin1Char('\t'))) return line;
  QString out;
  out.reserve(line.size() + 16);
  for (const QChar c : line) {
    if (c == QLatin1Char('\t')) out += QString(8 - out.size() % 8, QLatin1Char(' '));
    else out += c;
  }
  return out;
}

QStringList breakLine(const QString& line, double width, const std::function<double(const QString&)>& textWidth) {
  QStringList pieces;
  QString rest = line;
  const auto fits = [&](int n) { return n == 0 || textWidth(rest.left(n)) <= width; };
  for (;;) {
    // The longest start of the rest that fits: doubling from a short start, then halving the gap, so
    // that a long line costs about as much as its pieces.
    const int n = int(rest.size());
    int good = 0, bad = -1;
    for (int k = std::min(n, 64);; k = std::min(n, k * 2)) {
      if (!fits(k)) {
        bad = k;
        break;
      }
      good = k;
      if (k == n) break;
    }
    if (good == n) break;
    int lo = good, hi = bad - 1;
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      if (fits(mid)) lo = mid;
      else hi = mid - 1;
    }
    const int fitting = std::max(1, lo);
    if (fitting >= n) break;
    // The last blank that fits: the text before it fits, so it may stand right after the fitting part.
    const int blank = int(rest.lastIndexOf(QLatin1Char(' '), fitting));
    if (blank > 0) {
      pieces << rest.left(blank);
      rest = rest.mid(blank + 1);
    } else {
      pieces << rest.left(fitting);
      rest = rest.mid(fitting);
    }
  }
  pieces << rest;
  return pieces;
}

namespace {

// The text's lines; a line end at the very end gives no further line.
QStringList linesOf(const QString& text) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
  QStringList lines = text.split(lineEnd);
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

PrintResult printText(platform::VBPrinter& printer, const PrintJob& job, const std::function<bool()>& keepGoing,
                      QString* error) {
  printer.setFont(job.font);
  const double lineHeight = std::max(1, printer.TextHeight());
  const double left = job.settings.left * platform::kTwipsPerInch;
  const double right = job.settings.right * platform::kTwipsPerInch;
  const double top = job.settings.top * platform::kTwipsPerInch;
  const double bottom = job.settings.bottom * platform::kTwipsPerInch;
  const double printableWidth = printer.ScaleWidth() - left - right;
  const double pageBottom = printer.ScaleHeight() - bottom;
  const bool hasHeader = !job.settings.header.isEmpty();
  const bool hasFooter = !job.settings.footer.isEmpty();
  const QString header = hasHeader ? headerText(job.settings.header, job.fileTitle, job.now) : QString();
  const double bodyTop = top + (hasHeader ? 2 * lineHeight : 0);
  const double bodyBottom = pageBottom - (hasFooter ? 2 * lineHeight : 0);

  auto printCentred = [&](const QString& text, double y) {
    printer.CurrentX = left + std::max(0.0, (printableWidth - printer.TextWidth(text)) / 2);
    printer.CurrentY = y;
    printer.Print(text);
  };
  auto startPage = [&] {
    if (hasHeader) printCentred(header, top);
    printer.CurrentY = bodyTop;
  };
  auto endPage = [&] {
    if (hasFooter) printCentred(footerText(job.settings.footer, printer.Page()), pageBottom - lineHeight);
  };
  auto width = [&](const QString& s) { return double(printer.TextWidth(s)); };

  if (!printer.BeginDoc()) {
    if (error) *error = printer.lastError();
    printer.KillDoc();
    return PrintResult::Failed;
  }
  startPage();
  int linesOnPage = 0;
  for (const QString& line : linesOf(job.text)) {
    for (const QString& piece : breakLine(expandTabs(line), printableWidth, width)) {
      if (keepGoing && !keepGoing()) {
        printer.KillDoc();
        return PrintResult::Cancelled;
      }
      // A page holds at least one line, so that printing ends whatever the margins.
      if (linesOnPage > 0 && printer.CurrentY + lineHeight > bodyBottom) {
        endPage();
        printer.NewPage();
        startPage();
        linesOnPage = 0;
      }
      const double y = printer.CurrentY;
      printer.CurrentX = left;
      printer.CurrentY = y;
      printer.Print(piece);
      printer.CurrentY = y + lineHeight;
      ++linesOnPage;
    }
  }
  if (keepGoing && !keepGoing()) {
    printer.KillDoc();
    return PrintResult::Cancelled;
  }
  endPage();
  if (!printer.EndDoc()) {
    if (error) *error = printer.lastError();
    return PrintResult::Failed;
  }
  return PrintResult::Printed;
}

}  // namespace nimbrel
