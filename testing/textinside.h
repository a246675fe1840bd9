#pragma once
// What a test looks at inside an editor control that no program reaches (textcontrol.h): its document
// (how a long line is split for the screen, which lines are in while a page goes in, the layout of a
// line) and its caret as a cursor on that document. What a test does to a control goes through the
// user's keys and clicks or the faces' operations; these look, and put the caret where a key is to be
// typed.

#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/controls/textcontrol.h"
#include "platform/text/textdocument.h"
#include "testing/keys.h"

namespace platform::testing {

class TextInside {
 public:
  static TextDocument& document(const PlainTextControl& control) { return control.textInSoFar(); }
  static QTextCursor cursor(const PlainTextControl& control) { return control.textCursor(); }
  static void setCursor(PlainTextControl& control, const QTextCursor& cursor) { control.setTextCursor(cursor); }
  static void moveCursor(PlainTextControl& control, QTextCursor::MoveOperation to) { control.moveCursor(to); }
  // The place in the text under a point of the viewport.
  static QTextCursor cursorAt(const PlainTextControl& control, const QPoint& point) {
    return control.cursorForPosition(point);
  }
};

// The control's document, as a test looks at it.
inline TextDocument& documentOf(const PlainTextControl& control) { return TextInside::document(control); }
// The control's caret (and selection).
inline QTextCursor caretOf(const PlainTextControl& control) { return TextInside::cursor(control); }
// Puts the control's caret (and selection) where the cursor stands.
inline void setCaretOf(PlainTextControl& control, const QTextCursor& cursor) { TextInside::setCursor(control, cursor); }
// Moves the caret as the editor's own commands do, and keeps it in view.
inline void moveCaretOf(PlainTextControl& control, QTextCursor::MoveOperation to) {
  TextInside::moveCursor(control, to);
}
// The caret at a document position.
inline void setCaretOf(PlainTextControl& control, int position) {
  QTextCursor c = caretOf(control);
  c.setPosition(position);
  setCaretOf(control, c);
}
// Where the caret stands, counted as SelStart counts (a line end with its own length).
inline int caretPlaceOf(const PlainTextControl& control) {
  return documentOf(control).toExternalPosition(caretOf(control).position());
}

// A key typed to the widget with the focus before the event loop runs again: while the rest of a page
// that goes in would go in.
inline void typeAtOnce(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(focused(), key, modifiers);
}
inline void typeAtOnce(char character) { QTest::keyClick(focused(), character); }

// With a page going into the focused control: Page Down pressed `pages` times, or (-1) until the caret
// stands in the last line that is in and then End, then "XYZ" and Backspace typed, every key at once.
// Gives the page's text as it is to be once it is all in: "XY" where the caret was.
inline QString typeWhileAPageGoesIn(PlainTextControl& control, const QString& page, int pages) {
  const TextDocument& doc = documentOf(control);
  for (int n = 0; pages < 0 ? caretOf(control).block() != doc.lastBlock() && n < 100000 : n < pages; ++n)
    typeAtOnce(Qt::Key_PageDown);
  if (pages < 0) {
    // End, and where the last line wraps, Down and End to its last screen line.
    typeAtOnce(Qt::Key_End);
    for (int n = 0; n < 1000 && caretOf(control).position() < doc.characterCount() - 1; ++n) {
      typeAtOnce(Qt::Key_Down);
      typeAtOnce(Qt::Key_End);
    }
    if (caretOf(control).position() != doc.characterCount() - 1) return QStringLiteral("not at the end");
  }
  const int place = caretPlaceOf(control);
  for (const char character : {'X', 'Y', 'Z'}) typeAtOnce(character);
  typeAtOnce(Qt::Key_Backspace);
  return QString(page).insert(place, QStringLiteral("XY"));
}

}  // namespace platform::testing
