#pragma once
// A text looked for in a text that comes as a stream of pieces (the lines of a document, their line ends,
// the pieces a loader holds): each piece is searched where it lies, and only the few characters around
// the places where one piece meets the next are put together, so that a search costs what it passes over
// and copies nothing of the text it searches.

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace platform {

// What is looked for, and how a match is told: the case rule and whether a match must be a whole word.
class TextSearch {
 public:
  // Which characters make a word: a whole word has none of them right before or after it.
  enum class Words { Any, LettersAndDigits, LettersDigitsAndUnderscore };
  // A case rule of a program's own: the case-blind form of every UTF-16 unit (a unit is found where the
  // text's unit has the same form as the looked-for one's).
  using CaseTable = std::array<char16_t, 0x10000>;

  // Case as Qt compares it (QString::indexOf with `cs`).
  TextSearch(const QString& what, Qt::CaseSensitivity cs, Words words = Words::Any);
  // Case as `fold` has it; the table outlives the search.
  TextSearch(const QString& what, const CaseTable& fold, Words words = Words::Any);

  const QString& text() const { return what_; }
  qsizetype size() const { return what_.size(); }

  // Where in `hay` a match starts, searching from `from` towards the end (down) or the start, no further
  // than `to` (a start in [from, to], down; in [to, from], up); -1 where there is none. Only the match is
  // compared: whether it is a whole word is the caller's (isWordChar).
  qsizetype matchIn(QStringView hay, qsizetype from, qsizetype to, bool down) const;
  // Whether a character makes a word with a match (so that a whole-word match cannot stand beside it).
  bool isWordChar(QChar c) const;
  bool wholeWords() const { return words_ != Words::Any; }

 private:
  bool matchesAt(QStringView hay, qsizetype at) const;

  QString what_;
  Qt::CaseSensitivity cs_ = Qt::CaseSensitive;
  const CaseTable* fold_ = nullptr;
  QString folded_;  // what_ in fold_'s forms
  Words words_;
};

// One search through a text given a piece at a time, in the order of the search: from the start place on
// to the end (down), or from the end of the text it is given first back to the text's start (up). Places
// count the characters of the text as its pieces give them (a line end with its own length). A match is
// the first one in the search's order whose start lies in [from, last] and whose end lies at or before
// `until`; a whole-word match has no word character before it or after it in the whole text (the text's
// start and end count as none). The pieces are read where they lie; what is kept between them is at most
// a few thousand characters, so that a search copies nothing of the text.
class PieceSearch {
 public:
  // A search down (from `at`, the place of the first character of the first piece given, on) or up (to
  // `at`, the place right after the last character of the first piece given, back).
  // `beside`: the character right before the first piece (down) or right after it (up); none at the
  // text's start or end.
  PieceSearch(const TextSearch& what, bool down, qint64 at, qint64 from, qint64 last, qint64 until,
              std::optional<QChar> beside);

  // Gives the next piece (after the last one given, down; before it, up). False once a match was found
  // or no later piece can hold one: no more pieces are needed.
  bool take(QStringView piece);
  // No more pieces: the text ends (down) or begins (up) here.
  void end();
  // Whether more pieces can change what is found.
  bool wantsMore() const { return !found_ && !over_; }
  // The place of the match found, once found.
  std::optional<qint64> found() const { return found_; }
  // The place where the next piece goes: right after the text given so far (down), or right before it (up).
  qint64 frontier() const { return frontier_; }

 private:
  // Looks in `text`, whose first character stands at place `at`, for a start in [lo, hi) (offsets in
  // text) in the search's order; `before`/`after`: the characters right before and after `text` (none at
  // the text's start or end). Notes a match found.
  bool scan(QStringView text, qint64 at, qsizetype lo, qsizetype hi, std::optional<QChar> before,
            std::optional<QChar> after);
  bool takeDown(QStringView piece);
  bool takeUp(QStringView piece);
  // Up: the characters kept, gathered in front of those given before.
  QStringView pending() const;
  void prepend(QStringView piece);
  // Up: keeps the first `kept` characters of `text` undecided, with the characters after them.
  void keepUp(QStringView text, qsizetype kept);

  const TextSearch& what_;
  const bool down_;
  const qint64 from_;
  const qint64 last_;  // the last start whose match ends by `until`
  qint64 frontier_;
  // The characters whose starts are not decided yet. Down: the last ones given (pending_), and the
  // character before them. Up: the first ones given (pending_ from head_ on), the characters after them
  // that their matches may reach (after_), and the character after those.
  QString pending_;
  qsizetype head_ = 0;
  std::optional<QChar> before_;
  QString after_;
  std::optional<QChar> afterText_;
  bool over_ = false;
  std::optional<qint64> found_;
};

}  // namespace platform
