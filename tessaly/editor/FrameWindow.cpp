/*
 * Registers the most recently constructed frame in a file-local pointer that `instance()` returns.
 * A destructor clears that pointer only while its own frame is still the registered one.
 */
#include "editor/FrameWindow.h"

#include "editor/DocumentWindow.h"

namespace tessaly {
namespace {

FrameWindow* gFrame = nullptr;

}  // namespace

FrameWindow::FrameWindow() { gFrame = this; }

FrameWindow::~FrameWindow() {
  if (gFrame == this) gFrame = nullptr;
}

FrameWindow* FrameWindow::instance() { return gFrame; }

RichTextBox* ActiveEditor() {
  FrameWindow* frame = FrameWindow::instance();
  DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  return form ? form->editor() : nullptr;
}

}  // namespace tessaly
