/*
 * Implements a splitter bar that resizes the control next to its aligned side. A press finds that
 * control, works out the largest size it may take, and shows a hatched line. Each move hides the
 * line, clamps the new size and shows the line again; the release resizes the control while the
 * align layout is suspended. Escape on the focused control, caught by an event filter, ends sizing
 * without a resize. splitNewSize clamps the size and moves the delta with it, so the line stops
 * where the size stops.
 */
#include "app/Splitter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace arvolt32 {

// Example: alLeft, size 100, delta -80, min 30. The raw size 20 is clamped to 30 and the delta
// becomes -70. For alRight with delta +80, the delta becomes 70. Other aligns return the size and
// leave the delta unchanged.
int splitNewSize(TAlign align, int size, int& splitDelta, int minSize, int maxSize) {
  int raw = size;
  switch (align) {
    case TAlign::alLeft:
    case TAlign::alTop:
      raw = size + splitDelta;
      break;
    case TAlign::alRight:
    case TAlign::alBottom:
      raw = size - splitDelta;
      break;
    default:
      return size;
  }
  int newSize = raw;
  if (raw < minSize) newSize = minSize;
  else if (raw > maxSize) newSize = maxSize;
  if (newSize != raw) {
    if (align == TAlign::alRight || align == TAlign::alBottom) splitDelta += raw - newSize;
    else splitDelta += newSize - raw;
  }
  return newSize;
}

namespace {
// The line shown while splitting: a band of inverted-looking pixels over the parent.
class TSplitLine : public QWidget {
 public:
  explicit TSplitLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("SplitLine"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
  }
};
}  // namespace

TSplitter::TSplitter(QWidget* parent) : QWidget(parent) {
  resize(3, height());
  setCursor(Qt::SplitHCursor);
}

TSplitter::~TSplitter() {
  if (hookedControl_) hookedControl_->removeEventFilter(this);
  // The QPointer is null if the parent already deleted the line, and deleting null does nothing.
  delete line_.data();
}

void TSplitter::setAlign(TAlign value) {
  align_ = value;
  if (TAlignLayout* layout = TAlignLayout::of(parentWidget())) layout->setAlign(this, value);
}

void TSplitter::setBeveled(bool value) {
  beveled_ = value;
  update();
}

void TSplitter::setMinSize(int value) {
  // The minimum is never below 1.
  minSize_ = std::max(1, value);
}

void TSplitter::setColor(TColor value) {
  color_ = value;
  // Choosing a colour turns off the parent's colour.
  parentColor_ = false;
  update();
}

void TSplitter::setParentColor(bool value) {
  parentColor_ = value;
  update();
}

// Probes the pixel just beyond the aligned side, for example one row above an alTop splitter. The
// first shown child control that contains that pixel is the one resized.
QWidget* TSplitter::findControl() const {
  QWidget* parent = parentWidget();
  if (!parent) return nullptr;
  QPoint probe;
  const QRect g = geometry();
  switch (align_) {
    case TAlign::alTop:
      probe = QPoint(g.left(), g.top() - 1);
      break;
    case TAlign::alBottom:
      probe = QPoint(g.left(), g.top() + g.height());
      break;
    case TAlign::alLeft:
      probe = QPoint(g.left() - 1, g.top());
      break;
    case TAlign::alRight:
      probe = QPoint(g.left() + g.width(), g.top());
      break;
    default:
      return nullptr;
  }
  TAlignLayout* layout = TAlignLayout::of(parent);
  // Without an align layout, the direct children are searched in child order.
  const QList<QWidget*> controls = layout ? layout->controls() : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* c : controls) {
    if (c == this || c->isWindow() || c == line_ || c->isHidden()) continue;
    if (c->geometry().contains(probe)) return c;
  }
  return nullptr;
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // A press while already sizing, or with another button, is ignored.
  if (e->button() != Qt::LeftButton || resizeControl_) return;
  QWidget* parent = parentWidget();
  if (!parent) return;
  resizeControl_ = findControl();
  downPos_ = e->position().toPoint();
  if (!resizeControl_) return;
  // The room: the parent's aligning rectangle less MinSize and less every control aligned across the
  // split (this splitter and the resized control included, shown or not), plus the resized control's
  // own size. So the rest keeps at least MinSize.
  const bool h = horizontal();
  TAlignLayout* layout = TAlignLayout::of(parent);
  const QRect client = layout ? layout->clientRect() : parent->contentsRect();
  int total = h ? client.width() : client.height();
  total -= minSize_;
  if (layout) {
    for (QWidget* c : layout->controls()) {
      const TAlign a = layout->alignOf(c);
      if (h && (a == TAlign::alLeft || a == TAlign::alRight)) total -= c->width();
      if (!h && (a == TAlign::alTop || a == TAlign::alBottom)) total -= c->height();
    }
  }
  maxSize_ = total + (h ? resizeControl_->width() : resizeControl_->height());
  // The mouse has not moved yet, so the delta is 0 and newSize_ starts as the current size,
  // clamped.
  calcSplitSize(downPos_);
  // Escape on the form's active control cancels the split.
  if (QWidget* active = window()->focusWidget()) {
    hookedControl_ = active;
    active->installEventFilter(this);
  }
  // The first call shows the line, since lineVisible_ starts false.
  drawLine();
}

void TSplitter::calcSplitSize(const QPoint& at) {
  splitDelta_ = horizontal() ? at.x() - downPos_.x() : at.y() - downPos_.y();
  const int size = horizontal() ? resizeControl_->width() : resizeControl_->height();
  newSize_ = splitNewSize(align_, size, splitDelta_, minSize_, maxSize_);
}

QRect TSplitter::lineRect() const {
  // The line is the splitter's own rectangle moved by the clamped delta.
  return geometry().translated(horizontal() ? QPoint(splitDelta_, 0) : QPoint(0, splitDelta_));
}

void TSplitter::drawLine() {
  // Drawing the line a second time at the same place takes it away.
  lineVisible_ = !lineVisible_;
  if (!parentWidget()) return;
  // The line is made on first use as a child of the parent, and it is reused after that.
  if (!line_) line_ = new TSplitLine(parentWidget());
  if (lineVisible_) {
    line_->setGeometry(lineRect());
    line_->raise();
    line_->show();
  } else {
    line_->hide();
  }
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (!resizeControl_) return;
  // The line is hidden at its old place, the size is worked out again, and the line is shown at
  // the new place.
  drawLine();
  calcSplitSize(e->position().toPoint());
  drawLine();
}

void TSplitter::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (!resizeControl_) return;
  drawLine();
  QWidget* c = resizeControl_;
  TAlignLayout* layout = TAlignLayout::of(parentWidget());
  // Alignment is suspended so the layout does not rearrange the controls while one geometry
  // changes.
  if (layout) layout->disableAlign();
  const QRect g = c->geometry();
  switch (align_) {
    case TAlign::alTop:
      c->resize(g.width(), newSize_);
      break;
    case TAlign::alLeft:
      c->resize(newSize_, g.height());
      break;
    case TAlign::alBottom:
      // For alBottom and alRight, the far edge stays put: a bottom control at y 300 with height
      // 100 and newSize_ 60 moves to y 340.
      c->setGeometry(g.left(), g.top() + g.height() - newSize_, g.width(), newSize_);
      break;
    case TAlign::alRight:
      c->setGeometry(g.left() + g.width() - newSize_, g.top(), newSize_, g.height());
      break;
    default:
      break;
  }
  if (layout) layout->enableAlign();
  stopSizing();
}

// OnMoved is emitted every time, also after Escape and when no sizing was under way.
void TSplitter::stopSizing() {
  if (resizeControl_) {
    if (lineVisible_) drawLine();
    resizeControl_ = nullptr;
    if (hookedControl_) {
      hookedControl_->removeEventFilter(this);
      hookedControl_ = nullptr;
    }
  }
  Q_EMIT OnMoved(this);
}

bool TSplitter::eventFilter(QObject* watched, QEvent* e) {
  if (watched == hookedControl_ && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    stopSizing();
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void TSplitter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fill = parentColor_ && parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                                     : colorToQColor(color_);
  p.fillRect(rect(), fill);
  if (!beveled_) return;
  QRect r = rect();
  // When horizontal, the rectangle loses a pixel at left and right and reaches 2 pixels past top
  // and bottom; otherwise the reverse. So the ends of the two offset rectangles fall outside the
  // widget and only their long sides show.
  if (horizontal()) r.adjust(1, -2, -1, 2);
  else r.adjust(-2, 1, 2, -1);
  const QPalette pal = QApplication::palette();
  p.setPen(pal.color(QPalette::Light));
  p.drawRect(r.translated(1, 1).adjusted(0, 0, -1, -1));
  p.setPen(pal.color(QPalette::Dark));
  p.drawRect(r.translated(-1, -1).adjusted(0, 0, -1, -1));
}

}  // namespace arvolt32
