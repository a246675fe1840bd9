#pragma once
// The search state shared by the find and replace windows and the Edit menu, and the routines that
// show those windows and search the active document.

#include <QString>

namespace tessaly {

extern QString SearchText;     // the text to find
extern int MatchCase;          // 0 off, any other value case-sensitive
extern int SearchDirection;    // 1 downwards, any other value upwards; 1 at start-up
extern int SearchPosition;     // the selection start after the last search
extern bool NewSearch;         // the find text changed since the last search

// Finds the next occurrence of SearchText in the active child's editor.
void FindNextMatch();
// Shows the find window (or the find-and-replace window) with `findText` in its "Fi&nd What:" box;
// ticks its "&Match Case" box when `tickMatchCase` is true (otherwise the box is left as it is).
void ShowFindForm(const QString& findText, bool tickMatchCase);
void ShowReplaceForm(const QString& findText, bool tickMatchCase);

}  // namespace tessaly
