// Typing and moving in a document with the keys, as the user does: each key goes to the widget with the
// focus, and the text, the caret and the changed mark agree afterwards.
#include "TessalyFixture.h"

namespace tessaly::testing {
namespace {

using TessalyTyping = TessalyTest;

struct Keys {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct TypingCase {
  const char* name;
  int caret;                  // where the caret stands before the keys
  std::vector<Keys> keys;     // pressed in order
  const char* typed;          // then typed
  const char* text;           // the document's text afterwards
  int selStart;               // and its selection
  int selLength;
};

TEST_F(TessalyTyping, KeysMoveSelectAndTypeOverTheText) {
  const QString page = QStringLiteral("<p>one two</p>\r\n<b>three</b>");
  const std::vector<TypingCase> cases = {
      {"End then typing", 0, {{Qt::Key_End}}, "!", "<p>one two</p>!\r\n<b>three</b>", 15, 0},
      {"Ctrl+End then typing", 0, {{Qt::Key_End, Qt::ControlModifier}}, "!", "<p>one two</p>\r\n<b>three</b>!", 29, 0},
      {"Home on the second line", 20, {{Qt::Key_Home}}, "", "<p>one two</p>\r\n<b>three</b>", 16, 0},
      {"Shift+End selects to the line end", 3, {{Qt::Key_End, Qt::ShiftModifier}}, "", "<p>one two</p>\r\n<b>three</b>", 3,
       11},
      {"Shift+Ctrl+Home selects to the start", 20, {{Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier}}, "",
       "<p>one two</p>\r\n<b>three</b>", 0, 20},
      {"Down keeps the column", 2, {{Qt::Key_Down}}, "", "<p>one two</p>\r\n<b>three</b>", 18, 0},
      {"Delete at a line end joins the lines", 14, {{Qt::Key_Delete}}, "", "<p>one two</p><b>three</b>", 14, 0},
      {"Backspace at a line start joins the lines", 16, {{Qt::Key_Backspace}}, "", "<p>one two</p><b>three</b>", 14,
       0},
      {"Tab goes into the text", 3, {}, "\t", "<p>\tone two</p>\r\n<b>three</b>", 4, 0},
      {"Insert types over the text", 3, {{Qt::Key_Insert}}, "ONE", "<p>ONE two</p>\r\n<b>three</b>", 6, 0},
      {"typing over stops at the line end", 11, {{Qt::Key_Insert}}, "/pre>", "<p>one two</pre>\r\n<b>three</b>", 16, 0},
      {"Ctrl+Insert copies and Shift+Insert pastes, both still inserting", 3,
       {{Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_Left}, {Qt::Key_Insert, Qt::ShiftModifier}},
       "", "<p>one one two</p>\r\n<b>three</b>", 7, 0},
      {"Insert pressed twice inserts again", 3, {{Qt::Key_Insert}, {Qt::Key_Insert}}, "x",
       "<p>xone two</p>\r\n<b>three</b>", 4, 0},
  };
  start();
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    choose({"File", "New"});  // each case in a window of its own, typing in the usual way
    frmNotePad* form = active();
    form->editor()->setText(page);
    form->editor()->setSelStart(c.caret);
    platform::testing::activate(frame.get());
    ASSERT_EQ(focused(), form->editor());
    DocumentStates[form->slot()].Changed = false;
    for (const Keys& k : c.keys) press(k.key, k.modifiers);
    if (*c.typed) type(form->editor(), QString::fromUtf8(c.typed));
    EXPECT_EQ(form->editor()->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(form->editor()->SelStart(), c.selStart);
    EXPECT_EQ(form->editor()->SelLength(), c.selLength);
    EXPECT_TRUE(DocumentStates[form->slot()].Changed);  // every caret movement counts as a change
  }
}

}  // namespace
}  // namespace tessaly::testing
