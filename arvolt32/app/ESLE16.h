#pragma once
// The link between the spell-check dialog and the editor control: TLEditBuffer walks the control's text
// line by line for the dialog and selects and replaces the words it finds there; TLEditSpellDlg checks an
// editor control from its first line and puts the caret back where it was.

#include "platform/spelling/spellcheck.h"

namespace platform {
class TLEdit;
}

namespace arvolt32 {

class TLEditBuffer : public platform::TLineSpellBuffer {
 public:
  // Starts on line 1 with the line in the data buffer.
  explicit TLEditBuffer(platform::TLEdit* Edit);

  int LineCount() const override;
  QString LineText(int Line) const override;
  // Selects the last word found in the control (the dialog counts positions from 1, the control from 0).
  void selectWord() override;
  // Replaces the selected word in the control.
  void replaceWord(const QString& Replacement) override;
  bool Modified() const override;
  void setModified(bool Value) override;

  platform::TLEdit* const Edit;
};

class TLEditSpellDlg : public platform::TSpellDlg {
  Q_OBJECT
 public:
  using platform::TSpellDlg::TSpellDlg;

  // Checks the whole text of an editor control from its first line and restores its selection: 0 nothing
  // found, 1 checked with findings, 2 cancelled (or no dictionary). 0 at once for any other control.
  int SpellCheck(QWidget* Edit);
  // Checks every edit control of a form, stopping when one is cancelled; with ShowResult, says how it
  // ended.
  int CheckAllFields(QWidget* Form, bool ShowResult);
  // Counts the words of an editor control (or of a plain edit control) and shows them.
  void WordCount(QWidget* Edit, int& Words, int& Distinct);
};

}  // namespace arvolt32
