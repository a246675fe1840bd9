#include "app/DToolBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "app/AlignLayout.h"
#include "app/DToolBarShared.h"
#include "platform/app.h"
#include "platform/inifile.h"
#include "platform/screenfit.h"

namespace arvolt32 {

namespace dtoolbar {

TProcess& proc() {
  static TProcess p;
  return p;
}

}  // namespace dtoolbar

using namespace dtoolbar;

// The form hook: hides the floating toolbars when the form is minimised and shows them again (also
// those hidden by their close box) when it is restored.
class TFormHook : public QObject {
 public:
  TFormHook(TDToolBar* owner, QWidget* form) : QObject(owner), owner_(owner), form_(form) {
    form->installEventFilter(this);
  }
  ~TFormHook() override {
    if (form_) form_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != form_ || event->type() != QEvent::WindowStateChange) return false;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = form_->windowState() & Qt::WindowMinimized;
    if (!wasMinimized && minimized) {
      for (TDToolBar* bar : floatingToolBars(owner_->host())) {
        bar->setVisible(false);
        bar->captionActive_ = false;
      }
    } else if (wasMinimized && !minimized) {
      for (TDToolBar* bar : floatingToolBars(owner_->host())) bar->setVisible(true);
      form_->activateWindow();
    }
    return false;
  }

 private:
  TDToolBar* owner_;
  QPointer<QWidget> form_;
};

namespace {
void removeHook() {
  delete proc().hook.data();
  proc().hook = nullptr;
  proc().hookOwner = nullptr;
}
void installHook(TDToolBar* owner) {
  if (proc().hook || !owner->host()) return;
  proc().hook = new TFormHook(owner, owner->host()->window());
  proc().hookOwner = owner;
}
}  // namespace

// ---------------------------------------------------------------- options

TFloatOptions::TFloatOptions(TDToolBar* bar) : bar_(bar) {
  font_ = QFont(QStringLiteral("Arial"));
  font_.setBold(true);
  font_.setPointSize(std::min(kCyCaption / 2, 8));
}

void TFloatOptions::setCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  bar_->update();
}

void TFloatOptions::setCloseBox(bool value) {
  if (closeBox_ == value) return;
  closeBox_ = value;
  bar_->update();
}

void TFloatOptions::setFont(const QFont& value) {
  font_ = value;
  parentFont_ = false;
  bar_->update();
}

void TFloatOptions::setParentFont(bool value) {
  if (parentFont_ == value) return;
  parentFont_ = value;
  if (value) {
    if (captionType_ == ctDefault) setCaptionType(ctSmall);
    QWidget* form = bar_->host() ? bar_->host()->window() : bar_->window();
    font_ = form->font();
    bar_->update();
  }
}

void TFloatOptions::parentFontChanged() {
  if (!parentFont_) return;
  QWidget* form = bar_->host() ? bar_->host()->window() : bar_->window();
  font_ = form->font();
  bar_->update();
}

void TFloatOptions::setCaptionType(TCaptionType value) {
  if (captionType_ == value) return;
  captionType_ = value;
  bar_->captionHeight_ = bar_->computeCaptionHeight();
  if (bar_->DockStatus() == dsFloat && bar_->initialized()) {
    bar_->realign();
    bar_->update();
  }
}

TOptions::TOptions(TDToolBar* bar) : bar_(bar), floatOptions_(bar) {}

void TOptions::setSaveFile(const QString& value) {
  if (saveFile_ == value) return;
  saveFile_ = value;
  if (!bar_->loading_)
    for (TDToolBar* other : bar_->formToolBars())
      if (other != bar_) other->options_.saveFile_ = value;
  proc().iniPath = value;
}

// ---------------------------------------------------------------- toolbar: creation

TDToolBar::TDToolBar(QWidget* parent, bool fromDescription) : QWidget(parent), options_(this) {
  loading_ = fromDescription;
  resize(0, 2 * metrics_.TBSpace + metrics_.ControlHeight);
  captionHeight_ = computeCaptionHeight();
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
  destroying_ = true;
  if (proc().drag.Bar == this) endDrag();
  if (initialized_) writeState();
  if (proc().hookOwner == this) removeHook();
  if (currentArea_ && !currentArea_->destroying_ && currentArea_->rows_.IndexOf(this) >= 0)
    currentArea_->RemoveToolBar(this);
}

void TDToolBar::Loaded() {
  loading_ = false;
  initialize();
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
  QWidget* form = host_ ? host_.data() : parentWidget();
  if (form && qobject_cast<TMDocklist*>(form) && form->parentWidget()) form = form->parentWidget();
  if (!form) return out;
  for (QObject* o : form->children()) {
    if (auto* bar = qobject_cast<TDToolBar*>(o)) out << bar;
    else if (auto* area = qobject_cast<TMDocklist*>(o))
      for (TDToolBar* bar : area->findChildren<TDToolBar*>(Qt::FindDirectChildrenOnly)) out << bar;
  }
  return out;
}

void TDToolBar::recomputeLook(TToolbarStyle style, TBorderStyle) {
  // This system always has the new-style controls.
  const bool newStyleControls = true;
  proc().newLook = (style == tsAutoDetect && newStyleControls) || style == tsNew;
  proc().win31Look = (style == tsAutoDetect && !newStyleControls) || style == tsWin31;
}

bool TDToolBar::NewLook() { return proc().newLook; }
bool TDToolBar::Win31Look() { return proc().win31Look; }
int TDToolBar::FrameWidth() { return kCxFrame; }
QString TDToolBar::IniPath() { return proc().iniPath; }
const TDToolBar::TDragState& TDToolBar::dragState() { return proc().drag; }

bool TDToolBar::BorderedShape() const {
  return Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle);
}

bool TDToolBar::PlainCustom() const { return style_ == tsCustom && borderStyle_ == bsNone; }

int TDToolBar::BarBorder() const {
  if (NewLook()) return 2;
  if (Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle)) return 1;
  return 0;
}

int TDToolBar::barRowStep() const { return metrics_.ControlHeight + 2 * metrics_.TBSpace - BarBorder(); }

int TDToolBar::computeCaptionHeight() const {
  switch (options_.FloatOptions()->CaptionType()) {
    case ctNone:
      return 0;
    case ctDefault:
    case ctSmall:
      return kCyCaption / 2 + 2;
    case ctFont:
      return std::max(0, options_.FloatOptions()->Font().pointSize()) + 4;
    case ctStandard:
      return kCyCaption - kCyBorder - 1;
  }
  return 0;
}

QString TDToolBar::section() const { return sectionPrefix_ + QLatin1Char('.') + objectName(); }

TMDocklist* TDToolBar::area(TDockStatus edge) const { return areas_[edgeIndex(edge)]; }

void TDToolBar::determineIniPath() {
  if (!options_.SavePos()) return;
  if (!options_.SaveFile().isEmpty()) proc().iniPath = options_.SaveFile();
  else proc().iniPath = platform::programFileName() + QStringLiteral(".INI");
}

void TDToolBar::initialize() {
  if (initialized_ || !parentWidget()) return;
  host_ = parentWidget();
  recomputeLook(style_, borderStyle_);
  disableAlign();
  determineIniPath();
  captionActive_ = true;
  QString prefix = QString::fromLatin1(host_->window()->metaObject()->className());
  sectionPrefix_ = prefix.mid(prefix.lastIndexOf(QLatin1Char(':')) + 1);
  captionHeight_ = computeCaptionHeight();
  savedCursor_ = cursor().shape();
  initialized_ = true;

  // The form's client must have its size before the areas are made.
  if (QLayout* l = host_->window()->layout(); l && !host_->window()->isVisible()) l->activate();

  readState();
  QList<QRect> rects;
  itemControls_.clear();
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
    itemControls_ << w;
    rects << w->geometry().translated(-clientOffset());
  }
  items_ = buildItems(rects, metrics_);
  floatSizes_ = buildFloatSizes(items_, metrics_);
  floatRect_ = buildFloatRect(floatRect_, floatIndex_, floatSizes_, kCxFrame, captionHeight_,
                              QGuiApplication::primaryScreen()->geometry().size());
  // A floating place read from the file (of another screen once, or damaged) comes back on the screen,
  // where the user can reach the toolbar.
  floatRect_ = platform::fitOnScreen(floatRect_);
  horzShape_.setSize(horzShapeSize(items_, metrics_, BorderedShape()));
  vertShape_.setSize(vertShapeSize(items_, metrics_, BorderedShape()));

  for (TDockStatus edge : {dsTop, dsBottom, dsLeft, dsRight})
    areas_[edgeIndex(edge)] = TMDocklist::FindOrCreateArea(this, edge);
  TMDocklist* area = AreaForStatus(dockStatus_);
  MoveToArea(area);
  setWindowKind();
  ApplyShape();
  if (isDocked(dockStatus_) && visibleFlag() && area->rows_.IndexOf(this) < 0) {
    if (savedRowCol_ && savedRow_ > 0 && savedCol_ > 0) area->rows_.InsertByRowCol(this, savedRow_, savedCol_);
    else area->rows_.InsertByPosition(this);
  }
  if (visibleFlag()) showBase(true);
  area->enableAlign();
  prevStatus_ = dockStatus_;
  enableAlign();
  if (!proc().hook) installHook(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    captionActive_ = state == Qt::ApplicationActive;
    if (dockStatus_ == dsFloat && isVisible()) update();
  });
}

// ---------------------------------------------------------------- saved state

void TDToolBar::readState() {
  savedRowCol_ = false;
  if (!options_.SavePos()) {
    floatIndex_ = -1;
    return;
  }
  const QString path = resolvedIniPath(IniPath());
  if (path.isEmpty()) return;
  const platform::IniFile ini(path);
  const QString iniSection = section();
  floatIndex_ = ini.readInteger(iniSection, QStringLiteral("FloatIndex"), -1);
  if (floatIndex_ == -1) return;
  floatRect_.moveLeft(ini.readInteger(iniSection, QStringLiteral("FloatLeft"), 0));
  floatRect_.moveTop(ini.readInteger(iniSection, QStringLiteral("FloatTop"), 0));
  // A side outside the known ones (a damaged file) keeps what the toolbar had.
  const int last = ini.readInteger(iniSection, QStringLiteral("LastDockedStatus"), 0);
  if (last >= dsTop && last <= dsRight) lastDockedStatus_ = TDockStatus(last);
  const int status = ini.readInteger(iniSection, QStringLiteral("Status"), dockStatus_);
  if (status >= dsTop && status <= dsFloat) dockStatus_ = TDockStatus(status);
  QRect& shape = isHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  shape.moveTop(ini.readInteger(iniSection, QStringLiteral("DockTop"), 0));
  shape.moveLeft(ini.readInteger(iniSection, QStringLiteral("DockLeft"), 0));
  savedRow_ = ini.readInteger(iniSection, QStringLiteral("DockRow"), 0);
  savedCol_ = ini.readInteger(iniSection, QStringLiteral("DockCol"), 0);
  savedRowCol_ = true;
}

void TDToolBar::writeState() {
  if (!options_.SavePos()) return;
  const QString path = resolvedIniPath(IniPath());
  if (path.isEmpty()) return;
  const QRect& shape = isHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  platform::IniFile ini(path);
  ini.writeStrings(section(), {
                                  {QStringLiteral("FloatIndex"), QString::number(floatIndex_)},
                                  {QStringLiteral("FloatLeft"), QString::number(floatRect_.left())},
                                  {QStringLiteral("FloatTop"), QString::number(floatRect_.top())},
                                  {QStringLiteral("LastDockedStatus"), QString::number(lastDockedStatus_)},
                                  {QStringLiteral("Status"), QString::number(dockStatus_)},
                                  {QStringLiteral("DockLeft"), QString::number(shape.left())},
                                  {QStringLiteral("DockTop"), QString::number(shape.top())},
                              });
}

// ---------------------------------------------------------------- properties

void TDToolBar::setHeightMetric(int TBarMetrics::*field, int value) {
  if (metrics_.*field == value) return;
  metrics_.*field = value;
  resize(width(), 2 * metrics_.TBSpace + metrics_.ControlHeight + (BorderedShape() ? 2 : 0));
  if (loading_) return;
  // The others take the value and this toolbar's height.
  for (TDToolBar* other : formToolBars()) {
    if (other == this) continue;
    other->metrics_.*field = value;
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
  recomputeLook(style_, borderStyle_);
  if (loading_) return;
  for (TDToolBar* other : formToolBars()) {
    if (other == this) continue;
    other->style_ = value;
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
  if (loading_ || !initialized_) return;
  applyStatus();
}

// ---------------------------------------------------------------- shapes and places

QPoint TDToolBar::clientOffset() const {
  return isDocked(dockStatus_) && BorderedShape() ? QPoint(1, 1) : QPoint(0, 0);
}

void TDToolBar::ApplyShape() {
  if (isVertical(dockStatus_)) setGeometry(vertShape_);
  else if (dockStatus_ == dsFloat) setGeometry(floatRect_);
  else setGeometry(horzShape_);
}

void TDToolBar::StoreDockedBounds() {
  if (isVertical(dockStatus_)) vertShape_ = geometry();
  else if (isHorizontal(dockStatus_)) horzShape_ = geometry();
}

void TDToolBar::moveBarTo(const QPoint& topLeft) {
  move(topLeft);
  StoreDockedBounds();
}

TMDocklist* TDToolBar::AreaForStatus(TDockStatus status) {
  TMDocklist* area = areas_[edgeIndex(status == dsFloat ? dsTop : status)];
  if (area) area->disableAlign();
  return area;
}

bool TDToolBar::visibleFlag() const { return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide); }

void TDToolBar::showBase(bool visible) {
  ++reparenting_;
  QWidget::setVisible(visible);
  --reparenting_;
}

void TDToolBar::MoveToArea(TMDocklist* area) {
  if (!area) return;
  if (area == currentArea_) {
    area->realign();
    return;
  }
  const bool visible = visibleFlag();
  ++reparenting_;
  setParent(area, windowFlags());
  --reparenting_;
  currentArea_ = area;
  if (visible) showBase(true);
}

void TDToolBar::setWindowKind() {
  const bool floating = dockStatus_ == dsFloat;
  if (floating == isWindow()) return;
  const bool visible = visibleFlag();
  ++reparenting_;
  if (floating) {
    setParent(parentWidget(),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    setParent(parentWidget(), Qt::Widget);
  }
  --reparenting_;
  setMouseTracking(floating);
  if (visible) showBase(true);
}

void TDToolBar::RecreateToolbarWindow() {
  if (proc().hookOwner == this) removeHook();
  setWindowKind();
  update();
  if (!proc().hook && initialized_) installHook(this);
}

void TDToolBar::disableAlign() { ++alignDisabled_; }

void TDToolBar::enableAlign() {
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) realign();
}

QList<QWidget*> TDToolBar::itemControls() const { return itemControls_; }

void TDToolBar::realign() {
  if (!initialized_ || alignDisabled_ > 0 || arranging_ || destroying_) return;
  arranging_ = true;
  QList<QRect> rects;
  QList<QWidget*> controls;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
    controls << w;
    rects << w->geometry().translated(-clientOffset());
  }
  items_ = buildItems(rects, metrics_);
  itemControls_.clear();
  for (const TBarItem& item : items_) itemControls_ << controls[item.Control];
  floatSizes_ = buildFloatSizes(items_, metrics_);
  floatRect_ = buildFloatRect(floatRect_, floatIndex_, floatSizes_, kCxFrame, captionHeight_,
                              QGuiApplication::primaryScreen()->geometry().size());
  horzShape_.setSize(horzShapeSize(items_, metrics_, BorderedShape()));
  vertShape_.setSize(vertShapeSize(items_, metrics_, BorderedShape()));
  ApplyShape();
  if (!items_.isEmpty()) {
    const QList<QPoint> at = arrangeItems(items_, metrics_, width(), dockStatus_, kCxFrame, captionHeight_);
    for (int i = 0; i < items_.size(); ++i) itemControls_[i]->move(at[i] + clientOffset());
  }
  arranging_ = false;
  // The area fits its rows to the toolbar's shape.
  if (isDocked(dockStatus_) && currentArea_) currentArea_->realign();
  update();
}

// ---------------------------------------------------------------- status changes

void TDToolBar::announceChange() {
  Q_EMIT OnChangeStatus(this, prevStatus_);
  prevStatus_ = dockStatus_;
}

void TDToolBar::placeIntoArea(const QRect& screenRect) {
  TMDocklist* area = AreaForStatus(dockStatus_);
  if (!area) return;
  MoveToArea(area);
  QRect r(area->mapFromGlobal(screenRect.topLeft()), screenRect.size());
  const bool horizontal = isHorizontal(dockStatus_);
  const int th = horizontal ? r.height() : r.width();
  const int p = horizontal ? r.top() : r.left();
  const bool etched =
      lastDockedStatus_ == dsTop || ((lastDockedStatus_ == dsBottom || lastDockedStatus_ == dsRight) && ctl3DLines_);
  const TRowSnap snap =
      snapToRow(p, th, int(area->rows_.Items.size()), BarBorder(), NewLook(), etched, PlainCustom());
  if (snap.OpenRow > 0) area->OpenRow(snap.OpenRow);
  if (horizontal) r.moveTop(snap.Across);
  else r.moveLeft(snap.Across);
  setGeometry(r);
}

void TDToolBar::applyStatus() {
  resizeEdge_ = 0;
  TMDocklist* remembered = currentArea_;
  const bool docked = isDocked(dockStatus_);
  if (docked && remembered) remembered->disableAlign();
  const bool visible = visibleFlag();
  if (visible) setVisible(false);
  disableAlign();
  if (docked != isDocked(prevStatus_)) RecreateToolbarWindow();
  if (docked) {
    const QRect shape = isHorizontal(dockStatus_) ? horzShape_ : vertShape_;
    TMDocklist* target = area(dockStatus_);
    const QPoint screen = target ? target->mapToGlobal(shape.topLeft()) : shape.topLeft();
    lastDockedStatus_ = dockStatus_;
    placeIntoArea(QRect(screen, shape.size()));
    StoreDockedBounds();
  } else {
    ApplyShape();
  }
  enableAlign();
  if (visible) setVisible(true);
  if (docked) {
    if (currentArea_) currentArea_->enableAlign();
    if (remembered) remembered->enableAlign();
  }
  announceChange();
}

void TDToolBar::setVisible(bool visible) {
  if (reparenting_ || destroying_ || !initialized_) {
    QWidget::setVisible(visible);
    return;
  }
  const bool was = visibleFlag();
  if (was == visible) {
    QWidget::setVisible(visible);
    return;
  }
  if (!visible) {
    // The form's active control does not stay on a hidden toolbar.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) focus->clearFocus();
    QWidget::setVisible(false);
    if (isDocked(prevStatus_) && currentArea_ && currentArea_->rows_.IndexOf(this) >= 0)
      currentArea_->RemoveToolBar(this);
  } else {
    QWidget::setVisible(true);
    if (isDocked(dockStatus_) && currentArea_ && currentArea_->rows_.IndexOf(this) < 0)
      currentArea_->InsertByPosition(this);
  }
}

// ---------------------------------------------------------------- events

bool TDToolBar::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved: {
      QObject* child = static_cast<QChildEvent*>(e)->child();
      if (e->type() == QEvent::ChildAdded && child->isWidgetType()) child->installEventFilter(this);
      if (initialized_ && child->isWidgetType()) {
        // The control's bounds are set after it is added: the toolbar arranges itself afterwards.
        QTimer::singleShot(0, this, [this] { realign(); });
      }
      break;
    }
    case QEvent::ParentChange:
      if (!loading_ && !initialized_ && !reparenting_ && parentWidget()) {
        for (TDToolBar* other : formToolBars()) {
          if (other == this) continue;
          copySharedFrom(other);
          break;
        }
        initialize();
      }
      break;
    case QEvent::FontChange:
      options_.FloatOptions()->parentFontChanged();
      break;
    case QEvent::WindowActivate:
      // A floating toolbar never keeps the activation: the form goes on looking active.
      if (dockStatus_ == dsFloat && host_) host_->window()->activateWindow();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

bool TDToolBar::eventFilter(QObject* watched, QEvent* e) {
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
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

QRect TDToolBar::leftBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_;
  return QRect(F, F, hc, hc);
}

QRect TDToolBar::rightBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_, W = width();
  return QRect(W - F - hc - 1, F, hc, hc);
}

}  // namespace arvolt32
