// The text control and its text: the whole text replaced or loaded, the program's and the user's
// insertions, and the undo history (textcontrol.h). Its keys are in textcontrolkeys.cpp, the clipboard
// and drops in textcontrolclipboard.cpp, a long text going in a piece at a time in textcontrolloading.cpp,
// its width in textcontrolwidth.cpp.
#include "platform/controls/textcontrol.h"

#include <QFileInfo>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/controls/textcontrollayout.h"
#include "platform/files/fileread.h"
#include "platform/text/textload.h"

namespace platform {
namespace {

// A whole new text that cannot fit in the control shows the vertical scroll bar before it goes in: the bar
// appearing afterwards would narrow the text area and lay out every line of the text once more (and keep
// a layout for each). A text of `characters` characters is at least characters / (width + 1) rows high,
// as every character but a line end is a pixel wide at least and a line end starts a row. Where the
// text fits after all, the bar goes again once it is in, as it would have.
class ScrollBarFirst {
 public:
  ScrollBarFirst(QPlainTextEdit* edit, qint64 characters) : edit_(edit) {
    if (!edit->isVisible() || edit->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return;
    const QWidget* area = edit->viewport();
    const qint64 rows = characters / (qint64(area->width()) + 1);
    const int lineHeight = std::max(1, edit->fontMetrics().lineSpacing());
    if (rows <= area->height() / lineHeight + 1) return;
    shown_ = true;
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  ~ScrollBarFirst() {
    if (shown_) edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  ScrollBarFirst(const ScrollBarFirst&) = delete;
  ScrollBarFirst& operator=(const ScrollBarFirst&) = delete;

 private:
  QPlainTextEdit* edit_;
  bool shown_ = false;
};

}  // namespace

PlainTextControl::PlainTextControl(QWidget* parent) : QPlainTextEdit(parent), text_(new TextDocument(this)) {
  mapLargeBlocks();  // text/textdocument.h
  text_->setDocumentLayout(new TextControlLayout(text_));
  // The control's document is of our class, in place of the editor's own (which goes with it).
  const QTextDocument* own = QPlainTextEdit::document();
  text_->setDefaultFont(own->defaultFont());
  text_->setDocumentMargin(own->documentMargin());
  setDocument(text_);
  setTabChangesFocus(false);
}

PlainTextControl::~PlainTextControl() = default;

// --- the text ---

void PlainTextControl::replaceText(QString&& text, bool keepUndo, bool keepFormat) {
  const ScrollBarFirst bar(this, text.size());
  runAsOneChange([&] {
    const QTextCharFormat format = keepFormat ? currentCharFormat() : QTextCharFormat();
    if (keepUndo) {
      textAllIn().setText(std::move(text), keepUndo, format);
    } else {
      startLoad(TextLoad::ofText(textInSoFar(), std::move(text), format, pieceWatch()));
    }
    setTextCursor(QTextCursor(document()));
    if (keepFormat) setCurrentCharFormat(format);
  });
}

bool PlainTextControl::loadText(const QString& path, TextEncoding* encoding, QString* error, bool keepFormat,
                                const TextLoad::Seen& seen) {
  // At least a character for every three bytes of the file (UTF-8).
  const ScrollBarFirst bar(this, QFileInfo(path).size() / 3);
  const QTextCharFormat format = keepFormat ? currentCharFormat() : QTextCharFormat();
  auto file = std::make_unique<FileReader>();
  if (!file->open(path, error)) return false;
  std::unique_ptr<TextLoad> load =
      TextLoad::ofFile(textInSoFar(), std::move(file), format, pieceWatch(), encoding, error);
  if (!load) return false;
  startLoad(std::move(load), seen);
  setTextCursor(QTextCursor(document()));
  if (keepFormat) setCurrentCharFormat(format);
  return true;
}

void PlainTextControl::replaceSelection(const QString& text) {
  changeAtCaret([&] {
    runAsOneChange([&] {
      QTextCursor c = textCursor();
      textInSoFar().insertText(c, text);
      c.clearSelection();
      setTextCursor(c);
    });
  });
}

void PlainTextControl::replaceSelectionByUser(const QString& text) {
  runAsOneChange([&] {
    QTextCursor c = textCursor();
    c.beginEditBlock();
    textInSoFar().insertText(c, text);
    c.endEditBlock();
    c.clearSelection();
    placeCaretByUser(c);
  });
}

void PlainTextControl::placeCaretByUser(const QTextCursor& caret) {
  if (dropping_) {
    droppedCaret_ = caret;
    return;
  }
  setTextCursor(caret);
  ensureCursorVisible();
}

void PlainTextControl::runAsOneChange(const std::function<void()>& change) { change(); }

QString PlainTextControl::typedLineEnd() const { return lineEndText(textInSoFar().lineEnd()); }

QRect PlainTextControl::selectionRect() const {
  const QTextCursor c = textCursor();
  QTextCursor start(c);
  start.setPosition(c.selectionStart());
  QTextCursor end(c);
  end.setPosition(c.selectionEnd());
  return cursorRect(start).united(cursorRect(end));
}

bool PlainTextControl::hasText() const { return !textInSoFar().isEmpty(); }

void PlainTextControl::undoLastChange() { undoOrRedo(/*undo=*/true); }

void PlainTextControl::redoLastChange() { undoOrRedo(/*undo=*/false); }

void PlainTextControl::undoOrRedo(bool undo) {
  putInRest();
  if (isReadOnly()) return;
  caretAfterUndo_.reset();
  if (undo) QPlainTextEdit::undo();
  else redo();
  if (const std::optional<int> at = std::exchange(caretAfterUndo_, std::nullopt)) {
    QTextCursor caret(text_);
    caret.setPosition(std::clamp(*at, 0, text_->characterCount() - 1));
    setTextCursor(caret);
  }
  ensureCursorVisible();
}

void PlainTextControl::selectWholeText() {
  putInRest();
  selectAll();
}

bool PlainTextControl::canUndo() const {
  return isLoading() ? textInSoFar().isModified() : textInSoFar().isUndoAvailable();
}

PlainTextControl::UndoStep::UndoStep(PlainTextControl& control) : cursor_(&control.textAllIn()) {
  cursor_.beginEditBlock();
}

PlainTextControl::UndoStep::~UndoStep() { cursor_.endEditBlock(); }

}  // namespace platform
