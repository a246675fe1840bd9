#pragma once
// Tag colouring and tag case over the active child's document.

namespace tessaly {

// True while a colouring or case pass runs: the editor's selection changes then leave the document
// unchanged.
extern bool ColoringTags;

// Gives every tag of the active child's editor the tag colour.
void ColorAllTags();

}  // namespace tessaly
