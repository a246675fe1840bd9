#pragma once
// The text control the three editor controls are built on (TLEdit, RichTextBox, TextBox): a plain-text
// editor whose document keeps the file's line ends and holds very long lines split for the screen
// (plaintext.h). It owns what the three do alike with the user's keys and the clipboard:
// - Line ends: a line break typed (Enter, also with Shift or Ctrl, on the main keys or the keypad), pasted,
//   dropped or put in by the program (replaceSelection) is written as the document's line end (plaintext.h:
//   insertTextKeepingLineEnds; a pasted text's line breaks are made the document's first, withDocumentLineEnds).
// - The keys that meet a split of a long line (handleKeyAtSplit): Left, Right, Backspace and Delete act
//   on the characters on either side of it.
// - The clipboard: copying and dragging give the plain text with its line ends (none where a line is only
//   split for the screen); pasting and dropping take the plain text only.
// - What an input method commits is typed character by character, as the keys' characters are.
// - Typing over the text (overwrite mode) replaces the character after the caret, beyond a split too.
// - Shift+Tab types a tab where Tab types one (the focus does not move on).
// The faces built on it add the operations and events their programs use; where they differ on purpose
// the difference is an option below.

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <functional>

#include "platform/textfile.h"

namespace platform {

class PlainTextControl : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PlainTextControl(QWidget* parent = nullptr);

 protected:
  // --- options ---
  // Insert, on the main keys or the keypad, switches between inserting and typing over the text
  // (switchInsertMode). Off: the key goes on like any other, for faces whose programs switch it themselves.
  void setInsertKeySwitchesMode(bool on) { insertKeySwitchesMode_ = on; }
  // A line break typed with Enter starts the new line with the blanks (spaces and tabs) that begin the
  // line it breaks, up to where the break goes in.
  bool indentsNewLines() const { return indentsNewLines_; }
  void setIndentsNewLines(bool on) { indentsNewLines_ = on; }

  // --- the text ---
  // Replaces the whole text (line ends kept, long lines split for the screen) and puts the caret at its
  // start. The undo history is cleared, or with keepUndo the change is one step of it. With keepFormat
  // the new text takes the format of the insertion point.
  void replaceText(QString&& text, bool keepUndo, bool keepFormat);
  // Replaces the whole text by a text file's, read piece by piece (loadTextKeepingLineEnds); the caret
  // goes to the start. False, with the reason in *error, when the file cannot be read.
  bool loadText(const QString& path, TextEncoding* encoding, QString* error, bool keepFormat,
                const std::function<void(QStringView lines, int at)>& seen = {});
  // Puts the text in the selection's place (at the caret without one), its line breaks as the document's
  // line end has them; the caret ends behind it, nothing selected. One change (runAsOneChange).
  void replaceSelection(const QString& text);
  // The same for text from the user (a typed line break, a paste, a drop): one step of the undo history,
  // and the caret kept in view.
  void replaceSelectionByUser(const QString& text);
  // A line break typed: the document's line end (in a document of mixed line ends, the one most of its
  // lines have), and the indent of the line when the control indents new lines.
  void typeLineBreak();

  // --- what the faces add ---
  // Runs a change of several steps (the program's insertion, a paste, a line break and its indent) so
  // that the face reports it once.
  virtual void runAsOneChange(const std::function<void()>& change);
  // The Insert key's switch between inserting and typing over the text.
  virtual void switchInsertMode();

  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  bool insertKeySwitchesMode_ = false;
  bool indentsNewLines_ = false;
};

}  // namespace platform
