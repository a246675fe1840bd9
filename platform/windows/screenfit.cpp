#include "platform/windows/screenfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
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
  const int border = 4;
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {border, title + border, border, border};
}

const QScreen* screenShowingMostOf(const QRect& rect) {
  const QScreen* best = QGuiApplication::primaryScreen();
  long long bestArea = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect common = s->geometry().intersected(rect);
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
  if (fitted.size() != outer.size()) window->resize(fitted.size() - around);
  if (fitted.topLeft() != outer.topLeft()) window->move(fitted.topLeft());
}

void placeNewChild(QMdiSubWindow* child) {
  QMdiArea* area = child ? child->mdiArea() : nullptr;
  if (!area || child->isMaximized() || child->isMinimized()) return;
  const QRect inside(QPoint(0, 0), area->contentsRect().size());
  QRect r = fitInto(child->geometry(), inside);
  const QList<QMdiSubWindow*> children = area->subWindowList(QMdiArea::CreationOrder);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const QMdiSubWindow* before = *it;
    if (before == child || before->isHidden() || before->isMinimized()) continue;
    const int step = std::max(1, child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child));
    r.moveTopLeft(before->geometry().topLeft() + QPoint(step, step));
    if (!inside.contains(r)) r.moveTopLeft(inside.topLeft());
    break;
  }
  child->setGeometry(r);
}

QSize roomOnScreen(const QWidget* window) {
  const QMargins frame = frameOf(window);
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize available = screen ? screen->availableGeometry().size() : window->size();
  return (available - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())).expandedTo(QSize(1, 1));
}

QString menuEntryForPath(const QString& path, const QWidget* window) {
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().width() * 2 / 3 : 600;
  QString shown = QFontMetrics(QApplication::font("QMenu")).elidedText(path, Qt::ElideMiddle, room);
  return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace platform
