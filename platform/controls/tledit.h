#pragma once
// The HTML editor control of arvolt32 (TLEdit): plain text with the file's own line ends, addressed by
// line (from 1) and position within the line (from 0); the selection as the four values StartLine,
// StartPos, EndLine, EndPos that FetchSelection reads and ApplySelection applies; colouring of tags and
// comments through the OnControlHighlight callback; a double click that reports the word under the mouse
// as the control defines words ("<IMG" with its "<" for a markup word); files read and written through
// platform/files/textfile.h (Windows-1252 or UTF-8 kept, atomic save). The keys, line ends, clipboard and input
// methods are the text control's (textcontrol.h); the Insert keys switch InsertMode, and AutoIndent
// indents a line begun with Enter.
//
// Large documents: colouring is lazy. Only the lines being painted (and the lines a double click looks at)
// are coloured; the comment state each line starts with is found by a fast scan that runs only as far as
// the lines shown (after loading, from the lines in comments noted while the file was read). A file is read
// into the control piece by piece, so its text is not held twice while loading. A change of the window's
// width does not lay out the whole text again without word wrap; with word wrap a long text is laid out
// for its new width once, after the resizing stopped (Qt then gives every line a layout object: on a 10 MB
// page about 90 MB).

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

#include "platform/controls/textcontrol.h"
#include "platform/files/filewrite.h"
#include "platform/text/textencoding.h"

namespace platform {

class TLEditHighlighter;

class TLEdit : public PlainTextControl {
  Q_OBJECT
 public:
  // Token kinds reported to OnControlHighlight and OnWordClick.
  enum TokenKind : int {
    tkText = 0,          // ordinary text
    tkMarkup = 1,        // a markup word with its "<": "<IMG", "</B", "<!DOCTYPE"
    tkEntity = 8193,     // a character entity: "&amp;", "&#160;"
    tkComment = 24577,   // "<!--" ... "-->", over several lines when it runs on
    tkTagEnd = 32768,    // the ">" that closes a tag opened by a markup word on its line
  };

  explicit TLEdit(QWidget* parent = nullptr);
  ~TLEdit() override;

  // --- selection by line (from 1) and position (from 0) ---
  // The two ends: Start is where the selection was begun (the anchor), End where the caret is, so a
  // selection made backwards has its Start after its End. Setting them changes nothing until ApplySelection.
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the selection's ends, set and read between FetchSelection and ApplySelection
  int StartLine = 1;
  int StartPos = 0;
  int EndLine = 1;
  int EndPos = 0;
  // NOLINTEND(misc-non-private-member-variables-in-classes)
  void FetchSelection();
  // Lines are clamped to 1..LineCount, positions to the line's length.
  void ApplySelection();

  // Selected characters, a line end counting with its own length (CR LF = 2).
  int SelLength() const;
  // The selected text with its line ends; with nothing selected the selection is first extended from
  // the caret to the end of its line (and applied), so the result is the rest of the line.
  QString GetSelText();
  // A copy of the selected text; none when nothing is selected.
  std::optional<QString> SelTextBlock() const;
  // Replaces the selection by a text (as SetSelText).
  void ReplaceSelFromBlock(const QString& block);
  // Replaces the selection by the text, or inserts it at the caret; the caret ends behind it. Line breaks
  // in the text (CR LF, LF or CR) take the document's line end where its lines all end alike, and keep
  // their own in a page of mixed line ends (a selection put back); a command's text goes in with
  // insertCommandText (textcontrol.h).
  void SetSelText(const QString& text);
  // An empty selection at the clamped line and position, then SetSelText(text).
  void InsertAt(int line, int pos, const QString& text);

  // --- lines and text ---
  int LineCount() const;
  int LineLength(int line) const;   // 0 outside 1..LineCount
  QString LineText(int line) const; // empty outside 1..LineCount
  QString Text() const;             // the whole text with its line ends

  // --- files ---
  // Replace the text by a file's contents (Windows-1252, or UTF-8 when the file is UTF-8; line ends kept);
  // clears the undo history and Modified, puts the caret at the start. A byte-order mark at the file's
  // start is not part of the text: it is noted, and written again at the start of every save. Returns
  // false, with LastError(), when the file cannot be read; the text is then unchanged. An empty name or
  // "<<untitled>>" does nothing and returns false.
  bool LoadFromFile(const QString& name);
  // Writes the text atomically: with CR line ends when MacStyleSave is on, LF when UnixStyleSave is on,
  // else with the text's own line ends; in the encoding it was read in (a new text: Windows-1252, or UTF-8
  // when it holds characters Windows-1252 lacks). Returns false, with LastError(), when the file could not
  // be written; the old file is then untouched. Modified is not changed: the caller clears it.
  bool SaveToFile(const QString& name);
  // The same, through a save's target (one walk of the path for all the save's steps).
  bool SaveToFile(SaveTarget& target);
  QString lastError() const { return lastError_; }

  bool Modified() const;
  void setModified(bool modified);
  // Read-only stops the user's editing (typing, cut, paste, delete, undo); the program's own changes
  // (SetSelText and the like) still apply. Set with setReadOnly().
  bool ReadOnly() const { return isReadOnly(); }

  // --- editing commands ---
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void clearSelection();  // deletes the selection
  void SelectAll();
  void Undo();
  void Redo();

  // --- the control's own dialogs and printing ---
  void Find();      // the find dialog; it searches while it is open
  void FindNext();  // repeats the last search (the find dialog when there was none)
  void Replace();   // the replace dialog
  // The print dialog on the Printer object's printer (printer.h), then the text or the selection. False
  // when cancelled (LastError() empty) or when it could not be printed (LastError() says why).
  bool Print();
  bool chooseFont();  // the font dialog (with colour), started on the control's font and colour

  // --- properties ---
  bool WordWrap() const;
  void setWordWrap(bool wrap);
  bool AutoIndent() const { return indentsNewLines(); }
  void setAutoIndent(bool on) { setIndentsNewLines(on); }
  // Colouring on or off. Setting it (also to the value it has) colours again with the current
  // OnControlHighlight; without a handler nothing is coloured.
  bool Highlight() const { return highlight_; }
  void setHighlight(bool on);
  int TabStopSize() const { return tabStopSize_; }  // in characters
  void setTabStopSize(int characters);
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): properties the program sets
  bool MacStyleSave = false;
  bool UnixStyleSave = false;
  // NOLINTEND(misc-non-private-member-variables-in-classes)
  int FirstVisiblePos() const;  // first visible column
  void setFirstVisiblePos(int column);
  int InsertMode() const;  // 1 insert, 0 overwrite
  void setInsertMode(int mode);
  QColor FontColor() const;
  void setFontColor(const QColor& c);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& c);
  // The colouring rule text; kept as given. The rule the control applies is HTML's: markup words, tag
  // ends, entities and comments as in TokenKind.
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): a property the program sets
  QString Syntax;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // --- events ---
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the control's events, set by the program
  std::function<void()> OnChange;      // after every change of the text or of the caret
  std::function<void()> OnChangeMode;  // after insert/overwrite mode changed
  std::function<void()> OnHorzScroll;  // after the horizontal scroll position changed
  // Before a typed character (a key's, or one an input method commits) is inserted; setting the key to 0
  // suppresses it, another key replaces it.
  std::function<void(QChar& key)> OnKeyPress;
  // A word was double-clicked: its kind, its text and the position of its first character in its line.
  // The selection then lies on the word.
  std::function<void(int kind, const QString& word, int position)> OnWordClick;
  // Asked for the colours of each token while colouring: the handler sets the text and background colour
  // (they arrive as the font colour and the background colour).
  std::function<void(int kind, const QString& token, QColor& textColor, QColor& backColor)> OnControlHighlight;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void runAsOneChange(const std::function<void()>& change) override;
  void switchInsertMode() override;
  void afterLoadPiece() override;

 private:
  friend class TLEditHighlighter;
  class SearchDialog;
  struct Search {
    QString text;
    QString replacement;
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;
  };

  bool colouringActive() const { return highlight_ && static_cast<bool>(OnControlHighlight); }
  // Colours again every line as it is next painted (after the callback's colours changed).
  void recolourAll();
  void ensureStates(int blockNumber);
  void ensureStatesFromLoad(int last);
  bool keepLoadedStates(int first, int last, int delta);
  void noteLoadedComments(QStringView lines, int at);
  bool lineIsIn(int line) const;
  void colourBlock(const QTextBlock& block);
  void rehighlight(const QTextBlock& block);
  void dropColouring(bool clearFormats);
  void onContentsChange(int from, int removed, int added);
  void notifyChange();
  void beginQuiet() { ++quiet_; }
  void endQuiet(bool changed);
  void updateTabStops();
  void setPaletteColor(QPalette::ColorRole role, const QColor& c);
  QTextCursor cursorAt(int line, int pos) const;
  bool findNext(const Search& s, bool quiet);
  int replaceAll(const Search& s);
  void runSearchDialog(bool replace);

  TLEditHighlighter* highlighter_ = nullptr;
  bool highlight_ = true;
  int tabStopSize_ = 8;
  // The comment states of the blocks before this one are known; a block among them with no state has no
  // comment mark (the load found none on it).
  int statesValidTo_ = 0;
  // The lines that start or end inside a comment (block number, state), found while the text was
  // loaded, in order; kept while no line is split for the screen and no edit changes the comments of the
  // lines behind it (an edit notes the states of the lines it changed, and moves those behind). The
  // states of lines up to statesValidTo_ are set from them: the others have none, which means no comment.
  std::vector<std::pair<int, int>> loadedStates_;
  std::size_t loadedStatesUsed_ = 0;
  bool statesFromLoad_ = false;
  bool loadEndsInComment_ = false;  // the last block loaded so far starts inside a comment
  int blockCount_ = 1;
  int colouring_ = 0;      // document changes made by colouring, not by editing
  bool loading_ = false;
  bool anyColoured_ = false;
  int quiet_ = 0;          // changes made inside one operation that reports once
  bool pendingChange_ = false;
  TextEncoding encoding_ = TextEncoding::Windows1252;
  QString lastError_;
  std::optional<Search> lastSearch_;
};

}  // namespace platform
