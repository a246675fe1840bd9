#include "testing/windowcheck.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace platform::testing {
namespace {

// Rows of a view looked at; longer lists are checked on their first rows.
constexpr int kRowsLooked = 2000;

QString sizeText(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

QString rectText(const QRect& r) {
  return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Newlines are shown as "\n", so a finding stays on one line.
QString quoted(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString tooSmall(const QString& kind, const QString& text, QSize needs, QSize has) {
  return QStringLiteral("%1 %2 needs %3, has %4").arg(kind, quoted(text), sizeText(needs), sizeText(has));
}

bool excepted(const Exceptions& byDesign, const QString& where) {
  if (byDesign.contains(where)) return true;
  for (auto it = byDesign.cbegin(); it != byDesign.cend(); ++it) {
    const QString& key = it.key();
    if (key.endsWith(QLatin1String("/*")) && where.startsWith(key.left(key.size() - 1))) return true;
  }
  return false;
}

// Keeps the findings of one check run and drops those whose path is excepted. It refers to the
// caller's exceptions, which must outlive it.
class Collector {
 public:
  explicit Collector(const Exceptions& byDesign) : byDesign_(byDesign) {}
  void add(const QWidget* control, const QString& what) {
    const QString where = widgetPath(control);
    if (!excepted(byDesign_, where)) found.append(Finding{control, where, what});
  }
  QList<Finding> found;

 private:
  const Exceptions& byDesign_;
};

// The cut items of one list: the first is told, the others counted.
class ItemFindings {
 public:
  // Only the first message is kept, and later ones are only counted. Three cut items report the
  // first message followed by " (and 2 more items)".
  void add(const QString& what) {
    if (count_++ == 0) first_ = what;
  }
  // Nothing is reported when no item was added.
  void report(const QWidget* control, Collector& out) const {
    if (count_ == 1) out.add(control, first_);
    if (count_ > 1) out.add(control, first_ + QStringLiteral(" (and %1 more items)").arg(count_ - 1));
  }

 private:
  QString first_;
  int count_ = 0;
};

// A label shows a single "&" as it is unless it has a buddy, whose mnemonic it then marks.
bool showsAmpersand(const QLabel* label) {
  if (label->buddy()) return false;
  const QString& t = label->text();
  // An "&&" pair is skipped, since it shows as one "&". An "&" before a letter or digit would mark
  // an access key, which needs a buddy: "Save && Exit" gives false, and "&Name" gives true.
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != QLatin1Char('&')) continue;
    if (t[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    if (t[i + 1].isLetterOrNumber()) return true;
  }
  return false;
}

void checkLabel(const QLabel* label, Collector& out) {
  const QString text = label->text();
  if (text.isEmpty()) return;
  // AutoText counts as rich only when Qt::mightBeRichText guesses so, and the "&" check applies to
  // plain text only.
  const bool rich =
      label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  if (!rich && showsAmpersand(label))
    out.add(label, QStringLiteral("label %1 shows its \"&\": it has no buddy to take the mnemonic").arg(quoted(text)));

  const QFontMetrics fm = label->fontMetrics();
  // The text's room is the contents rect less the margin on each side, and less the indent on each
  // side the alignment names.
  QRect r = label->contentsRect();
  const int m = label->margin();
  r.adjust(m, m, -m, -m);
  int indent = label->indent();
  // A negative indent on a framed label stands for half the width of "x".
  if (indent < 0 && label->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
  if (indent > 0) {
    const Qt::Alignment a = label->alignment();
    if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (a & Qt::AlignRight) r.setRight(r.right() - indent);
    if (a & Qt::AlignTop) r.setTop(r.top() + indent);
    if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }

  QSize needs;
  // Rich text is laid out in a QTextDocument with the label's font and no document margin. When
  // the label wraps, the layout uses the room's width, so the height grows instead of the width.
  if (rich) {
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(text);
    if (label->wordWrap()) doc.setTextWidth(r.width());
    needs = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
  } else {
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // With a buddy, TextShowMnemonic keeps the "&" out of the measured width.
    if (label->buddy()) flags |= Qt::TextShowMnemonic;
    // Plain text is measured in a practically unbounded rectangle, or, when it wraps, at the
    // room's width (at least 1). needs.width() is then the longest line, and needs.height() the
    // lines stacked.
    const QRect bounds(0, 0, label->wordWrap() ? std::max(r.width(), 1) : 100000, 100000);
    needs = fm.boundingRect(bounds, flags, text).size();
  }
  if (needs.width() > r.width() || needs.height() > r.height())
    out.add(label, tooSmall(QStringLiteral("label"), text, needs, r.size()));
}

void checkPushButton(const QPushButton* button, Collector& out) {
  const QString text = button->text();
  if (text.isEmpty()) return;
  const QStyle* style = button->style();
  QStyleOptionButton opt;
  opt.initFrom(button);
  if (button->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  // The style's margins around an empty face (an empty text also keeps out any minimum width).
  const QSize margins = style->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(0, 0), button);
  const QFontMetrics fm = button->fontMetrics();
  QSize content = fm.size(Qt::TextShowMnemonic, text);
  // An icon adds its own width plus 4 px of space between it and the text.
  if (!button->icon().isNull()) content.rwidth() += button->iconSize().width() + 4;
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
  // The width adds the style's margins around the text, while the height adds only the frame width
  // above and below. Example: text 60 x 16, margins 20 wide and a frame of 2 give 80 x 20.
  const QSize needs(content.width() + margins.width(), content.height() + 2 * frame);
  if (needs.width() > button->width() || needs.height() > button->height())
    out.add(button, tooSmall(QStringLiteral("button"), text, needs, button->size()));
}

void checkToolButton(const QToolButton* button, Collector& out) {
  const QString text = button->text();
  if (text.isEmpty()) return;
  // A tool button that shows only its icon has no text to cut.
  const bool iconOnly = button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull();
  if (iconOnly) return;
  const QStyle* style = button->style();
  QStyleOptionToolButton opt;
  opt.initFrom(button);
  opt.toolButtonStyle = button->toolButtonStyle();
  const QSize margins = style->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(0, 0), button);
  const QFontMetrics fm = button->fontMetrics();
  QSize content = fm.size(Qt::TextShowMnemonic, text);
  if (!button->icon().isNull()) {
    const QSize icon = button->iconSize();
    // Beside the icon, the widths add. Under it, the wider of text and icon counts and the heights
    // add, with 4 px between them.
    if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) content.rwidth() += icon.width() + 4;
    if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
      content.setWidth(std::max(content.width(), icon.width()));
      content.rheight() += icon.height() + 4;
    }
  }
  // content + margins adds the style's margins in both width and height.
  const QSize needs = content + margins;
  if (needs.width() > button->width() || needs.height() > button->height())
    out.add(button, tooSmall(QStringLiteral("button"), text, needs, button->size()));
}

void checkCheckable(const QAbstractButton* button, QStyle::SubElement contents, const QString& kind, Collector& out) {
  const QString text = button->text();
  if (text.isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = text;
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  // The style's contents rectangle is the part beside the indicator, and the text and any icon
  // must fit in it.
  const QRect room = button->style()->subElementRect(contents, &opt, button);
  const QFontMetrics fm = button->fontMetrics();
  QSize needs = fm.size(Qt::TextShowMnemonic, text);
  if (!button->icon().isNull()) needs.rwidth() += button->iconSize().width() + 4;
  if (needs.width() > room.width() || needs.height() > room.height())
    out.add(button, tooSmall(kind, text, needs, room.size()));
}

void checkGroupBox(const QGroupBox* box, Collector& out) {
  const QString title = box->title();
  if (title.isEmpty()) return;
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = title;
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = box->alignment();
  // The label's rectangle is asked of the style for a box with a frame and a label, plus a check
  // box when the box is checkable, matching how the box draws itself.
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  const QFontMetrics fm = box->fontMetrics();
  const QSize needs = fm.size(Qt::TextShowMnemonic, title);
  // The style makes the title's room as wide as its letters' ink, which can end short of the advance of
  // the last letter (a "1" in a font whose digits are set in wide cells): it is cut when the ink is.
  const QRect ink = fm.boundingRect(QString(title).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
  // The title counts as cut when its rectangle leaves the box, or is narrower than both the
  // advance and the ink: an advance of 40 and ink ending at 37 pass with a label 38 px wide.
  if (!box->rect().contains(label) || label.width() < std::min(needs.width(), ink.right() + 1))
    out.add(box, QStringLiteral("title %1 needs %2 from %3, %4; the box is %5")
                     .arg(quoted(title), sizeText(needs))
                     .arg(label.x())
                     .arg(label.y())
                     .arg(sizeText(box->size())));
}

void checkTabBar(const QTabBar* bar, Collector& out) {
  const QFontMetrics fm = bar->fontMetrics();
  QStyleOptionTab opt;
  opt.initFrom(bar);
  opt.shape = bar->shape();
  // The style's padding around a tab's text, added to the text's measured width.
  const int hspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, bar);
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    const QString text = bar->tabText(i);
    const QRect r = bar->tabRect(i);
    // West and east tabs run their text along the tab's height, so their room is that height.
    const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                          bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
    int needs = fm.size(Qt::TextShowMnemonic, text).width() + hspace;
    if (!bar->tabIcon(i).isNull()) needs += bar->iconSize().width() + 4;
    const int has = vertical ? r.height() : r.width();
    // A cut text is reported first. Only a tab whose text fits, or whose text is empty, is checked
    // for lying outside the bar.
    if (!text.isEmpty() && needs > has)
      out.add(bar, QStringLiteral("tab %1 needs %2 px, has %3").arg(quoted(text)).arg(needs).arg(has));
    else if (!bar->rect().contains(r))
      out.add(bar, QStringLiteral("tab %1 lies outside the tab bar (%2 in %3)")
                       .arg(quoted(text), rectText(r), sizeText(bar->size())));
  }
}

void checkComboBox(const QComboBox* combo, Collector& out) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  // A line edit keeps a margin of 2 on each side; the style's label 1.
  const int room = field.width() - (combo->isEditable() ? 4 : 2);
  const QFontMetrics fm = combo->fontMetrics();
  ItemFindings items;
  // At most kRowsLooked items are measured, and the cut ones are gathered so that one message
  // stands for the whole list.
  for (int i = 0; i < combo->count() && i < kRowsLooked; ++i) {
    const QString text = combo->itemText(i);
    // The item's text width, plus any icon and 4 px of space, must fit the room.
    int needs = fm.horizontalAdvance(text);
    if (!combo->itemIcon(i).isNull()) needs += combo->iconSize().width() + 4;
    if (needs > room)
      items.add(QStringLiteral("item %1 needs %2 px, the box shows %3").arg(quoted(text)).arg(needs).arg(room));
  }
  items.report(combo, out);
  if (fm.height() > field.height())
    out.add(combo, QStringLiteral("text needs %1 px high, the box shows %2").arg(fm.height()).arg(field.height()));
}

// A text box shows a line of its font; what it holds may scroll sideways, as the user types it.
void checkLineEdit(const QLineEdit* edit, Collector& out) {
  // The boxes inside drop-down lists and spin boxes are measured with them.
  if (qobject_cast<const QComboBox*>(edit->parentWidget()) ||
      qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
    return;
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = edit->rect();
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  // The style's contents rectangle, less the text margins set on the box. Only its height is
  // checked, since wider text scrolls.
  const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit) - edit->textMargins();
  const int needs = edit->fontMetrics().height();
  if (needs > field.height())
    out.add(edit, QStringLiteral("text needs %1 px high, the box shows %2").arg(needs).arg(field.height()));
}

// A spin box shows its whole value, a line of its font high.
void checkSpinBox(const QAbstractSpinBox* spin, Collector& out) {
  QStyleOptionSpinBox opt;
  opt.initFrom(spin);
  opt.rect = spin->rect();
  opt.frame = spin->hasFrame();
  opt.buttonSymbols = spin->buttonSymbols();
  // The up and down buttons are included when the box shows any, so the edit field is the room
  // left beside them.
  opt.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame;
  if (spin->buttonSymbols() != QAbstractSpinBox::NoButtons)
    opt.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, spin);
  const QFontMetrics fm = spin->fontMetrics();
  // The box inside keeps a margin of 2 on each side.
  const int room = field.width() - 4;
  // The text shown now is measured, prefix and suffix included, not the widest value the range
  // allows.
  const QString text = spin->text();
  if (fm.horizontalAdvance(text) > room)
    out.add(spin, QStringLiteral("value %1 needs %2 px, the box shows %3")
                      .arg(quoted(text))
                      .arg(fm.horizontalAdvance(text))
                      .arg(room));
  if (fm.height() > field.height())
    out.add(spin, QStringLiteral("text needs %1 px high, the box shows %2").arg(fm.height()).arg(field.height()));
}

// A list shows only its model column, and trees and tables show their columns that are not hidden.
// Any other view counts as showing column 0 only.
bool columnShown(const QAbstractItemView* view, int column) {
  if (const auto* list = qobject_cast<const QListView*>(view)) return column == list->modelColumn();
  if (const auto* tree = qobject_cast<const QTreeView*>(view)) return !tree->isColumnHidden(column);
  if (const auto* table = qobject_cast<const QTableView*>(view)) return !table->isColumnHidden(column);
  return column == 0;
}

// Any other view counts as showing every row.
bool rowShown(const QAbstractItemView* view, int row, const QModelIndex& parent) {
  if (const auto* list = qobject_cast<const QListView*>(view)) return !list->isRowHidden(row);
  if (const auto* tree = qobject_cast<const QTreeView*>(view)) return !tree->isRowHidden(row, parent);
  if (const auto* table = qobject_cast<const QTableView*>(view)) return !table->isRowHidden(row);
  return true;
}

// Measures every shown cell with text under `parent`, going into expanded tree rows. `looked`
// counts shown rows across the whole recursion, so kRowsLooked limits the view as a whole.
void checkItems(const QAbstractItemView* view, const QModelIndex& parent, int& looked, ItemFindings& out) {
  const QAbstractItemModel* model = view->model();
  const QWidget* viewport = view->viewport();
  const auto* tree = qobject_cast<const QTreeView*>(view);
  QStyleOptionViewItem opt;
  opt.initFrom(viewport);
  opt.font = view->font();
  opt.fontMetrics = view->fontMetrics();
  // The icon size the view draws with when it is given none: a list's own, other views' small one.
  QStyle::PixelMetric iconMetric = QStyle::PM_SmallIconSize;
  if (const auto* list = qobject_cast<const QListView*>(view))
    iconMetric = list->viewMode() == QListView::IconMode ? QStyle::PM_IconViewIconSize : QStyle::PM_ListViewIconSize;
  // The metric is asked with no option, for the view's own style.
  const int icon = view->style()->pixelMetric(iconMetric, nullptr, view);
  // The view's own icon size is used when it has one.
  opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
  opt.showDecorationSelected = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
  // visualRect is in viewport coordinates, which move left as the view scrolls; adding the scroll
  // bar's value gives the cell's place in the content.
  const int scrolled = view->horizontalScrollBar() ? view->horizontalScrollBar()->value() : 0;
  for (int row = 0; row < model->rowCount(parent) && looked < kRowsLooked; ++row) {
    if (!rowShown(view, row, parent)) continue;
    ++looked;
    for (int column = 0; column < model->columnCount(parent); ++column) {
      if (!columnShown(view, column)) continue;
      const QModelIndex index = model->index(row, column, parent);
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      const QRect cell = view->visualRect(index);
      if (cell.isEmpty()) continue;
      opt.rect = cell;
      // The delegate's size hint, for an option set up like the view's own, is what the cell
      // needs.
      const QSize needs = view->itemDelegateForIndex(index)->sizeHint(opt, index);
      // A cell narrower than its text elides it; one that ends past the view's right edge needs the
      // view to be scrolled sideways before it shows whole.
      const int right = cell.x() + scrolled + needs.width();
      // Example: a cell 400 wide at x 10, not scrolled, needing 300 px in a viewport 250 wide,
      // ends at 310 and is reported as showing min(400, 240) = 240.
      if (needs.width() > cell.width() || right > viewport->width())
        out.add(QStringLiteral("item %1 needs %2 px from %3, the view shows %4")
                    .arg(quoted(text))
                    .arg(needs.width())
                    .arg(cell.x() + scrolled)
                    .arg(std::min(cell.width(), viewport->width() - cell.x() - scrolled)));
    }
    // A tree's child rows hang under column 0 of their parent row.
    if (tree) {
      const QModelIndex child = model->index(row, 0, parent);
      if (tree->isExpanded(child)) checkItems(view, child, looked, out);
    }
  }
}

void checkItemView(const QAbstractItemView* view, Collector& out) {
  // A view without a model has nothing to check.
  if (!view->model()) return;
  int looked = 0;
  ItemFindings items;
  checkItems(view, view->rootIndex(), looked, items);
  items.report(view, out);
}

// Whether a widget lives in a scrolled area, where lying outside the visible part is its purpose.
bool scrolledContent(const QWidget* w) {
  // True when the parent is a scroll area's viewport, or when the widget is an MDI subwindow,
  // which checkWindow checks instead.
  const QWidget* parent = w->parentWidget();
  if (!parent) return false;
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
    if (area->viewport() == parent) return true;
  return qobject_cast<const QMdiSubWindow*>(w) != nullptr;
}

void checkInsideParent(const QWidget* w, Collector& out) {
  // Windows have no parent rectangle to lie in, and scrolled content may reach past its viewport.
  if (w->isWindow() || scrolledContent(w)) return;
  const QWidget* parent = w->parentWidget();
  // Both the parent's rect and the widget's geometry are in the parent's coordinates, so contains
  // compares like with like.
  if (!parent || parent->rect().contains(w->geometry())) return;
  out.add(w, QStringLiteral("lies partly outside %1: %2 in %3")
                 .arg(widgetPath(parent), rectText(w->geometry()), sizeText(parent->size())));
}

// Whether the control shows when its window does: nothing on the way up hides it, except that a page
// of a tab or stacked widget that is not in front counts as shown (the user brings it forward).
bool shows(const QWidget* w, const QWidget* window) {
  // Walks up to the window but not onto it, so the window's own visibility is not asked.
  for (const QWidget* x = w; x && x != window; x = x->parentWidget()) {
    if (!x->isHidden()) continue;
    const auto* stack = qobject_cast<const QStackedWidget*>(x->parentWidget());
    // A hidden widget passes only when it is one of a stack's pages; any other hidden widget on
    // the way hides the control.
    if (!stack || stack->indexOf(const_cast<QWidget*>(x)) < 0) return false;
  }
  return true;
}

// A menu bar too narrow for its menus hides the last ones behind an extension button.
void checkMenuBar(const QMenuBar* bar, Collector& out) {
  for (QAction* a : bar->actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    const QRect r = bar->actionGeometry(a);
    // An empty geometry, or one outside the bar, means the action has no place of its own on the
    // bar.
    if (r.isEmpty() || !bar->rect().contains(r))
      out.add(bar,
              QStringLiteral("menu %1 does not fit the menu bar (%2 wide)").arg(quoted(a->text())).arg(bar->width()));
  }
}

// Only the first type that matches is measured: QAbstractSpinBox comes before QLineEdit, and
// header views are left out of the item views. Widgets of no listed type get only
// checkInsideParent.
void checkControl(const QWidget* w, Collector& out) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    checkLabel(label, out);
  } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
    checkPushButton(push, out);
  } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
    checkToolButton(tool, out);
  } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
    checkCheckable(check, QStyle::SE_CheckBoxContents, QStringLiteral("check box"), out);
  } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
    checkCheckable(radio, QStyle::SE_RadioButtonContents, QStringLiteral("option button"), out);
  } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
    checkGroupBox(box, out);
  } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
    checkTabBar(bar, out);
  } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    checkComboBox(combo, out);
  } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
    checkMenuBar(bar, out);
  } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
    checkSpinBox(spin, out);
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
    checkLineEdit(edit, out);
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
    if (!qobject_cast<const QHeaderView*>(view)) checkItemView(view, out);
  }
}

void checkWindow(QWidget* window, const QRect& given, Collector& out) {
  // An invalid `given` rectangle means the window's own screen is used.
  const QRect screen = given.isValid() ? given : screenOf(window);
  const QRect frame = window->frameGeometry();
  // The decorations are the frame's size less the window's. A frame 16 wider and 39 higher turns a
  // minimum of 800 x 600 into 816 x 639.
  const QSize least = window->minimumSize() + (frame.size() - window->size());
  // Only the first case that holds is reported: too large a minimum, then too large a frame, then
  // a frame placed partly off the screen.
  if (least.width() > screen.width() || least.height() > screen.height())
    out.add(window, QStringLiteral("cannot be made smaller than %1; the screen is %2")
                        .arg(sizeText(least), sizeText(screen.size())));
  else if (frame.width() > screen.width() || frame.height() > screen.height())
    out.add(window,
            QStringLiteral("is %1, larger than the %2 screen").arg(sizeText(frame.size()), sizeText(screen.size())));
  else if (!screen.contains(frame))
    out.add(window,
            QStringLiteral("opens partly outside the %1 screen: %2").arg(sizeText(screen.size()), rectText(frame)));

  QList<QMdiArea*> areas = window->findChildren<QMdiArea*>();
  // The window itself counts when it is an MDI area.
  if (auto* self = qobject_cast<QMdiArea*>(window)) areas.prepend(self);
  for (const QMdiArea* area : areas) {
    if (!area->isVisibleTo(window)) continue;
    const QRect visible = area->viewport()->rect();
    for (const QMdiSubWindow* child : area->subWindowList()) {
      // Minimized and maximized subwindows are skipped.
      if (!child->isVisible() || child->isMinimized() || child->isMaximized()) continue;
      // A subwindow's geometry and the viewport's rect are both in the viewport's coordinates.
      if (!visible.contains(child->geometry()))
        out.add(child, QStringLiteral("opens partly outside its frame's area: %1 in %2")
                           .arg(rectText(child->geometry()), sizeText(visible.size())));
    }
  }
}

}  // namespace

QString widgetPath(const QWidget* widget) {
  QStringList names;
  // The walk stops after the window, so a path starts with the window's name. An unnamed QWidget
  // holding "ok" in a window named "Prefs" gives "Prefs/QWidget/ok".
  for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QString name = w->objectName();
    names.prepend(name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name);
  }
  return names.join(QLatin1Char('/'));
}

QList<Finding> cutTexts(const QWidget* window, const Exceptions& byDesign) {
  Collector out(byDesign);
  if (!window) return out.found;
  // Pages behind the front one are laid out as showing them would: the stack's size, their layouts run.
  for (QStackedWidget* stack : const_cast<QWidget*>(window)->findChildren<QStackedWidget*>()) {
    for (int i = 0; i < stack->count(); ++i) {
      QWidget* page = stack->widget(i);
      if (page == stack->currentWidget()) continue;
      // Each page is given the stack's contents rectangle, where a page in front would stand.
      page->setGeometry(stack->contentsRect());
      // A hidden widget gets its resize only when shown: its layout is given the new size here.
      if (page->layout()) {
        page->layout()->activate();
        page->layout()->setGeometry(page->rect());
      }
      // Nor does a box on it: each lays out its own controls in the place the page gave it, outer boxes
      // first.
      for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->layout()) continue;
        // invalidate forces the sizes to be worked out again, even where activate alone would find
        // nothing to do.
        w->layout()->invalidate();
        w->layout()->activate();
      }
    }
  }
  // The window is measured as a control too, as when a label or button is a window of its own.
  checkControl(window, out);
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets of another window, such as a child dialog, are left to that window's own check, and
    // hidden or zero-size widgets are skipped.
    if (w->window() != window || !shows(w, window) || w->size().isEmpty()) continue;
    // Polishing applies the style and font before anything is measured.
    w->ensurePolished();
    checkInsideParent(w, out);
    checkControl(w, out);
  }
  return out.found;
}

QList<Finding> cutTexts(const QList<QWidget*>& windows, const Exceptions& byDesign) {
  QList<Finding> found;
  // Each window is checked with the same exceptions, and the findings are joined in window order.
  for (const QWidget* w : windows) found += cutTexts(w, byDesign);
  return found;
}

QList<Finding> misplacedWindows(const QList<QWidget*>& windows, const Exceptions& byDesign, const QRect& screen) {
  Collector out(byDesign);
  for (QWidget* w : windows)
    if (w) checkWindow(w, screen, out);
  return out.found;
}

QList<Finding> misplacedWindows(QWidget* window, const Exceptions& byDesign, const QRect& screen) {
  return misplacedWindows(QList<QWidget*>{window}, byDesign, screen);
}

QRect screenOf(const QWidget* window) {
  // Without a window, or with a window that has no screen, the primary screen is used; with no
  // screen at all, kSmallScreen is used.
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  // availableGeometry leaves out the areas the desktop reserves, such as task bars.
  return screen ? screen->availableGeometry() : kSmallScreen;
}

QList<Finding> buttonsOutOfReach(const QList<QWidget*>& windows, const Exceptions& byDesign) {
  Collector out(byDesign);
  for (const QWidget* window : windows) {
    // Null entries and hidden windows are skipped.
    if (!window || !window->isVisible()) continue;
    const QRect screen = screenOf(window);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      // Buttons of other windows, hidden buttons and zero-size buttons are skipped.
      if (button->window() != window || !button->isVisible() || button->size().isEmpty()) continue;
      // Up from the button to its window, each holder cutting it to what it shows of it.
      QRect r = button->rect();
      const QWidget* w = button;
      QString cutBy;
      while (!w->isWindow()) {
        const QWidget* parent = w->parentWidget();
        // At each step, r moves from w's coordinates into its parent's.
        r.translate(w->pos());
        // A widget scrolled in a viewport counts as reachable: r becomes the whole viewport, and
        // the walk goes on from there.
        if (scrolledContent(w)) r = parent->rect();
        // The first holder that does not contain r is reported, and the screen is then not checked
        // for that button.
        if (!parent->rect().contains(r)) {
          cutBy = widgetPath(parent);
          break;
        }
        w = parent;
      }
      if (!cutBy.isEmpty()) {
        out.add(button, QStringLiteral("button %1 lies partly outside %2").arg(quoted(button->text()), cutBy));
        continue;
      }
      // r is now in the window's coordinates, and mapToGlobal gives its place on the screen.
      const QRect onScreen(window->mapToGlobal(r.topLeft()), r.size());
      if (!screen.contains(onScreen))
        out.add(button, QStringLiteral("button %1 lies partly off the %2 screen: %3")
                            .arg(quoted(button->text()), sizeText(screen.size()), rectText(onScreen)));
    }
  }
  return out.found;
}

QList<QWidget*> shownWindows() {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Menus, pop-ups, tool tips and splash screens are not counted as windows to check.
    if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) continue;
    out << w;
  }
  return out;
}

void keepPictures(const QList<QWidget*>& windows, const QString& tag) {
  // Pictures are taken only when the WINDOW_PICTURES environment variable names a folder, which is
  // created if it is missing.
  const QString folder = qEnvironmentVariable("WINDOW_PICTURES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  for (QWidget* w : windows) {
    if (!w) continue;
    QString name = widgetPath(w);
    if (!tag.isEmpty()) name += QLatin1Char('-') + tag;
    // Characters other than letters, digits, "_", "." and "-" become "_": "Prefs/ok" with the tag
    // "after" gives "Prefs_ok-after.png".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    w->grab().save(QDir(folder).filePath(name + QLatin1String(".png")));
  }
}

int inkIn(QWidget* widget) {
  const QImage picture = widget->grab().toImage();
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 100;
  return ink;
}

QString describe(const QList<Finding>& findings) {
  QStringList lines;
  for (const Finding& f : findings) lines << f.where + QLatin1String(": ") + f.what;
  // The lines are sorted, so the text does not depend on the order in which the widgets were
  // found.
  lines.sort();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace platform::testing
