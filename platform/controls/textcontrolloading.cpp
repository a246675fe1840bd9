// How the text control takes a whole new text of megabytes: its first lines at once, the rest a piece at a
// time from the control's own timer, while the user reads, scrolls and types in the lines that are in.
//
// The control guards its text at its own surface. The faces read it whole (wholeText), which answers at
// once from the lines that are in and the rest the loader still holds; they change or select anywhere in it
// through textAllIn and textThrough..., which put the rest in first; and they reach the lines in so far
// through textInSoFar. The programs reach the text through nothing but the faces. The user's changes come
// through the control's own event handlers: a key, an input method's text, a paste (keyboard or middle
// button) or a drop lands at once where what it changes lies between whole lines that are in, never in the
// last line (where the next piece goes on); each such change's lines are noted before and after it, so
// that once the whole text is in, what was done meanwhile is one step of the undo history. A key waits for
// the rest only where the editor moves the caret or the view into it, or selects or changes it (Ctrl+End,
// Ctrl+A, Undo), and so does a change of the last line; a key the editor does nothing with (Escape, a
// function key, a shortcut of the program's that falls through to it) is answered at once on what is in
// (keyWhileLoading). The caret and the selection keep their places as pieces go in behind them, also at
// the very end of what is in, so that what is typed next lands there.
//
// Waiting for the rest runs no event loop. While the rest goes in, exactly two things of the program run,
// a few times a second: the handlers of waitProgress (a status line, a status bar), and the painting of
// the window the control is in, where it changed (the progress it shows, the control's scroll bar and
// lines on the screen, and with them a face's colouring of those lines). Nothing else: no timer, queued
// call, socket message, deletion or close, no key or click, and no other window is painted (Waiting).

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/busypointer.h"
#include "platform/controls/textcontrol.h"
#include "platform/text/textdocument.h"
#include "platform/text/textload.h"

namespace platform {
namespace {

// The characters put in at once: more than a screenful of any page.
constexpr qsizetype kFirstPiece = 64 * 1024;
// The characters of each later piece, and the time the pieces of one turn of the event loop may take:
// a key waits no longer than that.
constexpr qsizetype kLaterPiece = 8 * 1024;
constexpr qint64 kTurnNanoseconds = 4'000'000;
constexpr qint64 kSizeIntervalMilliseconds = 100;
// While a command waits for the rest, the progress is told (waitProgress) and the window the control is in
// painted this often.
constexpr qint64 kWaitPaintMilliseconds = 100;
// A command that waits for more than this much of a text (bytes of a file, characters of a text) shows
// the busy pointer and how far the rest has come.
constexpr qsizetype kBusyRest = 1024 * 1024;

// A block as the document holds it: its formats and its text in runs of one format each.
struct BlockImage {
  QTextBlockFormat format;
  QTextCharFormat charFormat;
  std::vector<std::pair<QString, QTextCharFormat>> runs;
};

std::vector<BlockImage> imagesOf(const QTextDocument& doc, int first, int count) {
  std::vector<BlockImage> images;
  QTextBlock b = doc.findBlockByNumber(first);
  for (int k = 0; k < count && b.isValid(); ++k, b = b.next()) {
    BlockImage image{b.blockFormat(), b.charFormat(), {}};
    for (auto it = b.begin(); !it.atEnd(); ++it)
      image.runs.emplace_back(it.fragment().text(), it.fragment().charFormat());
    images.push_back(std::move(image));
  }
  return images;
}

// Puts `images` in the place of the `count` blocks from block `first` on.
void replaceBlocks(QTextDocument& doc, int first, int count, const std::vector<BlockImage>& images) {
  const QTextBlock from = doc.findBlockByNumber(first);
  const QTextBlock to = doc.findBlockByNumber(first + count - 1);
  QTextCursor c(&doc);
  c.setPosition(from.position());
  c.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  for (std::size_t k = 0; k < images.size(); ++k) {
    const BlockImage& image = images[k];
    if (k == 0) {
      c.setBlockFormat(image.format);
      c.setBlockCharFormat(image.charFormat);
    } else {
      c.insertBlock(image.format, image.charFormat);
    }
    for (const auto& [text, format] : image.runs) c.insertText(text, format);
  }
}

// A key's change while the text went in: the lines from `first` on before and after it.
struct LoadEdit {
  int first = 0;
  std::vector<BlockImage> before;
  std::vector<BlockImage> after;
};

// The text of block images, one character for each block break, as document positions count it.
QString textOf(const std::vector<BlockImage>& images) {
  QString text;
  for (std::size_t k = 0; k < images.size(); ++k) {
    if (k > 0) text += QChar::ParagraphSeparator;
    for (const auto& run : images[k].runs) text += run.first;
  }
  return text;
}

// Where an edit's change ends, from the start of its lines: in the lines as they were (`before`), or as
// the edit left them.
int changeEnd(const LoadEdit& e, bool before) {
  const QString was = textOf(e.before);
  const QString is = textOf(e.after);
  const qsizetype shorter = std::min(was.size(), is.size());
  qsizetype prefix = 0;
  while (prefix < shorter && was[prefix] == is[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && was[was.size() - 1 - suffix] == is[is.size() - 1 - suffix]) ++suffix;
  return int((before ? was.size() : is.size()) - suffix);
}

// What was typed while the text went in, as one step of the undo history. The caret is to go where the
// editor's own undo and redo put it, behind the first change as it was or behind the last as it is:
// `placeCaret` is told where.
class EditsWhileLoading final : public QAbstractUndoItem {
 public:
  EditsWhileLoading(QTextDocument& doc, std::vector<LoadEdit> edits, std::function<void(int)> placeCaret)
      : doc_(doc),
        edits_(std::move(edits)),
        placeCaret_(std::move(placeCaret)),
        undoneCaret_(changeEnd(edits_.front(), true)),
        doneCaret_(changeEnd(edits_.back(), false)) {}
  void undo() override {
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it)
      replaceBlocks(doc_, it->first, int(it->after.size()), it->before);
    placeCaret_(doc_.findBlockByNumber(edits_.front().first).position() + undoneCaret_);
  }
  void redo() override {
    for (const LoadEdit& e : edits_) replaceBlocks(doc_, e.first, int(e.before.size()), e.after);
    placeCaret_(doc_.findBlockByNumber(edits_.back().first).position() + doneCaret_);
  }

 private:
  QTextDocument& doc_;
  std::vector<LoadEdit> edits_;
  std::function<void(int)> placeCaret_;
  int undoneCaret_;
  int doneCaret_;
};

// What a key does to the text while it goes in: moves the caret or the view among the lines that are in,
// types there (a change noted as one), needs the rest (it moves or the view goes into it, or it selects or
// changes it), or is nothing the editor acts on (the program's own keys, Escape, a function key, a
// modifier alone), which goes on at once on what is in.
enum class KeyWhileLoading { Moves, Types, Waits, Other };

// The editor's own commands among the standard keys (besides the clipboard's and those of the keys
// classed by name below): what the editor does with them moves, selects or changes anywhere in the text.
constexpr QKeySequence::StandardKey kEditorKeys[] = {
    QKeySequence::SelectAll,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::Deselect,
};

// Whether the editor types the key's text, as it decides it: text with Ctrl (and Shift) alone is a
// command's, not typed; AltGr (Ctrl with Alt) and Alt type theirs.
bool typesText(const QKeyEvent* e) {
  const QString text = e->text();
  if (text.isEmpty()) return false;
  const QChar c = text.at(0);
  if (c.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  return c.isPrint() || c.category() == QChar::Other_PrivateUse || c == QLatin1Char('\t') ||
         (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

KeyWhileLoading keyWhileLoading(const QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const bool plain = mods == Qt::NoModifier;
  const bool ctrl = mods == Qt::ControlModifier;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  // The clipboard's keys: copying reads only the selection, among the lines that are in; cutting and
  // pasting change the text there, as typing does.
  if (e->matches(QKeySequence::Copy)) return KeyWhileLoading::Moves;
  if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste)) return KeyWhileLoading::Types;
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return KeyWhileLoading::Moves;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home: return plain || ctrl ? KeyWhileLoading::Moves : KeyWhileLoading::Waits;
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert: return plain ? KeyWhileLoading::Moves : KeyWhileLoading::Waits;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return (plain || ctrl) && !(ctrl && shift) ? KeyWhileLoading::Types : KeyWhileLoading::Waits;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return plain ? KeyWhileLoading::Types : KeyWhileLoading::Waits;
    // A change of the line's writing direction.
    case Qt::Key_Direction_L:
    case Qt::Key_Direction_R: return KeyWhileLoading::Waits;
    default: break;
  }
  for (const QKeySequence::StandardKey key : kEditorKeys)
    if (e->matches(key)) return KeyWhileLoading::Waits;
  return typesText(e) ? KeyWhileLoading::Types : KeyWhileLoading::Other;
}

// What an event to the control (or its viewport) does while the text goes in: a change of the text
// that the user makes (noted as one), something that needs the whole text first, a key the editor does
// nothing with (which the face or the program may still answer with a change at the caret: noted as one
// where it can be, never waiting), or none of these.
enum class EventWhileLoading { Other, UserEdit, NeedsAll, ForeignKey };

EventWhileLoading eventWhileLoading(const QEvent* e, bool readOnly) {
  switch (e->type()) {
    case QEvent::KeyPress:
      switch (keyWhileLoading(static_cast<const QKeyEvent*>(e))) {
        case KeyWhileLoading::Moves: return EventWhileLoading::Other;
        case KeyWhileLoading::Types: return readOnly ? EventWhileLoading::Other : EventWhileLoading::UserEdit;
        case KeyWhileLoading::Waits: return EventWhileLoading::NeedsAll;
        case KeyWhileLoading::Other: return readOnly ? EventWhileLoading::Other : EventWhileLoading::ForeignKey;
      }
      break;
    case QEvent::InputMethod:
      return !readOnly && !static_cast<const QInputMethodEvent*>(e)->commitString().isEmpty()
                 ? EventWhileLoading::UserEdit
                 : EventWhileLoading::Other;
    case QEvent::MouseButtonRelease:
      // The middle button pastes the selection of another program where the system has one.
      return !readOnly && static_cast<const QMouseEvent*>(e)->button() == Qt::MiddleButton ? EventWhileLoading::UserEdit
                                                                                           : EventWhileLoading::Other;
    case QEvent::Drop: return readOnly ? EventWhileLoading::Other : EventWhileLoading::UserEdit;
    default: break;
  }
  return EventWhileLoading::Other;
}

// The caret and the other end of the selection stay where they are while pieces go in at the end of the
// text: one that stands at the very end would otherwise move on behind each piece. Nothing is told of
// them: for the control's watchers they did not move.
class CaretKept {
 public:
  explicit CaretKept(QPlainTextEdit& control)
      : control_(control), anchor_(control.textCursor().anchor()), position_(control.textCursor().position()) {}
  ~CaretKept() {
    QTextCursor caret = control_.textCursor();
    if (caret.anchor() == anchor_ && caret.position() == position_) return;
    const int x = caret.verticalMovementX();
    caret.setPosition(anchor_);
    caret.setPosition(position_, QTextCursor::KeepAnchor);
    caret.setVerticalMovementX(x);
    const QSignalBlocker quiet(&control_);
    control_.setTextCursor(caret);
  }
  CaretKept(const CaretKept&) = delete;
  CaretKept& operator=(const CaretKept&) = delete;

 private:
  QPlainTextEdit& control_;
  const int anchor_;
  const int position_;
};

// A command waiting for the rest of a long text: the busy pointer shows, and the parts of the window the
// control is in that changed (the progress the window shows, the scroll bar, the lines on the screen with
// a face's colouring of them) are painted now and then, at once, by that window's own paint events alone:
// no other event is handled, so no timer, queued call, socket message or deletion of the program's runs
// under the command, no other window is painted, and no other command comes in. What the window system
// asks for meanwhile waits in its queue until the wait is over: a part of a window uncovered is painted
// then, and a window closed then closes (with the question a changed page asks), never under the command.
class Waiting {
 public:
  explicit Waiting(QWidget& control) : window_(control.window()) {}
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

  // Paints what changed in the window and shows it, as the window's own update does.
  void paint() {
    if (!window_) return;
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &update);
  }

 private:
  const BusyPointer pointer_;
  const QPointer<QWidget> window_;
};

}  // namespace

class PlainTextControl::Loading final : public QObject {
 public:
  Loading(PlainTextControl& control, std::unique_ptr<TextLoad> load, bool undoAfter, TextLoad::Seen seen)
      : control_(control), doc_(control.textInSoFar()), load_(std::move(load)), undoAfter_(undoAfter) {
    if (seen) watchers_.push_back({std::move(seen), {}});
    connect(&doc_, &QTextDocument::contentsChange, this, &Loading::noteChange);
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, &control_, [&control] { control.putInLoadPieces(/*all=*/false); });
  }
  Loading(const Loading&) = delete;
  Loading& operator=(const Loading&) = delete;

  bool undoAfter() const { return undoAfter_; }
  // The text that goes in, with the rest it still holds.
  TextLoad& load() const { return *load_; }

  // A piece went in: those who follow the text as it goes in are told.
  void seen(QStringView lines, int at, const std::vector<int>& splits) {
    for (std::size_t k = 0; k < watchers_.size(); ++k)
      if (watchers_[k].piece) watchers_[k].piece(lines, at, splits);
  }
  void follow(TextLoad::Seen piece, std::function<void()> end) {
    watchers_.push_back({std::move(piece), std::move(end)});
  }
  // Whether a change noted as one is being made now.
  bool capturing() const { return capturing_; }

  // The first piece, as one change the control reports; true when it was the whole text. Otherwise the
  // rest follows from the control's timer.
  bool putInFirst() {
    puttingIn_ = true;
    const bool done = load_->putIn(kFirstPiece);
    puttingIn_ = false;
    settled_ = done;
    if (!done) turn_.start();
    return done;
  }

  // Pieces for one turn of the event loop (all the rest with `all`), unseen by the document's watchers:
  // it is still the text that went in, not a change of it. True when the whole text is in. All of a long
  // rest goes in with the busy pointer and the progress told and painted a few times a second; false
  // when, meanwhile, this text ended or gave way to another (the loading may then be gone).
  bool putInMore(bool all) {
    QElapsedTimer clock;
    clock.start();
    QAbstractTextDocumentLayout* layout = doc_.documentLayout();
    // Lines going in below the screen change only the scroll bar, which follows a few times a second (its
    // length is found by laying out the last screenful of lines); lines going in on the screen show.
    const bool endShown = control_.cursorRect(QTextCursor(doc_.lastBlock())).top() < control_.viewport()->height();
    bool done = false;
    // A wait for a long rest: the user sees that the program works, and how far it has come. (What the
    // window's handler of the progress or its painting does meanwhile may need the rest too: it puts the
    // rest in itself.)
    std::optional<Waiting> waiting;
    if (all && !waiting_ && load_->rest() > kBusyRest) waiting.emplace(control_);
    const QPointer<Loading> self(this);
    const QPointer<PlainTextControl> control(&control_);
    const auto painted = [&] {
      if (!waiting) return true;
      waiting_ = true;
      Q_EMIT control_.waitProgress(std::min(99, int(load_->doneFraction() * 100)));
      waiting->paint();
      if (self) waiting_ = false;
      if (self && !settled_) return true;
      if (control) Q_EMIT control->waitProgress(100);
      return false;
    };
    if (!painted()) return false;
    while (!done) {
      const qint64 until = (all ? clock.elapsed() + kWaitPaintMilliseconds : 0) * 1'000'000 + kTurnNanoseconds;
      {
        const bool modified = doc_.isModified();
        const QSignalBlocker quiet(&doc_);
        const QSignalBlocker quietLayout(layout);
        const CaretKept caret(control_);
        puttingIn_ = true;
        while (!done && clock.nsecsElapsed() < until) done = load_->putIn(kLaterPiece);
        puttingIn_ = false;
        doc_.setModified(modified);
      }
      sizeStale_ = true;
      if (done || !sizeShown_.isValid() || sizeShown_.elapsed() >= kSizeIntervalMilliseconds) showSize();
      if (!all) break;
      if (!done && !painted()) return false;
    }
    if (waiting) Q_EMIT control_.waitProgress(100);
    if (endShown) Q_EMIT layout->update();
    return done;
  }

  // The scroll bar takes the length of what is in, where pieces went in since it last did: before the
  // user moves in the text (the keys and the mouse that move the caret and the view go as far as it).
  void showSize() {
    if (!sizeStale_) return;
    QAbstractTextDocumentLayout* layout = doc_.documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    sizeShown_.start();
    sizeStale_ = false;
  }

  // The whole text is in: the undo history goes on again, with what was done meanwhile as its one step
  // (where every change was a noted one of the user's and the lines kept their line ends).
  void settle() {
    abandon();
    doc_.setUndoRedoEnabled(undoAfter_);
    if (undoAfter_ && !edits_.empty() && undoable_ && !capturing_) {
      // Undo leads back to the text as it went in, unmodified where it was so before the first change and
      // not saved since (a save while the text went in wrote the changes made before it). The text as it
      // is now stays unmodified where it was saved after the last change. (Nothing is told: the document
      // is as modified as it was.)
      const QSignalBlocker quiet(&doc_);
      const bool savedSince = !doc_.isModified();
      doc_.setModified(modifiedBeforeEdits_ || savedMeanwhile_ || savedSince);
      doc_.appendUndoItem(
          new EditsWhileLoading(doc_, std::move(edits_), [control = QPointer<PlainTextControl>(&control_)](int at) {
            if (control) control->caretAfterUndo_ = at;
          }));
      // The document takes whether it is modified from its undo history again.
      QTextCursor step(&doc_);
      step.beginEditBlock();
      step.endEditBlock();
      if (savedSince) doc_.setModified(false);
    }
    // Those who followed the text hear that it is all in once control is back in the event loop (they
    // may change the text, which whatever put the rest in now may be reading).
    for (Watcher& w : watchers_)
      if (w.end) QMetaObject::invokeMethod(&control_, std::move(w.end), Qt::QueuedConnection);
    watchers_.clear();
  }

  // No more pieces: another text takes the document's place.
  void abandon() {
    settled_ = true;
    turn_.stop();
  }

  // A change at the caret (the user's, or the program's insertion there), or at document position `at`
  // where it is given (where a drop or the middle button puts text; a drag that moves the selection there
  // takes the selection away too), made by `deliver`: noted, or, where it would change the last line that
  // is in, made once the rest is in.
  // With `mayWait` false (a key the editor does nothing with, which the face or the program may still
  // answer with a change), what reaches the last line that is in is made at once all the same: the text
  // stays whole (the next piece goes on behind it), only the undo step of what was done meanwhile is
  // then given up, as for any change not noted.
  bool deliverEdit(const std::function<bool()>& deliver, int at = -1, bool mayWait = true) {
    const QTextCursor caret = control_.textCursor();
    int from = at;
    int to = at;
    if (at < 0 || caret.hasSelection()) {
      from = at < 0 ? caret.selectionStart() : std::min(at, caret.selectionStart());
      to = std::max(at, caret.selectionEnd());
    }
    const int first = std::max(0, doc_.findBlock(from).blockNumber() - 1);
    const int last = doc_.findBlock(to).blockNumber() + 1;
    if (last >= doc_.blockCount() - 1) {
      if (!mayWait) {
        const int revision = doc_.revision();
        const QPointer<Loading> self(this);
        const bool delivered = deliver();
        if (self && !settled_ && doc_.revision() != revision) {
          undoable_ = false;
          doc_.setModified(true);
        }
        return delivered;
      }
      control_.putInRest();  // (this loading is then over)
      return deliver();
    }
    const QTextBlock lastBlock = doc_.findBlockByNumber(last);
    const int blocks = doc_.blockCount();
    const int revision = doc_.revision();
    const bool modified = doc_.isModified();
    LoadEdit edit{first, imagesOf(doc_, first, last - first + 1), {}};
    captureFrom_ = doc_.findBlockByNumber(first).position();
    captureTail_ = doc_.characterCount() - (lastBlock.position() + lastBlock.length() - 1);
    capturing_ = true;
    const QPointer<Loading> self(this);
    const bool delivered = deliver();
    if (!self || settled_) return delivered;
    capturing_ = false;
    if (doc_.revision() == revision) {
      // Nothing changed (a key the face swallowed, a paste of nothing): the document is as modified as it
      // was.
      if (!modified) doc_.setModified(false);
      return delivered;
    }
    doc_.setModified(true);
    const int count = int(edit.before.size()) + doc_.blockCount() - blocks;
    if (count < 1) {
      undoable_ = false;
    } else {
      edit.after = imagesOf(doc_, first, count);
      if (edits_.empty()) modifiedBeforeEdits_ = modified;
      else if (!modified) savedMeanwhile_ = true;  // the changes before were saved (Modified was cleared)
      edits_.push_back(std::move(edit));
    }
    return delivered;
  }

 private:
  // A change of the text between pieces: a noted one must stay within its lines; any other after a
  // noted one leaves what was done out of the undo history (its notes would no longer fit the text).
  void noteChange(int from, int /*removed*/, int added) {
    if (puttingIn_) return;
    if (capturing_) {
      if (from < captureFrom_ || doc_.characterCount() - (from + added) < captureTail_) undoable_ = false;
      return;
    }
    if (!edits_.empty()) undoable_ = false;
  }

  struct Watcher {
    TextLoad::Seen piece;
    std::function<void()> end;
  };

  PlainTextControl& control_;
  TextDocument& doc_;
  std::unique_ptr<TextLoad> load_;
  bool undoAfter_;
  std::vector<Watcher> watchers_;
  QTimer turn_;
  bool puttingIn_ = false;
  bool settled_ = false;
  bool waiting_ = false;     // a command waits for the rest, the windows are being painted
  QElapsedTimer sizeShown_;  // since the scroll bar last took the text's length
  bool sizeStale_ = false;   // pieces went in since
  std::vector<LoadEdit> edits_;
  bool undoable_ = true;
  bool modifiedBeforeEdits_ = false;
  bool savedMeanwhile_ = false;  // Modified was cleared between two changes
  bool capturing_ = false;
  int captureFrom_ = 0;
  int captureTail_ = 0;
};

void PlainTextControl::LoadingDeleter::operator()(Loading* loading) const { delete loading; }

QString waitProgressText(int percent) {
  return percent >= 100 ? QString() : QStringLiteral("Reading the page: %1%").arg(percent);
}

bool PlainTextControl::isLoading() const { return loading_ != nullptr; }

void PlainTextControl::startLoad(std::unique_ptr<TextLoad> load, TextLoad::Seen seen) {
  // A text still going in gives way to the new one.
  const bool undo = loading_ ? loading_->undoAfter() : textInSoFar().isUndoRedoEnabled();
  if (loading_) {
    loading_->abandon();
    loading_.release()->deleteLater();
  }
  loading_.reset(new Loading(*this, std::move(load), undo, std::move(seen)));
  if (loading_->putInFirst()) endLoad();
}

TextLoad::Seen PlainTextControl::pieceWatch() {
  return [this](QStringView lines, int at, const std::vector<int>& splits) {
    if (loading_) loading_->seen(lines, at, splits);
  };
}

bool PlainTextControl::followLoad(TextLoad::Seen piece, std::function<void()> end) {
  if (!loading_) return false;
  loading_->follow(std::move(piece), std::move(end));
  return true;
}

void PlainTextControl::putInLoadPieces(bool all) {
  if (!loading_) return;
  const QPointer<Loading> loading(loading_.get());
  const bool done = loading->putInMore(all);
  // While the windows were painted the text may have been put in whole, or have given way to another.
  if (!loading || loading != loading_.get()) return;
  afterLoadPiece();
  if (done) endLoad();
}

void PlainTextControl::putInRest() const {
  auto* self = const_cast<PlainTextControl*>(this);
  while (self->loading_) self->putInLoadPieces(/*all=*/true);
}

PlainTextControl::WholeText PlainTextControl::wholeText() const {
  return WholeText(*text_, loading_ ? &loading_->load() : nullptr);
}

QString PlainTextControl::WholeText::withLineEnds() const {
  QString text = in_.textWithLineEnds();
  if (rest_) rest_->appendToGoIn(text);
  return text;
}

int PlainTextControl::WholeText::length() const {
  return in_.externalLength() + (rest_ ? int(rest_->lengthToGoIn()) : 0);
}

int PlainTextControl::WholeText::lineCount() const {
  return in_.lineCount() + (rest_ ? int(rest_->lineBreaksToGoIn()) : 0);
}

QString PlainTextControl::WholeText::rest() const { return rest_ ? rest_->toGoIn() : QString(); }

QString PlainTextControl::WholeText::restLine(int k) const { return rest_ ? rest_->lineToGoIn(k) : QString(); }

TextDocument& PlainTextControl::textAllIn() const {
  putInRest();
  return *text_;
}

TextDocument& PlainTextControl::textThrough(int place) const {
  if (loading_ && place >= text_->externalLength()) putInRest();
  return *text_;
}

TextDocument& PlainTextControl::textThroughLineOf(int position) const {
  if (loading_ && position >= lineGoingOn().position()) putInRest();
  return *text_;
}

QTextBlock PlainTextControl::lineGoingOn() const {
  if (!loading_) return {};
  // The last block, or where a long line split into the last blocks begins.
  QTextBlock last = text_->lastBlock();
  while (last.previous().isValid() && continuesInNextBlock(last.previous())) last = last.previous();
  return last;
}

void PlainTextControl::endLoad() {
  // The loading may be at work further up (its timer, a change it delivers): it goes once control is
  // back in the event loop.
  Loading* ended = loading_.release();
  ended->settle();
  ended->deleteLater();
}

bool PlainTextControl::deliverUserEdit(QEvent* e, const std::function<bool()>& deliver) {
  switch (loading_ ? eventWhileLoading(e, isReadOnly()) : EventWhileLoading::Other) {
    case EventWhileLoading::Other: return deliver();
    case EventWhileLoading::NeedsAll: putInRest(); return deliver();
    case EventWhileLoading::ForeignKey: return loading_->deliverEdit(deliver, -1, /*mayWait=*/false);
    case EventWhileLoading::UserEdit: {
      // What a drop or the middle button brings goes in where the mouse is.
      int at = -1;
      if (e->type() == QEvent::Drop)
        at = cursorForPosition(static_cast<QDropEvent*>(e)->position().toPoint()).position();
      if (e->type() == QEvent::MouseButtonRelease)
        at = cursorForPosition(static_cast<QMouseEvent*>(e)->position().toPoint()).position();
      return loading_->deliverEdit(deliver, at);
    }
  }
  return deliver();
}

void PlainTextControl::changeAtCaret(const std::function<void()>& change) {
  if (!loading_ || loading_->capturing()) {
    change();
    return;
  }
  loading_->deliverEdit([&] {
    change();
    return true;
  });
}

bool PlainTextControl::event(QEvent* e) {
  if (loading_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod)) {
    loading_->showSize();
    return deliverUserEdit(e, [this, e] { return QPlainTextEdit::event(e); });
  }
  return QPlainTextEdit::event(e);
}

bool PlainTextControl::viewportEvent(QEvent* e) {
  if (!loading_) return QPlainTextEdit::viewportEvent(e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::DragMove: loading_->showSize(); break;
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
      loading_->showSize();
      return deliverUserEdit(e, [this, e] { return QPlainTextEdit::viewportEvent(e); });
    default: break;
  }
  return QPlainTextEdit::viewportEvent(e);
}

void PlainTextControl::contextMenuEvent(QContextMenuEvent* e) {
  // The editor's own menu (Undo, Cut, Paste, Select All...) acts on the whole text.
  if (contextMenuPolicy() == Qt::DefaultContextMenu) putInRest();
  QPlainTextEdit::contextMenuEvent(e);
}

}  // namespace platform
