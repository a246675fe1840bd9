#include "editor/TagText.h"

#include "editor/Globals.h"
#include "editor/TextCase.h"
#include "editor/frmMDI.h"

namespace tessaly {

QString InTagCase(const QString& text) { return UseLowercaseTags ? TagsInLowerCase(text) : text; }

void WrapSelection(const QString& open, const QString& close) {
  if (RichTextBox* editor = ActiveEditor()) editor->setSelText(open + editor->SelText() + close);
}

void WrapSelectionInTag(const QString& word) {
  WrapSelection(InTagCase(QLatin1Char('<') + word + QLatin1Char('>')), InTagCase(QStringLiteral("</") + word + QLatin1Char('>')));
}

void AppendToSelection(const QString& block) {
  if (RichTextBox* editor = ActiveEditor()) editor->setSelText(editor->SelText() + block);
}

void ReplaceSelection(const QString& text) {
  if (RichTextBox* editor = ActiveEditor()) editor->setSelText(text);
}

}  // namespace tessaly
