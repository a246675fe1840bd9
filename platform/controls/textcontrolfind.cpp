// The text control's search through its whole text (WholeText::find): the lines that are in, read a line at
// a time (where the lines all end alike, a stretch of many at a time) from the one the search starts in,
// then the rest of a text that is going in, in the pieces the loader holds it in (TextLoad::piecesToGoIn).
// Each is searched where it lies (PieceSearch): a match near the caret is found after reading a few lines,
// whatever the text's length, and a text that is not there costs one pass over the text, with never more
// than a stretch of it copied for the search.
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

#include "platform/controls/textcontrol.h"
#include "platform/controls/textsearch.h"
#include "platform/text/textdocument.h"
#include "platform/text/textload.h"

namespace platform {
namespace {

// What a piece is: characters of a line (or of a long line's piece), a line end, a stretch of whole lines
// with their line ends (`own`, each line end as the document's common one), or characters of the rest.
enum class Kind { Chars, LineEnd, Stretch, Rest };

// A piece of the text as the search reads it: its characters (its own, or a view of the rest's), what it
// is, and where it stands: the document position of its first character (a line end: of the block break
// it is), and its place in the text.
struct Piece {
  QString own;
  QStringView view;
  Kind kind = Kind::Chars;
  int position = -1;
  qint64 place = 0;
  qsizetype length = 0;   // once only where it stood is kept
  qsizetype lineEnd = 0;  // a stretch's line end's length

  QStringView text() const { return view.isNull() ? QStringView(own) : view; }
  qsizetype size() const { return text().size(); }
};

// The document position of `offset` in a stretch (the lines from document position `position` on, with
// their line ends of `lineEnd` characters each): a line end is one block break there, and a place inside a
// line end is the block break's. (A line holds no CR or LF of its own: each is a line end.)
int stretchPosition(QStringView text, int position, qsizetype offset, qsizetype lineEnd) {
  const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
  for (qsizetype i = 0; i < offset;) {
    if (!isBreak(text[i])) {
      ++i;
      ++position;
      continue;
    }
    if (i + lineEnd > offset) return position;
    i += lineEnd;
    ++position;
  }
  return position;
}

// What the search reads, noted as it goes, so that the match found is placed in the document: the pieces
// near the place the search has come to (a match is found among the last ones read).
class Reading {
 public:
  Reading(PieceSearch& search, bool down, qsizetype length) : search_(search), down_(down), keep_(3 * length + 16384) {}

  // Gives the search the next piece (its place is where the search has come to); false when no more are
  // needed.
  bool give(Piece&& piece) {
    if (!search_.wantsMore()) return false;
    const qsizetype size = piece.size();
    if (size == 0) return true;
    piece.place = down_ ? search_.frontier() : search_.frontier() - size;
    const bool more = search_.take(piece.text());
    note(std::move(piece));
    return more;
  }
  // Notes a piece given to the search as part of another.
  void note(Piece&& piece) {
    piece.length = piece.size();
    // Only where it stood is kept; a stretch keeps its characters too, whose line ends place a match in it.
    if (piece.kind != Kind::Stretch) piece.own.clear();
    read_.push_back(std::move(piece));
    // The pieces far behind the search are let go.
    const qint64 frontier = search_.frontier();
    while (read_.size() > 1 && (down_ ? read_.front().place + read_.front().length < frontier - keep_
                                      : read_.front().place > frontier + keep_))
      read_.pop_front();
  }

  // The document position of a place in the text: `end` that of a match's end there. -1 in the rest.
  int positionOf(qint64 place, bool end) const {
    for (const Piece& p : read_) {
      const qint64 from = p.place;
      const qint64 to = p.place + p.length;
      if (end ? !(from < place && place <= to) : !(from <= place && place < to)) continue;
      switch (p.kind) {
        case Kind::Chars: return p.position + int(place - from);
        case Kind::LineEnd: return end && place == to ? p.position + 1 : p.position;
        case Kind::Stretch: return stretchPosition(p.own, p.position, place - from, p.lineEnd);
        case Kind::Rest: return -1;
      }
    }
    return -1;
  }

 private:
  PieceSearch& search_;
  const bool down_;
  const qint64 keep_;
  std::deque<Piece> read_;
};

}  // namespace

std::optional<PlainTextControl::WholeText::Found> PlainTextControl::WholeText::find(const TextSearch& what, int from,
                                                                                    bool down, int until) const {
  if (what.size() == 0 || (!down && from < 0)) return std::nullopt;
  const QTextBlock start = in_.findBlock(in_.toDocumentPosition(from));
  const int base = in_.toExternalPosition(start.position());
  constexpr int kNone = std::numeric_limits<int>::min() / 2;
  return down ? findFrom(what, start, base, from, std::numeric_limits<int>::max() / 2, until, true)
              : findFrom(what, start, base, kNone, from, std::numeric_limits<int>::max() / 2, false);
}

std::optional<PlainTextControl::WholeText::Found> PlainTextControl::WholeText::findAt(const TextSearch& what,
                                                                                      int position, bool down) const {
  if (what.size() == 0) return std::nullopt;
  const QTextBlock start = in_.findBlock(position);
  constexpr int kNone = std::numeric_limits<int>::min() / 2;
  constexpr int kAll = std::numeric_limits<int>::max() / 2;
  return down ? findFrom(what, start, start.position(), position, kAll, kAll, true)
              : findFrom(what, start, start.position(), kNone, position - 1, kAll, false);
}

std::optional<PlainTextControl::WholeText::Found> PlainTextControl::WholeText::findFrom(const TextSearch& what,
                                                                                        const QTextBlock& start,
                                                                                        int base, int from, int last,
                                                                                        int until, bool down) const {
  const TextDocument& in = in_;
  const QString common = lineEndText(in.lineEnd());
  const bool mixed = in.hasMixedLineEnds();
  // The characters between a block and the next: its line end, none where a long line is split.
  const auto lineEndAfter = [&](const QTextBlock& b) {
    Piece p;
    p.kind = Kind::LineEnd;
    p.position = b.position() + b.length() - 1;
    if (!continuesInNextBlock(b)) p.own = mixed ? in.textBetween(p.position, p.position + 1) : common;
    return p;
  };
  const auto charsOf = [](const QTextBlock& b) {
    Piece p;
    p.own = blockText(b);
    p.position = b.position();
    return p;
  };
  const auto restPiece = [](QStringView view) {
    Piece p;
    p.view = view;
    p.kind = Kind::Rest;
    return p;
  };
  // Where the lines all end alike and no long line is split for the screen, the lines are read a stretch
  // of many at a time, as one piece with their line ends: one pass over the document's pieces rather than
  // a look-up of each line, and one search of each stretch where it lies.
  const bool stretches = !in.hasSplitLines() && !mixed;
  const auto readStretch = [&](int from, int to) {
    Piece p;
    p.kind = Kind::Stretch;
    p.position = from;
    p.lineEnd = common.size();
    p.own = in.charactersBetween(from, to);
    if (p.own.contains(QChar(kStandIn))) {
      // Characters held as stand-ins: the stretch as the text reads.
      p.own = in.textBetween(from, to);
    } else {
      // The document's characters, one U+2029 for each line end.
      p.own.replace(QChar::ParagraphSeparator, common);
    }
    return p;
  };
  constexpr int kStretch = 64 * 1024;

  qint64 restPlace = -1;  // where the rest begins, once the search reached it
  std::optional<qint64> found;
  const qsizetype length = what.size();

  std::optional<PieceSearch> search;
  std::optional<Reading> reading;
  if (down) {
    // From the start of the line of `from` (its piece, in a line split for the screen), the character
    // before it told.
    std::optional<QChar> before;
    if (const QTextBlock previous = start.previous(); previous.isValid()) {
      const QString text = continuesInNextBlock(previous) ? blockText(previous) : QStringLiteral("\n");
      if (!text.isEmpty()) before = text.back();
    }
    search.emplace(what, true, base, from, last, until, before);
    reading.emplace(*search, true, length);
    if (stretches) {
      const int end = in.characterCount() - 1;
      for (int position = start.position(); position < end && search->wantsMore();) {
        const int to = std::min(end, position + kStretch);
        reading->give(readStretch(position, to));
        position = to;
      }
    } else {
      for (QTextBlock b = start; b.isValid() && search->wantsMore(); b = b.next()) {
        reading->give(charsOf(b));
        if (b.next().isValid()) reading->give(lineEndAfter(b));
      }
    }
    if (search->wantsMore() && rest_) {
      restPlace = search->frontier();
      for (const QStringView piece : rest_->piecesToGoIn())
        if (!reading->give(restPiece(piece))) break;
    }
  } else {
    // The text from the start of the line of `last` through the characters a match that starts there
    // reaches and the one after it; searched first, then what comes before, back to the start.
    const qint64 need = qint64(last) + length + 1;
    std::vector<Piece> ahead;
    qint64 place = base;
    const auto add = [&](Piece&& p) {
      p.place = place;
      place += p.size();
      if (p.size() > 0) ahead.push_back(std::move(p));
    };
    for (QTextBlock b = start; b.isValid() && place <= need; b = b.next()) {
      add(charsOf(b));
      if (b.next().isValid() && place <= need) add(lineEndAfter(b));
    }
    std::vector<QStringView> pieces;
    if (place <= need && rest_) {
      restPlace = place;
      pieces = rest_->piecesToGoIn();
      for (const QStringView piece : pieces) {
        if (place > need) break;
        add(restPiece(piece));
      }
    }
    // The piece `last` lies in, and those after it up to `need`, as one.
    std::size_t first = 0;
    while (first + 1 < ahead.size() && ahead[first + 1].place <= last) ++first;
    const qint64 chunkAt = ahead.empty() ? base : ahead[first].place;
    QString chunk;
    QStringView chunkView;
    std::optional<QChar> after;
    for (std::size_t k = first; k < ahead.size(); ++k) {
      const QStringView text = ahead[k].text();
      const qint64 cut = std::min<qint64>(text.size(), need - ahead[k].place);
      if (cut < text.size()) after = text[cut];
      if (k == first && (cut < text.size() || k + 1 == ahead.size())) {
        chunkView = text.first(cut);
        break;
      }
      chunk += text.first(cut);
      chunkView = chunk;
      if (cut < text.size()) break;
    }
    search.emplace(what, false, chunkAt + chunkView.size(), std::numeric_limits<int>::min() / 2, last, until, after);
    reading.emplace(*search, false, length);
    search->take(chunkView);
    for (std::size_t k = first; k < ahead.size() && ahead[k].place < need; ++k) reading->note(Piece(ahead[k]));
    for (std::size_t k = first; k-- > 0 && search->wantsMore();) reading->give(std::move(ahead[k]));
    if (stretches) {
      for (int position = start.position(); position > 0 && search->wantsMore();) {
        const int from = std::max(0, position - kStretch);
        reading->give(readStretch(from, position));
        position = from;
      }
    } else {
      for (QTextBlock b = start.previous(); b.isValid() && search->wantsMore(); b = b.previous()) {
        reading->give(lineEndAfter(b));
        reading->give(charsOf(b));
      }
    }
  }
  search->end();
  found = search->found();
  if (!found) return std::nullopt;
  Found f;
  const qint64 end = *found + length;
  f.place = int(*found);
  f.from = reading->positionOf(*found, false);
  f.to = reading->positionOf(end, true);
  if (restPlace >= 0 && *found >= restPlace) f.restFrom = *found - restPlace;
  if (restPlace >= 0 && end > restPlace) f.restTo = end - restPlace;
  if (f.restTo >= 0) f.to = -1;
  if (f.restFrom >= 0) f.from = -1;
  return f;
}

}  // namespace platform
