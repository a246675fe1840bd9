#pragma once
// The forms run time's multi-line text box: plain text whose lines end in CR LF (a file's own line ends
// are kept), positions that count a CR LF as two characters, the selection as SelStart, SelLength and
// SelText, a Change event on every change of the text (typed or set by the program), and word wrap at
// the box's edge or none.

#include <QColor>
#include <QPlainTextEdit>

namespace platform {

class TextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);  // clears the undo history, as a new text does

  int SelStart() const;
  void setSelStart(int start);  // collapses the selection to the caret at start
  int SelLength() const;
  void setSelLength(int length);  // extends from SelStart
  QString SelText() const;
  void setSelText(const QString& text);  // replaces the selection; the caret stands after the text

  int TextLength() const;  // characters, a CR LF counting two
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

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Pasted and dropped text goes in as setSelText puts it: its line ends kept, a long line split for the
  // screen.
  void insertFromMimeData(const QMimeData* source) override;
  // Copied and dragged text is SelText: its line ends as the text has them, no line break where a long
  // line is split for the screen.
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace platform
