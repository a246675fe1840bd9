#include "platform/base/textroom.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace platform {
namespace {

// Whether a layout places the widget: then the layout gives it the room its size hint asks for.
bool placedByLayout(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

// Whether `r` would cover a shown sibling of `w` that it does not cover now.
bool coversSibling(const QWidget* w, const QRect& r) {
  for (const QObject* o : w->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(o);
    if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(w->parentWidget())) continue;
    if (r.intersects(sibling->geometry()) && !w->geometry().intersects(sibling->geometry())) return true;
  }
  return false;
}

// A label of one line: as tall as a line of its font, its frame and margins around it.
void fitLabel(QLabel* label) {
  const QString text = label->text();
  if (text.isEmpty() || label->wordWrap() || text.contains(QLatin1Char('\n')) || !label->pixmap().isNull()) return;
  if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) return;
  const int around = label->height() - label->contentsRect().height() + 2 * label->margin();
  // The height of the line as the label lays it out to draw it.
  const int line = label->fontMetrics()
                       .boundingRect(QRect(0, 0, 100000, 100000),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic, text)
                       .height();
  const int lacking = line + around - label->height();
  if (lacking <= 0) return;
  QRect r = label->geometry().adjusted(0, -lacking / 2, 0, lacking - lacking / 2);
  // Inside the parent: moved down from its top or up from its bottom.
  const int parentHeight = label->parentWidget()->height();
  if (r.top() < 0) r.moveTop(0);
  if (r.bottom() >= parentHeight && r.height() <= parentHeight) r.moveBottom(parentHeight - 1);
  label->setGeometry(r);
}

// A drop-down list as wide as its longest item needs, where the room to its right is free.
void fitComboBox(QComboBox* combo) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  // The style draws the chosen item 1 pixel in from the field's edges; a line edit 2.
  const int room = field.width() - (combo->isEditable() ? 4 : 2);
  int widest = 0;
  const QFontMetrics fm = combo->fontMetrics();
  for (int i = 0; i < combo->count(); ++i) {
    int needs = fm.horizontalAdvance(combo->itemText(i));
    if (!combo->itemIcon(i).isNull()) needs += combo->iconSize().width() + 4;
    widest = std::max(widest, needs);
  }
  const int lacking = widest - room;
  if (lacking <= 0) return;
  const QRect r = combo->geometry().adjusted(0, 0, lacking, 0);
  if (r.right() >= combo->parentWidget()->width() || coversSibling(combo, r)) return;
  combo->setGeometry(r);
}

}  // namespace

void makeRoomForTexts(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->parentWidget() || placedByLayout(w)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) fitLabel(label);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) fitComboBox(combo);
  }
}

}  // namespace platform
