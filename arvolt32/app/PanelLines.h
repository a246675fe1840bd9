#pragma once
// The system colours and the one-pixel lines the dockable toolbar and its dock areas are drawn with.

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace arvolt32 {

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

}  // namespace arvolt32
