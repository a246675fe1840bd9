// The dockable toolbar: making and initializing it, its look and sizes, its properties and their sharing
// with the form's other toolbars, and the events it follows.

#include "app/DToolBar.h"

#include <QApplication>
#include <QChildEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/windows/screenfit.h"

namespace arvolt32 {

// ---------------------------------------------------------------- creation

TDToolBar::TDToolBar(QWidget* parent, bool fromDescription) : QWidget(parent), options_(this) {
  // While loading_ is set, the setters change only this toolbar and setDockStatus only stores the
  // status; Loaded clears it and initializes.
  loading_ = fromDescription;
  // Starting height: 2 * TBSpace + ControlHeight. For example, TBSpace 3 and ControlHeight 22 give
  // 28.
  resize(0, 2 * metrics_.TBSpace + metrics_.ControlHeight);
  captionHeight_ = computeCaptionHeight();
  site();
  // Made in code with a parent, the toolbar copies the shared settings from the first other
  // toolbar of the form and initializes at once. One made from a description waits for Loaded.
  if (!fromDescription && parent) {
    const QList<TDToolBar*> others = formToolBars();
    for (TDToolBar* other : others) {
      if (other == this) continue;
      copySharedFrom(other);
      break;
    }
    initialize();
  }
}

TDToolBar::~TDToolBar() {
  // The state is written only if initialize ran. The drag, the hook and the area entry are removed
  // only when they belong to this toolbar.
  destroying_ = true;
  if (site_ && site_->drag().Bar == this) endDrag();
  if (initialized_) writeState();
  if (site_ && site_->hookOwner() == this) site_->removeHook();
  if (currentArea_ && currentArea_->holds(this)) currentArea_->RemoveToolBar(this);
}

void TDToolBar::Loaded() {
  loading_ = false;
  initialize();
}

QWidget* TDToolBar::form() const {
  QWidget* form = host_ ? host_.data() : parentWidget();
  // A docked toolbar's parent is a dock area, which stands between it and the form, so the area's
  // own parent is taken as the form.
  if (form && qobject_cast<TMDocklist*>(form) && form->parentWidget()) form = form->parentWidget();
  return form;
}

TDockSite* TDToolBar::site() {
  // The site is looked up once and kept. A lookup that gives null is tried again on the next call.
  if (!site_) site_ = TDockSite::of(form());
  return site_;
}

void TDToolBar::copySharedFrom(const TDToolBar* other) {
  metrics_.TBSpace = other->metrics_.TBSpace;
  metrics_.LRSpace = other->metrics_.LRSpace;
  metrics_.ControlHeight = other->metrics_.ControlHeight;
  colorDockArea_ = other->colorDockArea_;
  resize(width(), other->height());
  style_ = other->style_;
  options_.setSaveFile(other->options_.saveFile_);
  realign();
}

QList<TDToolBar*> TDToolBar::formToolBars() const {
  QList<TDToolBar*> out;
  QWidget* f = form();
  if (!f) return out;
  // Only toolbars that are direct children of the form, or direct children of one of its dock
  // areas, are found.
  for (QObject* o : f->children()) {
    if (auto* bar = qobject_cast<TDToolBar*>(o)) out << bar;
    else if (auto* area = qobject_cast<TMDocklist*>(o))
      for (TDToolBar* bar : area->findChildren<TDToolBar*>(Qt::FindDirectChildrenOnly)) out << bar;
  }
  return out;
}

void TDToolBar::initialize() {
  // Runs once, and only when the toolbar has a parent. Later calls, or calls without a parent, do
  // nothing.
  if (initialized_ || !parentWidget()) return;
  host_ = parentWidget();
  TDockSite* dock = site();
  dock->recomputeLook(style_);
  // Alignment stays off until the toolbar is placed, so the steps below do not realign it one by
  // one.
  disableAlign();
  determineIniPath();
  captionActive_ = true;
  QString prefix = QString::fromLatin1(host_->window()->metaObject()->className());
  // The ini section prefix is the window's class name after the last ':'. For example, "ns::TForm"
  // gives "TForm".
  sectionPrefix_ = prefix.mid(prefix.lastIndexOf(QLatin1Char(':')) + 1);
  captionHeight_ = computeCaptionHeight();
  savedCursor_ = cursor().shape();
  initialized_ = true;

  // The form's client must have its size before the areas are made.
  if (QLayout* l = host_->window()->layout(); l && !host_->window()->isVisible()) l->activate();

  // The state must be read first, since the shapes and the floating rectangle built next depend on
  // the status and place read.
  readState();
  buildItemsAndShapes();
  // A floating place read from the file (of another screen once, or damaged) comes back on the screen,
  // where the user can reach the toolbar.
  floatRect_ = platform::fitOnScreen(floatRect_);

  // Each area is 2 pixels deeper than a toolbar. With TBSpace 3 and ControlHeight 22 that gives
  // 30.
  const int depth = 2 * metrics_.TBSpace + metrics_.ControlHeight + 2;
  for (TDockStatus edge : {dsTop, dsBottom, dsLeft, dsRight})
    areas_[edgeIndex(edge)] = TMDocklist::FindOrCreateArea(dock, edge, depth, colorDockArea_);
  TMDocklist* area = AreaForStatus(dockStatus_);
  MoveToArea(area);
  setWindowKind();
  ApplyShape();
  // A docked, visible toolbar not yet in its area goes back to its saved row and column when both
  // are above 0. Otherwise it is placed by its position.
  if (isDocked(dockStatus_) && visibleFlag() && !area->holds(this)) {
    if (savedRowCol_ && savedRow_ > 0 && savedCol_ > 0) area->InsertByRowCol(this, savedRow_, savedCol_);
    else area->InsertByPosition(this);
  }
  if (visibleFlag()) showBase(true);
  // The area's alignment is enabled before the toolbar's own.
  area->enableAlign();
  prevStatus_ = dockStatus_;
  enableAlign();
  // The first toolbar of the form to initialize installs the hook for all of them.
  if (!dock->hookInstalled()) dock->installHook(this);
  connect(dock, &TDockSite::formMinimized, this, &TDToolBar::hideWithForm);
  connect(dock, &TDockSite::formRestored, this, &TDToolBar::showWithForm);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // A floating toolbar's caption is drawn active only while the application is active.
    captionActive_ = state == Qt::ApplicationActive;
    if (dockStatus_ == dsFloat && isVisible()) update();
  });
}

void TDToolBar::buildItemsAndShapes() {
  QList<QRect> rects;
  QList<QWidget*> controls;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Top-level windows and controls that were hidden on purpose take no place. The rectangles are
    // taken relative to the client offset.
    if (!w || w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
    controls << w;
    rects << w->geometry().translated(-clientOffset());
  }
  items_ = buildItems(rects, metrics_);
  itemControls_.clear();
  // item.Control indexes the controls list, so itemControls_ runs parallel to items_.
  for (const TBarItem& item : items_) itemControls_ << controls[item.Control];
  floatSizes_ = buildFloatSizes(items_, metrics_);
  floatRect_ = buildFloatRect(floatRect_, floatIndex_, floatSizes_, kCxFrame, captionHeight_,
                              QGuiApplication::primaryScreen()->geometry().size());
  horzShape_.setSize(horzShapeSize(items_, metrics_, BorderedShape()));
  vertShape_.setSize(vertShapeSize(items_, metrics_, BorderedShape()));
  // Docked in an area shorter than its row, the toolbar wraps its items into more rows: every button
  // stays on the form.
  if (isDocked(dockStatus_) && currentArea_) {
    const bool horizontal = isHorizontal(dockStatus_);
    QRect& shape = horizontal ? horzShape_ : vertShape_;
    // Room is the area's length less the shape's leading offset, with a negative offset counted as
    // 0. For example, an area 600 wide with the shape's left at 20 gives 580.
    const int room = horizontal ? currentArea_->width() - std::max(0, shape.left())
                                : currentArea_->height() - std::max(0, shape.top());
    shape.setSize(dockedShapeSize(items_, metrics_, dockStatus_, room, BorderedShape()));
  }
}

// ---------------------------------------------------------------- the look and its sizes

bool TDToolBar::NewLook() const { return site_ ? site_->NewLook() : style_ == tsAutoDetect || style_ == tsNew; }
bool TDToolBar::Win31Look() const { return site_ ? site_->Win31Look() : style_ == tsWin31; }
int TDToolBar::FrameWidth() { return kCxFrame; }
TDockSite::TDragState TDToolBar::dragState() const { return site_ ? site_->drag() : TDockSite::TDragState{}; }

bool TDToolBar::BorderedShape() const { return Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle); }

bool TDToolBar::PlainCustom() const { return style_ == tsCustom && borderStyle_ == bsNone; }

int TDToolBar::BarBorder() const {
  // Border width: 2 in the new look, 1 in the Win31 look or a custom single border, and 0
  // otherwise.
  if (NewLook()) return 2;
  if (Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle)) return 1;
  return 0;
}

// Rows overlap by the border. For example, 22 + 2 * 3 - 2 gives a step of 26.
int TDToolBar::barRowStep() const { return metrics_.ControlHeight + 2 * metrics_.TBSpace - BarBorder(); }

int TDToolBar::computeCaptionHeight() const {
  switch (options_.FloatOptions()->CaptionType()) {
    case ctNone: return 0;
    case ctDefault:
    case ctSmall: return kCyCaption / 2 + 2;
    // A font sized in pixels reports a point size of -1, which is counted as 0, so the caption
    // becomes 4 high.
    case ctFont: return std::max(0, options_.FloatOptions()->Font().pointSize()) + 4;
    case ctStandard: return kCyCaption - kCyBorder - 1;
  }
  return 0;
}

TMDocklist* TDToolBar::area(TDockStatus edge) const { return areas_[edgeIndex(edge)]; }

// ---------------------------------------------------------------- properties

void TDToolBar::setHeightMetric(int TBarMetrics::*field, int value) {
  // An unchanged value does nothing, which also stops the sharing below from looping back.
  if (metrics_.*field == value) return;
  metrics_.*field = value;
  // A bordered shape adds 2 to the height.
  resize(width(), 2 * metrics_.TBSpace + metrics_.ControlHeight + (BorderedShape() ? 2 : 0));
  if (loading_) return;
  // The others take the value and this toolbar's height.
  for (TDToolBar* other : formToolBars()) {
    if (other == this) continue;
    other->metrics_.*field = value;
    // The others take this toolbar's height, including its border allowance.
    other->resize(other->width(), height());
    other->realign();
  }
  realign();
}

void TDToolBar::setTBSpace(int value) { setHeightMetric(&TBarMetrics::TBSpace, value); }

void TDToolBar::setControlHeight(int value) { setHeightMetric(&TBarMetrics::ControlHeight, value); }

void TDToolBar::setLRSpace(int value) {
  if (metrics_.LRSpace == value) return;
  metrics_.LRSpace = value;
  // LRSpace leaves the height alone, so the other toolbars only realign.
  if (!loading_) {
    for (TDToolBar* other : formToolBars()) {
      if (other == this) continue;
      other->metrics_.LRSpace = value;
      other->realign();
    }
  }
  realign();
}

void TDToolBar::setControlPlaceMent(int value) {
  // ControlPlaceMent is not shared with the other toolbars.
  if (metrics_.ControlPlaceMent == value) return;
  metrics_.ControlPlaceMent = value;
  realign();
}

void TDToolBar::setColorDockArea(TColor value) {
  if (colorDockArea_ == value) return;
  colorDockArea_ = value;
  if (loading_) return;
  for (TDToolBar* other : formToolBars())
    if (other != this) other->colorDockArea_ = value;
  // The areas exist only after initialize, so they are recoloured only then.
  if (initialized_)
    for (const auto& area : areas_)
      if (area) area->setColor(value);
}

void TDToolBar::setCtl3DLines(bool value) {
  if (ctl3DLines_ == value) return;
  ctl3DLines_ = value;
  if (loading_) return;
  for (TDToolBar* other : formToolBars())
    if (other != this) other->ctl3DLines_ = value;
  if (initialized_)
    for (const auto& area : areas_)
      if (area) area->update();
}

void TDToolBar::setStyle(TToolbarStyle value) {
  if (style_ == value) return;
  style_ = value;
  // The site's look is recomputed even while loading, since NewLook and Win31Look read it.
  if (TDockSite* dock = site()) dock->recomputeLook(style_);
  if (loading_) return;
  for (TDToolBar* other : formToolBars()) {
    if (other == this) continue;
    other->style_ = value;
    // Toolbars that are not initialized yet only store the style.
    if (other->initialized_) other->RecreateToolbarWindow();
  }
  if (!initialized_) return;
  RecreateToolbarWindow();
  for (const auto& area : areas_)
    if (area) area->setBorderStyle(NewLook() ? bsNone : bsSingle);
  realign();
}

void TDToolBar::setBorderStyle(TBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  realign();
  update();
}

void TDToolBar::setColor(TColor value) {
  color_ = value;
  update();
}

void TDToolBar::setDockStatus(TDockStatus value) {
  if (dockStatus_ == value) return;
  dockStatus_ = value;
  // While loading or before initialize, the status is only stored; initialize then places the
  // toolbar by it.
  if (loading_ || !initialized_) return;
  applyStatus();
}

// ---------------------------------------------------------------- events

bool TDToolBar::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved: {
      QObject* child = static_cast<QChildEvent*>(e)->child();
      // Each child widget is filtered, so that its show, hide and mouse presses reach eventFilter.
      if (e->type() == QEvent::ChildAdded && child->isWidgetType()) child->installEventFilter(this);
      if (initialized_ && child->isWidgetType()) {
        // The control's bounds are set after it is added: the toolbar arranges itself afterwards.
        QTimer::singleShot(0, this, [this] { realign(); });
      }
      break;
    }
    case QEvent::ParentChange:
      // A toolbar made without a parent initializes when it gets one, unless it is loading,
      // already initialized, or being reparented.
      if (!loading_ && !initialized_ && !reparenting_ && parentWidget()) {
        site();
        for (TDToolBar* other : formToolBars()) {
          if (other == this) continue;
          copySharedFrom(other);
          break;
        }
        initialize();
      }
      break;
    case QEvent::FontChange: options_.FloatOptions()->parentFontChanged(); break;
    case QEvent::WindowActivate:
      // A floating toolbar never keeps the activation: the form goes on looking active.
      if (dockStatus_ == dsFloat && host_) host_->window()->activateWindow();
      break;
    default: break;
  }
  return QWidget::event(e);
}

bool TDToolBar::eventFilter(QObject* watched, QEvent* e) {
  // Only resizes of the area the toolbar is docked in are handled here.
  if (watched == currentArea_ && e->type() == QEvent::Resize && isDocked(dockStatus_) && initialized_) {
    // The area grew or shrank along its dock (the form was resized): the toolbar wraps its items anew
    // once the area has settled.
    const auto* resize = static_cast<QResizeEvent*>(e);
    const bool along = isHorizontal(dockStatus_) ? resize->size().width() != resize->oldSize().width()
                                                 : resize->size().height() != resize->oldSize().height();
    // rewrapPending_ folds several resizes before the next event loop pass into a single realign.
    if (along && !rewrapPending_) {
      rewrapPending_ = true;
      QTimer::singleShot(0, this, [this] {
        rewrapPending_ = false;
        realign();
      });
    }
    return false;
  }
  // These are events of the toolbar's own child controls; a show or hide changes the layout, so
  // the toolbar realigns once the event is over.
  if (watched->parent() == this && initialized_) {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
      QTimer::singleShot(0, this, [this] { realign(); });
    } else if (e->type() == QEvent::MouseButtonPress && dockStatus_ == dsFloat &&
               QGuiApplication::applicationState() != Qt::ApplicationActive) {
      // A click on a floating toolbar of an inactive program activates the program's form and goes no
      // further.
      captionActive_ = true;
      update();
      if (host_) host_->window()->activateWindow();
      // Returning true swallows the press, so the control never gets it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

// The form hook: a floating toolbar hides while the form is minimised and shows again (also after its
// close box hid it) when the form is restored.
void TDToolBar::hideWithForm() {
  // Docked toolbars stay with their area, so only floating ones follow the form.
  if (dockStatus_ != dsFloat) return;
  setVisible(false);
  captionActive_ = false;
}

void TDToolBar::showWithForm() {
  if (dockStatus_ == dsFloat) setVisible(true);
}

}  // namespace arvolt32
