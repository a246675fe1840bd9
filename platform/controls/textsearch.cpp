#include "platform/controls/textsearch.h"

#include <algorithm>
#include <initializer_list>

namespace platform {
namespace {

// Pieces shorter than this beyond the length looked for are gathered with the characters kept between
// pieces (lines of a page); longer ones are searched where they lie.
constexpr qsizetype kInPlace = 256;
// The characters gathered before they are searched.
constexpr qsizetype kGathered = 4096;

QString joined(std::initializer_list<QStringView> parts) {
  qsizetype size = 0;
  for (const QStringView p : parts) size += p.size();
  QString out;
  out.reserve(size);
  for (const QStringView p : parts) out += p;
  return out;
}

// Qt's case rule as a table: the case-folded form of every UTF-16 unit. (Qt folds a surrogate pair as
// the character it makes, into another pair; a text without surrogates is matched alike unit by unit.)
const TextSearch::CaseTable& qtCaseFolding() {
  static const TextSearch::CaseTable table = [] {
    TextSearch::CaseTable t{};
    for (std::size_t u = 0; u < t.size(); ++u) t[u] = QChar::toCaseFolded(char16_t(u));
    return t;
  }();
  return table;
}

bool hasSurrogates(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

}  // namespace

TextSearch::TextSearch(const QString& what, Qt::CaseSensitivity cs, Words words) : what_(what), cs_(cs), words_(words) {
  // Case-blind, a table look-up of each character is quicker than Qt's search, and finds the same.
  if (cs == Qt::CaseInsensitive && !hasSurrogates(what)) {
    fold_ = &qtCaseFolding();
    folded_ = what;
    for (QChar& c : folded_) c = QChar((*fold_)[c.unicode()]);
  }
}

TextSearch::TextSearch(const QString& what, const CaseTable& fold, Words words)
    : what_(what), fold_(&fold), folded_(what), words_(words) {
  for (QChar& c : folded_) c = QChar(fold[c.unicode()]);
}

bool TextSearch::isWordChar(QChar c) const {
  switch (words_) {
    case Words::Any: return false;
    case Words::LettersAndDigits: return c.isLetterOrNumber();
    case Words::LettersDigitsAndUnderscore: return c.isLetterOrNumber() || c == QLatin1Char('_');
  }
  return false;
}

bool TextSearch::matchesAt(QStringView hay, qsizetype at) const {
  const CaseTable& fold = *fold_;
  const QChar* h = hay.data() + at;
  for (qsizetype k = 0; k < folded_.size(); ++k)
    if (fold[h[k].unicode()] != folded_[k].unicode()) return false;
  return true;
}

qsizetype TextSearch::matchIn(QStringView hay, qsizetype from, qsizetype to, bool down) const {
  const qsizetype n = what_.size();
  const qsizetype lastStart = hay.size() - n;
  if (n == 0 || lastStart < 0) return -1;
  if (down) {
    to = std::min(to, lastStart);
    from = std::max<qsizetype>(from, 0);
    if (from > to) return -1;
    if (!fold_) {
      const qsizetype at = hay.indexOf(what_, from, cs_);
      return at >= 0 && at <= to ? at : -1;
    }
    const char16_t first = folded_[0].unicode();
    for (qsizetype at = from; at <= to; ++at)
      if ((*fold_)[hay[at].unicode()] == first && matchesAt(hay, at)) return at;
    return -1;
  }
  from = std::min(from, lastStart);
  to = std::max<qsizetype>(to, 0);
  if (from < to) return -1;
  if (!fold_) {
    const qsizetype at = hay.lastIndexOf(QStringView(what_), from, cs_);
    return at >= to ? at : -1;
  }
  const char16_t first = folded_[0].unicode();
  for (qsizetype at = from; at >= to; --at)
    if ((*fold_)[hay[at].unicode()] == first && matchesAt(hay, at)) return at;
  return -1;
}

// --- a search through pieces ---

PieceSearch::PieceSearch(const TextSearch& what, bool down, qint64 at, qint64 from, qint64 last, qint64 until,
                         std::optional<QChar> beside)
    : what_(what), down_(down), from_(from), last_(std::min(last, until - what.size())), frontier_(at) {
  (down ? before_ : afterText_) = beside;
  if (what.size() == 0 || last_ < from_) over_ = true;
}

bool PieceSearch::scan(QStringView text, qint64 at, qsizetype lo, qsizetype hi, std::optional<QChar> before,
                       std::optional<QChar> after) {
  // Starts in [from_, last_] only.
  lo = qsizetype(std::max<qint64>(lo, from_ - at));
  hi = qsizetype(std::min<qint64>(hi, last_ - at + 1));
  if (lo >= hi) return false;
  const qsizetype n = what_.size();
  const auto isWordAt = [&](qsizetype k) {
    const std::optional<QChar> c = k < 0 ? before : k >= text.size() ? after : std::optional<QChar>(text[k]);
    return c && what_.isWordChar(*c);
  };
  for (qsizetype s = what_.matchIn(text, down_ ? lo : hi - 1, down_ ? hi - 1 : lo, down_); s >= 0;
       s = down_    ? what_.matchIn(text, s + 1, hi - 1, true)
           : s > lo ? what_.matchIn(text, s - 1, lo, false)
                    : -1) {
    if (!what_.wholeWords() || (!isWordAt(s - 1) && !isWordAt(s + n))) {
      found_ = at + s;
      return true;
    }
  }
  return false;
}

bool PieceSearch::take(QStringView piece) {
  if (!wantsMore()) return false;
  if (!piece.isEmpty()) {
    if (down_ ? takeDown(piece) : takeUp(piece)) return false;
  }
  return wantsMore();
}

QStringView PieceSearch::pending() const { return QStringView(pending_).sliced(head_); }

bool PieceSearch::takeDown(QStringView piece) {
  const qsizetype n = what_.size();
  const qint64 at = frontier_;
  frontier_ += piece.size();
  const qint64 pendingAt = at - pending_.size();
  if (piece.size() < n + kInPlace) {
    pending_ += piece;
    if (pending_.size() > kGathered + n) {
      // The starts whose match and the character after it are here are decided.
      const qsizetype decided = pending_.size() - n;
      if (scan(pending_, pendingAt, 0, decided, before_, std::nullopt)) return true;
      before_ = pending_[decided - 1];
      pending_.remove(0, decided);
    }
  } else {
    // The starts kept, with the first characters of the piece (their matches and the character after
    // them); then those in the piece that end before its last character.
    if (!pending_.isEmpty()) {
      const QString meeting = joined({pending_, piece.first(n)});
      if (scan(meeting, pendingAt, 0, pending_.size(), before_, std::nullopt)) return true;
    }
    const std::optional<QChar> before = pending_.isEmpty() ? before_ : std::optional<QChar>(pending_.back());
    if (scan(piece, at, 0, piece.size() - n, before, std::nullopt)) return true;
    before_ = piece[piece.size() - n - 1];
    pending_ = piece.last(n).toString();
  }
  if (frontier_ - pending_.size() > last_) over_ = true;
  return false;
}

void PieceSearch::prepend(QStringView piece) {
  if (head_ < piece.size()) {
    // Room before the characters kept, for as many again and this piece.
    const qsizetype kept = pending_.size() - head_;
    const qsizetype room = std::max(kept, kGathered) + piece.size();
    QString grown(room + kept, Qt::Uninitialized);
    std::copy(pending_.cbegin() + head_, pending_.cend(), grown.begin() + room);
    pending_ = std::move(grown);
    head_ = room;
  }
  head_ -= piece.size();
  std::copy(piece.begin(), piece.end(), pending_.begin() + head_);
}

bool PieceSearch::takeUp(QStringView piece) {
  const qsizetype n = what_.size();
  frontier_ -= piece.size();
  const qint64 at = frontier_;
  if (piece.size() < n + kInPlace) {
    prepend(piece);
    if (pending().size() > kGathered) {
      // The starts after the first one kept are decided (the character before each is here).
      const QString text = joined({pending(), after_});
      const qsizetype kept = pending().size();
      if (scan(text, at, 1, kept, std::nullopt, afterText_)) return true;
      keepUp(text, 1);
    }
  } else {
    // The starts kept and those in the piece whose match reaches them, then those in the piece whose
    // match ends in it; its first start waits for the character before it.
    const QString meeting = joined({piece.last(n), pending(), after_});
    if (scan(meeting, at + piece.size() - n, 1, n + pending().size(), std::nullopt, afterText_)) return true;
    const QStringView next = QStringView(meeting).sliced(n);
    const std::optional<QChar> after = next.isEmpty() ? afterText_ : std::optional<QChar>(next.front());
    if (scan(piece, at, 1, piece.size() - n + 1, std::nullopt, after)) return true;
    keepUp(piece, 1);
  }
  if (frontier_ + (pending_.size() - head_) <= from_) over_ = true;
  return false;
}

void PieceSearch::keepUp(QStringView text, qsizetype kept) {
  // The first `kept` characters stay undecided, with the characters their matches may reach.
  // (With fewer than what_.size() of them the text ends there: the character after them stays none.)
  const qsizetype context = std::min(text.size() - kept, what_.size());
  after_ = text.sliced(kept, context).toString();
  pending_ = text.first(kept).toString();
  head_ = 0;
}

void PieceSearch::end() {
  if (!wantsMore()) return;
  if (down_) {
    scan(pending_, frontier_ - pending_.size(), 0, pending_.size(), before_, std::nullopt);
  } else {
    const QString text = joined({pending(), after_});
    scan(text, frontier_, 0, pending().size(), std::nullopt, afterText_);
  }
  over_ = true;
}

}  // namespace platform
