#pragma once
// Entry points of the frame's windows and commands that live in units of their own: the
// special-character palette, the palette editor, the about box, the program-group install and the
// internal preview window.

class QMdiSubWindow;

namespace arvolt32 {

class TObjectlist;

void CreateCharPalette();  // at start, kept for the program's life
void ShowCharPalette();    // shown and brought to the front
void RunPaletteEditor(TObjectlist* TagList);  // the palette editor on the palette items, shown modally
void RunAboutBox();        // the about box, shown modally
void InstallProgramGroup();  // "/ai" on the command line

// The internal preview window among the frame's children.
bool IsPreviewChild(QMdiSubWindow* child);
void PrintPreviewChild(QMdiSubWindow* child);

}  // namespace arvolt32
