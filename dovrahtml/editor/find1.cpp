/*
 * Runs searches of the document. The Find window stores its text, start point and options in the
 * shared state, so findNext can repeat the last search. Both pass the search to Document::findText
 * and show the not-found message on a negative result.
 */
#include "editor/find1.h"

#include "editor/Document.h"
#include "editor/ProgramState.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "ui_find1.h"

namespace dovrahtml {

// Flags combine by OR: whole word and match case together give 2 | 4 = 6.
int searchOptions(bool wholeWord, bool matchCase) {
  return (wholeWord ? kFindWholeWord : 0) | (matchCase ? kFindMatchCase : 0);
}

bool containsMatch(const QString& text, const QString& what, int options) {
  if (what.isEmpty()) return false;
  const Qt::CaseSensitivity cs = (options & kFindMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  auto isWord = [](QChar c) { return c.isLetterOrNumber(); };
  // Each try starts one past the last hit, so a failed whole-word hit does not end the search:
  // "cat" in "concat cat" fails at 3 (after 'n') and matches at 7, whose end 10 is the text's end.
  for (qsizetype at = text.indexOf(what, 0, cs); at >= 0; at = text.indexOf(what, at + 1, cs)) {
    if (!(options & kFindWholeWord)) return true;
    const qsizetype end = at + what.size();
    if ((at == 0 || !isWord(text.at(at - 1))) && (end >= text.size() || !isWord(text.at(end)))) return true;
  }
  return false;
}

QString notFoundMessage(const QString& text) {
  return QStringLiteral("Nothing was found for the search string \"%1\".").arg(text);
}

find1::find1(ProgramState& state, Document& document, QWidget* parent)
    : OwnedDialog(document, parent), ui(std::make_unique<Ui::find1>()), state_(state), document_(document) {
  ui->setupUi(this);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  if (ui->Combo1->currentIndex() < 0) ui->Combo1->setCurrentIndex(0);
  connect(ui->Command1, &QPushButton::clicked, this, platform::guarded([this] { Command1_Click(); }));
  connect(ui->Command2, &QPushButton::clicked, this, platform::guarded([this] { Command2_Click(); }));
}

find1::~find1() = default;

void find1::Command1_Click() {
  ProgramState& s = state_;
  Document& document = document_;
  s.LastFindText = ui->Text1->text();
  // Any item other than the first starts at the caret.
  s.FindStart = ui->Combo1->currentIndex() == 0 ? 0 : document.caretPosition();
  s.FindOptions = searchOptions(ui->Check1->isChecked(), ui->Check2->isChecked());
  if (document.findText(s.LastFindText, s.FindStart, s.FindOptions) >= 0) {
    hide();
  } else {
    platform::MsgBox(notFoundMessage(s.LastFindText), platform::vbOKOnly, kTitle);
  }
}

void find1::Command2_Click() { hide(); }

void find1::findNext() {
  const ProgramState& s = state_;
  // Before any Find, there is nothing to repeat.
  if (s.LastFindText.isEmpty()) return;
  Document& document = document_;
  // Starting one past the caret skips a match that begins at the caret.
  if (document.findText(s.LastFindText, document.caretPosition() + 1, s.FindOptions) < 0)
    platform::MsgBox(notFoundMessage(s.LastFindText), platform::vbOKOnly, kTitle);
}

}  // namespace dovrahtml
