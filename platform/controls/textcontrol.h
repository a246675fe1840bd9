#pragma once
// The text control the three editor controls are built on (TLEdit, RichTextBox, TextBox): a plain-text
// editor whose document (a TextDocument, text/textdocument.h) keeps the file's line ends and holds very long lines
// split for the screen. It owns what the three do alike with the user's keys and the clipboard:
// - Line ends: a line break typed (Enter, also with Shift or Ctrl, on the main keys or the keypad), pasted,
//   dropped or put in by the program (replaceSelection) is written as the document's line end; a pasted
//   text's line breaks are made the document's first (TextDocument::withDocumentLineEnds). In a document
//   of mixed line ends a typed line break and those of a command's text (insertCommandText) end as most
//   of its lines do, while a pasted or dropped text and a text the program puts back keep their own.
// - The keys that meet a split of a long line: Left, Right, Backspace and Delete act on the characters on
//   either side of it.
// - The clipboard: copying and dragging give the plain text with its line ends (none where a line is only
//   split for the screen); pasting and dropping take the plain text only.
// - What an input method commits is typed character by character, as the keys' characters are.
// - Typing over the text (overwrite mode) replaces the character after the caret, beyond a split too.
// - Shift+Tab types a tab where Tab types one (the focus does not move on).
//
// The control keeps its document to itself: the editor's own ways to the text (its document, plain text,
// find, print, select all, the clipboard and undo commands) are the control's alone, and a program reaches
// the text only through the faces' operations. The faces built on it add the operations and events their
// programs use; where they differ on purpose the difference is an option below.
//
// A whole new text of megabytes goes in a piece at a time, behind its first screen (loadText, replaceText
// without keepUndo): the first lines at once, the rest from the control's own timer while the program
// answers. Meanwhile the user reads, scrolls and types in the lines that are in: keys, input-method
// text, pastes (keyboard and middle button) and drops land at once where the caret or the mouse is (a
// caret at the end of what is in stays there as the rest goes in behind it) and are, with the text that
// went in, one step of the undo history; a key that needs the rest (Ctrl+End, a change of the last line
// that is in, a command key) has the rest put in first. The faces reach the text in one of three ways,
// each named for what it gives: the whole text to read (wholeText), which answers at once from the lines
// that are in and the rest still to go in (the loader holds it); the text to change or select anywhere
// (textAllIn, textThrough...), for which the rest is put in first; or the lines that are in so far
// (textInSoFar), for what concerns only them (the caret and a selection among them, a line that is in,
// Modified). So reading the whole text, its length and its lines, saving and copying it and searching it
// never wait; moving into the rest or changing it does.
//
// A key waits for the rest only where the editor moves the caret or the view into it, or selects or
// changes it; a key the editor does nothing with (Escape, a function key, a shortcut of the program's that
// falls through to the control, a modifier alone) is answered at once on what is in.
//
// Putting the rest in handles no event: no timer, queued call, socket message, deletion or close, key or
// click, so no other command can come in under the one that waits. Of the program, only two things run
// meanwhile, a few times a second: the handlers of waitProgress, and the painting of the window the control
// is in where it changed (with it a face's colouring callback for the lines on the screen); no other
// window is painted. A wait for a long rest shows the busy pointer and how far it has come (waitProgress);
// what else the window system asks for meanwhile (a part of a window uncovered, a window closed) is done
// once the wait is over.

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "platform/controls/textsearch.h"
#include "platform/text/textdocument.h"
#include "platform/text/textencoding.h"
#include "platform/text/textload.h"

class QEvent;

namespace platform {

namespace testing {
class TextInside;
}

// What a window's status bar shows while a command waits for the rest of a page (waitProgress): "Reading
// the page: 45%", and nothing once it is all in.
QString waitProgressText(int percent);

class PlainTextControl : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PlainTextControl(QWidget* parent = nullptr);
  ~PlainTextControl() override;

  // Whether the rest of a new text is still going in.
  bool isLoading() const;

  // The line end a line break typed gets: the document's (in a document of mixed line ends, the one most
  // of its lines have), as "\r\n", "\n" or "\r".
  QString typedLineEnd() const;
  // Puts text from outside the control (the clipboard's) in the selection's place as the user's paste
  // does: its line breaks made the document's own (TextDocument::withDocumentLineEnds), one step of the
  // undo history, the caret behind it and in view. Nothing in a read-only control.
  void pasteText(const QString& text);
  // Puts text a command of the program writes (a tag, a table, a ready-made page) in the selection's
  // place, or at the caret: its line breaks end as the document's lines do, whatever line ends the
  // command wrote (TextDocument::withCommandLineEnds); the caret ends behind it, nothing selected, and the
  // face reports the change once. Text that is not the command's own (a file's, the user's replacement,
  // a selection put back) goes in through the faces' SelText, and keeps its own line ends in a page of
  // mixed line ends, as a paste does.
  void insertCommandText(const QString& text);
  // The same with the selection kept between the command's `before` and `after` (a tag pair around it):
  // the selection keeps its own line ends.
  void wrapSelection(const QString& before, const QString& after);
  // The place of the selection's two ends on the screen, in the viewport's coordinates (the caret's where
  // nothing is selected).
  QRect selectionRect() const;
  // Whether the control holds any text (also while a long text goes in: what is in says so).
  bool hasText() const;
  // Whether lines wrap at the control's width (WidgetWidth) or not at all (NoWrap), as the editor's own
  // setting; a switch lays out no line, as a new width does not (textcontrollayout.h).
  LineWrapMode lineWrapMode() const;
  void setLineWrapMode(LineWrapMode mode);

  // The editor's own clipboard, undo and select-all commands (what the system's edit controls do for
  // their cut, copy, paste, undo and select-all messages): on the selection, with the system clipboard,
  // the undo history's last step (or the one last taken back), the whole text. Cutting, pasting, undoing
  // and redoing change nothing in a read-only control. While a text goes in, undoing, redoing and
  // selecting all put the rest in first.
  void cutToClipboard();
  void copyToClipboard();
  void pasteFromClipboard();
  void undoLastChange();
  void redoLastChange();
  void selectWholeText();
  // Whether undoLastChange has a step to take back (while a text goes in: whether anything was changed
  // meanwhile, which is one step once the text is in).
  bool canUndo() const;

  // While it lives, the changes made to the text through the control are one step of its undo history.
  class UndoStep {
   public:
    explicit UndoStep(PlainTextControl& control);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

   private:
    QTextCursor cursor_;
  };

 Q_SIGNALS:
  // While a command waits for the rest of a text that is going in: how much of it is in, in percent, a
  // few times a second, and 100 once it is all in. The window shows it where it has a status bar: the
  // parts of the window the control is in that changed are painted right after each, while the wait goes
  // on. Its handlers and that painting are all of the program that runs during the wait: a handler must
  // not count on any other event being handled meanwhile.
  void waitProgress(int percent);

 protected:
  // --- the text, as the faces reach it ---
  // The whole text as it reads, without waiting for the rest of a text that is going in: the lines that
  // are in, then the rest still to go in (TextLoad::toGoIn), each line with its own line end, as the
  // document holds them once they are all in. It reads from the control, where nothing changes while a
  // face uses it (no event is handled meanwhile).
  class WholeText {
   public:
    // The lines that are in (the last of them may go on in the rest).
    const TextDocument& in() const { return in_; }
    // The text with each line's own line end, as TextDocument::textWithLineEnds gives it.
    QString withLineEnds() const;
    // Its length, a line end counting with its own (as TextDocument::externalLength counts it).
    int length() const;
    // Its lines (a line split for the screen is one).
    int lineCount() const;
    // The text still to go in, with its own line ends: the last line that is in goes on with its first
    // line. Empty where the whole text is in.
    QString rest() const;
    // Line k of the rest, without its line end (line 0 goes on the last line that is in): lines read one
    // after another read the rest once (TextLoad::lineToGoIn).
    QString restLine(int k) const;

    // A match of a search (TextSearch) in the whole text: where it starts, in the places the search was
    // given in; where it starts and ends among the lines that are in (document positions), or else in
    // the rest (places in rest()), -1 where not.
    struct Found {
      int place = -1;
      int from = -1;
      int to = -1;
      qsizetype restFrom = -1;
      qsizetype restTo = -1;
    };
    // Where `what` is found from a place on, reading the text where it lies: the lines that are in from
    // the line of that place on, then the pieces of the rest (TextLoad::piecesToGoIn), never a copy of
    // the whole text. Places count as length() does. Down: the first match that starts at or after
    // `from` and ends at or before `until`; up: the last that starts at or before `from`.
    std::optional<Found> find(const TextSearch& what, int from, bool down, int until = INT_MAX) const;
    // The same from a document position among the lines that are in (the caret's), without counting the
    // places before it: down, a match that starts at or after it; up, one that starts before it. `place`
    // counts as the document positions in the block of the position do (nothing before it is counted).
    std::optional<Found> findAt(const TextSearch& what, int position, bool down) const;

   private:
    friend class PlainTextControl;
    WholeText(const TextDocument& in, TextLoad* rest) : in_(in), rest_(rest) {}
    // A search from the block `start`, whose first character stands at place `base` (textcontrolfind.cpp).
    std::optional<Found> findFrom(const TextSearch& what, const QTextBlock& start, int base, int from, int last,
                                  int until, bool down) const;
    const TextDocument& in_;
    TextLoad* rest_;
  };
  WholeText wholeText() const;
  // The text to change or select anywhere in, or to lay out whole: the rest of a text that is going in is
  // put in first. It changes what the control holds, not what its text is, and so is const.
  TextDocument& textAllIn() const;
  // The text as far as a place (counted as SelStart counts, a line end with its own length), to change or
  // select there: the rest is put in first unless the place lies before the end of what is in.
  TextDocument& textThrough(int place) const;
  // The text with the whole line of a document position, to change or select there: the rest is put in
  // first where that line is the last one that is in (the next piece goes on it).
  TextDocument& textThroughLineOf(int position) const;
  // While a text goes in, the first block of the line the next piece goes on (the last line that is in,
  // which may be split for the screen into the last blocks); invalid while none goes in.
  QTextBlock lineGoingOn() const;
  // The lines that are in so far, without waiting for the rest: for what concerns only them (the caret
  // and a selection among them, a line that is in, what is on the screen, Modified, the document's
  // signals).
  TextDocument& textInSoFar() const { return *text_; }

  // The caret and the selection, among the lines that are in.
  using QPlainTextEdit::cursorForPosition;
  using QPlainTextEdit::setTextCursor;
  using QPlainTextEdit::textCursor;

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
                const TextLoad::Seen& seen = {});
  // Puts the text in the selection's place (at the caret without one), its line breaks as the document's
  // line end has them; the caret ends behind it, nothing selected. One change (runAsOneChange).
  void replaceSelection(const QString& text);
  // The same for text from the user (a typed line break, a paste, a drop): one step of the undo history,
  // and the caret kept in view.
  void replaceSelectionByUser(const QString& text);
  // A line break typed: the document's line end (in a document of mixed line ends, the one most of its
  // lines have), and the indent of the line when the control indents new lines.
  void typeLineBreak();
  // Any other change the face makes at the caret or in the selection (deleting it, formatting it): while
  // the rest of a text goes in, noted as the user's changes are, so that it is part of the one undo step
  // (or made once the rest is in, where it would reach the last line that is in).
  void changeAtCaret(const std::function<void()>& change);

  // Pieces of a new text after the first go in without the document's signals: the faces settle their
  // own state here after each.
  virtual void afterLoadPiece() {}
  // A face's pass over a new text as it goes in: `piece` gets each piece that goes in from now on, as
  // TextLoad's `seen` gets it (changes it makes to that piece are part of the text that goes in, in the
  // undo history too), and `end` runs from the event loop once the whole text is in. False, with nothing
  // kept, when no text is going in; a text that gives way to another ends the pass without `end`.
  bool followLoad(TextLoad::Seen piece, std::function<void()> end);

  // --- what the faces add ---
  // Runs a change of several steps (the program's insertion, a paste, a line break and its indent) so
  // that the face reports it once.
  virtual void runAsOneChange(const std::function<void()>& change);
  // The Insert key's switch between inserting and typing over the text.
  virtual void switchInsertMode();

  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void dropEvent(QDropEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  friend class testing::TextInside;  // what tests look at (testing/textinside.h)
  class Loading;
  // The editor's own ways to the text, the control's alone: they know nothing of a text that goes in.
  using QPlainTextEdit::appendHtml;
  using QPlainTextEdit::appendPlainText;
  using QPlainTextEdit::blockCount;
  using QPlainTextEdit::clear;
  using QPlainTextEdit::copy;
  using QPlainTextEdit::createStandardContextMenu;
  using QPlainTextEdit::cut;
  using QPlainTextEdit::document;
  using QPlainTextEdit::find;
  using QPlainTextEdit::insertPlainText;
  using QPlainTextEdit::isUndoRedoEnabled;
  using QPlainTextEdit::maximumBlockCount;
  using QPlainTextEdit::moveCursor;
  using QPlainTextEdit::paste;
  using QPlainTextEdit::print;
  using QPlainTextEdit::redo;
  using QPlainTextEdit::selectAll;
  using QPlainTextEdit::setDocument;
  using QPlainTextEdit::setMaximumBlockCount;
  using QPlainTextEdit::setPlainText;
  using QPlainTextEdit::setUndoRedoEnabled;
  using QPlainTextEdit::toPlainText;
  using QPlainTextEdit::undo;
  // Puts the rest of a text that is going in in now (and of one that takes its place meanwhile).
  void putInRest() const;
  // Ends a loading where it is known whole (textcontrolloading.cpp).
  struct LoadingDeleter {
    void operator()(Loading* loading) const;
  };
  // Starts putting a new text in: its first lines now, the rest from the control's timer. `seen` gets
  // the pieces as they go in.
  void startLoad(std::unique_ptr<TextLoad> load, TextLoad::Seen seen = {});
  // What is told of each piece as it goes in.
  TextLoad::Seen pieceWatch();
  // Pieces for one turn of the event loop, or all the rest.
  void putInLoadPieces(bool all);
  void endLoad();
  // An event to the control while the rest goes in, delivered by `deliver`: a change the user makes with
  // it is noted so that it is one undo step with the load (or made after the rest is in, where it would
  // reach the last line that is in); one that needs the whole text waits for the rest first.
  bool deliverUserEdit(QEvent* e, const std::function<bool()>& deliver);
  bool handleKeyAtSplit(QKeyEvent* e);
  // Puts the caret where a change of the user's left it, in view; during a drop, once the drop is over.
  void placeCaretByUser(const QTextCursor& caret);
  // Undo and redo, the caret then where the step taken back or again says (caretAfterUndo_), in view.
  void undoOrRedo(bool undo);

  TextDocument* text_;
  bool insertKeySwitchesMode_ = false;
  bool indentsNewLines_ = false;
  std::unique_ptr<Loading, LoadingDeleter> loading_;
  // While a drop puts its text in: where the caret goes once it is over.
  bool dropping_ = false;
  QTextCursor droppedCaret_;
  // Where the caret goes after the undo step being taken back or again, where the step says so (the
  // editor's own undo puts it behind all the text the step changed).
  std::optional<int> caretAfterUndo_;
};

}  // namespace platform
