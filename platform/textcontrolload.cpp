// How the text control takes a whole new text of megabytes: its first lines at once, the rest a piece at a
// time from the event loop, while the user reads, scrolls and types in the lines that are in.
//
// While the rest goes in, the control stands between the program and everything that could read or change
// the whole text: an event filter on the application lets through only what draws, moves or resizes, and
// the keys, clicks and wheel turns that type or move in the control; before any other event (a menu, a
// shortcut, a timer's or a queued call of the program, a drop, a closing window) the rest goes in at
// once. Keys that type are let through only where what they change lies between whole lines that are
// in, never in the last line (where the next piece goes on); each such key's lines are noted before and
// after it, so that once the whole text is in, what was typed meanwhile is one step of the undo history.

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QApplication>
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
#include <utility>
#include <vector>

#include "platform/plaintext.h"
#include "platform/textcontrol.h"

namespace platform {
namespace {

// The characters put in at once: more than a screenful of any page.
constexpr qsizetype kFirstPiece = 64 * 1024;
// The characters of each later piece, and the time the pieces of one turn of the event loop may take:
// a key waits no longer than that.
constexpr qsizetype kLaterPiece = 8 * 1024;
constexpr qint64 kTurnNanoseconds = 4'000'000;
constexpr qint64 kSizeIntervalMilliseconds = 100;

constexpr char kRunsBesideLoading[] = "platform.runsBesideTextLoading";

bool runsBesideLoading(const QObject* o) { return o->property(kRunsBesideLoading).toBool(); }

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
    for (auto it = b.begin(); !it.atEnd(); ++it) image.runs.emplace_back(it.fragment().text(), it.fragment().charFormat());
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

// What was typed while the text went in, as one step of the undo history.
class EditsWhileLoading final : public QAbstractUndoItem {
 public:
  EditsWhileLoading(QTextDocument& doc, std::vector<LoadEdit> edits) : doc_(doc), edits_(std::move(edits)) {}
  void undo() override {
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it)
      replaceBlocks(doc_, it->first, int(it->after.size()), it->before);
  }
  void redo() override {
    for (const LoadEdit& e : edits_) replaceBlocks(doc_, e.first, int(e.before.size()), e.after);
  }

 private:
  QTextDocument& doc_;
  std::vector<LoadEdit> edits_;
};

// What a key does to the text while it goes in.
enum class KeyWhileLoading { Moves, Types, Waits };

KeyWhileLoading keyWhileLoading(const QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const bool plain = mods == Qt::NoModifier;
  const bool ctrl = mods == Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return KeyWhileLoading::Moves;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
      return plain || ctrl ? KeyWhileLoading::Moves : KeyWhileLoading::Waits;
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
      return plain ? KeyWhileLoading::Moves : KeyWhileLoading::Waits;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return plain || ctrl ? KeyWhileLoading::Types : KeyWhileLoading::Waits;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return plain ? KeyWhileLoading::Types : KeyWhileLoading::Waits;
    default:
      break;
  }
  const QString text = e->text();
  return plain && !text.isEmpty() && text.at(0).isPrint() ? KeyWhileLoading::Types : KeyWhileLoading::Waits;
}

}  // namespace

class PlainTextControl::Loading final : public QObject {
 public:
  Loading(PlainTextControl& control, std::unique_ptr<TextLoad> load, bool undoAfter)
      : control_(control), doc_(*control.document()), load_(std::move(load)), undoAfter_(undoAfter) {
    connect(&doc_, &QTextDocument::contentsChange, this, &Loading::noteChange);
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, &control_, [&control] { control.putInLoadPieces(/*all=*/false); });
  }
  ~Loading() override { qApp->removeEventFilter(this); }
  Loading(const Loading&) = delete;
  Loading& operator=(const Loading&) = delete;

  bool undoAfter() const { return undoAfter_; }

  // The first piece, as one change the control reports; true when it was the whole text. Otherwise the
  // rest follows from the event loop.
  bool putInFirst() {
    puttingIn_ = true;
    const bool done = load_->putIn(kFirstPiece);
    puttingIn_ = false;
    settled_ = done;
    if (!done) {
      qApp->installEventFilter(this);
      turn_.start();
    }
    return done;
  }

  // Pieces for one turn of the event loop (all the rest with `all`), unseen by the document's watchers:
  // it is still the text that went in, not a change of it. True when the whole text is in.
  bool putInMore(bool all) {
    QElapsedTimer clock;
    clock.start();
    const bool modified = doc_.isModified();
    QAbstractTextDocumentLayout* layout = doc_.documentLayout();
    // Lines going in below the screen change only the scroll bar, which follows a few times a second (its
    // length is found by laying out the last screenful of lines); lines going in on the screen show.
    const bool endShown = control_.cursorRect(QTextCursor(doc_.lastBlock())).top() < control_.viewport()->height();
    bool done = false;
    {
      const QSignalBlocker quiet(&doc_);
      const QSignalBlocker quietLayout(layout);
      puttingIn_ = true;
      while (!done && (all || clock.nsecsElapsed() < kTurnNanoseconds)) done = load_->putIn(kLaterPiece);
      puttingIn_ = false;
      doc_.setModified(modified);
    }
    if (done || !sizeShown_.isValid() || sizeShown_.elapsed() >= kSizeIntervalMilliseconds) {
      Q_EMIT layout->documentSizeChanged(layout->documentSize());
      sizeShown_.start();
    }
    if (endShown) Q_EMIT layout->update();
    return done;
  }

  // The whole text is in: the undo history goes on again, with what was typed meanwhile as its one step
  // (where every change was a noted key's and the lines kept their line ends).
  void settle() {
    abandon();
    doc_.setUndoRedoEnabled(undoAfter_);
    if (undoAfter_ && !edits_.empty() && undoable_ && !capturing_ && !load_->changedCommonLineEnd())
      doc_.appendUndoItem(new EditsWhileLoading(doc_, std::move(edits_)));
  }

  // No more pieces: another text takes the document's place.
  void abandon() {
    settled_ = true;
    turn_.stop();
    qApp->removeEventFilter(this);
  }

  // A key or an input method's text for the control, delivered by `deliver`: one that types is noted, or
  // waits for the rest of the text where it would change the last line that is in.
  bool deliverTyping(QEvent* e, const std::function<bool()>& deliver) {
    const bool types = e->type() == QEvent::KeyPress
                           ? keyWhileLoading(static_cast<QKeyEvent*>(e)) == KeyWhileLoading::Types
                           : !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty();
    if (!types) return deliver();
    const QTextCursor caret = control_.textCursor();
    const int first = std::max(0, doc_.findBlock(caret.selectionStart()).blockNumber() - 1);
    const int last = doc_.findBlock(caret.selectionEnd()).blockNumber() + 1;
    if (last >= doc_.blockCount() - 1) {
      control_.finishLoading();
      return deliver();
    }
    const QTextBlock lastBlock = doc_.findBlockByNumber(last);
    const int blocks = doc_.blockCount();
    const int revision = doc_.revision();
    LoadEdit edit{first, imagesOf(doc_, first, last - first + 1), {}};
    captureFrom_ = doc_.findBlockByNumber(first).position();
    captureTail_ = doc_.characterCount() - (lastBlock.position() + lastBlock.length() - 1);
    capturing_ = true;
    const QPointer<Loading> self(this);
    const bool delivered = deliver();
    if (!self || settled_) return delivered;
    capturing_ = false;
    if (doc_.revision() == revision) return delivered;
    const int count = int(edit.before.size()) + doc_.blockCount() - blocks;
    if (count < 1) {
      undoable_ = false;
    } else {
      edit.after = imagesOf(doc_, first, count);
      edits_.push_back(std::move(edit));
    }
    return delivered;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // (Events sent while a piece goes in wait for it: the piece is never cut short.)
    if (!puttingIn_ && !settled_ && !mayGoOn(watched, e)) control_.finishLoading();
    return false;
  }

 private:
  // Whether an event may go on while the text goes in: it runs none of the program's code (it draws, it
  // tells a widget of a change to it, it is one of Qt's own timers), or it types or moves in the control.
  bool mayGoOn(QObject* o, QEvent* e) const {
    // What comes to a window from the window system goes on to its widgets, where it is looked at.
    if (o->isWindowType()) return true;
    switch (e->type()) {
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::LayoutRequest:
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::Expose:
      case QEvent::PlatformSurface:
      case QEvent::Polish:
      case QEvent::PolishRequest:
      case QEvent::ChildAdded:
      case QEvent::ChildPolished:
      case QEvent::ChildRemoved:
      case QEvent::StyleChange:
      case QEvent::FontChange:
      case QEvent::PaletteChange:
      case QEvent::ScreenChangeInternal:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::ActivationChange:
      case QEvent::ApplicationStateChange:
      case QEvent::ApplicationActivate:
      case QEvent::ApplicationDeactivate:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::FocusAboutToChange:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::HoverMove:
      case QEvent::CursorChange:
      case QEvent::ToolTip:
      case QEvent::ToolTipChange:
      case QEvent::StatusTip:
      case QEvent::InputMethodQuery:
      case QEvent::WinIdChange:
      case QEvent::WindowTitleChange:
      case QEvent::ModifiedChange:
      case QEvent::WindowStateChange:
      case QEvent::ZOrderChange:
      case QEvent::DynamicPropertyChange:
      case QEvent::NonClientAreaMouseMove:
      case QEvent::KeyRelease:
      case QEvent::ActionAdded:
      case QEvent::ActionChanged:
      case QEvent::ActionRemoved:
      case QEvent::EnabledChange:
      case QEvent::ParentChange:
      case QEvent::ParentAboutToChange:
      case QEvent::WindowIconChange:
      case QEvent::IconTextChange:
      case QEvent::ReadOnlyChange:
      case QEvent::ContentsRectChange:
      case QEvent::LayoutDirectionChange:
      case QEvent::MouseTrackingChange:
      case QEvent::ToolBarChange:
      case QEvent::StyleAnimationUpdate:
      case QEvent::DeferredDelete:
        return true;
      case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(e)->buttons() == Qt::NoButton || inControl(o);
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        return inControl(o);
      case QEvent::MetaCall:
        // A call queued by the control itself, by the timer that drives Qt's animations, or by an object
        // marked as keeping away from the text.
        return inControl(o) || runsBesideLoading(o) || o->inherits("QAbstractAnimationTimer") ||
               o->inherits("QUnifiedTimer");
      case QEvent::Timer:
        // The program's timers are QTimers; Qt's own time its drawing and the keyboard's repeat.
        return o == &turn_ || inControl(o) || runsBesideLoading(o) || !qobject_cast<const QTimer*>(o);
      case QEvent::ShortcutOverride:
        // Only asks whether the key is a shortcut: a shortcut that goes off comes as its own event.
        return true;
      case QEvent::KeyPress:
        return o == &control_ && keyWhileLoading(static_cast<const QKeyEvent*>(e)) != KeyWhileLoading::Waits;
      case QEvent::InputMethod:
        return o == &control_;
      default:
        return false;
    }
  }

  bool inControl(const QObject* o) const {
    for (; o; o = o->parent())
      if (o == &control_) return true;
    return false;
  }

  // A change of the text between pieces: a noted key's must stay within its lines; any other after a
  // noted key's leaves what was typed out of the undo history (its notes would no longer fit the text).
  void noteChange(int from, int /*removed*/, int added) {
    if (puttingIn_) return;
    if (capturing_) {
      if (from < captureFrom_ || doc_.characterCount() - (from + added) < captureTail_) undoable_ = false;
      return;
    }
    if (!edits_.empty()) undoable_ = false;
  }

  PlainTextControl& control_;
  QTextDocument& doc_;
  std::unique_ptr<TextLoad> load_;
  bool undoAfter_;
  QTimer turn_;
  bool puttingIn_ = false;
  bool settled_ = false;
  QElapsedTimer sizeShown_;  // since the scroll bar last took the text's length
  std::vector<LoadEdit> edits_;
  bool undoable_ = true;
  bool capturing_ = false;
  int captureFrom_ = 0;
  int captureTail_ = 0;
};

void runsBesideTextLoading(QObject& object) { object.setProperty(kRunsBesideLoading, true); }

// (Made and destroyed here, where a loading is known whole.)
PlainTextControl::PlainTextControl(QWidget* parent) : QPlainTextEdit(parent) {
  mapLargeBlocks();  // plaintext.h
  setTabChangesFocus(false);
}

PlainTextControl::~PlainTextControl() = default;

bool PlainTextControl::isLoading() const { return loading_ != nullptr; }

void PlainTextControl::startLoad(std::unique_ptr<TextLoad> load) {
  // A text still going in gives way to the new one.
  const bool undo = loading_ ? loading_->undoAfter() : document()->isUndoRedoEnabled();
  if (loading_) {
    loading_->abandon();
    loading_.release()->deleteLater();
  }
  loading_.reset(new Loading(*this, std::move(load), undo));
  if (loading_->putInFirst()) endLoad();
}

void PlainTextControl::putInLoadPieces(bool all) {
  if (!loading_) return;
  const bool done = loading_->putInMore(all);
  afterLoadPiece();
  if (done) endLoad();
}

void PlainTextControl::finishLoading() const { const_cast<PlainTextControl*>(this)->putInLoadPieces(/*all=*/true); }

void PlainTextControl::endLoad() {
  // The loading may be at work further up (its timer, its event filter, a key it delivers): it goes once
  // control is back in the event loop.
  Loading* ended = loading_.release();
  ended->settle();
  ended->deleteLater();
}

bool PlainTextControl::event(QEvent* e) {
  if (loading_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod))
    return loading_->deliverTyping(e, [this, e] { return QPlainTextEdit::event(e); });
  return QPlainTextEdit::event(e);
}

}  // namespace platform
