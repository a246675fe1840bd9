#pragma once
// The outside controls the windows of tessaly are built on: the rich-text edit control of every child
// window and the common dialog control.

#include "platform/controls/commondialog.h"
#include "platform/controls/richtextbox.h"

namespace tessaly {

using RichTextBox = platform::RichTextBox;
using CommonDialog = platform::CommonDialog;

// Runs one of the dialog control's Show methods: true when the user chose, false when they cancelled,
// whether the control reported the cancel as error 32755 or not.
bool shown(CommonDialog& dialog, bool (CommonDialog::*show)());

}  // namespace tessaly
