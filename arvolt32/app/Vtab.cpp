/*
 * Draws a column of tabs, each a bevelled box with a cut top right corner and a caption turned a
 * quarter turn, and selects the tab under a left press. Painting and hit-testing both use
 * tabHeight, so they agree on where each tab lies, and itemIndex_ is compared with each tab's
 * 1-based number.
 */
#include "app/Vtab.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace arvolt32 {

TVTab::TVTab(QWidget* parent) : QWidget(parent) { resize(30, 200); }

void TVTab::setItems(const QStringList& items) {
  items_ = items;
  itemIndex_ = items_.isEmpty() ? 0 : 1;
  update();
}

void TVTab::setItemIndex(int index) { itemIndex_ = index > items_.size() ? -1 : index; }

void TVTab::setRadius(int radius) {
  if (radius < 0 || radius > 8 || radius == radius_) return;
  radius_ = radius;
  update();
}

int TVTab::tabHeight() const {
  if (items_.isEmpty()) return 0;
  // Example: 200 pixels and 4 items give 50; with maxTabHeight_ 30 each tab is 30 high and the
  // bottom of the strip stays empty.
  int h = height() / int(items_.size());
  if (maxTabHeight_ > 0 && maxTabHeight_ < h) h = maxTabHeight_;
  return h;
}

void TVTab::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  if (!pressed_ || items_.isEmpty()) return;
  const int h = tabHeight();
  if (h <= 0) return;
  // Integer division by the tab height plus one gives the 1-based number: y 120 with h 50 is tab
  // 3.
  itemIndex_ = int(event->position().y()) / h + 1;
  repaint();
}

void TVTab::mouseReleaseEvent(QMouseEvent* event) {
  // A click: the left button went down and came up over the strip.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Q_EMIT OnDownClick(this);
}

void TVTab::paintEvent(QPaintEvent*) {
  if (items_.isEmpty()) return;
  // The tabs are painted onto an off-screen pixmap filled with the button colour, which is then
  // copied to the widget in one step.
  QPixmap bitmap(size());
  bitmap.fill(palette().color(QPalette::Button));
  {
    QPainter p(&bitmap);
    const int h = tabHeight();
    // Tab i spans rows (i-1)*h+1 to i*h-1, leaving a gap between tabs: with h 50, tab 2 runs from
    // 51 to 99, and from x 2 to width-4.
    for (int i = 1; i <= items_.size(); ++i)
      drawTab(p, QRect(QPoint(2, (i - 1) * h + 1), QPoint(width() - 4, i * h - 1)), items_[i - 1], i == itemIndex_);
  }
  QPainter(this).drawPixmap(0, 0, bitmap);
}

void TVTab::drawTab(QPainter& p, const QRect& r, const QString& caption, bool selected) const {
  // A selected tab reaches 3 pixels further right and has no left line, so it stands out of the
  // row.
  const int d = selected ? 3 : 0;
  const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
  const QPalette& pal = palette();
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(left, top, right - radius_ + d, top);
  // The diagonal cuts the top right corner by radius_ pixels; light top lines and dark right and
  // bottom lines give a raised look.
  p.drawLine(right - radius_ + d, top, right + d, top + radius_);
  p.setPen(pal.color(QPalette::Dark));
  p.drawLine(right + d, top + radius_, right + d, bottom);
  p.drawLine(right + d, bottom, left, bottom);
  if (!selected) {
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(left, bottom, left, top);
  }
  // The caption runs downward from the narrowed rectangle's top right corner.
  const QRect inner(QPoint(left + 1, top + 4), QPoint(right - 1, bottom - 4));
  QFont f = font();
  f.setBold(selected);
  p.save();
  p.setFont(f);
  p.setPen(pal.color(QPalette::ButtonText));
  p.setClipRect(inner);
  // After moving to the inner box's top right and turning 90 degrees, x runs down and y runs left,
  // so the text box's width is the inner height.
  p.translate(inner.right(), inner.top());
  p.rotate(90);
  p.drawText(QRect(0, 0, inner.height(), inner.width()), Qt::AlignLeft | Qt::AlignVCenter, caption);
  p.restore();
}

}  // namespace arvolt32
