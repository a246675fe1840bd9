#include "editor/Search.h"

#include <QPointer>

#include "editor/FrameWindow.h"
#include "editor/TextCase.h"
#include "platform/controls/textsearch.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"

namespace tessaly {

QString SearchText;
int MatchCase = 0;
int SearchDirection = 1;
int SearchPosition = 0;
bool NewSearch = false;

QString ReplaceText;
QString UndoText;
bool UndoKept = false;
QString ReplaceAllFindText;
QString ReplaceAllWithText;

namespace {

// The editor UndoText was taken from.
QPointer<RichTextBox> undoEditor;

// The case rule of a search without MatchCase: a character matches where its upper case (ansiUpperCase,
// one character at a time) is that of the text's.
const platform::TextSearch::CaseTable& upperCaseRule() {
  static const platform::TextSearch::CaseTable table = [] {
    QString all(0x10000, Qt::Uninitialized);
    for (int c = 0; c < 0x10000; ++c) all[c] = QChar(char16_t(c));
    const QString upper = ansiUpperCase(all);
    platform::TextSearch::CaseTable t{};
    for (int c = 0; c < 0x10000; ++c) t[std::size_t(c)] = upper[c].unicode();
    return t;
  }();
  return table;
}

// The position of the occurrence the search finds in the editor, or -1. Positions are those of the
// editor's Text. The text is read from the caret's line on (down) or back (up), where it lies.
int findOccurrence(const RichTextBox& editor, int selStart) {
  const int offset = (selStart == SearchPosition && !NewSearch) ? 1 : 0;
  const int start = selStart + offset;
  if (SearchText.isEmpty()) return -1;  // an empty text is found nowhere
  const platform::TextSearch what = MatchCase == 0 ? platform::TextSearch(SearchText, upperCaseRule())
                                                   : platform::TextSearch(SearchText, Qt::CaseSensitive);
  if (SearchDirection == 1) return editor.search(what, start, true);
  // Upwards: the beginnings start - 2, start - 3, ..., 0.
  if (start - 2 < 0) return -1;
  return editor.search(what, start - 2, false);
}

void searchNext(const QString* replacement) {
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  platform::resumeNext([&] { editor->setHideSelection(false); });
  qsizetype found = -1;
  platform::resumeNext([&] { found = findOccurrence(*editor, editor->SelStart()); });
  if (found >= 0) {
    platform::resumeNext([&] {
      editor->setSelStart(int(found));
      editor->setSelLength(int(SearchText.size()));
      if (replacement) editor->setSelText(*replacement);
    });
  } else {
    platform::MsgBox(QStringLiteral("Sorry, can't find \"") + SearchText + QStringLiteral(".\" Try another search ..."),
                     platform::vbOKOnly);
  }
  SearchPosition = editor->SelStart();
  NewSearch = false;
}

}  // namespace

void FindNextMatch() { searchNext(nullptr); }

void ReplaceCurrentMatch() {
  const QString replacement = ReplaceText;
  searchNext(&replacement);
}

void ReplaceAll() {
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  const QString f = ReplaceAllFindText;
  const QString w = ReplaceAllWithText;
  const int options = MatchCase != 0 ? RichTextBox::rtfMatchCase : 0;
  // From the search start, then on from the caret, which stands right behind each replacement: every
  // later occurrence is found, the one that begins there included, and never one inside the replacement
  // itself. All the replacements are one edit: one Undo takes them back.
  long long count = 0;
  platform::resumeNext([&] { count = editor->ReplaceAll(f, w, -1, options, RichTextBox::ResumeAt::AfterReplacement); });
  QString message;
  if (count == 0) message = QStringLiteral("Can't find \"") + f + QStringLiteral("\"; try another search");
  else if (count == 1) message = QStringLiteral("1 replacement made");
  else message = QString::number(count) + QStringLiteral(" replacements made");
  platform::MsgBox(message, platform::vbOKOnly);
}

void KeepUndoText() {
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  UndoText = editor->Text();
  UndoKept = true;
  undoEditor = editor;
}

void UndoReplace() {
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  if (UndoKept && undoEditor && editor != undoEditor) {
    // The kept text belongs to another document: it is never put into this one, and stays kept for
    // its own window.
    return;
  }
  // The kept text goes back as one edit, so that Undo brings back what was typed since the replacement.
  // With nothing kept the characters stay as they are, and so do the caret and the undo history.
  if (UndoKept && undoEditor) platform::resumeNext([&] { editor->replaceWholeText(UndoText); });
  UndoKept = false;
  undoEditor = nullptr;
}

}  // namespace tessaly
