// The three editor controls' searches (TLEdit's Find dialog, RichTextBox's Find and search, TextBox's
// search), which read the text where it lies (textcontrol.h, WholeText::find): on a page still going in
// and once it is in, each finds what a search of the whole text as the program reads it (Text) finds,
// down and up, with and without case and whole words, across a long line's splits for the screen, across
// the end of what is in, on pages of CR LF, LF and mixed line ends with characters held as stand-ins. A
// match among the lines that are in is selected without waiting for the rest.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <optional>

#include "platform/controls/richtextbox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/textsearch.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"
#include "platform/tests/longtext.h"
#include "platform/text/textdocument.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::scratchFile;

// A page of numbered lines ending as `end` has them (the first 100 with LF where `end` is empty: mixed),
// with words to find: "needle" in its cases and in longer words, characters held as stand-ins, and a line
// of 40000 characters, split for the screen, across the end of the page's first piece.
QByteArray findPage(const QByteArray& end, bool longLine = true) {
  QByteArray page;
  for (int i = 0; i < 4000; ++i) {
    const QByteArray lineEnd = !end.isEmpty() ? end : i < 100 ? QByteArray("\n") : QByteArray("\r\n");
    if (i == 1000 && longLine) {
      QString line = testing::minified(40000);
      for (int at = 500; at + 20 < line.size(); at += 997) line.replace(at, 8, QStringLiteral(" Needle "));
      page += line.toUtf8() + lineEnd;
    }
    if (i == 20 || i == 3500) page += "<p>caf\xC3\xA9 \xE2\x80\xA9 \xEF\xB7\x90 end</p>" + lineEnd;
    if (i == 30) page += "<p>needles _needle NEEDLE needle_ needle.</p>" + lineEnd;
    if (i == 3900) page += "<p>the last needle, and a haystack</p>" + lineEnd;
    page += "<p>line " + QByteArray::number(i) + " of the page</p>" + lineEnd;
  }
  return page;
}

// The page's text as the program reads it, and places in it: the end of what is in while the page goes
// in (once it is all in, a place inside the long line), and the first split of the long line.
struct Places {
  QString text;
  int inEnd = 0;
  int split = 0;
};

// A search of a case: what is looked for (from the page's text as the program reads it, where the case
// needs places in it), with or without case and whole words, down or up, from a place.
struct SearchCase {
  const char* what;
  std::function<QString(const Places& places)> needle;
  bool matchCase;
  bool wholeWord;
  bool down;
  std::function<int(const Places& places)> from;
};

QString fixed(const char* s) { return QString::fromUtf8(s); }

std::vector<SearchCase> searchCases() {
  const auto word = [](const char* s) { return [s](const Places&) { return fixed(s); }; };
  const auto start = [](const Places&) { return 0; };
  const auto end = [](const Places& p) { return int(p.text.size()); };
  const auto middle = [](const Places& p) { return int(p.text.size() / 2); };
  const auto split = [](const Places& p) { return p.split; };
  const auto inEnd = [](const Places& p) { return p.inEnd; };
  const auto across = [](auto place) { return [place](const Places& p) { return p.text.mid(place(p) - 4, 9); }; };
  return {
      {"a word, any case, from the start", word("needle"), false, false, true, start},
      {"a word in its case, whole", word("needle"), true, true, true, start},
      {"a word, any case, whole, from the middle", word("needle"), false, true, true, middle},
      {"a word, whole, up from the end", word("Needle"), true, true, false, end},
      {"a word, any case, up from the middle", word("NEEDLE"), false, false, false, middle},
      {"across a split for the screen", across(split), true, false, true, start},
      {"across a split for the screen, up", across(split), false, false, false, end},
      {"across the end of what is in", across(inEnd), true, false, true, start},
      {"across the end of what is in, up", across(inEnd), true, false, false, end},
      {"in the rest", word("line 3990 of"), true, false, true, start},
      {"far up", word("line 5 OF"), false, false, false, end},
      {"characters held as stand-ins", word("\xE2\x80\xA9 \xEF\xB7\x90"), true, false, true, middle},
      {"not there", word("zebra"), false, false, true, start},
      {"not there, up", word("zebra"), false, true, false, end},
  };
}

// Where the search of the whole text as the program reads it finds `what`: down, the first match that
// starts at or after `from`; up, the last that starts before it. A whole word has no character of
// `isWord` on either side.
std::optional<int> wholeTextFind(const QString& text, const QString& what, bool matchCase,
                                 const std::function<bool(QChar)>& isWord, bool down, int from) {
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype at = down       ? text.indexOf(what, from, cs)
                      : from > 0 ? text.lastIndexOf(what, from - 1, cs)
                                 : -1;
       at >= 0; at = down     ? text.indexOf(what, at + 1, cs)
                     : at > 0 ? text.lastIndexOf(what, at - 1, cs)
                              : -1) {
    const qsizetype after = at + what.size();
    if (!isWord || ((at == 0 || !isWord(text[at - 1])) && (after >= text.size() || !isWord(text[after]))))
      return int(at);
  }
  return std::nullopt;
}

// How a test searches with each control, as its programs do: from the caret (TLEdit's dialog) or a
// place; where the match found is selected, its place and length (as SelStart and SelLength count).
template <class Control>
struct Searching;

template <>
struct Searching<TLEdit> {
  static bool isWord(QChar c) { return c.isLetterOrNumber(); }
  // The caret goes to the place (as far as the lines that are in reach); the dialog finds from there.
  static int from(TLEdit& e, int place) {
    const TextDocument& doc = testing::documentOf(e);
    testing::setCaretOf(e, doc.toDocumentPosition(place));
    return testing::caretPlaceOf(e);
  }
  static std::optional<std::pair<int, int>> find(TLEdit& e, const QString& what, const SearchCase& c, bool found) {
    testing::script().modal("TLEditFindDialog", [&](QDialog& d) {
      d.findChild<QLineEdit*>("FindText")->setText(what);
      d.findChild<QCheckBox*>("MatchCase")->setChecked(c.matchCase);
      d.findChild<QCheckBox*>("WholeWord")->setChecked(c.wholeWord);
      d.findChild<QRadioButton*>(c.down ? "Down" : "Up")->setChecked(true);
      d.findChild<QPushButton*>("FindNextButton")->click();
      d.reject();
    });
    if (!found) testing::script().answer(QStringLiteral("Search string '%1' not found").arg(what), mrOk);
    e.Find();
    return selection(e);
  }
  static std::optional<std::pair<int, int>> selection(const TLEdit& e) {
    const QTextCursor c = testing::caretOf(e);
    if (!c.hasSelection()) return std::nullopt;
    const TextDocument& doc = testing::documentOf(e);
    return std::pair(doc.toExternalPosition(c.selectionStart()), doc.selLength(c));
  }
};

template <>
struct Searching<RichTextBox> {
  static bool isWord(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
  static int from(RichTextBox&, int place) { return place; }
  // Down: Find from the place, which selects the match; up: the search before the place.
  static std::optional<std::pair<int, int>> find(RichTextBox& e, const QString& what, const SearchCase& c, bool) {
    const int options = (c.matchCase ? RichTextBox::rtfMatchCase : 0) | (c.wholeWord ? RichTextBox::rtfWholeWord : 0);
    if (c.down) {
      const int at = e.Find(what, placeOf(e), -1, options);
      if (at < 0) return std::nullopt;
      EXPECT_EQ(e.SelStart(), at);
      return std::pair(e.SelStart(), e.SelLength());
    }
    const int at = e.search(RichTextBox::searchFor(what, options), placeOf(e) - 1, false);
    return at < 0 ? std::nullopt : std::optional(std::pair(at, int(what.size())));
  }
  static inline int place = 0;
  static int placeOf(RichTextBox&) { return place; }
};

template <>
struct Searching<TextBox> {
  static bool isWord(QChar c) { return c.isLetterOrNumber(); }
  static int from(TextBox&, int place) { return place; }
  static std::optional<std::pair<int, int>> find(TextBox& e, const QString& what, const SearchCase& c, bool) {
    const TextSearch search(what, c.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive,
                            c.wholeWord ? TextSearch::Words::LettersAndDigits : TextSearch::Words::Any);
    const int at = e.search(search, c.down ? place : place - 1, c.down);
    if (at < 0) return std::nullopt;
    e.setSelStart(at);
    e.setSelLength(int(what.size()));
    return std::pair(e.SelStart(), e.SelLength());
  }
  static inline int place = 0;
};

template <class Control>
bool load(Control& e, const QString& path);
template <>
bool load(TLEdit& e, const QString& path) {
  return e.LoadFromFile(path);
}
template <>
bool load(RichTextBox& e, const QString& path) {
  return e.LoadFile(path, RichTextBox::rtfText);
}
template <>
bool load(TextBox& e, const QString& path) {
  QString text;
  if (!readTextFile(path, text)) return false;
  e.setText(text);
  return true;
}

template <class Control>
class ControlFind : public ::testing::Test {
 protected:
  // A control shown with the focus, holding the page, with the rest still going in (`loaded`: all in).
  Control& showPage(const QByteArray& page, bool loaded) {
    control_ = std::make_unique<Control>();
    control_->resize(500, 300);
    testing::activate(control_.get());
    EXPECT_TRUE(load(*control_, scratchFile("find.htm", page)));
    if (loaded) EXPECT_TRUE(testing::waitUntil([&] { return !control_->isLoading(); }));
    else EXPECT_TRUE(control_->isLoading());
    return *control_;
  }

 private:
  std::unique_ptr<Control> control_;
};

struct ControlNames {
  template <class Control>
  static std::string GetName(int) {
    if constexpr (std::is_same_v<Control, TLEdit>) return "TLEdit";
    if constexpr (std::is_same_v<Control, RichTextBox>) return "RichTextBox";
    return "TextBox";
  }
};

using Controls = ::testing::Types<TLEdit, RichTextBox, TextBox>;
TYPED_TEST_SUITE(ControlFind, Controls, ControlNames);

TYPED_TEST(ControlFind, FindsWhatTheWholeTextSearchFindsWhileThePageGoesInAndOnceItIsIn) {
  using S = Searching<TypeParam>;
  const std::vector<std::pair<const char*, QByteArray>> pages = {{"CR LF", findPage("\r\n")},
                                                                 {"LF", findPage("\n")},
                                                                 {"mixed", findPage("")},
                                                                 {"CR LF, no long line", findPage("\r\n", false)},
                                                                 {"LF, no long line", findPage("\n", false)}};
  int found = 0;
  for (const auto& [pageName, page] : pages) {
    for (const bool loaded : {false, true}) {
      for (const SearchCase& c : searchCases()) {
        TypeParam& e = this->showPage(page, loaded);
        const TextDocument& doc = testing::documentOf(e);
        Places places{e.Text(), doc.externalLength(), 0};
        if (!e.isLoading()) places.inEnd = int(places.text.indexOf(QStringLiteral(" Needle ")) + 3000);
        for (QTextBlock b = doc.begin(); b.isValid() && places.split == 0; b = b.next())
          if (continuesInNextBlock(b)) places.split = doc.toExternalPosition(b.next().position());
        // A page without long lines, or whose first piece ends with a line: the places inside a line.
        const auto insideALine = [&](int& place) {
          const QString around = places.text.mid(place - 4, 9);
          if (place == 0 || around.contains(QLatin1Char('\n')) || around.contains(QLatin1Char('\r')))
            place = int(places.text.indexOf(QStringLiteral("line 2000 of")) + 6);
        };
        insideALine(places.split);
        insideALine(places.inEnd);
        const QString& whole = places.text;
        const QString what = c.needle(places);
        ASSERT_FALSE(what.contains(QLatin1Char('\n')) || what.contains(QLatin1Char('\r'))) << c.what;
        const int from = S::from(e, c.from(places));
        if constexpr (!std::is_same_v<TypeParam, TLEdit>) S::place = from;
        const std::optional<int> expected = wholeTextFind(
            whole, what, c.matchCase, c.wholeWord ? S::isWord : std::function<bool(QChar)>(), c.down, from);
        const int inEnd = doc.externalLength();
        const std::string where = std::string(pageName) + (loaded ? ", loaded: " : ", loading: ") + c.what;
        const std::optional<std::pair<int, int>> selected = S::find(e, what, c, expected.has_value());
        if (!expected) {
          EXPECT_FALSE(selected) << where;
          continue;
        }
        ++found;
        ASSERT_TRUE(selected) << where;
        EXPECT_EQ(*selected, std::pair(*expected, int(what.size()))) << where;
        // A match among the lines that are in is selected without waiting for the rest.
        if (!loaded && *expected + what.size() < inEnd) EXPECT_TRUE(e.isLoading()) << where;
        EXPECT_EQ(e.Text(), whole) << where;
      }
    }
  }
  EXPECT_GT(found, 50);
}

}  // namespace
}  // namespace platform
