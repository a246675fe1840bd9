#pragma once
// Entry points of the frame's windows and commands that live in units of their own: the
// special-character palette, the palette editor, the about box, the program-group install and the
// internal preview window.

class QMdiSubWindow;
class QWidget;

namespace arvolt32 {

class TObjectlist;

// The special-character palette, a window on top of the frame.
void createCharPalette(QWidget* Frame);       // at start, kept for the program's life
void showCharPalette(QWidget* Frame);         // shown and brought to the front
void runPaletteEditor(TObjectlist* TagList);  // the palette editor on the palette items, shown modally
void runAboutBox();        // the about box, shown modally
void InstallProgramGroup();  // "/ai" on the command line

// The internal preview window among the frame's children.
bool isPreviewChild(QMdiSubWindow* child);
void printPreviewChild(QMdiSubWindow* child);

}  // namespace arvolt32
