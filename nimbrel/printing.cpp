/*
 * Prints a text one page per call. printPage() begins the document on its first call, prints the
 * header, the body lines that fit and the footer, and returns true while text remains, so a caller
 * loops until it returns false. Source lines have their tabs expanded and are broken to the
 * printable width one at a time, as nextPiece() needs them. cancel() and the destructor kill a
 * document that is still running.
 */
#include "printing.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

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
    // Tab stops fall every 8 columns of the output: "ab\tc" becomes "ab", six blanks and "c",
    // which puts c at column 8.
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
    // At least one character is taken even when none fits, so each round shortens the rest and the
    // loop ends.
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
  // Only one trailing empty entry goes: "a\n" gives one line, "a\n\n" gives "a" and an empty line,
  // and "" keeps its single empty line.
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

TextPrint::TextPrint(platform::VBPrinter& printer, PrintJob job) : printer_(printer), job_(std::move(job)) {}

TextPrint::~TextPrint() { cancel(); }

bool TextPrint::begin() {
  printer_.setFont(job_.font);
  // The font is set first so that TextHeight measures the job's font; the floor of 1 keeps every
  // line advancing.
  lineHeight_ = std::max(1, printer_.TextHeight());
  left_ = job_.settings.left * platform::kTwipsPerInch;
  const double right = job_.settings.right * platform::kTwipsPerInch;
  top_ = job_.settings.top * platform::kTwipsPerInch;
  const double bottom = job_.settings.bottom * platform::kTwipsPerInch;
  printableWidth_ = printer_.ScaleWidth() - left_ - right;
  pageBottom_ = printer_.ScaleHeight() - bottom;
  const bool hasHeader = !job_.settings.header.isEmpty();
  header_ = hasHeader ? headerText(job_.settings.header, job_.fileTitle, job_.now) : QString();
  // The header and the footer each reserve two line heights, the text line and a gap: a .5 inch
  // top (720 twips) with 240-twip lines starts the body at 1200.
  bodyTop_ = top_ + (hasHeader ? 2 * lineHeight_ : 0);
  bodyBottom_ = pageBottom_ - (job_.settings.footer.isEmpty() ? 0 : 2 * lineHeight_);
  lines_ = linesOf(job_.text);
  if (!printer_.BeginDoc()) {
    error_ = printer_.lastError();
    printer_.KillDoc();
    return false;
  }
  return true;
}

const QString* TextPrint::nextPiece() {
  // Pieces are made one source line at a time; the returned pointer stays valid until the next
  // refill, and nextPiece_ is advanced only by the caller after it prints the piece.
  while (nextPiece_ >= pieces_.size()) {
    if (nextLine_ >= lines_.size()) return nullptr;
    pieces_ = breakLine(expandTabs(lines_.at(nextLine_++)), printableWidth_,
                        [this](const QString& s) { return double(printer_.TextWidth(s)); });
    nextPiece_ = 0;
  }
  return &pieces_.at(nextPiece_);
}

void TextPrint::printCentred(const QString& text, double y) {
  printer_.CurrentX = left_ + std::max(0.0, (printableWidth_ - printer_.TextWidth(text)) / 2);
  printer_.CurrentY = y;
  printer_.Print(text);
}

bool TextPrint::printPage() {
  if (state_ == State::NotBegun) state_ = begin() ? State::Running : State::Ended;
  if (state_ != State::Running) return false;
  if (!header_.isEmpty()) printCentred(header_, top_);
  printer_.CurrentY = bodyTop_;
  // A page holds at least one line, so that printing ends whatever the margins.
  int linesOnPage = 0;
  for (const QString* piece = nextPiece(); piece; piece = nextPiece()) {
    if (linesOnPage > 0 && printer_.CurrentY + lineHeight_ > bodyBottom_) break;
    const double y = printer_.CurrentY;
    printer_.CurrentX = left_;
    printer_.CurrentY = y;
    printer_.Print(*piece);
    // Y is set from the saved value, so each row steps by exactly lineHeight_ whatever Print
    // leaves in CurrentY.
    printer_.CurrentY = y + lineHeight_;
    ++nextPiece_;
    ++linesOnPage;
  }
  if (!job_.settings.footer.isEmpty())
    printCentred(footerText(job_.settings.footer, printer_.Page()), pageBottom_ - lineHeight_);
  // nextPiece does not consume, so this tests whether text remains without losing the piece that
  // did not fit.
  if (nextPiece()) {
    printer_.NewPage();
    return true;
  }
  state_ = State::Ended;
  if (printer_.EndDoc()) {
    result_ = PrintResult::Printed;
  } else {
    error_ = printer_.lastError();
  }
  return false;
}

void TextPrint::cancel() {
  if (state_ == State::Ended) return;
  // A job not yet begun has no document to kill, but it is still marked cancelled.
  if (state_ == State::Running) printer_.KillDoc();
  state_ = State::Ended;
  result_ = PrintResult::Cancelled;
}

}  // namespace nimbrel
