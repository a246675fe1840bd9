#pragma once
// Tag colouring and tag case over the active child's document. The text stays and only the tags' colour
// or letter case changes; a run is one edit of the editor (one Undo takes it back). Each leaves the caret
// at the start of the text with nothing selected and gives the editor the focus.

#include <QString>

namespace tessaly {

// True while a colouring or case pass runs: the editor's selection changes then leave the document
// unchanged.
extern bool ColoringTags;
// The colour the last ColorAllTags gave the tags, as a decimal colour number.
extern QString TagColor;
// The tag colour taken last with Options, Tag Color in this run (decimal colour number), empty when none
// was: the tag colour when the setting "ColorOfTags" is not stored.
extern QString LastTagColor;

// Gives every tag of the active child's editor the tag colour: the stored "ColorOfTags", else
// LastTagColor, else the editor window's design text colour. A tag, for colouring, is the stretch from
// the k-th "<" of the text to the k-th ">" of the text, both included; nothing else (quotes, comments)
// is looked at.
void ColorAllTags();
// ColorAllTags after a file was opened: the tags of a page of megabytes are coloured as the page goes in
// behind its first screen, which answers at once. Changes nothing the user typed in the meantime.
void colorTagsOnOpening();
// Puts the tag and attribute names of the active child's editor in lower or upper case (TagNameRanges):
// attribute values and the text outside the tags keep their case.
void MakeTagsLowercase();
void MakeTagsUppercase();

}  // namespace tessaly
