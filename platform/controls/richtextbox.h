#pragma once
// The rich-text control: a text editor whose programs treat it mostly as a plain-text buffer (HTML
// source), with character formatting (font, size, bold, italic, underline, strike-out, colour) that
// the programs set on the selection and that survives in its RTF.
//
// Text and positions are those of the Windows control: Text gives the lines joined by their line ends (a
// loaded text keeps its own; typed and inserted lines take the document's, textcontrol.h), and SelStart,
// SelLength and Find count a CR LF as two characters, so that a position taken from Text selects the same
// characters.
//
// Events: Change when the text or its formatting changes; SelChange when the selection or the caret
// moves or the user changes the text (typing, deleting, pasting, undo), and when the program sets the
// text or the selection (once per property set), but not for formatting the program sets; KeyDown and
// KeyPress before the control acts on a key (KeyPress also for a character an input method commits),
// where a handler that sets the key code to 0 swallows the key; MouseDown with the button and the place in
// twips.
//
// Keys: shortcuts of the window's menus come before the control's own keys (as menu accelerators do on
// the original platform); the Insert key is left to the programs' KeyDown. Line
// breaks, pasting, dropping and copying are the text control's (textcontrol.h): plain text only, never
// formatting from other programs. There is no built-in context menu: programs show their own on MouseDown.

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <functional>
#include <utility>
#include <vector>

#include "platform/controls/textcontrol.h"
#include "platform/text/textencoding.h"

namespace platform {

class VBPrinter;

class RichTextBox : public PlainTextControl {
  Q_OBJECT
 public:
  enum FileType { rtfRTF = 0, rtfText = 1 };
  enum FindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

  explicit RichTextBox(QWidget* parent = nullptr);

  // --- text ---
  QString Text() const;
  // Replaces the whole text (undo history cleared); the new text takes the format of the insertion
  // point, the caret goes to the start.
  void setText(const QString& text);
  // The same, taking over the text's buffer: a text of megabytes is not copied once more.
  void setText(QString&& text);
  // Replaces the whole text as one step of the undo history, line ends and all: Undo gives the old text
  // back. The caret goes to the start.
  void replaceWholeText(const QString& text);
  int TextLength() const;  // Len(Text)

  // --- selection ---
  int SelStart() const;
  void setSelStart(int start);  // moves the caret there; nothing stays selected
  int SelLength() const;
  void setSelLength(int length);  // selects from SelStart
  // The selection as the user made it, its direction too: where it began (its anchor) and where the caret
  // stands, counted as SelStart counts; a command that selects for its own use gives it back with
  // setSelection.
  struct Selection {
    int anchor = 0;
    int caret = 0;
  };
  Selection selection() const;
  void setSelection(const Selection& selection);
  QString SelText() const;
  // Replaces the selection (or inserts at the caret); the caret stands after the text, nothing selected.
  // Its line breaks take the document's line end where its lines all end alike, and keep their own in a
  // page of mixed line ends (a selection put back); a command's text goes in with insertCommandText
  // (textcontrol.h).
  void setSelText(const QString& text);

  // --- formatting of the selection, or of the insertion point when nothing is selected ---
  // Reading gives the format of the first selected character (of the insertion point without a
  // selection).
  QColor SelColor() const;  // the text colour; the default text colour where none is set
  void setSelColor(const QColor& color);
  QString SelFontName() const;
  void setSelFontName(const QString& name);
  double SelFontSize() const;  // points
  void setSelFontSize(double points);
  bool SelBold() const;
  void setSelBold(bool on);
  bool SelItalic() const;
  void setSelItalic(bool on);
  bool SelUnderline() const;
  void setSelUnderline(bool on);
  bool SelStrikeThru() const;
  void setSelStrikeThru(bool on);

  // --- many stretches at once (a program's pass over the whole text) ---
  // A stretch of the text: where it starts and how long it is, counted as SelStart and SelLength count.
  struct Stretch {
    int start = 0;
    int length = 0;
  };
  // Gives the stretches (ascending, none overlapping) the colour, as setSelColor gives it to a selection,
  // in one change of the program's: one step of the undo history, Change once; the selection stays.
  void setColorOf(const std::vector<Stretch>& stretches, const QColor& color);
  // Puts each text in the place of its stretch (ascending, none overlapping) as setSelText does, in one
  // change of the program's: one step of the undo history, Change and SelChange once; the selection
  // keeps its place in the text. A text as long as its stretch, in one line, takes the place of the
  // stretch's characters one by one: they keep their formats, and a long line its splits for the screen.
  void replaceStretches(const std::vector<std::pair<Stretch, QString>>& replacements);
  // A colouring pass of the program's over the text as it is and as the rest of a page of megabytes goes
  // in, so that the page answers at once: `pass` gets the text a piece at a time, in order (first what
  // is in, then each piece as it goes in; the whole text at once where it is all in already), its lines
  // joined by U+2029, and colours stretches of the piece it was given (from and to, places in that
  // piece) with the function it gets beside it, as setColorOf colours them. `end` follows once the whole
  // text is in (from the event loop; at once where it was all in already). What the user types meanwhile
  // is no part of the pieces. The selection stays; Change fires once, for what is in.
  using ColourStretch = std::function<void(qsizetype from, qsizetype to, const QColor& color)>;
  void colourAsItGoesIn(const std::function<void(QStringView piece, const ColourStretch& colour)>& pass,
                        const std::function<void()>& end);

  // --- search ---
  // Finds `text` and selects it (not with rtfNoHighlight); returns its position, or -1 with the
  // selection left alone. With start < 0 the search covers the selection when there is one, else the
  // whole text; otherwise it runs from `start` to `end` (end < 0: the end of the text), and a match
  // must lie wholly inside. Options: rtfWholeWord (2), rtfMatchCase (4; otherwise case is ignored),
  // rtfNoHighlight (8).
  int Find(const QString& text, int start = -1, int end = -1, int options = 0);
  // Where `what` is found first, counted as SelStart counts, without selecting it: down, the first match
  // that starts at or after `from`; up, the last that starts at or before it; -1 where there is none. It
  // reads the text from the line of `from` on, and waits for nothing (wholeText).
  int search(const TextSearch& what, int from, bool down) const;
  // The search Find makes for its options.
  static TextSearch searchFor(const QString& text, int options);

  // Where the search goes on after a replacement of ReplaceAll.
  enum class ResumeAt {
    AfterReplacement,  // right behind the replacement
    // before the replaced occurrence, by as many characters as it had: an occurrence that the replacement
    // completes with the text before it is found too (for a search that starts where no occurrence stands
    // before it, as at the start of the text)
    BeforeMatch,
  };
  // Replaces occurrences one after another, as one change of the program's (one undo step; Change and
  // SelChange fire once): the first found as Find finds it from `start` (-1: the selection when there is
  // one, else the whole text), each next one from where `resume` says, to the end of the text, until a
  // search finds nothing. With BeforeMatch only the first `backUps` replacements search before the
  // replaced occurrence, later ones behind them, so that a replacement that makes a new occurrence each
  // time still ends. Each replacement is as setSelText makes it. The caret ends behind the last
  // replacement; with none the selection stays. Returns how many were made.
  long long ReplaceAll(const QString& text, const QString& replacement, int start, int options,
                       ResumeAt resume = ResumeAt::AfterReplacement, long long backUps = 0);

  // --- files ---
  // rtfText: the file's text (textfile.h: Windows-1252 or UTF-8, line ends kept); rtfRTF: RTF, and a
  // file that is not RTF fails with "Invalid file format". On failure the contents are unchanged and
  // *error says why.
  bool LoadFile(const QString& path, FileType type = rtfRTF, QString* error = nullptr);
  // rtfText writes Text in the encoding the text was loaded with (Windows-1252 for a new text; UTF-8
  // when Windows-1252 cannot hold it), so that a text loaded and saved unchanged gives the same bytes;
  // rtfRTF writes the text with its formatting as RTF. Atomic: a failed save leaves the old file whole.
  bool SaveFile(const QString& path, FileType type = rtfRTF, QString* error = nullptr) const;
  TextEncoding encoding() const { return encoding_; }
  void setEncoding(TextEncoding e) { encoding_ = e; }

  // --- printing ---
  // Prints the selection (or the whole text) into the Printer object's open document from its
  // CurrentY, starting new pages as needed; CurrentY ends below the text. The document stays open.
  bool SelPrint(VBPrinter& printer) const;
  // Prints the whole text into the Printer object's open document as SelPrint does, whatever is selected.
  bool printAll(VBPrinter& printer) const;

  // --- control properties ---
  // RightMargin: where lines wrap, in twips from the left edge of the text (at the control's edge when
  // that comes first); 0 wraps at the control's edge.
  int RightMargin() const { return rightMargin_; }
  void setRightMargin(int twips);
  // HideSelection: the selection is drawn only while the control has the focus (default true).
  void setHideSelection(bool hide);

 Q_SIGNALS:
  void Change();
  void SelChange();
  void KeyDown(int& KeyCode, int Shift);
  void KeyPress(int& KeyAscii);
  void MouseDown(int Button, int Shift, int X, int Y);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void changeEvent(QEvent* e) override;
  // A change made by the program, or a paste or line break of the user's: the events it causes wait for
  // its end, then Change (when the contents changed) and SelChange fire once.
  void runAsOneChange(const std::function<void()>& change) override;

 private:
  class Batch;
  class Formatting;
  void mergeFormat(const QTextCharFormat& format);
  QTextCharFormat selectionFormat() const;
  QFont selectionFont() const;
  void applyPalette();
  void applyWrapWidth();
  void onContentsChanged();
  void onCursorMoved();
  void reportSelection();

  TextEncoding encoding_ = TextEncoding::Windows1252;
  int rightMargin_ = 0;
  bool hideSelection_ = true;
  int batch_ = 0;              // programmatic changes under way: the events wait for their end
  bool changedInBatch_ = false;
  int formatting_ = 0;         // the program is setting formats
  int revision_ = 0;           // counts the changes of the text
  int lastAnchor_ = -1;        // the selection and text SelChange last reported
  int lastPosition_ = -1;
  int lastRevision_ = 0;
  mutable QString text_;       // Text, kept until the document changes
  mutable bool textValid_ = false;
};

}  // namespace platform
