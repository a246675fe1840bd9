#pragma once
// The rich-text control: a text editor whose programs treat it mostly as a plain-text buffer (HTML
// source), with character formatting (font, size, bold, italic, underline, strike-out, colour) that
// the programs set on the selection and that survives in its RTF.
//
// Text and positions are those of the Windows control: Text gives the lines joined by their line ends
// (CR LF for typed lines; a loaded text keeps its own, plaintext.h), and SelStart, SelLength and Find
// count a CR LF as two characters, so that a position taken from Text selects the same characters.
//
// Events: Change when the text or its formatting changes; SelChange when the selection or the caret
// moves or the user changes the text (typing, deleting, pasting, undo), and when the program sets the
// text or the selection (once per property set), but not for formatting the program sets; KeyDown,
// KeyPress and KeyUp before the control acts on a key, where a handler that sets the key code to 0
// swallows the key; MouseDown with the button and the place in twips.
//
// Keys: shortcuts of the window's menus come before the control's own keys (as menu accelerators do on
// the original platform); Shift+Enter makes a line break as Enter does. Pasting and dropping insert the
// plain text only, never formatting from other programs; copying puts the plain text on the clipboard.
// There is no built-in context menu: programs show their own on MouseDown.

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <functional>

#include "platform/textfile.h"

class QPrinter;

namespace platform {

class VBPrinter;

// The forms run time's key code (vbKeyA = 65, vbKeyF1 = 112, vbKeyDelete = 46, ...) of a Qt key; 0 when
// it has none.
int vbKeyCode(int qtKey);
// The Shift argument of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int vbShiftState(Qt::KeyboardModifiers modifiers);

class RichTextBox : public QPlainTextEdit {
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
  QString TextRTF() const;
  // Replaces the contents with RTF; text that is not RTF is taken as plain text (as the control does).
  void setTextRTF(const QString& rtf);

  // --- selection ---
  int SelStart() const;
  void setSelStart(int start);  // moves the caret there; nothing stays selected
  int SelLength() const;
  void setSelLength(int length);  // selects from SelStart
  QString SelText() const;
  // Replaces the selection (or inserts at the caret); the caret stands after the text, nothing selected.
  void setSelText(const QString& text);
  QString SelRTF() const;
  void setSelRTF(const QString& rtf);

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

  // --- search ---
  // Finds `text` and selects it (not with rtfNoHighlight); returns its position, or -1 with the
  // selection left alone. With start < 0 the search covers the selection when there is one, else the
  // whole text; otherwise it runs from `start` to `end` (end < 0: the end of the text), and a match
  // must lie wholly inside. Options: rtfWholeWord (2), rtfMatchCase (4; otherwise case is ignored),
  // rtfNoHighlight (8).
  int Find(const QString& text, int start = -1, int end = -1, int options = 0);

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
  // rtfRTF writes TextRTF. Atomic: a failed save leaves the old file whole.
  bool SaveFile(const QString& path, FileType type = rtfRTF, QString* error = nullptr) const;
  TextEncoding encoding() const { return encoding_; }
  void setEncoding(TextEncoding e) { encoding_ = e; }

  // --- printing ---
  // Prints the selection, or the whole text when nothing is selected, as one print job on `printer`.
  // False when the printer could not be opened.
  bool SelPrint(QPrinter& printer) const;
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
  // The control's font: the font of the whole text and of new text.
  QFont Font() const;
  void setFont(const QFont& font);
  QColor BackColor() const;
  void setBackColor(const QColor& color);
  // Locked: the user can select and copy but not change the text; the program still can.
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool locked);
  // HideSelection: the selection is drawn only while the control has the focus (default true).
  bool HideSelection() const { return hideSelection_; }
  void setHideSelection(bool hide);
  // MaxLength: the most characters the user can type or paste (0: no limit); the program's own
  // changes are not limited.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length) { maxLength_ = std::max(0, length); }

 Q_SIGNALS:
  void Change();
  void SelChange();
  void KeyDown(int& KeyCode, int Shift);
  void KeyPress(int& KeyAscii);
  void KeyUp(int& KeyCode, int Shift);
  void MouseDown(int Button, int Shift, int X, int Y);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  class Batch;
  class Formatting;
  class ScrollBarFirst;
  void programChange(const std::function<void()>& change);
  void mergeFormat(const QTextCharFormat& format);
  QTextCharFormat selectionFormat() const;
  QFont selectionFont() const;
  QTextCursor rangeCursor(int docFrom, int docTo) const;
  void applyPalette();
  void applyWrapWidth();
  void onContentsChanged();
  void onCursorMoved();
  void reportSelection();
  // Inserts typed or pasted text within MaxLength; false when nothing could be inserted.
  bool insertUserText(const QString& text);

  TextEncoding encoding_ = TextEncoding::Windows1252;
  int rightMargin_ = 0;
  bool hideSelection_ = true;
  int maxLength_ = 0;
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
