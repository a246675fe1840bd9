#pragma once
// The dockable toolbar TDToolBar, with its option objects TOptions and TFloatOptions.
//
// A toolbar is a panel of buttons laid out in rows of touching groups. It lives docked in one of the
// four dock areas along the edges of its form (the widget it was put on, whose children are aligned by
// a TAlignLayout), or floating in a small frameless window of its own that draws its caption and close
// box. The user drags it by its own surface between the areas and out of them, double-clicks it to
// float or dock it again, and resizes a floating one by its edges between the shapes it computed.
// Its place (side, row, column, floating position and shape) is kept in an INI file, in the section
// "<form class>.<toolbar name>", written when it is destroyed and read when it initializes.
//
// All toolbars of one form share their spacing, look and save file: setting one sets it on the others.
// What they share beyond their own properties (the look, the INI file, the drag, the form hook) is the
// form's TDockSite (DockSite.h); the areas are TMDocklist (MDocklist.h); the arithmetic is in
// DToolBarLayout.h and DockRows.h.
//
// Its sources, by what they do: DToolBar.cpp (making, initializing, the look, the properties and their
// sharing, events), DToolBarOptions.cpp, DToolBarState.cpp (the saved state), DToolBarDocking.cpp
// (shapes, areas, status changes, showing and hiding), DToolBarDrag.cpp (the mouse) and
// DToolBarPaint.cpp.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>

#include "app/DToolBarLayout.h"
#include "app/DockRows.h"
#include "app/DockSite.h"
#include "app/Graphics.h"
#include "app/MDocklist.h"

namespace arvolt32 {

class TDToolBar;

enum TBevelCut { bvNone, bvLowered, bvRaised };

// The floating window's caption.
class TFloatOptions {
 public:
  explicit TFloatOptions(TDToolBar* bar);

  const QString& Caption() const { return caption_; }
  void setCaption(const QString& value);
  bool CloseBox() const { return closeBox_; }
  void setCloseBox(bool value);
  // Caption font for ctFont and ctSmall.
  const QFont& Font() const { return font_; }
  void setFont(const QFont& value);
  // The caption font is the owning form's font.
  bool ParentFont() const { return parentFont_; }
  void setParentFont(bool value);
  TCaptionType CaptionType() const { return captionType_; }
  void setCaptionType(TCaptionType value);

  // The owning form's font changed.
  void parentFontChanged();

 private:
  TDToolBar* bar_;
  QString caption_;
  bool closeBox_ = true;
  QFont font_;
  bool parentFont_ = false;
  TCaptionType captionType_ = ctDefault;
};

// Docking and saving options.
class TOptions {
 public:
  explicit TOptions(TDToolBar* bar);

  // Which sides the user may dock at by dragging, whether a drag may float the toolbar, whether it may
  // be dragged at all.
  TDockOptions DockOptions() const { return dockOptions_; }
  void setDockOptions(TDockOptions value) { dockOptions_ = value; }
  TFloatOptions* FloatOptions() { return &floatOptions_; }
  const TFloatOptions* FloatOptions() const { return &floatOptions_; }
  // Read and write the saved state.
  bool SavePos() const { return savePos_; }
  void setSavePos(bool value) { savePos_ = value; }
  // INI file of the saved state; shared by all toolbars of the form.
  const QString& SaveFile() const { return saveFile_; }
  void setSaveFile(const QString& value);

 private:
  friend class TDToolBar;
  TDToolBar* bar_;
  TDockOptions dockOptions_ = AllDockOptions;
  TFloatOptions floatOptions_;
  bool savePos_ = true;
  QString saveFile_;
};

class TDToolBar : public QWidget, public TDockedBar {
  Q_OBJECT
 public:
  // A toolbar made as part of a form's description (`fromDescription`) takes its properties first and
  // initializes at Loaded(); one made at run time initializes when it first has a parent, after taking
  // the shared settings of the form's first other toolbar.
  explicit TDToolBar(QWidget* parent = nullptr, bool fromDescription = true);
  ~TDToolBar() override;

  // ----- properties
  int TBSpace() const { return metrics_.TBSpace; }
  void setTBSpace(int value);
  int LRSpace() const { return metrics_.LRSpace; }
  void setLRSpace(int value);
  int ControlHeight() const { return metrics_.ControlHeight; }
  void setControlHeight(int value);
  int ControlPlaceMent() const { return metrics_.ControlPlaceMent; }
  void setControlPlaceMent(int value);
  TColor ColorDockArea() const { return colorDockArea_; }
  void setColorDockArea(TColor value);
  bool Ctl3DLines() const { return ctl3DLines_; }
  void setCtl3DLines(bool value);
  TToolbarStyle Style() const { return style_; }
  void setStyle(TToolbarStyle value);
  TDockStatus DockStatus() const { return dockStatus_; }
  void setDockStatus(TDockStatus value);
  TOptions* Options() { return &options_; }
  const TOptions* Options() const { return &options_; }
  // The panel's own.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle value);
  TColor Color() const { return color_; }
  void setColor(TColor value);
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): the bevels, set by the form that owns the toolbar
  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // End of the form description: initializes the toolbar.
  void Loaded();
  // Writes the toolbar's place to its INI file now, as it is written when the toolbar goes; false, with
  // the reason in *error, when the file could not be written.
  bool saveState(QString* error);
  // The INI file as the form keeps it, for every toolbar of the form to read and write the file named
  // SaveFile through (it is then read once).
  void shareIniFile(std::shared_ptr<platform::IniFile> file);
  bool initialized() const { return initialized_; }

  // ----- state
  QRect HorzShape() const { return horzShape_; }
  QRect VertShape() const { return vertShape_; }
  QRect FloatRect() const { return floatRect_; }
  TDockStatus LastDockedStatus() const { return lastDockedStatus_; }
  TDockStatus PrevStatus() const { return prevStatus_; }
  int FloatIndex() const { return floatIndex_; }
  const QList<TBarItem>& Items() const { return items_; }
  const QList<TFloatSize>& FloatSizes() const { return floatSizes_; }
  int CaptionHeight() const { return captionHeight_; }
  bool CaptionActive() const { return captionActive_; }
  QString SectionPrefix() const { return sectionPrefix_; }
  // "<SectionPrefix>.<name>": the toolbar's section of the INI file.
  QString section() const;
  TMDocklist* CurrentArea() const { return currentArea_; }
  TMDocklist* area(TDockStatus edge) const;
  // The widget holding the dock areas.
  QWidget* host() const { return host_; }
  int ResizeEdge() const { return resizeEdge_; }
  // The caption boxes of the floating window (client coordinates; empty without them).
  QRect leftBox() const;
  QRect rightBox() const;
  // The visible child controls, in the order of Items.
  QList<QWidget*> itemControls() const;

  // ----- docking, for the mouse as well
  void ApplyShape();
  void StoreDockedBounds();
  // The area of a status (the top one for floating), its alignment suspended: the caller resumes it.
  TMDocklist* AreaForStatus(TDockStatus status);
  void MoveToArea(TMDocklist* area);
  void RecreateToolbarWindow();
  // The toolbar's own arrangement: items, shapes, bounds, the controls' places.
  void realign();
  void disableAlign();
  void enableAlign();

  // The look of the form's toolbars and its sizes.
  bool NewLook() const;
  bool Win31Look() const;
  bool BorderedShape() const;
  bool PlainCustom() const;
  int BarBorder() const override;
  static int FrameWidth();
  // The toolbars of this toolbar's form: on it, or in one of its dock areas.
  QList<TDToolBar*> formToolBars() const;
  // The INI file every toolbar of the form uses.
  QString IniPath() const;
  // The drag in progress on the form (one at a time).
  TDockSite::TDragState dragState() const;

  void setVisible(bool visible) override;

 Q_SIGNALS:
  // After every change of the dock status by the user or by setting it.
  void OnChangeStatus(TDToolBar* Sender, TDockStatus PrevDockStatus);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  friend class TOptions;
  friend class TFloatOptions;

  // TDockedBar
  QRect barBounds() const override { return geometry(); }
  void moveBarTo(const QPoint& topLeft) override;
  bool barLines() const override { return ctl3DLines_; }
  bool barPlainCustom() const override { return PlainCustom(); }
  int barRowStep() const override;
  QString rowColSection() const override;

  // The form's dock site: made with the toolbar's first parent.
  TDockSite* site();
  QWidget* form() const;
  void initialize();
  // The visible child controls: items, their controls in item order, floating sizes and rectangle and
  // the docked shapes.
  void buildItemsAndShapes();
  void hideWithForm();
  void showWithForm();
  void setHeightMetric(int TBarMetrics::*field, int value);
  void copySharedFrom(const TDToolBar* other);
  void determineIniPath();
  void readState();
  bool writeState(QString* error = nullptr);
  int computeCaptionHeight() const;
  void applyStatus();
  void placeIntoArea(const QRect& screenRect);
  void announceChange();
  bool visibleFlag() const;
  void setWindowKind();
  void showBase(bool visible);
  QPoint clientOffset() const;
  void paintDocked(class QPainter& p);
  void paintFloating(QPainter& p);
  void paintCloseBox(QPainter& p, bool pressed);
  void endDrag();

  TBarMetrics metrics_{4, 6, 25, -1};
  TColor colorDockArea_ = clBtnFace;
  bool ctl3DLines_ = true;
  TToolbarStyle style_ = tsAutoDetect;
  TDockStatus dockStatus_ = dsTop;
  TOptions options_;
  TBorderStyle borderStyle_ = bsNone;
  TColor color_ = clBtnFace;

  QPointer<TDockSite> site_;
  bool loading_ = true;
  bool initialized_ = false;
  bool destroying_ = false;
  int reparenting_ = 0;
  int alignDisabled_ = 0;
  bool arranging_ = false;
  QPointer<QWidget> host_;

  QRect horzShape_, vertShape_, floatRect_;
  TDockStatus lastDockedStatus_ = dsTop;
  TDockStatus prevStatus_ = dsTop;
  int floatIndex_ = -1;
  QList<TBarItem> items_;
  QList<QWidget*> itemControls_;
  QList<TFloatSize> floatSizes_;
  int captionHeight_ = 0;
  bool captionActive_ = true;
  Qt::CursorShape savedCursor_ = Qt::ArrowCursor;
  QString sectionPrefix_;
  std::array<QPointer<TMDocklist>, 4> areas_;  // top, bottom, left, right
  QPointer<TMDocklist> currentArea_;
  int savedRow_ = 0, savedCol_ = 0;
  bool savedRowCol_ = false;

  bool rewrapPending_ = false;

  int resizeEdge_ = 0;
  bool trackLeftBox_ = false, leftBoxPressed_ = false;
  bool trackRightBox_ = false, rightBoxPressed_ = false;
};

}  // namespace arvolt32
