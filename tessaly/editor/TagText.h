#pragma once
// Writing tags into the active child's editor (ActiveEditor) in the program's tag case: tag and attribute
// names in lower case when UseLowercaseTags is on, otherwise as given (upper case). Their line breaks end
// as the document's lines do (RichTextBox::insertCommandText); the selected text they wrap or follow
// keeps its own.

#include <QString>

namespace tessaly {

// The text in the tag case: the names of its tags and of their attributes in lower case when
// UseLowercaseTags is on, else unchanged. Attribute values (file names among them) and the text outside
// the tags keep their case.
QString inTagCase(const QString& text);

// Replaces the selection with `open`, the selected text and `close`; the caret then stands behind
// `close` (with nothing selected, the bare pair goes in at the caret).
void WrapSelection(const QString& open, const QString& close);
// Wraps the selection in the tag pair of a tag word ("B" gives "<B>" and "</B>"), in the tag case.
void wrapSelectionInTag(const QString& word);
// Replaces the selection with the selected text followed by `block`.
void appendToSelection(const QString& block);
// Replaces the selection with `text`.
void replaceSelection(const QString& text);

}  // namespace tessaly
