#include "app/DToolBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

#include "app/AlignLayout.h"
#include "platform/app.h"
#include "platform/inifile.h"
#include "platform/screenfit.h"

namespace arvolt32 {

namespace {

// The window system's measures the toolbar was drawn to.
constexpr int kCxFrame = 4;     // width of a sizing frame
constexpr int kCyCaption = 19;  // height of a caption
constexpr int kCyBorder = 1;    // height of a thin border

int edgeIndex(TDockStatus edge) {
  switch (edge) {
    case dsTop:
      return 0;
    case dsBottom:
      return 1;
    case dsLeft:
      return 2;
    case dsRight:
      return 3;
    default:
      return 0;
  }
}

TAlign alignOfEdge(TDockStatus edge) {
  switch (edge) {
    case dsTop:
      return TAlign::alTop;
    case dsBottom:
      return TAlign::alBottom;
    case dsLeft:
      return TAlign::alLeft;
    default:
      return TAlign::alRight;
  }
}

// The outline that follows the pointer while a toolbar is dragged: one dotted ring, or F - 1 nested
// rings for the floating shape.
class TOutlineWindow : public QWidget {
 public:
  TOutlineWindow()
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("DragOutline"));
  }
  void place(const QRect& r, int rings) {
    rings_ = std::max(1, rings);
    setGeometry(r);
    QRegion ring(rect());
    if (width() > 2 * rings_ && height() > 2 * rings_) ring -= QRegion(rect().adjusted(rings_, rings_, -rings_, -rings_));
    setMask(ring);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int i = 0; i < rings_; ++i) p.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
  }

 private:
  int rings_ = 1;
};

struct TProcess {
  bool newLook = true;
  bool win31Look = false;
  QString iniPath;
  TDToolBar::TDragState drag;
  QPointer<TOutlineWindow> outline;
  // The form hook: one per process.
  QPointer<QObject> hook;
  TDToolBar* hookOwner = nullptr;
};

TProcess& proc() {
  static TProcess p;
  return p;
}

// A name without a folder is resolved in the user's settings folder.
QString resolvedIniPath(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return name;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name;
}

QColor btnFace() { return QApplication::palette().color(QPalette::Button); }
QColor btnShadow() { return QApplication::palette().color(QPalette::Dark); }
QColor btnHighlight() { return QApplication::palette().color(QPalette::Light); }
QColor captionColor(bool active) {
  return active ? QApplication::palette().color(QPalette::Highlight) : QApplication::palette().color(QPalette::Mid);
}
QColor captionTextColor(bool active) {
  return active ? QApplication::palette().color(QPalette::HighlightedText)
                : QApplication::palette().color(QPalette::Button);
}

// Horizontal and vertical one-pixel lines, edges inclusive.
void hline(QPainter& p, const QColor& c, int x1, int x2, int y) {
  if (x2 > x1) p.fillRect(QRect(x1, y, x2 - x1, 1), c);
}
void vline(QPainter& p, const QColor& c, int x, int y1, int y2) {
  if (y2 > y1) p.fillRect(QRect(x, y1, 1, y2 - y1), c);
}
// A one-pixel ring inside r: top and left in `tl`, bottom and right in `br`.
void ring(QPainter& p, const QRect& r, const QColor& tl, const QColor& br) {
  const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
  hline(p, tl, l, rr - 1, t);
  vline(p, tl, l, t, b - 1);
  hline(p, br, l, rr, b - 1);
  vline(p, br, rr - 1, t, b);
}

// The floating toolbars of a form: those of its dock areas that float.
QList<TDToolBar*> floatingToolBars(QWidget* host) {
  QList<TDToolBar*> out;
  if (!host) return out;
  for (TMDocklist* area : host->findChildren<TMDocklist*>(Qt::FindDirectChildrenOnly))
    for (TDToolBar* bar : area->findChildren<TDToolBar*>(Qt::FindDirectChildrenOnly))
      if (bar->DockStatus() == dsFloat) out << bar;
  return out;
}

}  // namespace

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
      for (TDToolBar* bar : floatingToolBars(owner_->Host())) {
        bar->setVisible(false);
        bar->captionActive_ = false;
      }
    } else if (wasMinimized && !minimized) {
      for (TDToolBar* bar : floatingToolBars(owner_->Host())) bar->setVisible(true);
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
  if (proc().hook || !owner->Host()) return;
  proc().hook = new TFormHook(owner, owner->Host()->window());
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
    QWidget* form = bar_->Host() ? bar_->Host()->window() : bar_->window();
    font_ = form->font();
    bar_->update();
  }
}

void TFloatOptions::ParentFontChanged() {
  if (!parentFont_) return;
  QWidget* form = bar_->Host() ? bar_->Host()->window() : bar_->window();
  font_ = form->font();
  bar_->update();
}

void TFloatOptions::setCaptionType(TCaptionType value) {
  if (captionType_ == value) return;
  captionType_ = value;
  bar_->captionHeight_ = bar_->computeCaptionHeight();
  if (bar_->DockStatus() == dsFloat && bar_->Initialized()) {
    bar_->Realign();
    bar_->update();
  }
}

TOptions::TOptions(TDToolBar* bar) : bar_(bar), floatOptions_(bar) {}

void TOptions::setSaveFile(const QString& value) {
  if (saveFile_ == value) return;
  saveFile_ = value;
  if (!bar_->loading_)
    for (TDToolBar* other : bar_->FormToolBars())
      if (other != bar_) other->options_.saveFile_ = value;
  proc().iniPath = value;
}

// ---------------------------------------------------------------- toolbar: creation

TDToolBar::TDToolBar(QWidget* parent, bool fromDescription) : QWidget(parent), options_(this) {
  loading_ = fromDescription;
  resize(0, 2 * metrics_.TBSpace + metrics_.ControlHeight);
  captionHeight_ = computeCaptionHeight();
  if (!fromDescription && parent) {
    const QList<TDToolBar*> others = FormToolBars();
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
  Realign();
}

QList<TDToolBar*> TDToolBar::FormToolBars() const {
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
const TDToolBar::TDragState& TDToolBar::DragState() { return proc().drag; }

bool TDToolBar::BorderedShape() const {
  return Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle);
}

bool TDToolBar::PlainCustom() const { return style_ == tsCustom && borderStyle_ == bsNone; }

int TDToolBar::BarBorder() const {
  if (NewLook()) return 2;
  if (Win31Look() || (style_ == tsCustom && borderStyle_ == bsSingle)) return 1;
  return 0;
}

int TDToolBar::BarRowStep() const { return metrics_.ControlHeight + 2 * metrics_.TBSpace - BarBorder(); }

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

QString TDToolBar::Section() const { return sectionPrefix_ + QLatin1Char('.') + objectName(); }

TMDocklist* TDToolBar::Area(TDockStatus edge) const { return areas_[edgeIndex(edge)]; }

void TDToolBar::determineIniPath() {
  if (!options_.SavePos()) return;
  if (!options_.SaveFile().isEmpty()) proc().iniPath = options_.SaveFile();
  else proc().iniPath = platform::programFileName() + QStringLiteral(".INI");
}

void TDToolBar::initialize() {
  if (initialized_ || !parentWidget()) return;
  host_ = parentWidget();
  recomputeLook(style_, borderStyle_);
  DisableAlign();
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
  items_ = BuildItems(rects, metrics_);
  floatSizes_ = BuildFloatSizes(items_, metrics_);
  floatRect_ = BuildFloatRect(floatRect_, floatIndex_, floatSizes_, kCxFrame, captionHeight_,
                              QGuiApplication::primaryScreen()->geometry().size());
  // A floating place read from the file (of another screen once, or damaged) comes back on the screen,
  // where the user can reach the toolbar.
  floatRect_ = platform::fitOnScreen(floatRect_);
  horzShape_.setSize(HorzShapeSize(items_, metrics_, BorderedShape()));
  vertShape_.setSize(VertShapeSize(items_, metrics_, BorderedShape()));

  for (TDockStatus edge : {dsTop, dsBottom, dsLeft, dsRight})
    areas_[edgeIndex(edge)] = TMDocklist::FindOrCreateArea(this, edge);
  TMDocklist* area = AreaForStatus(dockStatus_);
  MoveToArea(area);
  setWindowKind();
  ApplyShape();
  if (IsDocked(dockStatus_) && visibleFlag() && area->rows_.IndexOf(this) < 0) {
    if (savedRowCol_ && savedRow_ > 0 && savedCol_ > 0) area->rows_.InsertByRowCol(this, savedRow_, savedCol_);
    else area->rows_.InsertByPosition(this);
  }
  if (visibleFlag()) showBase(true);
  area->EnableAlign();
  prevStatus_ = dockStatus_;
  EnableAlign();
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
  const QString section = Section();
  floatIndex_ = ini.readInteger(section, QStringLiteral("FloatIndex"), -1);
  if (floatIndex_ == -1) return;
  floatRect_.moveLeft(ini.readInteger(section, QStringLiteral("FloatLeft"), 0));
  floatRect_.moveTop(ini.readInteger(section, QStringLiteral("FloatTop"), 0));
  // A side outside the known ones (a damaged file) keeps what the toolbar had.
  const int last = ini.readInteger(section, QStringLiteral("LastDockedStatus"), 0);
  if (last >= dsTop && last <= dsRight) lastDockedStatus_ = TDockStatus(last);
  const int status = ini.readInteger(section, QStringLiteral("Status"), dockStatus_);
  if (status >= dsTop && status <= dsFloat) dockStatus_ = TDockStatus(status);
  QRect& shape = IsHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  shape.moveTop(ini.readInteger(section, QStringLiteral("DockTop"), 0));
  shape.moveLeft(ini.readInteger(section, QStringLiteral("DockLeft"), 0));
  savedRow_ = ini.readInteger(section, QStringLiteral("DockRow"), 0);
  savedCol_ = ini.readInteger(section, QStringLiteral("DockCol"), 0);
  savedRowCol_ = true;
}

void TDToolBar::writeState() {
  if (!options_.SavePos()) return;
  const QString path = resolvedIniPath(IniPath());
  if (path.isEmpty()) return;
  const QRect& shape = IsHorizontal(lastDockedStatus_) ? horzShape_ : vertShape_;
  platform::IniFile ini(path);
  ini.writeStrings(Section(), {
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
  for (TDToolBar* other : FormToolBars()) {
    if (other == this) continue;
    other->metrics_.*field = value;
    other->resize(other->width(), height());
    other->Realign();
  }
  Realign();
}

void TDToolBar::setTBSpace(int value) { setHeightMetric(&TBarMetrics::TBSpace, value); }

void TDToolBar::setControlHeight(int value) { setHeightMetric(&TBarMetrics::ControlHeight, value); }

void TDToolBar::setLRSpace(int value) {
  if (metrics_.LRSpace == value) return;
  metrics_.LRSpace = value;
  if (!loading_) {
    for (TDToolBar* other : FormToolBars()) {
      if (other == this) continue;
      other->metrics_.LRSpace = value;
      other->Realign();
    }
  }
  Realign();
}

void TDToolBar::setControlPlaceMent(int value) {
  if (metrics_.ControlPlaceMent == value) return;
  metrics_.ControlPlaceMent = value;
  Realign();
}

void TDToolBar::setColorDockArea(TColor value) {
  if (colorDockArea_ == value) return;
  colorDockArea_ = value;
  if (loading_) return;
  for (TDToolBar* other : FormToolBars())
    if (other != this) other->colorDockArea_ = value;
  if (initialized_)
    for (const auto& area : areas_)
      if (area) area->setColor(value);
}

void TDToolBar::setCtl3DLines(bool value) {
  if (ctl3DLines_ == value) return;
  ctl3DLines_ = value;
  if (loading_) return;
  for (TDToolBar* other : FormToolBars())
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
  for (TDToolBar* other : FormToolBars()) {
    if (other == this) continue;
    other->style_ = value;
    if (other->initialized_) other->RecreateToolbarWindow();
  }
  if (!initialized_) return;
  RecreateToolbarWindow();
  for (const auto& area : areas_)
    if (area) area->setBorderStyle(NewLook() ? bsNone : bsSingle);
  Realign();
}

void TDToolBar::setBorderStyle(TBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  Realign();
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
  return IsDocked(dockStatus_) && BorderedShape() ? QPoint(1, 1) : QPoint(0, 0);
}

void TDToolBar::ApplyShape() {
  if (IsVertical(dockStatus_)) setGeometry(vertShape_);
  else if (dockStatus_ == dsFloat) setGeometry(floatRect_);
  else setGeometry(horzShape_);
}

void TDToolBar::StoreDockedBounds() {
  if (IsVertical(dockStatus_)) vertShape_ = geometry();
  else if (IsHorizontal(dockStatus_)) horzShape_ = geometry();
}

void TDToolBar::MoveBarTo(const QPoint& topLeft) {
  move(topLeft);
  StoreDockedBounds();
}

TMDocklist* TDToolBar::AreaForStatus(TDockStatus status) {
  TMDocklist* area = areas_[edgeIndex(status == dsFloat ? dsTop : status)];
  if (area) area->DisableAlign();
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
    area->Realign();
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

void TDToolBar::DisableAlign() { ++alignDisabled_; }

void TDToolBar::EnableAlign() {
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

QList<QWidget*> TDToolBar::ItemControls() const { return itemControls_; }

void TDToolBar::Realign() {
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
  items_ = BuildItems(rects, metrics_);
  itemControls_.clear();
  for (const TBarItem& item : items_) itemControls_ << controls[item.Control];
  floatSizes_ = BuildFloatSizes(items_, metrics_);
  floatRect_ = BuildFloatRect(floatRect_, floatIndex_, floatSizes_, kCxFrame, captionHeight_,
                              QGuiApplication::primaryScreen()->geometry().size());
  horzShape_.setSize(HorzShapeSize(items_, metrics_, BorderedShape()));
  vertShape_.setSize(VertShapeSize(items_, metrics_, BorderedShape()));
  ApplyShape();
  if (!items_.isEmpty()) {
    const QList<QPoint> at = ArrangeItems(items_, metrics_, width(), dockStatus_, kCxFrame, captionHeight_);
    for (int i = 0; i < items_.size(); ++i) itemControls_[i]->move(at[i] + clientOffset());
  }
  arranging_ = false;
  // The area fits its rows to the toolbar's shape.
  if (IsDocked(dockStatus_) && currentArea_) currentArea_->Realign();
  update();
}

// ---------------------------------------------------------------- status changes

void TDToolBar::announceChange() {
  if (OnChangeStatus) OnChangeStatus(this, prevStatus_);
  prevStatus_ = dockStatus_;
}

void TDToolBar::placeIntoArea(const QRect& screenRect) {
  TMDocklist* area = AreaForStatus(dockStatus_);
  if (!area) return;
  MoveToArea(area);
  QRect r(area->mapFromGlobal(screenRect.topLeft()), screenRect.size());
  const bool horizontal = IsHorizontal(dockStatus_);
  const int th = horizontal ? r.height() : r.width();
  const int p = horizontal ? r.top() : r.left();
  const bool etched =
      lastDockedStatus_ == dsTop || ((lastDockedStatus_ == dsBottom || lastDockedStatus_ == dsRight) && ctl3DLines_);
  const TRowSnap snap =
      SnapToRow(p, th, int(area->rows_.Items.size()), BarBorder(), NewLook(), etched, PlainCustom());
  if (snap.OpenRow > 0) area->OpenRow(snap.OpenRow);
  if (horizontal) r.moveTop(snap.Across);
  else r.moveLeft(snap.Across);
  setGeometry(r);
}

void TDToolBar::applyStatus() {
  resizeEdge_ = 0;
  TMDocklist* remembered = currentArea_;
  const bool docked = IsDocked(dockStatus_);
  if (docked && remembered) remembered->DisableAlign();
  const bool visible = visibleFlag();
  if (visible) setVisible(false);
  DisableAlign();
  if (docked != IsDocked(prevStatus_)) RecreateToolbarWindow();
  if (docked) {
    const QRect shape = IsHorizontal(dockStatus_) ? horzShape_ : vertShape_;
    TMDocklist* target = Area(dockStatus_);
    const QPoint screen = target ? target->mapToGlobal(shape.topLeft()) : shape.topLeft();
    lastDockedStatus_ = dockStatus_;
    placeIntoArea(QRect(screen, shape.size()));
    StoreDockedBounds();
  } else {
    ApplyShape();
  }
  EnableAlign();
  if (visible) setVisible(true);
  if (docked) {
    if (currentArea_) currentArea_->EnableAlign();
    if (remembered) remembered->EnableAlign();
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
    if (IsDocked(prevStatus_) && currentArea_ && currentArea_->rows_.IndexOf(this) >= 0)
      currentArea_->RemoveToolBar(this);
  } else {
    QWidget::setVisible(true);
    if (IsDocked(dockStatus_) && currentArea_ && currentArea_->rows_.IndexOf(this) < 0)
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
        QTimer::singleShot(0, this, [this] { Realign(); });
      }
      break;
    }
    case QEvent::ParentChange:
      if (!loading_ && !initialized_ && !reparenting_ && parentWidget()) {
        for (TDToolBar* other : FormToolBars()) {
          if (other == this) continue;
          copySharedFrom(other);
          break;
        }
        initialize();
      }
      break;
    case QEvent::FontChange:
      options_.FloatOptions()->ParentFontChanged();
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
      QTimer::singleShot(0, this, [this] { Realign(); });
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

QRect TDToolBar::LeftBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_;
  return QRect(F, F, hc, hc);
}

QRect TDToolBar::RightBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_, W = width();
  return QRect(W - F - hc - 1, F, hc, hc);
}

// ---------------------------------------------------------------- mouse: dragging, boxes, resizing

void TDToolBar::drawOutline() {
  TDragState& d = proc().drag;
  if (d.OutlineShown) {
    if (proc().outline) proc().outline->hide();
    d.OutlineShown = false;
    return;
  }
  if (!proc().outline) proc().outline = new TOutlineWindow;
  proc().outline->place(d.DragOutline, d.ThickOutline ? kCxFrame - 1 : 1);
  proc().outline->show();
  d.OutlineShown = true;
}

void TDToolBar::endDrag() {
  TDragState& d = proc().drag;
  if (d.OutlineShown) drawOutline();
  d = TDragState{};
}

void TDToolBar::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !initialized_) return;
  if (dockStatus_ == dsFloat && QGuiApplication::applicationState() != Qt::ApplicationActive) {
    captionActive_ = true;
    update();
    if (host_) host_->window()->activateWindow();
    return;
  }
  if (!(options_.DockOptions() & DockOptionBit(doAllowMove))) return;
  const QPoint pos = e->position().toPoint();
  if (dockStatus_ == dsFloat) {
    raise();
    if (LeftBox().contains(pos)) {
      if (Win31Look()) {
        leftBoxPressed_ = true;
        update();
      }
      trackLeftBox_ = true;
      return;
    }
    if (NewLook() && RightBox().contains(pos)) {
      rightBoxPressed_ = true;
      update();
      trackRightBox_ = true;
      return;
    }
  } else {
    resizeEdge_ = 0;
  }
  endDrag();
  TDragState& d = proc().drag;
  d.Bar = this;
  d.DragArmed = true;
  d.DownPoint = pos;
  const QRect shapes[3] = {horzShape_, vertShape_, floatRect_};
  for (int k = 0; k < 3; ++k) {
    d.GrabPoints[k] = QPoint(int(std::lround(double(pos.x()) * shapes[k].width() / std::max(1, width()))),
                             int(std::lround(double(pos.y()) * shapes[k].height() / std::max(1, height()))));
  }
  QRect outline(mapToGlobal(QPoint(0, 0)), size());
  if (IsDocked(dockStatus_) && BorderedShape()) outline.adjust(-1, -1, 1, 1);
  d.DragOutline = outline;
  d.ThickOutline = dockStatus_ == dsFloat;
  d.TargetStatus = dockStatus_;
  drawOutline();
  const TDockStatus sides[4] = {dsTop, dsBottom, dsLeft, dsRight};
  for (int i = 0; i < 4; ++i) {
    TMDocklist* area = areas_[i];
    if (!area) {
      d.DockZones[i] = QRect();
      continue;
    }
    const QRect onScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
    d.DockZones[i] = DockZone(onScreen, BarBorder(), sides[i], horzShape_.size(), d.GrabPoints[0], vertShape_.size(),
                              d.GrabPoints[1]);
  }
}

void TDToolBar::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  if (trackLeftBox_) {
    if (Win31Look()) {
      const bool inside = LeftBox().contains(pos);
      if (inside != leftBoxPressed_) {
        leftBoxPressed_ = inside;
        update();
      }
    }
    return;
  }
  if (trackRightBox_) {
    const bool inside = RightBox().contains(pos);
    if (inside != rightBoxPressed_) {
      rightBoxPressed_ = inside;
      update();
    }
    return;
  }
  TDragState& d = proc().drag;
  if (d.DragArmed && d.Bar == this) {
    if (pos == d.DownPoint) return;
    d.Dragged = true;
    drawOutline();
    d.TargetStatus = dockStatus_;
    if (resizeEdge_ == 0) {
      const QPoint P = e->globalPosition().toPoint();
      const TDockStatus side = ZoneAt(d.DockZones, P, options_.DockOptions());
      if (IsHorizontal(side)) {
        d.DragOutline = QRect(P - d.GrabPoints[0], horzShape_.size());
        d.TargetStatus = side;
        d.ThickOutline = false;
      } else if (IsVertical(side)) {
        d.DragOutline = QRect(P - d.GrabPoints[1], vertShape_.size());
        d.TargetStatus = side;
        d.ThickOutline = false;
      } else if (options_.DockOptions() & DockOptionBit(doAllowFloat)) {
        d.DragOutline = QRect(P - d.GrabPoints[2], floatRect_.size());
        d.TargetStatus = dsFloat;
        d.ThickOutline = true;
      }
    } else if (resizeEdge_ == 1 || resizeEdge_ == 3) {
      d.DragOutline = ResizeFloating(geometry(), resizeEdge_, pos.y() - d.DownPoint.y(), floatSizes_, kCxFrame,
                                     captionHeight_, floatIndex_);
    } else {
      d.DragOutline = ResizeFloating(geometry(), resizeEdge_, pos.x() - d.DownPoint.x(), floatSizes_, kCxFrame,
                                     captionHeight_, floatIndex_);
    }
    drawOutline();
    return;
  }
  if (cursor().shape() != savedCursor_) setCursor(savedCursor_);
  if (dockStatus_ != dsFloat) {
    resizeEdge_ = 0;
    return;
  }
  const int F = kCxFrame, W = width(), H = height();
  const int x = pos.x(), y = pos.y();
  int edge = 0;
  if (0 < x && x < W && std::abs(y) < F) edge = 1;
  else if (0 < x && x < W && std::abs(y - H) < F) edge = 3;
  else if (0 < y && y < H && std::abs(x) < F) edge = 2;
  else if (0 < y && y < H && std::abs(x - W) < F) edge = 4;
  resizeEdge_ = edge;
  if (edge == 1 || edge == 3) setCursor(Qt::SizeVerCursor);
  else if (edge == 2 || edge == 4) setCursor(Qt::SizeHorCursor);
}

void TDToolBar::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  if (trackLeftBox_) {
    trackLeftBox_ = false;
    if (leftBoxPressed_) {
      leftBoxPressed_ = false;
      update();
    }
    if (LeftBox().contains(pos)) setVisible(false);
  }
  if (trackRightBox_) {
    trackRightBox_ = false;
    if (rightBoxPressed_) {
      rightBoxPressed_ = false;
      update();
    }
    if (RightBox().contains(pos)) setVisible(false);
  }
  TDragState& d = proc().drag;
  if (d.Bar != this) return;
  if (d.DragArmed && d.OutlineShown) drawOutline();
  if (d.Dragged) {
    d.DragArmed = false;
    TMDocklist* old = currentArea_;
    const bool wasDocked = IsDocked(prevStatus_);
    if (wasDocked && old) old->DisableAlign();
    DisableAlign();
    setVisible(false);
    const TDockStatus target = d.TargetStatus;
    if (IsDocked(target) != IsDocked(dockStatus_)) {
      dockStatus_ = target;
      RecreateToolbarWindow();
    }
    dockStatus_ = target;
    if (dockStatus_ == dsFloat) {
      setGeometry(d.DragOutline);
      floatRect_ = d.DragOutline;
    } else {
      lastDockedStatus_ = dockStatus_;
      placeIntoArea(d.DragOutline);
      StoreDockedBounds();
    }
    EnableAlign();
    setVisible(true);
    if (IsDocked(dockStatus_) && currentArea_) currentArea_->EnableAlign();
    if (wasDocked && old) old->EnableAlign();
    if (prevStatus_ != dockStatus_) announceChange();
  }
  if (cursor().shape() != savedCursor_) setCursor(savedCursor_);
  d = TDragState{};
}

void TDToolBar::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !initialized_) return;
  endDrag();
  resizeEdge_ = 0;
  TMDocklist* remembered = currentArea_;
  const bool wasDocked = IsDocked(dockStatus_);
  if (wasDocked && remembered) remembered->DisableAlign();
  setVisible(false);
  DisableAlign();
  dockStatus_ = wasDocked ? dsFloat : lastDockedStatus_;
  RecreateToolbarWindow();
  ApplyShape();
  if (IsDocked(dockStatus_)) MoveToArea(AreaForStatus(dockStatus_));
  EnableAlign();
  setVisible(true);
  if (IsDocked(dockStatus_) && currentArea_) currentArea_->EnableAlign();
  if (IsDocked(prevStatus_) && remembered) remembered->EnableAlign();
  announceChange();
}

// ---------------------------------------------------------------- painting

void TDToolBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (dockStatus_ == dsFloat && isWindow()) paintFloating(p);
  else paintDocked(p);
}

void TDToolBar::paintDocked(QPainter& p) {
  const int W = width(), H = height();
  p.fillRect(rect(), ColorToQColor(color_));
  if (NewLook()) {
    hline(p, btnShadow(), 0, W, 0);
    hline(p, btnHighlight(), 0, W, 1);
    hline(p, btnShadow(), 0, W, H - 2);
    hline(p, btnHighlight(), 0, W, H - 1);
    vline(p, btnShadow(), W - 2, 2, H - 2);
    vline(p, btnHighlight(), W - 1, 2, H - 2);
    vline(p, btnShadow(), 0, 2, H - 2);
    vline(p, btnHighlight(), 1, 2, H - 2);
    return;
  }
  // A plain panel: its window border, then its bevels.
  QRect r = rect();
  if (BorderedShape()) {
    ring(p, r, Qt::black, Qt::black);
    r.adjust(1, 1, -1, -1);
  }
  for (TBevelCut cut : {BevelOuter, BevelInner}) {
    if (cut == bvNone) continue;
    ring(p, r, cut == bvRaised ? btnHighlight() : btnShadow(), cut == bvRaised ? btnShadow() : btnHighlight());
    r.adjust(1, 1, -1, -1);
  }
}

void TDToolBar::paintCloseBox(QPainter& p, bool pressed) {
  const int F = kCxFrame, hc = captionHeight_, W = width();
  const int d = int(std::lround(hc * 0.1));
  QRect b(W - F - hc - 2, F, hc + 2, hc);
  b.adjust(d, d, -d, -d);
  if (pressed) {
    ring(p, b, Qt::black, btnHighlight());
    ring(p, b.adjusted(1, 1, -1, -1), btnShadow(), btnFace());
  } else {
    ring(p, b, btnHighlight(), Qt::black);
    ring(p, b.adjusted(1, 1, -1, -1), btnFace(), btnShadow());
  }
  QRect inside = b.adjusted(2, 2, -2, -2);
  p.fillRect(inside, btnFace());
  // The cross.
  QRect cross = inside.adjusted(1, 0, -1, 0);
  if (pressed) cross.translate(1, 1);
  const int s = d - 1;
  const int w = cross.width() - d, h = cross.height() - d;
  if (w <= 0 || h <= 0) return;
  p.save();
  p.translate(cross.left() + std::max(0, s), cross.top() + std::max(0, s));
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(0, 0, w - s - 1, h - s - 1);
  p.drawLine(0, h - 1 - s, w - s - 1, 0);
  if (s > 0) {
    p.drawLine(1, 0, w, h - 1);
    p.drawLine(1, h - 2, w - 1, 0);
  }
  p.restore();
}

void TDToolBar::paintFloating(QPainter& p) {
  const int F = kCxFrame;
  captionHeight_ = computeCaptionHeight();
  const int hc = captionHeight_;
  const bool newLook = NewLook();
  QColor pen = Qt::black;
  if (newLook) {
    ring(p, rect(), btnShadow(), Qt::black);
    ring(p, rect().adjusted(1, 1, -1, -1), btnHighlight(), btnShadow());
    pen = btnFace();
    p.fillRect(rect().adjusted(2, 2, -2, -2), btnFace());  // the active or inactive border
  } else {
    ring(p, rect(), Qt::black, Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), btnFace());
  }
  const QRect inner = rect().adjusted(F - 1, F - 1, -(F - 1), -(F - 1));
  ring(p, inner, newLook ? btnFace() : QColor(Qt::black), newLook ? btnFace() : QColor(Qt::black));
  const QRect inside = inner.adjusted(1, 1, -1, -1);
  p.fillRect(inside, ColorToQColor(color_));
  const TFloatOptions* f = options_.FloatOptions();
  if (f->CaptionType() == ctNone) return;
  const QRect strip(inside.left(), inside.top(), inside.width(), hc);
  hline(p, pen, strip.left(), strip.left() + strip.width(), strip.top() + hc);
  p.fillRect(strip, captionColor(captionActive_));
  if (!f->Caption().isEmpty()) {
    QRect text = strip;
    if (f->CloseBox()) {
      if (newLook) text.adjust(hc + 2, 0, -(hc + 2), 0);
      else text.adjust(hc + 2, 0, 0, 0);
    } else {
      text.adjust(2, 0, -2, 0);
    }
    QFont font;
    const int points8 = int(std::lround(8.0 * logicalDpiY() / 72.0));
    switch (f->CaptionType()) {
      case ctFont:
        font = f->Font();
        break;
      case ctSmall:
        font = f->Font();
        font.setPixelSize(std::max(1, hc - 2));
        break;
      case ctStandard:
        if (newLook) {
          font = QFont(QStringLiteral("MS Sans Serif"));
          font.setPixelSize(std::max(1, hc - 6));
        } else {
          font = QFont(QStringLiteral("System"));
          font.setPointSize(10);
        }
        font.setBold(true);
        break;
      default:
        font = QFont(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, std::min(hc - 2, points8)));
        font.setBold(true);
        break;
    }
    p.setFont(font);
    p.setPen(captionTextColor(captionActive_));
    p.drawText(text, Qt::TextSingleLine | (newLook ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
               f->Caption().left(243));
  }
  if (!f->CloseBox()) return;
  if (newLook) {
    paintCloseBox(p, rightBoxPressed_);
    // The application's icon at the strip's left end.
    QIcon icon = host_ ? host_->window()->windowIcon() : QApplication::windowIcon();
    const QRect square(strip.left() + 1, strip.top() + 1, hc - 2, hc - 2);
    if (!icon.isNull() && square.width() > 0) {
      QPixmap pm = icon.pixmap(32, 32);
      QPixmap back(pm.size());
      back.fill(captionColor(captionActive_));
      QPainter bp(&back);
      bp.drawPixmap(0, 0, pm);
      bp.end();
      p.drawPixmap(square, back);
    }
  } else {
    const QRect box(strip.left(), strip.top(), hc, hc);
    vline(p, pen, box.left() + hc, box.top(), box.top() + hc);
    p.fillRect(box, btnFace());
    QRect bar(box.left() + 3, box.top() + (hc - 1) / 2, hc - 4, 3);
    p.fillRect(bar, QColor(128, 128, 128));
    p.fillRect(bar.translated(-1, -1), Qt::black);
    p.fillRect(bar.translated(-1, -1).adjusted(1, 1, -1, -1), Qt::white);
    if (Win31Look() && leftBoxPressed_) {
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      p.fillRect(LeftBox(), Qt::white);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
}

// ---------------------------------------------------------------- dock areas

TMDocklist::TMDocklist(QWidget* form, TDockStatus edge) : QWidget(form), rows_(edge) {
  setObjectName(QStringLiteral("DockArea%1").arg(edgeIndex(edge)));
}

TMDocklist::~TMDocklist() {
  destroying_ = true;
  const QString path = resolvedIniPath(TDToolBar::IniPath());
  for (const TDockRecord& r : rows_.Items) {
    auto* bar = static_cast<TDToolBar*>(r.ToolBar);
    if (path.isEmpty() || bar->DockStatus() == dsFloat || !bar->Options()->SavePos() || !bar->Initialized()) continue;
    platform::IniFile(path).writeStrings(
        bar->Section(), {{QStringLiteral("DockRow"), QString::number(r.Row)}, {QStringLiteral("DockCol"), QString::number(r.Col)}});
  }
  rows_.Items.clear();
  // The toolbars go while this is still an area.
  for (TDToolBar* bar : findChildren<TDToolBar*>(Qt::FindDirectChildrenOnly)) delete bar;
}

TMDocklist* TMDocklist::FindOrCreateArea(TDToolBar* bar, TDockStatus edge) {
  QWidget* form = bar->Host();
  if (!form) return nullptr;
  for (QObject* o : form->children()) {
    auto* area = qobject_cast<TMDocklist*>(o);
    if (area && area->Edge() == edge && !(area->isHidden() && area->testAttribute(Qt::WA_WState_ExplicitShowHide)))
      return area;
  }
  TAlignLayout* layout = TAlignLayout::of(form);
  if (!layout && !form->layout()) layout = new TAlignLayout(form);
  const QRect client = layout ? layout->clientRect() : form->contentsRect();
  const int d = 2 * bar->TBSpace() + bar->ControlHeight() + 2;
  const int CL = client.left(), CT = client.top(), CR = CL + client.width(), CB = CT + client.height();
  int l = CL, t = CT, r = CR, b = CT;
  switch (edge) {
    case dsTop:
      break;
    case dsBottom:
      t = b = CB - d;
      break;
    case dsLeft:
      r = CL;
      b = CB;
      break;
    default:
      l = r = CR - d;
      b = CB;
      break;
  }
  const TAlign align = alignOfEdge(edge);
  if (layout) {
    for (QWidget* c : layout->controls()) {
      if (qobject_cast<TMDocklist*>(c) || qobject_cast<TDToolBar*>(c)) continue;
      if ((c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide)) || layout->alignOf(c) != align) continue;
      const QRect g = c->geometry();
      switch (edge) {
        case dsTop:
          if (g.top() >= t) t = g.top() + g.height();
          break;
        case dsBottom:
          if (g.top() - d < t) t = g.top() - d;
          break;
        case dsLeft:
          if (g.left() >= l) l = g.left() + g.width();
          break;
        default:
          if (g.left() - d < l) l = g.left() - d;
          break;
      }
    }
  }
  auto* area = new TMDocklist(form, edge);
  area->setGeometry(QRect(l, t, std::max(0, r - l), std::max(0, b - t)));
  area->borderStyle_ = TDToolBar::NewLook() ? bsNone : bsSingle;
  area->color_ = bar->ColorDockArea();
  if (layout) layout->addControl(area, align);
  area->show();
  if (layout) layout->Realign();
  return area;
}

QList<TDToolBar*> TMDocklist::DockedToolBars() const {
  QList<TDToolBar*> out;
  for (const TDockRecord& r : rows_.Items) out << static_cast<TDToolBar*>(r.ToolBar);
  return out;
}

QPair<int, int> TMDocklist::RowColOf(const TDToolBar* bar) const {
  const int i = rows_.IndexOf(bar);
  return i < 0 ? qMakePair(0, 0) : qMakePair(rows_.Items[i].Row, rows_.Items[i].Col);
}

void TMDocklist::InsertByPosition(TDToolBar* bar) {
  if (rows_.IndexOf(bar) >= 0) return;
  rows_.InsertByPosition(bar);
  Realign();
}

void TMDocklist::InsertByRowCol(TDToolBar* bar, int row, int col) {
  if (rows_.IndexOf(bar) >= 0) return;
  rows_.InsertByRowCol(bar, row, col);
  Realign();
}

void TMDocklist::RemoveToolBar(TDToolBar* bar) {
  rows_.Remove(bar);
  Realign();
}

void TMDocklist::OpenRow(int row) { rows_.OpenRow(row); }

void TMDocklist::EnableAlign() {
  if (disabled_ > 0) --disabled_;
  if (disabled_ == 0) Realign();
}

TMDocklist* TMDocklist::sibling(TDockStatus edge) const {
  if (!parentWidget()) return nullptr;
  for (TMDocklist* a : parentWidget()->findChildren<TMDocklist*>(Qt::FindDirectChildrenOnly))
    if (a->Edge() == edge) return a;
  return nullptr;
}

bool TMDocklist::topAreaFilled() const {
  const TMDocklist* top = sibling(dsTop);
  return top && top->height() > 0;
}

void TMDocklist::Realign() {
  if (disabled_ > 0 || aligning_ || destroying_) return;
  aligning_ = true;
  for (int pass = 0; pass < 3; ++pass) {
    const int length = Horizontal() ? width() : height();
    rows_.Arrange(length, TDToolBar::NewLook(), topAreaFilled());
    fitArea();
    if ((Horizontal() ? width() : height()) == length) break;
  }
  aligning_ = false;
  update();
}

void TMDocklist::fitArea() {
  const int thickness = rows_.Thickness(TDToolBar::NewLook());
  QRect g = geometry();
  if (Horizontal()) {
    if (g.height() == thickness) return;
    if (Edge() == dsBottom) g.setTop(g.top() + g.height() - thickness);
    g.setHeight(thickness);
  } else {
    if (g.width() == thickness) return;
    if (Edge() == dsRight) g.setLeft(g.left() + g.width() - thickness);
    g.setWidth(thickness);
  }
  setGeometry(g);
  if (TAlignLayout* layout = TAlignLayout::of(parentWidget())) layout->Realign();
  update();
}

void TMDocklist::resizeEvent(QResizeEvent*) { Realign(); }

void TMDocklist::setBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  update();
}

void TMDocklist::setColor(TColor value) {
  color_ = value;
  update();
}

void TMDocklist::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width(), H = height();
  p.fillRect(rect(), ColorToQColor(color_));
  if (!TDToolBar::NewLook()) {
    if (borderStyle_ == bsSingle) ring(p, rect(), Qt::black, Qt::black);
    return;
  }
  const bool holds = !rows_.Items.isEmpty();
  const bool lines = holds && static_cast<TDToolBar*>(rows_.Items.first().ToolBar)->Ctl3DLines();
  const auto topEdge = [&] {
    hline(p, btnShadow(), 0, W, 0);
    hline(p, btnHighlight(), 0, W, 1);
  };
  const auto bottomEdge = [&] {
    hline(p, btnShadow(), 0, W, H - 2);
    hline(p, btnHighlight(), 0, W, H - 1);
  };
  switch (Edge()) {
    case dsTop:
      topEdge();
      if (lines) bottomEdge();
      break;
    case dsBottom:
      if (lines) topEdge();
      bottomEdge();
      break;
    default: {
      if (holds) {
        const TMDocklist* top = sibling(dsTop);
        const TMDocklist* bottom = sibling(dsBottom);
        if (!top || top->height() == 0) topEdge();
        if (!bottom || bottom->height() == 0) bottomEdge();
      }
      if (Edge() == dsLeft) {
        vline(p, btnShadow(), W - 2, 0, H);
        vline(p, btnHighlight(), W - 1, 0, H);
      } else {
        vline(p, btnShadow(), 0, 0, H);
        vline(p, btnHighlight(), 1, 0, H);
      }
      break;
    }
  }
}

}  // namespace arvolt32
