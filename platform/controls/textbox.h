#pragma once
// The forms run time's multi-line text box: plain text whose lines end in CR LF (a file's own line ends
// are kept), positions that count a CR LF as two characters, the selection as SelStart, SelLength and
// SelText, a Change event on every change of the text (typed or set by the program), and word wrap at
// the box's edge or none. Keys, line ends and the clipboard are the text control's (textcontrol.h); the
// box has no overwrite mode of its own (Insert switches nothing).

#include <QColor>

#include "platform/controls/textcontrol.h"

namespace platform {

class TextBox : public PlainTextControl {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);  // clears the undo history, as a new text does
  // Replaces the whole text as one step of the undo history, line ends and all: Undo gives the old text
  // back. The caret goes to the start.
  void replaceWholeText(QString&& text);

  int SelStart() const;
  void setSelStart(int start);  // collapses the selection to the caret at start
  int SelLength() const;
  void setSelLength(int length);  // extends from SelStart
  QString SelText() const;
  // Replaces the selection; the caret stands after the text. Its line breaks take the document's line end
  // where its lines all end alike, and keep their own in a page of mixed line ends; a command's text goes
  // in with insertCommandText (textcontrol.h).
  void setSelText(const QString& text);

  int TextLength() const;  // characters, a CR LF counting two
  // Where `what` is found first, counted as SelStart counts, without selecting it: down, the first match
  // that starts at or after `from`; up, the last that starts at or before it; -1 where there is none. It
  // reads the text from the line of `from` on, and waits for nothing (the rest of a page that goes in is
  // read as it is held).
  int search(const TextSearch& what, int from, bool down) const;
  // Lines as the box shows them: with word wrap on, a wrapped line counts once per screen line.
  int LineCount() const;

  bool WordWrap() const;
  void setWordWrap(bool wrap);

  QColor BackColor() const;
  void setBackColor(const QColor& c);
  QColor ForeColor() const;
  void setForeColor(const QColor& c);

 Q_SIGNALS:
  void Change();
};

}  // namespace platform
