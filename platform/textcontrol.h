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
#include <memory>

#include "platform/textfile.h"

class QEvent;

namespace platform {

class TextLoad;

// Marks an object whose timer events and queued calls neither read nor change a text control's text (a
// clock on a status bar, a list of folders filling itself): they go on while a new text goes in, where
// those of other objects first wait for all of it.
void runsBesideTextLoading(QObject& object);

class PlainTextControl : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PlainTextControl(QWidget* parent = nullptr);
  ~PlainTextControl() override;

  // A whole new text of more than a screenful (loadText, replaceText without keepUndo) goes in a piece at
  // a time: its first lines at once, the rest while the program answers. Meanwhile the control shows the
  // lines that are in, scrolls, and takes the keys and clicks that type or move there; anything else that
  // reaches the program (a menu, a shortcut, a dialog, a timer, a drop, Ctrl+End, a key typed in the last
  // line that is in) first waits for the rest. What is typed meanwhile is one step of the undo history.
  bool isLoading() const;
  // The rest of a text that is going in, now: the faces' whole-text operations call it first. It
  // changes what the control holds, not what its text is, and so is const.
  void finishLoading() const;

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
  // Replaces the whole text by a text file's (TextLoad); the caret goes to the start. False, with the
  // reason in *error, when the file cannot be read: the text is then as it was. `seen` gets the pieces
  // as they go in (TextLoad), also after the call returns.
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

  // Pieces of a new text after the first go in without the document's signals: the faces settle their
  // own state here after each.
  virtual void afterLoadPiece() {}

  // --- what the faces add ---
  // Runs a change of several steps (the program's insertion, a paste, a line break and its indent) so
  // that the face reports it once.
  virtual void runAsOneChange(const std::function<void()>& change);
  // The Insert key's switch between inserting and typing over the text.
  virtual void switchInsertMode();

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  class Loading;
  // Starts putting a new text in: its first lines now, the rest from the event loop.
  void startLoad(std::unique_ptr<TextLoad> load);
  // Pieces for one turn of the event loop, or all the rest.
  void putInLoadPieces(bool all);
  void endLoad();

  bool insertKeySwitchesMode_ = false;
  bool indentsNewLines_ = false;
  std::unique_ptr<Loading> loading_;
};

}  // namespace platform
