#pragma once
// What the source files of the dockable toolbar share (DToolBar.cpp, DToolBarDrag.cpp, DToolBarPaint.cpp,
// MDocklist.cpp): the window system's measures it was drawn to, the process-wide state of every
// toolbar (the look, the INI file, the drag in progress and its outline), the colours and lines it is
// drawn with. Not for other units.

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include "app/AlignLayout.h"
#include "app/DToolBar.h"

namespace arvolt32::dtoolbar {

// The window system's measures the toolbar was drawn to.
constexpr int kCxFrame = 4;     // width of a sizing frame
constexpr int kCyCaption = 19;  // height of a caption
constexpr int kCyBorder = 1;    // height of a thin border

inline int edgeIndex(TDockStatus edge) {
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

inline TAlign alignOfEdge(TDockStatus edge) {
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

// The one state of every toolbar of the process.
TProcess& proc();

// A name without a folder is resolved in the user's settings folder.
inline QString resolvedIniPath(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return name;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name;
}

inline QColor btnFace() { return QApplication::palette().color(QPalette::Button); }
inline QColor btnShadow() { return QApplication::palette().color(QPalette::Dark); }
inline QColor btnHighlight() { return QApplication::palette().color(QPalette::Light); }
inline QColor captionColor(bool active) {
  return active ? QApplication::palette().color(QPalette::Highlight) : QApplication::palette().color(QPalette::Mid);
}
inline QColor captionTextColor(bool active) {
  return active ? QApplication::palette().color(QPalette::HighlightedText)
                : QApplication::palette().color(QPalette::Button);
}

// Horizontal and vertical one-pixel lines, edges inclusive.
inline void hline(QPainter& p, const QColor& c, int x1, int x2, int y) {
  if (x2 > x1) p.fillRect(QRect(x1, y, x2 - x1, 1), c);
}
inline void vline(QPainter& p, const QColor& c, int x, int y1, int y2) {
  if (y2 > y1) p.fillRect(QRect(x, y1, 1, y2 - y1), c);
}
// A one-pixel ring inside r: top and left in `tl`, bottom and right in `br`.
inline void ring(QPainter& p, const QRect& r, const QColor& tl, const QColor& br) {
  const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
  hline(p, tl, l, rr - 1, t);
  vline(p, tl, l, t, b - 1);
  hline(p, br, l, rr, b - 1);
  vline(p, br, rr - 1, t, b);
}

// The floating toolbars of a form: those of its dock areas that float.
inline QList<TDToolBar*> floatingToolBars(QWidget* host) {
  QList<TDToolBar*> out;
  if (!host) return out;
  for (TMDocklist* area : host->findChildren<TMDocklist*>(Qt::FindDirectChildrenOnly))
    for (TDToolBar* bar : area->findChildren<TDToolBar*>(Qt::FindDirectChildrenOnly))
      if (bar->DockStatus() == dsFloat) out << bar;
  return out;
}

}  // namespace arvolt32::dtoolbar
