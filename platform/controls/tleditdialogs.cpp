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
#include "platform/controls/textsearch.h"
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
  // The replace dialog has a replace field and buttons but no direction buttons, so its searches
  // always go down. Widgets are made without a parent and belong to the dialog once the top layout
  // is set on it.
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
    // Find Next is the default button, so Enter runs it wherever the focus is.
    findNext_ = addButton(buttons, QStringLiteral("&Find Next"), QStringLiteral("FindNextButton"));
    findNext_->setDefault(true);
    if (replace) {
      replaceOne_ = addButton(buttons, QStringLiteral("&Replace"), QStringLiteral("ReplaceButton"));
      replaceAll_ = addButton(buttons, QStringLiteral("Replace &All"), QStringLiteral("ReplaceAllButton"));
    }
    // Only Cancel, or closing the window, ends the dialog. The other buttons act while it stays
    // open.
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
    // Fields that the dialog lacks (replace text in find, direction in replace) are skipped.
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
    // Down unless the Up button exists and is checked, so replace searches always run down.
    s.down = !up_ || !up_->isChecked();
    return s;
  }
  // What the buttons do (Replace and Replace All only in the replace dialog).
  void onFindNext(const std::function<void()>& act) { connect(findNext_, &QPushButton::clicked, this, act); }
  // Connected only in the replace dialog; in the find dialog this does nothing.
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
    // Without auto-default a focused button would take Enter away from Find Next.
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

void reportNotFound(const QString& text) {
  MessageDlg(QStringLiteral("Search string '%1' not found").arg(text), mtInformation, mbOK);
}

}  // namespace

bool TLEdit::findNext(const Search& s, bool quiet) {
  if (s.text.isEmpty()) return false;
  const TextSearch what(s.text, s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive,
                        s.wholeWord ? TextSearch::Words::LettersAndDigits : TextSearch::Words::Any);
  const WholeText whole = wholeText();
  const QTextCursor c = textCursor();
  const std::optional<WholeText::Found> found =
      whole.findAt(what, s.down ? c.selectionEnd() : c.selectionStart(), s.down);
  if (!found) {
    if (!quiet) reportNotFound(s.text);
    return false;
  }
  int from = found->from;
  int to = found->to;
  TextDocument* doc = &textInSoFar();
  // A negative to means the match reaches past the text loaded so far. The text is then loaded
  // through the match's end, and restFrom and restTo are counted from the external position of the
  // end of the loaded lines. A negative from means the match also starts there.
  if (to < 0) {
    // A match that reaches into the rest is selected once the rest is in: its places there counted from
    // where the rest goes on the lines that are in.
    const int restAt = doc->toExternalPosition(doc->characterCount() - 1);
    doc = &textThrough(restAt + int(found->restTo));
    if (from < 0) from = doc->toDocumentPosition(restAt + int(found->restFrom));
    to = doc->toDocumentPosition(restAt + int(found->restTo));
  }
  // The cursor is built on the document that holds the whole match and then becomes the control's
  // cursor, with the anchor at the match's start and the caret at its end.
  QTextCursor selected(doc);
  selected.setPosition(from);
  selected.setPosition(to, QTextCursor::KeepAnchor);
  setTextCursor(selected);
  return true;
}

// Returns the number of replacements, with the whole text loaded first. Each search resumes at the
// previous match's end, so matches never overlap: "aa" in "aaaa" is found at 0..2 and 2..4 only.
int TLEdit::replaceAll(const Search& s) {
  if (s.text.isEmpty()) return 0;
  TextDocument& doc = textAllIn();
  const TextSearch what(s.text, s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive,
                        s.wholeWord ? TextSearch::Words::LettersAndDigits : TextSearch::Words::Any);
  // Every occurrence in the text as it was, left to right; replaced from the last on, so that the places
  // of those before stay where they were.
  std::vector<std::pair<int, int>> places;
  const WholeText whole = wholeText();
  for (std::optional<WholeText::Found> found = whole.findAt(what, 0, true); found;
       found = whole.findAt(what, found->to, true))
    places.emplace_back(found->from, found->to);
  // With no match the text and the change report are left alone; the caller reports it.
  if (places.empty()) return 0;
  // Quiet mode gives one change report for all replacements, and the edit block lets a single Undo
  // take them all back.
  beginQuiet();
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    QTextCursor found(&doc);
    found.setPosition(it->first);
    found.setPosition(it->second, QTextCursor::KeepAnchor);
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
  // The selection fills the find field only when it lies within one line. The block's length
  // counts its separator, hence the -1. This overrides the text of the last search.
  if (c.hasSelection() && c.selectionStart() >= c.block().position() &&
      c.selectionEnd() <= c.block().position() + c.block().length() - 1)
    dialog.showText(c.selectedText());
  // Each button first stores the dialog's fields as lastSearch_, so FindNext repeats the search
  // after the dialog is closed.
  dialog.onFindNext([this, &dialog] {
    lastSearch_ = dialog.search();
    findNext(*lastSearch_, false);
  });
  dialog.onReplace([this, &dialog] {
    lastSearch_ = dialog.search();
    const Search& s = *lastSearch_;
    const QTextCursor sel = textCursor();
    const Qt::CaseSensitivity cs = s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The selection is replaced only when it equals the search text under the case setting, so the
    // first click just finds a match and later clicks replace it and move on. Whole word is not
    // checked here.
    if (sel.hasSelection() && textInSoFar().selectedText(sel).compare(s.text, cs) == 0) SetSelText(s.replacement);
    findNext(s, false);
  });
  dialog.onReplaceAll([this, &dialog] {
    lastSearch_ = dialog.search();
    if (replaceAll(*lastSearch_) == 0) reportNotFound(lastSearch_->text);
  });
  // The lambdas hold the dialog by reference. This is valid because the dialog lives until this
  // method returns.
  execModal(dialog);
}

void TLEdit::Find() { runSearchDialog(false); }

void TLEdit::Replace() { runSearchDialog(true); }

void TLEdit::FindNext() {
  // With no search yet, or an empty one, the find dialog is opened instead.
  if (!lastSearch_ || lastSearch_->text.isEmpty()) {
    Find();
    return;
  }
  findNext(*lastSearch_, false);
}

// --- printing and font ---

bool TLEdit::Print() {
  // Clearing the error here means a cancelled dialog returns false with LastError() empty.
  lastError_.clear();
  // The program's Printer object, so that what the printer set-up chose applies here too.
  VBPrinter& out = Printer();
  // A document still being printed on the shared printer is ended with KillDoc before the dialog
  // starts.
  if (out.isPrinting()) out.KillDoc();
  PrintDialog d;
  d.printer = &out.qprinter();
  d.allowSelection = textCursor().hasSelection();
  if (!runPrintDialog(d)) return false;
  // The copy takes the control's font and tab stops. Its lines wrap at word boundaries, or
  // anywhere when a word is too long, so long lines break to the page's width.
  TextDocument copy;
  copy.setDefaultFont(font());
  QTextOption option = copy.defaultTextOption();
  option.setTabStopDistance(tabStopDistance());
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  copy.setDefaultTextOption(option);
  // The text as the control holds it, in a copy that keeps the characters a line cannot hold as
  // themselves as this control does, so that the page shows them as the screen does.
  copy.setText(d.selectionOnly ? textInSoFar().selectedText(textCursor()) : Text());
  // EndDoc is still called after a failure, and a fixed message stands in when the printer gives
  // none.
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
  // A font sized in pixels has no positive point size, so the dialog then starts at 10 points.
  d.size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
  d.bold = f.bold();
  d.italic = f.italic();
  d.underline = f.underline();
  d.strikeout = f.strikeOut();
  d.color = FontColor();
  // Effects on lets the dialog offer underline, strikeout and colour.
  d.effects = true;
  // A cancelled dialog leaves the font and colour as they were and returns false.
  if (!platform::chooseFont(d)) return false;
  QFont chosen(d.name);
  chosen.setPointSizeF(d.size);
  chosen.setBold(d.bold);
  chosen.setItalic(d.italic);
  chosen.setUnderline(d.underline);
  chosen.setStrikeOut(d.strikeout);
  // The font colour is not part of QFont, so it is applied on its own through the palette setter.
  setFont(chosen);
  setFontColor(d.color);
  return true;
}

}  // namespace platform
