#include "platform/windows/screenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/base/textroom.h"

namespace platform {
namespace {

// The frame around the window's inner area: as the window system has it once shown, else an estimate
// (none for a window that draws no frame).
QMargins frameOf(const QWidget* window) {
  if (window->windowFlags() & Qt::FramelessWindowHint) return {};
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

// The object name of the scrolled area that holds the controls of a window too large for its screen.
const QString kScrolledContents = QStringLiteral("screenFitArea");

// Whether the rule looks after the window's place and size.
bool fittedToScreen(const QWidget* w) {
  if (!w || !w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen) || qobject_cast<const QMenu*>(w)) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop: return false;
    default: break;
  }
  if (w->windowFlags() & Qt::WindowTransparentForInput) return false;
  return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Whether a layout item is a row of buttons and nothing else (spacers aside): a button box, or a layout
// of buttons.
bool buttonRow(QLayoutItem* item) {
  if (qobject_cast<QDialogButtonBox*>(item->widget())) return true;
  const QLayout* row = item->layout();
  if (!row) return false;
  int buttons = 0;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* part = row->itemAt(i);
    if (part->spacerItem()) continue;
    if (!qobject_cast<QAbstractButton*>(part->widget())) return false;
    ++buttons;
  }
  return buttons > 0;
}

// The row of buttons a layout from top to bottom ends with (OK, Cancel...), taken out of it; else none.
QLayoutItem* takeButtonRow(QLayout* layout) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (!box || box->direction() != QBoxLayout::TopToBottom) return nullptr;
  for (int i = box->count() - 1; i >= 0; --i) {
    QLayoutItem* item = box->itemAt(i);
    if (item->spacerItem()) continue;
    return buttonRow(item) ? box->takeAt(i) : nullptr;
  }
  return nullptr;
}

// The widgets a layout item places.
QList<QWidget*> widgetsOf(QLayoutItem* item) {
  if (!item) return {};
  if (QWidget* w = item->widget()) return {w};
  QList<QWidget*> out;
  if (QLayout* l = item->layout())
    for (int i = 0; i < l->count(); ++i) out += widgetsOf(l->itemAt(i));
  return out;
}

// Puts the window's controls into a scrolled area that fills the window, so that the window can be
// smaller than they need. Controls placed by a layout keep it (it now lays them out in the area), except
// the row of buttons the layout ends with, which stays under the area where it always shows; controls
// placed by hand keep their places in an area of the window's size.
void scrollContents(QWidget* window) {
  if (window->findChild<QScrollArea*>(kScrolledContents, Qt::FindDirectChildrenOnly)) return;
  auto* contents = new QWidget;
  contents->setObjectName(QStringLiteral("screenFitContents"));
  QLayoutItem* buttons = nullptr;
  QMargins margins;
  if (QLayout* layout = window->layout()) {
    // Moving the layout moves the controls it places, and the controls beside it stay with the window:
    // those go along by hand, but for the row of buttons.
    const QSize size = window->size();
    margins = layout->contentsMargins();
    buttons = takeButtonRow(layout);
    const QList<QWidget*> kept = widgetsOf(buttons);
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    contents->setLayout(layout);
    contents->resize(size);
    for (QWidget* w : children) {
      if (w->isWindow() || w->parentWidget() != window || kept.contains(w)) continue;
      const bool hidden = w->isHidden();
      w->setParent(contents);
      if (!hidden) w->show();
    }
  } else {
    contents->setMinimumSize(window->size());
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isWindow()) continue;
      const QRect place = w->geometry();
      const bool hidden = w->isHidden();
      w->setParent(contents);
      w->setGeometry(place);
      if (!hidden) w->show();
    }
  }
  auto* area = new QScrollArea;
  area->setObjectName(kScrolledContents);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(contents);
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* around = new QVBoxLayout(window);
  around->setContentsMargins(0, 0, 0, 0);
  around->addWidget(area);
  if (buttons) {
    auto* row = new QVBoxLayout;
    row->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    if (QLayout* l = buttons->layout()) {
      l->setParent(nullptr);
      row->addLayout(l);
    } else {
      row->addWidget(buttons->widget());
      delete buttons;
    }
    around->addLayout(row);
  }
  area->show();
}

// Whether the window with its frame, as the window system has it, lies on the available part of the
// screen that shows most of it.
bool onItsScreen(const QWidget* window) {
  const QScreen* screen = screenShowingMostOf(window->frameGeometry());
  return !screen || screen->availableGeometry().contains(window->frameGeometry());
}

// The program's windows as they show (keepWindowsInShape). The rule is the application's own, as only the
// application sees every window: besides the programs' forms and the platform's dialogs there are windows
// the toolkit makes inside its own dialogs, which no code of ours creates or holds (the print dialog's
// Properties, the file dialog's question before it replaces a file), and a rule that each window class
// had to take on would be lost by the first one that forgot it. Of all the events it passes, it looks at
// a widget's Show and Resize alone.
class WindowsInShape final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Resize) || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (type == QEvent::Show) {
      if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) makeRoomForTexts(w);
      if (fittedToScreen(w)) fitToScreen(w);
    } else if (w->isVisible() && fittedToScreen(w) && !pending_.contains(w)) {
      // Once the change that grew it is over (its layouts settled), in one step however often it grew.
      pending_ << w;
      QTimer::singleShot(0, w, [this, window = QPointer<QWidget>(w)] {
        pending_.removeAll(window);
        if (window && window->isVisible() && fittedToScreen(window) && !onItsScreen(window)) fitToScreen(window);
      });
    }
    return false;
  }

 private:
  QList<QPointer<QWidget>> pending_;
};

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

void keepOnScreen(QWidget* window) { fitToScreen(window); }

void fitToScreen(QWidget* window) {
  if (!fittedToScreen(window)) return;
  const QMargins frame = frameOf(window);
  const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QScreen* screen = screenShowingMostOf(QRect(window->pos(), window->size() + around));
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QSize room = (available.size() - around).expandedTo(QSize(1, 1));
  // A window that draws its own frame (a floating toolbar) keeps the shape it chose; it is only moved.
  const bool ownShape = window->windowFlags() & Qt::FramelessWindowHint;
  if (!ownShape && (window->width() > room.width() || window->height() > room.height())) {
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    // A main window's own layout (menus, toolbars, docks) stays; it is made as small as it can be.
    const bool scrolls = !qobject_cast<QMainWindow*>(window);
    if (scrolls && (least.width() > room.width() || least.height() > room.height())) {
      scrollContents(window);
      // As large as the controls ask, where the screen has room, with room for the scroll bars that
      // show where it has not.
      window->layout()->activate();
      const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
      QSize size = window->size().expandedTo(window->sizeHint());
      if (size.width() > room.width()) size.rheight() += bar;
      if (size.height() > room.height()) size.rwidth() += bar;
      window->resize(size);
    }
    window->resize(window->size().boundedTo(room));
  }
  const QRect outer(window->pos(), window->size() + around);
  const QRect fitted = fitInto(outer, available);
  if (fitted.topLeft() != outer.topLeft()) window->move(fitted.topLeft());
}

QObject* keepWindowsInShape() {
  static QPointer<WindowsInShape> rule;
  if (!rule && qApp) {
    rule = new WindowsInShape(qApp);
    qApp->installEventFilter(rule);
  }
  return rule;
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
