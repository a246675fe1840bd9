/*
 * Adapts the editor control to the spell dialog. The buffer reads the control's lines and turns
 * the dialog's 1-based word positions into the control's 0-based selection. It also forwards
 * replacements and the modified flag. SpellCheck collapses the selection, runs the check through a
 * buffer that lives only for that check, then restores the saved selection. CheckAllFields opens
 * the dialog once around all the per-field checks.
 */
#include "app/ESLE16.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/controls/tledit.h"

namespace arvolt32 {

// ---------------------------------------------------------------- buffer

TLEditBuffer::TLEditBuffer(platform::TLEdit* Edit) : Edit(Edit) {
  setCurrentLine(1);
  setupBuffer();
}

int TLEditBuffer::LineCount() const { return Edit->LineCount(); }
QString TLEditBuffer::LineText(int Line) const { return Edit->LineText(Line); }

void TLEditBuffer::selectWord() {
  Edit->StartLine = Edit->EndLine = currentLine();
  // E.g. a word at dialog positions 5 to 9 becomes StartPos 4 and EndPos 8 in the control.
  Edit->StartPos = wordStart() - 1;
  Edit->EndPos = wordEnd() - 1;
  Edit->ApplySelection();
}

void TLEditBuffer::replaceWord(const QString& Replacement) {
  // The control's text changes first; the base class then updates its own copy of the line.
  Edit->SetSelText(Replacement);
  platform::TLineSpellBuffer::replaceWord(Replacement);
}

bool TLEditBuffer::Modified() const { return Edit->Modified(); }
void TLEditBuffer::setModified(bool Value) { Edit->setModified(Value); }

// ---------------------------------------------------------------- dialog

int TLEditSpellDlg::SpellCheck(QWidget* Edit) {
  auto* e = qobject_cast<platform::TLEdit*>(Edit);
  if (!e) return 0;
  // Without a dictionary nothing is touched.
  if (!openDictionary()) return srCancelled;
  e->FetchSelection();
  const int startLine = e->StartLine, startPos = e->StartPos, endLine = e->EndLine, endPos = e->EndPos;
  // The selection is collapsed to 0 before checking, and the saved values are put back afterwards.
  e->StartLine = e->StartPos = e->EndLine = e->EndPos = 0;
  e->ApplySelection();
  int result = 0;
  {
    // The buffer is scoped so that it is destroyed before the old selection is applied again.
    TLEditBuffer buffer(e);
    result = check(buffer);
  }
  e->StartLine = startLine;
  e->StartPos = startPos;
  e->EndLine = endLine;
  e->EndPos = endPos;
  e->ApplySelection();
  return result;
}

int TLEditSpellDlg::CheckAllFields(QWidget* Form, bool ShowResult) {
  Open();
  int result = 0;
  bool found = false;
  for (QWidget* w : Form->findChildren<QWidget*>()) {
    const bool edit = qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
    if (!edit) continue;
    // Plain edit controls pass the filter, but SpellCheck gives 0 for any control other than the
    // editor control. Each field's result overwrites the last one.
    result = SpellCheck(w);
    if (result == 1) found = true;
    if (result == 2) break;
  }
  Close();
  // A 1 from an earlier field survives a later 0; e.g. results 1 then 0 end as 1. A 2 stops the
  // loop and is kept.
  if (result == 0 && found) result = 1;
  if (ShowResult) reportResult(result);
  return result;
}

void TLEditSpellDlg::WordCount(QWidget* Edit, int& Words, int& Distinct) {
  if (auto* e = qobject_cast<platform::TLEdit*>(Edit)) {
    TLEditBuffer buffer(e);
    TSpellDlg::WordCount(buffer, Words, Distinct);
    return;
  }
  // A widget of none of these kinds leaves text empty and is counted as having no words.
  QString text;
  if (auto* l = qobject_cast<QLineEdit*>(Edit)) text = l->text();
  else if (auto* t = qobject_cast<QTextEdit*>(Edit)) text = t->toPlainText();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(Edit)) text = p->toPlainText();
  platform::TTextSpellBuffer buffer(text);
  TSpellDlg::WordCount(buffer, Words, Distinct);
}

}  // namespace arvolt32
