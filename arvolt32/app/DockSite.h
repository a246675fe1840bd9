#pragma once
// What the dockable toolbars of one form share: the look they are drawn in, the INI file that keeps their
// places, the drag in progress with the outline that follows the pointer, and the form hook that hides
// the floating toolbars while the form is minimised.
//
// The form owns its site (a child object, made when its first toolbar asks for it). Whichever of the
// form's children goes first, the site takes the form's dock areas, and so their toolbars, with it before
// it is gone, so that they save their places in the INI file it names.

#include <QObject>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <memory>


#include "app/DToolBarLayout.h"

class QWidget;

namespace platform {
class IniFile;
}

namespace arvolt32 {

class TDToolBar;
class TOutlineWindow;

class TDockSite : public QObject {
  Q_OBJECT
 public:
  // The site of `form`, made on the first call.
  static TDockSite* of(QWidget* form);
  ~TDockSite() override;

  // The widget holding the dock areas.
  QWidget* form() const;
  // A dock area of the form: the site takes it with it when it goes.
  void addArea(QWidget* area);

  // ----- the look: one for every toolbar of the form, recomputed from a toolbar's style
  void recomputeLook(TToolbarStyle style);
  bool NewLook() const { return newLook_; }
  bool Win31Look() const { return win31Look_; }

  // ----- the INI file every toolbar and dock area of the form uses, as named (IniPath) and as opened: a
  // name without a folder is taken in the user's settings folder
  const QString& IniPath() const { return iniPath_; }
  void setIniPath(const QString& path) { iniPath_ = path; }
  QString iniFile() const;
  // That file opened: one object for every toolbar and dock area of the form, so that it is read once;
  // the form's own object when it gave the site one for that file (useIniFile). None without IniPath.
  platform::IniFile* ini();
  void useIniFile(std::shared_ptr<platform::IniFile> file) { ini_ = std::move(file); }

  // ----- the drag in progress (one at a time)
  struct TDragState {
    TDToolBar* Bar = nullptr;
    bool DragArmed = false;
    bool Dragged = false;
    QPoint DownPoint;
    std::array<QPoint, 3> GrabPoints;  // HorzShape, VertShape, FloatRect
    std::array<QRect, 4> DockZones;    // top, bottom, left, right (screen)
    QRect DragOutline;                 // screen
    bool ThickOutline = false;
    bool OutlineShown = false;
    TDockStatus TargetStatus = dsTop;
  };
  TDragState& drag() { return drag_; }
  const TDragState& drag() const { return drag_; }
  // Shows the outline at DragOutline (thin, or thick for the floating shape), or hides it when shown.
  void drawOutline();
  // Hides the outline and forgets the drag.
  void endDrag();

  // ----- the form hook, installed for one toolbar at a time
  bool hookInstalled() const { return hookOwner_ != nullptr; }
  const TDToolBar* hookOwner() const { return hookOwner_; }
  void installHook(const TDToolBar* owner);
  void removeHook();

 Q_SIGNALS:
  // While the hook is installed: the form was minimised; it was shown again (after which the form is
  // activated).
  void formMinimized();
  void formRestored();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TDockSite(QWidget* form);

  bool newLook_ = true;
  bool win31Look_ = false;
  QString iniPath_;
  std::shared_ptr<platform::IniFile> ini_;
  TDragState drag_;
  std::unique_ptr<TOutlineWindow> outline_;
  const TDToolBar* hookOwner_ = nullptr;
  QPointer<QWidget> hooked_;
  QList<QPointer<QWidget>> areas_;
};

}  // namespace arvolt32
