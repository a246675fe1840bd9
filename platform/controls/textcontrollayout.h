#pragma once
// How the text control lays its lines out on the screen (textcontrol.h): as Qt's plain-text layout does,
// each line with a QTextLayout of its own made when the line is first needed (shown, or passed by the
// caret), but with the width the lines are laid out for kept apart. A new width (the control resized, a
// scroll bar shown or hidden) is taken at once and lays out no line: a line is laid out again for it when
// it is next needed, and the lines that are not keep what they had (none, for most lines of a page of
// megabytes: what went in was never shown), the scroll bar counting them as before. Qt's own layout lays
// out every line of the text again for a new width and gives each a QTextLayout, which for a page of a
// million lines doubles the memory the page takes and keeps the program busy for most of a second.
//
// The same holds where the widest line gets narrower: the document's width stays that of the widest line
// laid out (Qt's layout looks through every line, giving each a QTextLayout) until the width changes or
// the text is replaced.

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextLayout;

namespace platform {

class TextControlLayout final : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  explicit TextControlLayout(QTextDocument* document);
  // The layout of a text control's document (which always has one).
  static TextControlLayout& of(const QTextDocument& doc) {
    return *static_cast<TextControlLayout*>(doc.documentLayout());
  }

  // The width of the text area the lines are laid out for (where they wrap when the document's text
  // option wraps them); 0, as made, for none: lines are laid out as wide as they are.
  qreal width() const { return width_; }
  void setWidth(qreal width);

  // How many lines of the screen the text takes at the width there is now: every line as it wraps at
  // that width, whether it was laid out for it or not. The lines are measured in a layout of the count's
  // own, which is kept for none of them.
  int screenLineCount() const;

  QRectF blockBoundingRect(const QTextBlock& block) const override;
  QSizeF documentSize() const override;
  QRectF frameBoundingRect(QTextFrame* frame) const override;

 protected:
  void documentChanged(int from, int removed, int added) override;

 private:
  // The width the lines of `block` are laid out at.
  qreal lineWidth(const QTextBlock& block) const;
  // Whether the block is laid out, for the width there is now.
  bool isLaidOut(const QTextBlock& block) const;
  void layOut(const QTextBlock& block) const;
  // Tells the views that the document's size changed: once more after they took it in where they laid
  // out lines that changed it meanwhile, not from within.
  void tellSize() const;

  qreal width_ = 0;
  mutable qreal widest_ = 0;  // the widest line laid out since the width or the text was last new
  int blockCount_ = 1;        // the document's blocks when it last changed
  mutable bool tellingSize_ = false;
  mutable bool sizeChangedMeanwhile_ = false;
};

}  // namespace platform
