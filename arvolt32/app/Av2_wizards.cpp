// The wizards of the editor window: the table, list and image-map writers write into the window's
// control at the caret; Edit Image Map rewrites a selected map; the frameset the frame wizard built is
// written into a new, empty window.

#include "app/Av2_edit.h"
#include "app/H_utils.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "tags/Av2_imgm.h"
#include "tags/Framwiz.h"
#include "tags/H_listd.h"
#include "tags/H_tbld.h"

namespace arvolt32 {

void TEditForm::TableWizard() {
  const TBusy busy(this);
  TTableDialog dialog;
  if (platform::execModal(dialog) == platform::mrOk) {
    const platform::PlainTextControl::UndoStep step(*LEdit());
    WriteTableMarkup(dialog, *LEdit());
  }
}

void TEditForm::ListWizardUL() {
  const TBusy busy(this);
  TListDialog dialog;
  if (platform::execModal(dialog) == platform::mrOk) {
    const platform::PlainTextControl::UndoStep step(*LEdit());
    WriteListMarkup(dialog, *LEdit(), QStringLiteral("UL"));
  }
}

void TEditForm::ListWizardOL() {
  const TBusy busy(this);
  TListDialog dialog;
  if (platform::execModal(dialog) == platform::mrOk) {
    const platform::PlainTextControl::UndoStep step(*LEdit());
    WriteListMarkup(dialog, *LEdit(), QStringLiteral("OL"));
  }
}

void TEditForm::ImageMapWizard() {
  // The picture's file chooser starts beside the document, and its name is written relative to it.
  ChDirToDocument();
  const TBusy busy(this);
  TForm_Imgm form;
  if (platform::execModal(form) == platform::mrOk) {
    const platform::PlainTextControl::UndoStep step(*LEdit());
    WriteImageMap(form, *LEdit(), 1);
  }
}

namespace {
// A copy with the letters A to Z made lower case (nothing else changes, so positions stay).
QString lowerAZ(QString text) {
  for (QChar& c : text)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return text;
}
}  // namespace

void TEditForm::EditImageMap1Click() {
  platform::TLEdit* e = LEdit();
  if (e->SelLength() == 0) return;
  const std::optional<QString> block = e->SelTextBlock();
  if (!block) return;
  // The searching is done in a lower-case copy; what the editor is given is cut from the same places of
  // the text as written, so that the map's name and the addresses keep their case.
  const QString text = *block;
  const QString lower = lowerAZ(text);
  // A "</map>" in a comment ends nothing; "</map >" ends the map as "</map>" does.
  const TMapEnd end = mapEndIn(lower);
  if (end.Start < 0) {
    platform::ShowMessage(QStringLiteral("Ending </MAP> tag missing"));
    return;
  }
  if (end.Start + end.Length != lower.size()) {
    platform::ShowMessage(QStringLiteral("Highlighted text incorrect - \r\nHighlight text from <MAP> to </MAP>"));
    return;
  }
  if (!lower.startsWith(QLatin1String("<map"))) {
    platform::ShowMessage(QStringLiteral("Selected text does not start with <MAP> tag"));
    return;
  }
  // The editor's file choosers start beside the document, as for a new map.
  ChDirToDocument();
  TForm_Imgm form(this);
  readImageMap(form, text);
  // A map left as it was keeps its text in the document.
  if (platform::execModal(form) == platform::mrOk && form.changed()) {
    const platform::PlainTextControl::UndoStep step(*e);
    WriteImageMap(form, *e, 0);
  }
}

void TEditForm::writeFrameset(const TForm_FrameWiz& Wizard) {
  const platform::PlainTextControl::UndoStep step(*LEdit());
  WriteFrameset(Wizard, *LEdit());
}

}  // namespace arvolt32
