#pragma once
// What a test looks at inside an editor control that no program reaches (textcontrol.h): its document
// (how a long line is split for the screen, which lines are in while a page goes in, the layout of a
// line) and its caret as a cursor on that document. What a test does to a control goes through the
// user's keys and clicks or the faces' operations; these look, and put the caret where a key is to be
// typed.

#include <QPoint>
#include <QTextCursor>

#include "platform/controls/textcontrol.h"
#include "platform/text/textdocument.h"

namespace platform::testing {

class TextInside {
 public:
  static TextDocument& document(const PlainTextControl& control) { return control.textDocument(); }
  static QTextCursor cursor(const PlainTextControl& control) { return control.textCursor(); }
  static void setCursor(PlainTextControl& control, const QTextCursor& cursor) { control.setTextCursor(cursor); }
  static void moveCursor(PlainTextControl& control, QTextCursor::MoveOperation to) { control.moveCursor(to); }
  // The place in the text under a point of the viewport.
  static QTextCursor cursorAt(const PlainTextControl& control, const QPoint& point) { return control.cursorForPosition(point); }
};

// The control's document, as a test looks at it.
inline TextDocument& documentOf(const PlainTextControl& control) { return TextInside::document(control); }
// The control's caret (and selection).
inline QTextCursor caretOf(const PlainTextControl& control) { return TextInside::cursor(control); }
// Puts the control's caret (and selection) where the cursor stands.
inline void setCaretOf(PlainTextControl& control, const QTextCursor& cursor) { TextInside::setCursor(control, cursor); }
// Moves the caret as the editor's own commands do, and keeps it in view.
inline void moveCaretOf(PlainTextControl& control, QTextCursor::MoveOperation to) { TextInside::moveCursor(control, to); }
// The caret at a document position.
inline void setCaretOf(PlainTextControl& control, int position) {
  QTextCursor c = caretOf(control);
  c.setPosition(position);
  setCaretOf(control, c);
}

}  // namespace platform::testing
