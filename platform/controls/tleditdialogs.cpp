// The editor control's own dialogs: find, replace, print and font (tledit.h).
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/controls/tledit.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/print/printer.h"
#include "platform/text/textdocument.h"

namespace platform {

// --- find and replace ---

// The control's find and replace dialog. It stays open while the user searches; its buttons act on the
// control at once, through the actions given to it.
class TLEdit::SearchDialog final : public QDialog {
 public:
  SearchDialog(bool replace, QWidget* parent) : QDialog(parent) {
    setObjectName(replace ? QStringLiteral("TLEditReplaceDialog") : QStringLiteral("TLEditFindDialog"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    auto* grid = new QGridLayout;
    findText_ = new QLineEdit;
    findText_->setObjectName(QStringLiteral("FindText"));
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"));
    findLabel->setBuddy(findText_);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText_, 0, 1);
    if (replace) {
      replaceText_ = new QLineEdit;
      replaceText_->setObjectName(QStringLiteral("ReplaceText"));
      auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"));
      replaceLabel->setBuddy(replaceText_);
      grid->addWidget(replaceLabel, 1, 0);
      grid->addWidget(replaceText_, 1, 1);
    }
    wholeWord_ = new QCheckBox(QStringLiteral("Match &whole word only"));
    wholeWord_->setObjectName(QStringLiteral("WholeWord"));
    matchCase_ = new QCheckBox(QStringLiteral("Match &case"));
    matchCase_->setObjectName(QStringLiteral("MatchCase"));
    grid->addWidget(wholeWord_, 2, 0, 1, 2);
    grid->addWidget(matchCase_, 3, 0, 1, 2);
    if (!replace) {
      up_ = new QRadioButton(QStringLiteral("&Up"));
      up_->setObjectName(QStringLiteral("Up"));
      auto* down = new QRadioButton(QStringLiteral("&Down"));
      down->setObjectName(QStringLiteral("Down"));
      down->setChecked(true);
      auto* direction = new QHBoxLayout;
      direction->addWidget(up_);
      direction->addWidget(down);
      grid->addLayout(direction, 4, 0, 1, 2);
    }
    auto* buttons = new QVBoxLayout;
    findNext_ = addButton(buttons, QStringLiteral("&Find Next"), QStringLiteral("FindNextButton"));
    findNext_->setDefault(true);
    if (replace) {
      replaceOne_ = addButton(buttons, QStringLiteral("&Replace"), QStringLiteral("ReplaceButton"));
      replaceAll_ = addButton(buttons, QStringLiteral("Replace &All"), QStringLiteral("ReplaceAllButton"));
    }
    QPushButton* cancel = addButton(buttons, QStringLiteral("Cancel"), QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
  }

  // Fills the fields from a search made before.
  void showSearch(const Search& s) {
    findText_->setText(s.text);
    matchCase_->setChecked(s.matchCase);
    wholeWord_->setChecked(s.wholeWord);
    if (replaceText_) replaceText_->setText(s.replacement);
    if (up_) up_->setChecked(!s.down);
  }
  void showText(const QString& text) { findText_->setText(text); }
  // The search as the fields have it now.
  Search search() const {
    Search s;
    s.text = findText_->text();
    if (replaceText_) s.replacement = replaceText_->text();
    s.matchCase = matchCase_->isChecked();
    s.wholeWord = wholeWord_->isChecked();
    s.down = !up_ || !up_->isChecked();
    return s;
  }
  // What the buttons do (Replace and Replace All only in the replace dialog).
  void onFindNext(const std::function<void()>& act) { connect(findNext_, &QPushButton::clicked, this, act); }
  void onReplace(const std::function<void()>& act) {
    if (replaceOne_) connect(replaceOne_, &QPushButton::clicked, this, act);
  }
  void onReplaceAll(const std::function<void()>& act) {
    if (replaceAll_) connect(replaceAll_, &QPushButton::clicked, this, act);
  }

 private:
  QPushButton* addButton(QVBoxLayout* layout, const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
  }

  QLineEdit* findText_ = nullptr;
  QLineEdit* replaceText_ = nullptr;
  QCheckBox* wholeWord_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QRadioButton* up_ = nullptr;
  QPushButton* findNext_ = nullptr;
  QPushButton* replaceOne_ = nullptr;
  QPushButton* replaceAll_ = nullptr;
};

namespace {

// The text as the search commands see it: the document's characters without the splits for the screen
// (text/textdocument.h), so that an occurrence a split cuts is found whole, with the way back to document
// positions. While a text goes in, its rest follows as the document will hold it, as far as the search
// sees it (its line breaks as the document's, U+2029; the characters the document holds as stand-ins as
// those): the positions of what is found there are those of the document once the rest is in.
struct SearchText {
  QString text;
  std::vector<int> splits;  // places in text where a split for the screen stands
  qsizetype in = 0;         // the characters of the document's text, before those of the rest

  explicit SearchText(const TextDocument& doc, const QString& rest = QString()) {
    text = doc.textWithoutSplits(splits);
    in = text.size();
    if (!rest.isEmpty()) text += splitText(rest).lines;
  }
  // The place in text of a document position.
  int placeOf(int position) const {
    // The block after split i starts at document position splits[i] + i + 1.
    int lo = 0, hi = int(splits.size());
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (splits[mid] + mid + 1 <= position) lo = mid + 1;
      else hi = mid;
    }
    return position - lo;
  }
  // The document position of the start of an occurrence at `place` (behind a split there), and of the
  // end of one that ends at `place` (before a split there).
  int startAt(int place) const {
    return place + int(std::upper_bound(splits.begin(), splits.end(), place) - splits.begin());
  }
  int endAt(int place) const {
    return place + int(std::lower_bound(splits.begin(), splits.end(), place) - splits.begin());
  }
};

// Where the text holds `what` from `from` on (down) or starting before `from` (up), as the document's own
// search finds it: a whole word has no letter or digit on either side. -1 when nowhere.
int findInText(const QString& text, const QString& what, int from, bool down, Qt::CaseSensitivity cs, bool wholeWord) {
  int at = down ? from : from - 1;
  while (at >= 0) {
    at = int(down ? text.indexOf(what, at, cs) : text.lastIndexOf(what, at, cs));
    if (at < 0) return -1;
    const int end = at + int(what.size());
    if (!wholeWord ||
        ((at == 0 || !text.at(at - 1).isLetterOrNumber()) && (end >= text.size() || !text.at(end).isLetterOrNumber())))
      return at;
    at += down ? 1 : -1;
  }
  return -1;
}

void reportNotFound(const QString& text) {
  MessageDlg(QStringLiteral("Search string '%1' not found").arg(text), mtInformation, mbOK);
}

}  // namespace

bool TLEdit::findNext(const Search& s, bool quiet) {
  if (s.text.isEmpty()) return false;
  const WholeText whole = wholeText();
  SearchText text(whole.in(), whole.rest());
  const QTextCursor c = textCursor();
  const int from = text.placeOf(s.down ? c.selectionEnd() : c.selectionStart());
  const int at =
      findInText(text.text, s.text, from, s.down, s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive, s.wholeWord);
  if (at < 0) {
    if (!quiet) reportNotFound(s.text);
    return false;
  }
  // A match that reaches into the rest is selected once the rest is in (the same text, now with the
  // splits of the rest's long lines).
  const bool inRest = at + s.text.size() > text.in;
  TextDocument& doc = inRest ? textAllIn() : textInSoFar();
  if (inRest) text = SearchText(doc);
  QTextCursor found(&doc);
  found.setPosition(text.startAt(at));
  found.setPosition(text.endAt(at + int(s.text.size())), QTextCursor::KeepAnchor);
  setTextCursor(found);
  return true;
}

int TLEdit::replaceAll(const Search& s) {
  if (s.text.isEmpty()) return 0;
  TextDocument& doc = textAllIn();
  const Qt::CaseSensitivity cs = s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // Every occurrence in the text as it was, left to right; replaced from the last on, so that the places
  // of those before stay where they were.
  const SearchText text(doc);
  std::vector<int> places;
  for (int at = findInText(text.text, s.text, 0, true, cs, s.wholeWord); at >= 0;
       at = findInText(text.text, s.text, at + int(s.text.size()), true, cs, s.wholeWord))
    places.push_back(at);
  if (places.empty()) return 0;
  beginQuiet();
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    QTextCursor found(&doc);
    found.setPosition(text.startAt(*it));
    found.setPosition(text.endAt(*it + int(s.text.size())), QTextCursor::KeepAnchor);
    doc.insertText(found, s.replacement);
  }
  edit.endEditBlock();
  endQuiet(true);
  return int(places.size());
}

void TLEdit::runSearchDialog(bool replace) {
  SearchDialog dialog(replace, this);
  if (lastSearch_) dialog.showSearch(*lastSearch_);
  const QTextCursor c = textCursor();
  if (c.hasSelection() && c.selectionStart() >= c.block().position() &&
      c.selectionEnd() <= c.block().position() + c.block().length() - 1)
    dialog.showText(c.selectedText());
  dialog.onFindNext([this, &dialog] {
    lastSearch_ = dialog.search();
    findNext(*lastSearch_, false);
  });
  dialog.onReplace([this, &dialog] {
    lastSearch_ = dialog.search();
    const Search& s = *lastSearch_;
    const QTextCursor sel = textCursor();
    const Qt::CaseSensitivity cs = s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (sel.hasSelection() && textInSoFar().selectedText(sel).compare(s.text, cs) == 0) SetSelText(s.replacement);
    findNext(s, false);
  });
  dialog.onReplaceAll([this, &dialog] {
    lastSearch_ = dialog.search();
    if (replaceAll(*lastSearch_) == 0) reportNotFound(lastSearch_->text);
  });
  execModal(dialog);
}

void TLEdit::Find() { runSearchDialog(false); }

void TLEdit::Replace() { runSearchDialog(true); }

void TLEdit::FindNext() {
  if (!lastSearch_ || lastSearch_->text.isEmpty()) {
    Find();
    return;
  }
  findNext(*lastSearch_, false);
}

// --- printing and font ---

bool TLEdit::Print() {
  lastError_.clear();
  // The program's Printer object, so that what the printer set-up chose applies here too.
  VBPrinter& out = Printer();
  if (out.isPrinting()) out.KillDoc();
  PrintDialog d;
  d.printer = &out.qprinter();
  d.allowSelection = textCursor().hasSelection();
  if (!runPrintDialog(d)) return false;
  TextDocument copy;
  copy.setDefaultFont(font());
  QTextOption option = copy.defaultTextOption();
  option.setTabStopDistance(tabStopDistance());
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  copy.setDefaultTextOption(option);
  // The text as the control holds it, in a copy that keeps the characters a line cannot hold as
  // themselves as this control does, so that the page shows them as the screen does.
  copy.setText(d.selectionOnly ? textInSoFar().selectedText(textCursor()) : Text());
  if (!out.printDocument(copy)) {
    out.EndDoc();
    lastError_ = out.lastError().isEmpty() ? QStringLiteral("Cannot start printing.") : out.lastError();
    return false;
  }
  if (!out.EndDoc()) {
    lastError_ = out.lastError();
    return false;
  }
  return true;
}

bool TLEdit::chooseFont() {
  const QFont f = font();
  FontDialog d;
  d.name = f.family();
  d.size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
  d.bold = f.bold();
  d.italic = f.italic();
  d.underline = f.underline();
  d.strikeout = f.strikeOut();
  d.color = FontColor();
  d.effects = true;
  if (!platform::chooseFont(d)) return false;
  QFont chosen(d.name);
  chosen.setPointSizeF(d.size);
  chosen.setBold(d.bold);
  chosen.setItalic(d.italic);
  chosen.setUnderline(d.underline);
  chosen.setStrikeOut(d.strikeout);
  setFont(chosen);
  setFontColor(d.color);
  return true;
}

}  // namespace platform
