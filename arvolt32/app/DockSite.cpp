/*
 * Holds the state that every dockable toolbar of one form shares. `of` makes it lazily as a direct
 * child of the form. It owns the dock areas passed to `addArea` and deletes them in its destructor
 * before it drops its event filter. It opens the INI file on demand and keeps one object while the
 * path stays the same. The drag outline is a separate frameless top-level window masked to a ring.
 * `drawOutline` toggles that window, so its calls come in show/hide pairs.
 */
#include "app/DockSite.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QStandardPaths>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/files/inifile.h"

namespace arvolt32 {

// The outline that follows the pointer while a toolbar is dragged: one dotted ring, or F - 1 nested
// rings for the floating shape.
class TOutlineWindow : public QWidget {
 public:
  // A top-level tool-tip window that never takes focus or input, so the toolbar being dragged
  // keeps receiving the mouse.
  TOutlineWindow()
      : QWidget(nullptr,
                Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("DragOutline"));
  }
  // The mask leaves only a border `rings` pixels wide; e.g. a 100x40 rect with 3 rings removes the
  // inner 94x34, while a rect 6 pixels wide or less stays filled.
  void place(const QRect& r, int rings) {
    rings_ = std::max(1, rings);
    setGeometry(r);
    QRegion ring(rect());
    if (width() > 2 * rings_ && height() > 2 * rings_)
      ring -= QRegion(rect().adjusted(rings_, rings_, -rings_, -rings_));
    setMask(ring);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Each ring is inset one more pixel; the extra -1 keeps the one-pixel pen inside the window,
    // because drawRect covers one pixel beyond the rect.
    for (int i = 0; i < rings_; ++i) p.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
  }

 private:
  int rings_ = 1;
};

TDockSite* TDockSite::of(QWidget* form) {
  if (!form) return nullptr;
  // Only direct children are searched, so a site belonging to a nested form is not taken for this
  // form's; a null form gives null.
  if (auto* site = form->findChild<TDockSite*>(QString(), Qt::FindDirectChildrenOnly)) return site;
  return new TDockSite(form);
}

TDockSite::TDockSite(QWidget* form) : QObject(form) { setObjectName(QStringLiteral("DockSite")); }

TDockSite::~TDockSite() {
  // The areas, and with them their toolbars, write their places while the INI file is known.
  const QList<QPointer<QWidget>> areas = areas_;
  // Iterates a copy so that changes to areas_ during the deletions cannot disturb the loop; a
  // QPointer to an area already gone yields null, and deleting null does nothing.
  for (const QPointer<QWidget>& area : areas) delete area.data();
  removeHook();
}

QWidget* TDockSite::form() const { return qobject_cast<QWidget*>(parent()); }

void TDockSite::addArea(QWidget* area) { areas_ << area; }

void TDockSite::recomputeLook(TToolbarStyle style) {
  // This system always has the new-style controls.
  const bool newStyleControls = true;
  // With newStyleControls fixed to true, tsAutoDetect gives the new look; a style that is neither
  // tsNew, tsWin31 nor tsAutoDetect leaves both flags false.
  newLook_ = (style == tsAutoDetect && newStyleControls) || style == tsNew;
  win31Look_ = (style == tsAutoDetect && !newStyleControls) || style == tsWin31;
}

QString TDockSite::iniFile() const {
  // "bars.ini" becomes the settings folder + "/bars.ini"; a path containing '/' is returned as it
  // is; an empty path stays empty, and ini() then returns null.
  if (iniPath_.isEmpty() || iniPath_.contains(QLatin1Char('/'))) return iniPath_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + iniPath_;
}

platform::IniFile* TDockSite::ini() {
  const QString path = iniFile();
  if (path.isEmpty()) return nullptr;
  // A file object given through useIniFile is kept only while its fileName() equals iniFile(); any
  // other path replaces it with a freshly opened one.
  if (!ini_ || ini_->fileName() != path) ini_ = std::make_shared<platform::IniFile>(path);
  return ini_.get();
}

void TDockSite::drawOutline() {
  // A second call hides the outline, so moving it takes a hide, a new DragOutline, then a show.
  if (drag_.OutlineShown) {
    if (outline_) outline_->hide();
    drag_.OutlineShown = false;
    return;
  }
  if (!outline_) outline_ = std::make_unique<TOutlineWindow>();
  outline_->place(drag_.DragOutline, drag_.ThickOutline ? kCxFrame - 1 : 1);
  outline_->show();
  drag_.OutlineShown = true;
}

void TDockSite::endDrag() {
  // The outline is hidden first, because drawOutline toggles and would show it if called with
  // OutlineShown false.
  if (drag_.OutlineShown) drawOutline();
  drag_ = TDragState{};
}

void TDockSite::installHook(const TDToolBar* owner) {
  // Only the first owner installs the hook; later calls are ignored until removeHook. The filter
  // goes on the top-level window, where window-state changes arrive.
  if (hookOwner_ || !form()) return;
  hookOwner_ = owner;
  hooked_ = form()->window();
  hooked_->installEventFilter(this);
}

void TDockSite::removeHook() {
  if (hooked_) hooked_->removeEventFilter(this);
  hooked_ = nullptr;
  hookOwner_ = nullptr;
}

bool TDockSite::eventFilter(QObject* watched, QEvent* event) {
  // Always returns false, so the window still handles every event it gets.
  if (!hooked_ || watched != hooked_ || event->type() != QEvent::WindowStateChange) return false;
  const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
  const bool minimized = hooked_->windowState() & Qt::WindowMinimized;
  if (!wasMinimized && minimized) {
    Q_EMIT formMinimized();
  } else if (wasMinimized && !minimized) {
    Q_EMIT formRestored();
    hooked_->activateWindow();
  }
  return false;
}

}  // namespace arvolt32
