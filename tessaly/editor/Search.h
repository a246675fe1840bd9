#pragma once
// Finding and replacing text in the active child's document: the search state shared by the find and
// find-and-replace windows and the Edit menu, the one search routine, and the replace routines with their
// one level of undo.

#include <QString>

namespace tessaly {

extern QString SearchText;     // the text to find
extern int MatchCase;          // 0 off, any other value case-sensitive
extern int SearchDirection;    // 1 downwards, any other value upwards; 1 at start-up
extern int SearchPosition;     // the selection start after the last search
extern bool NewSearch;         // the find text changed since the last search

extern QString ReplaceText;    // the replacement of Replace
extern QString UndoText;       // the editor's whole text before the last Replace or Replace All
extern bool UndoKept;          // UndoText has not been put back yet
// The find and replacement texts of ReplaceAll.
extern QString ReplaceAllFindText;
extern QString ReplaceAllWithText;

// Finds the next occurrence of SearchText in the active child's editor and selects it, downwards from
// the caret or upwards before it; never goes on from one end of the text to the other. Not finding it
// says so. A search repeated from the occurrence it found last starts one character further on.
void FindNextMatch();
// The same search; the occurrence found is replaced by ReplaceText.
void ReplaceCurrentMatch();
// Replaces every occurrence of ReplaceAllFindText by ReplaceAllWithText from the search start (the
// selection when there is one, else the start of the text) to the end of the text, and reports the count.
void ReplaceAll();
// Keeps the active editor's whole text for UndoReplace.
void KeepUndoText();
// Puts back the text kept before the last replacement, once, into the document it was taken from.
void UndoReplace();

}  // namespace tessaly
