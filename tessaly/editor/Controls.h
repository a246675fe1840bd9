#pragma once
// The outside controls the windows of tessaly are built on: the rich-text edit control of every child
// window and the common dialog control.

#include "editor/ControlStandIns.h"

namespace tessaly {
using RichTextBox = standin::RichTextBox;
using CommonDialog = standin::CommonDialog;
}  // namespace tessaly
