/*
 * Tests TextBox's view of its text: selection places and lengths count a CR LF as two characters,
 * Change fires for setText and setSelText alike, and word wrap changes LineCount but not Text.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/controls/textbox.h"

namespace platform {
namespace {

TEST(TextBox, SelectionCountsCrLfAsTwoCharacters) {
  TextBox box;
  box.setText("ab\r\ncd\r\nef");
  box.setSelStart(4);
  box.setSelLength(4);
  EXPECT_EQ(box.SelText(), "cd\r\n");
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(box.SelLength(), 4);
  // "ab\r\n" is 4, so the selection is "cd\r\n"; the 4-character replacement leaves the caret at 4
  // + 4 = 8 and the length at 10 - 4 + 4 = 10.
  box.setSelText("X\r\nY");
  EXPECT_EQ(box.Text(), "ab\r\nX\r\nYef");
  EXPECT_EQ(box.SelStart(), 8);
  EXPECT_EQ(box.SelLength(), 0);
  EXPECT_EQ(box.TextLength(), 10);
}

TEST(TextBox, ChangeFiresForProgramAndTypedChanges) {
  TextBox box;
  QSignalSpy spy(&box, &TextBox::Change);
  box.setText("x");
  const int afterSet = spy.count();
  EXPECT_GE(afterSet, 1);
  box.setSelText("y");
  EXPECT_GT(spy.count(), afterSet);
}

TEST(TextBox, WordWrapChangesLineCountNotText) {
  TextBox box;
  box.resize(120, 200);
  box.show();
  // Sixty words in a 120-pixel box wrap; unwrapped, only the CR LF makes a second line.
  const QString text = QString("word ").repeated(60) + "\r\nend";
  box.setText(text);
  box.setWordWrap(false);
  EXPECT_EQ(box.LineCount(), 2);
  box.setWordWrap(true);
  EXPECT_GT(box.LineCount(), 2);
  EXPECT_EQ(box.Text(), text);
}

}  // namespace
}  // namespace platform
