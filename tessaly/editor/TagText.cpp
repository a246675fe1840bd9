/*
 * Sends tag insertions to the active child's editor, with the tag case applied only to the
 * generated tags; the editing routines do nothing when there is no active editor.
 */
#include "editor/TagText.h"

#include "editor/FrameWindow.h"
#include "editor/Globals.h"
#include "editor/TextCase.h"

namespace tessaly {

QString inTagCase(const QString& text) { return UseLowercaseTags ? tagsInLowerCase(text) : text; }

void WrapSelection(const QString& open, const QString& close) {
  if (RichTextBox* editor = ActiveEditor()) editor->wrapSelection(open, close);
}

void wrapSelectionInTag(const QString& word) {
  // Each half is cased on its own, so the selected text between them never passes through
  // inTagCase.
  WrapSelection(inTagCase(QLatin1Char('<') + word + QLatin1Char('>')), inTagCase(QStringLiteral("</") + word + QLatin1Char('>')));
}

void appendToSelection(const QString& block) {
  if (RichTextBox* editor = ActiveEditor()) editor->wrapSelection(QString(), block);
}

void replaceSelection(const QString& text) {
  if (RichTextBox* editor = ActiveEditor()) editor->insertCommandText(text);
}

}  // namespace tessaly
