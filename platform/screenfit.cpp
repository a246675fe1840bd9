/*
 * Keeps a top-level window inside the usable area of one screen. keepOnScreen builds the outer
 * rectangle from the window's position, inner size and frame. fitOnScreen picks the screen that
 * shows most of that rectangle, and fitInto shrinks the rectangle to that area before sliding it
 * in. Only a size or position that actually changed is applied.
 */
#include "platform/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

// The frame around the window's inner area: as the window system has it once shown, else an estimate.
QMargins frameOf(const QWidget* window) {
  if (window->isVisible() && window->windowHandle()) {
    const QMargins m = window->windowHandle()->frameMargins();
    if (!m.isNull()) return m;
  }
  // Used when the window is not shown yet or no margins are known: a 4-pixel border on each side,
  // plus the style's title bar height on top.
  const int border = 4;
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {border, title + border, border, border};
}

const QScreen* screenShowingMostOf(const QRect& rect) {
  // Falls back to the primary screen when the rectangle touches no screen at all.
  const QScreen* best = QGuiApplication::primaryScreen();
  long long bestArea = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect common = s->geometry().intersected(rect);
    // The product is 64-bit so that a very large rectangle cannot overflow int.
    const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
    if (area > bestArea) {
      bestArea = area;
      best = s;
    }
  }
  return best;
}

}  // namespace

QRect fitInto(const QRect& rect, const QRect& area) {
  // The size is capped first so that clamp's upper bound never falls below its lower one. For
  // example, area 0,0 1920x1040 and rect 1800,100 400x300 give x 1520 and y 100.
  const QSize size = rect.size().boundedTo(area.size());
  const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - size.width());
  const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(x, y), size};
}

QRect fitOnScreen(const QRect& rect) {
  const QScreen* screen = screenShowingMostOf(rect);
  return screen ? fitInto(rect, screen->availableGeometry()) : rect;
}

void keepOnScreen(QWidget* window) {
  if (!window) return;
  // A window's place (pos(), move()) is that of its frame; its size that of its inner area.
  const QMargins frame = frameOf(window);
  const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QRect outer(window->pos(), window->size() + around);
  const QRect fitted = fitOnScreen(outer);
  // resize takes the inner size, so the frame is taken off again.
  if (fitted.size() != outer.size()) window->resize(fitted.size() - around);
  if (fitted.topLeft() != outer.topLeft()) window->move(fitted.topLeft());
}

}  // namespace platform
