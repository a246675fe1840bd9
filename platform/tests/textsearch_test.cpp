// The search through a text given a piece at a time (controls/textsearch.h), against a search of the whole
// text at once: whatever pieces the text comes in, the same match.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QString>
#include <limits>
#include <optional>
#include <vector>

#include "platform/controls/textsearch.h"

namespace platform {
namespace {

// The match a search of the whole text finds: every start tried in the search's order.
std::optional<qint64> wholeTextMatch(const QString& text, const TextSearch& what, bool down, qint64 from, qint64 last,
                                     qint64 until) {
  const qint64 n = what.size();
  const auto fits = [&](qint64 s) {
    if (s < from || s > last || s + n > until || s + n > text.size()) return false;
    if (what.matchIn(QStringView(text).sliced(s, n), 0, 0, true) != 0) return false;
    if (!what.wholeWords()) return true;
    return (s == 0 || !what.isWordChar(text[s - 1])) && (s + n >= text.size() || !what.isWordChar(text[s + n]));
  };
  if (down) {
    for (qint64 s = std::max<qint64>(from, 0); s < text.size(); ++s)
      if (fits(s)) return s;
  } else {
    for (qint64 s = std::min<qint64>(last, text.size() - 1); s >= 0; --s)
      if (fits(s)) return s;
  }
  return std::nullopt;
}

// The match the search finds in the text given in pieces cut at `cuts` (ascending places), from the piece
// that holds `start` on: down from there to the end, up from there to the start.
std::optional<qint64> pieceMatch(const QString& text, const std::vector<qsizetype>& cuts, const TextSearch& what,
                                 bool down, qint64 from, qint64 last, qint64 until) {
  std::vector<QStringView> pieces;
  qsizetype at = 0;
  for (const qsizetype cut : cuts) {
    pieces.push_back(QStringView(text).sliced(at, cut - at));
    at = cut;
  }
  pieces.push_back(QStringView(text).sliced(at));
  if (down) {
    PieceSearch search(what, true, 0, from, last, until, std::nullopt);
    for (const QStringView p : pieces)
      if (!search.take(p)) break;
    search.end();
    return search.found();
  }
  PieceSearch search(what, false, text.size(), from, last, until, std::nullopt);
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
    if (!search.take(*it)) break;
  search.end();
  return search.found();
}

// A case rule of a program's own: letters compare as their upper case, but for 'x', which stays apart.
const TextSearch::CaseTable& upperButX() {
  static const TextSearch::CaseTable table = [] {
    TextSearch::CaseTable t{};
    for (int c = 0; c < 0x10000; ++c) t[std::size_t(c)] = c == 'x' ? c : QChar(char16_t(c)).toUpper().unicode();
    return t;
  }();
  return table;
}

TEST(PieceSearch, FindsWhatTheWholeTextSearchFindsWhateverThePieces) {
  // Texts of few characters, so that matches, near misses and word edges are many; pieces of every size,
  // from none to longer than the gathering, so that matches straddle one or several of them.
  QRandomGenerator random(43);
  // Filler without the letters looked for (but with word characters beside them), and a few occurrences,
  // near misses and case variants planted, most of them across the cuts between pieces.
  const QString filler = QStringLiteral("- .\r\n_yz");
  const QString letters = QStringLiteral("abAB\u00e9\u00c9x");
  const std::vector<TextSearch::Words> words = {TextSearch::Words::Any, TextSearch::Words::LettersAndDigits,
                                                TextSearch::Words::LettersDigitsAndUnderscore};
  int found = 0;
  for (int round = 0; round < 4000; ++round) {
    const qsizetype length = 1 + random.bounded(round % 10 == 0 ? 20000 : 1500);
    QString text;
    for (qsizetype k = 0; k < length; ++k) text += filler[random.bounded(int(filler.size()))];
    QString needle;
    const int n = 1 + random.bounded(round % 7 == 0 ? 300 : 5);
    for (int k = 0; k < n; ++k) needle += letters[random.bounded(int(letters.size()))];
    std::vector<qsizetype> cuts;
    for (qsizetype at = 0;;) {
      const int kind = random.bounded(4);
      at += kind == 0   ? random.bounded(3)
            : kind == 1 ? random.bounded(80)
            : kind == 2 ? random.bounded(600)
                        : random.bounded(6000);
      if (at >= length) break;
      cuts.push_back(at);
    }
    for (int planted = random.bounded(5); planted > 0; --planted) {
      QString copy = needle;
      const int change = random.bounded(4);
      if (change == 1) copy = copy.toUpper();
      if (change == 2) copy[random.bounded(int(copy.size()))] = QLatin1Char('b');
      qsizetype at = random.bounded(int(length));
      if (!cuts.empty() && random.bounded(3) > 0)
        at = cuts[std::size_t(random.bounded(int(cuts.size())))] - random.bounded(int(n + 1));
      at = std::clamp<qsizetype>(at, 0, std::max<qsizetype>(0, length - copy.size()));
      text.replace(at, std::min(copy.size(), length - at), copy.left(length - at));
    }
    const TextSearch::Words w = words[std::size_t(random.bounded(3))];
    const int rule = random.bounded(3);
    const TextSearch what = rule == 2 ? TextSearch(needle, upperButX(), w)
                                      : TextSearch(needle, rule == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive, w);
    const bool down = random.bounded(2) == 0;
    const bool edge = random.bounded(2) == 0;  // from the text's end (or start), or from a place in it
    const qint64 from = down && !edge ? random.bounded(int(length + 2)) : down ? 0 : std::numeric_limits<int>::min();
    const qint64 last = down   ? std::numeric_limits<int>::max()
                        : edge ? length
                               : qint64(random.bounded(int(length + 2))) - 1;
    const qint64 until = random.bounded(4) == 0 ? random.bounded(int(length + 2)) : std::numeric_limits<int>::max();
    const std::optional<qint64> expected = wholeTextMatch(text, what, down, from, last, until);
    ASSERT_EQ(pieceMatch(text, cuts, what, down, from, last, until), expected)
        << "round " << round << (down ? " down from " : " up to ") << (down ? from : last) << " in " << length
        << " characters, " << cuts.size() + 1 << " pieces, looking for " << needle.size();
    if (expected) ++found;
  }
  // Both outcomes were tried, many times.
  EXPECT_GT(found, 1000);
  EXPECT_LT(found, 3000);
}

// A text given a character at a time is gathered and searched a few thousand characters at a time: a
// whole word is found at every place, across every such gathering, down and up.
TEST(PieceSearch, AWholeWordAtEveryPlaceOfATextGivenACharacterAtATime) {
  const QString word = QStringLiteral("cat");
  const TextSearch what(word, Qt::CaseInsensitive, TextSearch::Words::LettersAndDigits);
  const qint64 all = std::numeric_limits<int>::max();
  QString text(4500, QLatin1Char('-'));
  for (int k = 0; k + 1 < int(text.size()); k += 2) text[k] = QLatin1Char('x');  // letters on every other place
  std::vector<qsizetype> cuts;
  for (qsizetype k = 1; k < text.size(); ++k) cuts.push_back(k);
  for (qsizetype at = 1; at + 4 < text.size(); ++at) {
    QString page = text;
    page.replace(at - 1, 5, QStringLiteral(" CAT "));
    ASSERT_EQ(pieceMatch(page, cuts, what, true, 0, all, all), at) << "down, at " << at;
    ASSERT_EQ(pieceMatch(page, cuts, what, false, -all, page.size(), all), at) << "up, at " << at;
  }
}

// The cases the random texts meet seldom, named: a match cut by a piece boundary right at a word's edge,
// a match that is the whole text, pieces of nothing.
TEST(PieceSearch, WordEdgesAtTheCutsBetweenPieces) {
  struct Case {
    const char* what;
    std::vector<const char*> pieces;
    const char* find;
    bool down;
    std::optional<qint64> expected;
  };
  const std::vector<Case> cases = {
      {"a word that the next piece goes on is no whole word", {"xx cat", "s yy"}, "cat", true, std::nullopt},
      {"a word that the piece before began is no whole word", {"xx s", "cat yy"}, "cat", true, std::nullopt},
      {"a whole word right at a cut", {"xx ", "cat", " yy"}, "cat", true, 3},
      {"up: a word going on in the piece after it", {"xx cat", "s cat yy"}, "cat", false, 8},
      {"up: the whole word before one that is not", {"cat ", "cats"}, "cat", false, 0},
      {"the whole text, in pieces of nothing between", {"", "c", "", "at", ""}, "cat", true, 0},
      {"the whole text, up", {"", "c", "", "at", ""}, "cat", false, 0},
      {"nothing at all", {"", ""}, "cat", true, std::nullopt},
  };
  for (const Case& c : cases) {
    QString text;
    std::vector<qsizetype> cuts;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      text += QString::fromLatin1(c.pieces[k]);
      if (k + 1 < c.pieces.size()) cuts.push_back(text.size());
    }
    const TextSearch what(QString::fromLatin1(c.find), Qt::CaseSensitive, TextSearch::Words::LettersAndDigits);
    const qint64 all = std::numeric_limits<int>::max();
    EXPECT_EQ(pieceMatch(text, cuts, what, c.down, c.down ? 0 : -all, c.down ? all : text.size(), all), c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Case-blind, a search finds what Qt's own case-blind search finds, also where Qt folds characters other
// than a letter's capital and small forms (the Kelvin sign, the long s, the final sigma) and where the text
// holds characters of two UTF-16 units.
TEST(TextSearch, CaseBlindFindsWhatQtsCaseBlindSearchFinds) {
  const QString text = QString::fromUtf8(
      "Temperature: 300 \u212A (kelvin); Stra\u00DFe, stra\u017Fe, STRASSE; \u03BF\u03B4\u03CC\u03C2 "
      "\u039F\u0394\u038C\u03A3; \u0130stanbul istanbul; \U00010400\U00010428 end");
  const char* const words[] = {"k",           "K (",         "kelvin",     "STRASSE",    "strasse",
                               "stra\u00DFe", "STRA\u017FE", "s",          "\u03C3",     "\u0394\u038C\u03C3",
                               "istanbul",    "\u0130",      "\U00010428", "\U00010400", "END",
                               "zebra"};
  for (const char* w : words) {
    const QString what = QString::fromUtf8(w);
    const TextSearch search(what, Qt::CaseInsensitive);
    for (qsizetype from = 0; from <= text.size(); ++from) {
      SCOPED_TRACE(std::string(w) + " from " + std::to_string(from));
      const qsizetype qt = text.indexOf(what, from, Qt::CaseInsensitive);
      EXPECT_EQ(search.matchIn(text, from, text.size(), true), qt);
    }
    const qsizetype lastQt = text.lastIndexOf(what, -1, Qt::CaseInsensitive);
    EXPECT_EQ(search.matchIn(text, text.size(), 0, false), lastQt) << w;
  }
}

}  // namespace
}  // namespace platform
