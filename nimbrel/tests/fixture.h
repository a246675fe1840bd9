#pragma once
// What the tests of the editor share: a main window made for the test, typing into it, and the file
// helpers of the test support.

#include <QAction>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>

#include "frmEditor.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/textbox.h"
#include "ui_frmEditor.h"

namespace nimbrel::testing {

using platform::testing::focused;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

inline std::unique_ptr<frmEditor> makeEditor() { return std::make_unique<frmEditor>(); }

// Types text at the caret, as the user would (the text becomes changed): the window is made the
// active one, and its keys reach the text box, which has the focus there.
inline void type(frmEditor& w, const QString& text) {
  platform::testing::activate(&w);
  ASSERT_EQ(platform::testing::focused(), w.ActiveBox()) << "the keys would not reach the text";
  platform::testing::type(text);
}

// Selects characters [start, start + length) of the text (CR LF counting two).
inline void select(frmEditor& w, int start, int length) {
  w.ActiveBox()->setSelStart(start);
  w.ActiveBox()->setSelLength(length);
}

inline QString text(const frmEditor& w) { return w.ActiveBox()->Text(); }

}  // namespace nimbrel::testing
