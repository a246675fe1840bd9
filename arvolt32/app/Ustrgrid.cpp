/*
 * Maps a string grid with at most one fixed row and one fixed column onto a QTableWidget. The
 * fixed row and column are the view's two headers: their header items hold the fixed cells' texts,
 * and corner_ holds cell (0, 0). Every visible cell is painted by paintCell, reached through
 * Delegate for body cells and through Header for header sections; paintCell lays the grid lines,
 * state colours and focus frame around DrawCell. Grid coordinates are translated by subtracting
 * fixedCols_ and fixedRows_, and header drags are turned into real row or column moves by
 * moveSection.
 */
#include "app/Ustrgrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>

namespace arvolt32 {

// The normal cells: every one drawn through the grid's PaintCell.
class TXStrGrid::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(TXStrGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Focus counts only while the grid itself has focus, so a selected cell shows highlighted
    // instead of framed once the grid loses focus.
    int state = 0;
    if (option.state & QStyle::State_Selected) state |= gdSelected;
    if ((option.state & QStyle::State_HasFocus) && grid_->hasFocus()) state |= gdFocused;
    // Model indexes exclude the fixed lines, so they are shifted back into grid coordinates: model
    // (0, 0) is cell (1, 1) when both fixed lines are present.
    grid_->paintCell(*painter, index.column() + grid_->FixedCols(), index.row() + grid_->FixedRows(), option.rect,
                     state);
  }

 private:
  TXStrGrid* grid_;
};

// The fixed row (horizontal) and the fixed column (vertical): their sections are the fixed cells.
class TXStrGrid::Header : public QHeaderView {
 public:
  Header(Qt::Orientation orientation, TXStrGrid* grid) : QHeaderView(orientation, grid), grid_(grid) {
    // Lets sections shrink to 1 pixel, and drops the header's own highlight so that fixed cells
    // look the same whatever is selected.
    setMinimumSectionSize(1);
    setHighlightSections(false);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    // A horizontal section is a cell of fixed row 0, and a vertical one is a cell of fixed column
    // 0; the section index is shifted as in the delegate.
    if (orientation() == Qt::Horizontal) grid_->paintCell(*painter, logicalIndex + grid_->FixedCols(), 0, rect, gdFixed);
    else grid_->paintCell(*painter, 0, logicalIndex + grid_->FixedRows(), rect, gdFixed);
  }

 private:
  TXStrGrid* grid_;
};

TXStrGrid::TXStrGrid(QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new Header(Qt::Horizontal, this));
  setVerticalHeader(new Header(Qt::Vertical, this));
  setItemDelegate(new Delegate(this));
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // The string grid's defaults: 5 by 5 with one fixed row and column, cells 64 by 24.
  QTableWidget::setColumnCount(4);
  QTableWidget::setRowCount(4);
  horizontalHeader()->setDefaultSectionSize(64);
  setDefaultRowHeight(24);
  // Column 0 is the fixed column, so this sets the vertical header's width.
  setColWidths(0, 64);
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { moveSection(Qt::Horizontal, from, to); });
  connect(verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { moveSection(Qt::Vertical, from, to); });
  // Sets the edit triggers, selection mode and header behaviour from the default options.
  applyOptions();
}

TXStrGrid::~TXStrGrid() = default;

void TXStrGrid::Loaded() {
  ApplyHCol();
  ApplyHRow();
}

// ---------------------------------------------------------------- the string grid

int TXStrGrid::ColCount() const { return columnCount() + fixedCols_; }
int TXStrGrid::RowCount() const { return rowCount() + fixedRows_; }

// The argument includes the fixed lines, and a count below them leaves no body columns; for
// example, setColCount(0) with one fixed column gives columnCount() 0.
void TXStrGrid::setColCount(int n) { QTableWidget::setColumnCount(std::max(n, fixedCols_) - fixedCols_); }
void TXStrGrid::setRowCount(int n) { QTableWidget::setRowCount(std::max(n, fixedRows_) - fixedRows_); }

void TXStrGrid::setFixedCols(int n) {
  n = qBound(0, n, 1);
  if (n == fixedCols_) return;
  // The total is kept across the change: turning the fixed column off with ColCount 5 leaves 5
  // body columns instead of 4.
  const int count = ColCount();
  fixedCols_ = n;
  setColCount(count);
  verticalHeader()->setVisible(n > 0);
}

void TXStrGrid::setFixedRows(int n) {
  n = qBound(0, n, 1);
  if (n == fixedRows_) return;
  const int count = RowCount();
  fixedRows_ = n;
  setRowCount(count);
  horizontalHeader()->setVisible(n > 0);
}

QString TXStrGrid::Cells(int ACol, int ARow) const {
  const bool fixedCol = ACol < fixedCols_;
  const bool fixedRow = ARow < fixedRows_;
  const int c = ACol - fixedCols_;
  const int r = ARow - fixedRows_;
  const QTableWidgetItem* item = nullptr;
  // Fixed cells come from header items; indexes past the end, and cells never written, read as an
  // empty string.
  if (fixedCol && fixedRow) return corner_;
  if (fixedRow) item = c < columnCount() ? horizontalHeaderItem(c) : nullptr;
  else if (fixedCol) item = r < rowCount() ? verticalHeaderItem(r) : nullptr;
  else item = this->item(r, c);
  return item ? item->text() : QString();
}

void TXStrGrid::setCells(int ACol, int ARow, const QString& text) {
  const bool fixedCol = ACol < fixedCols_;
  const bool fixedRow = ARow < fixedRows_;
  const int c = ACol - fixedCols_;
  const int r = ARow - fixedRows_;
  // Writes outside the grid are ignored. For a fixed line, c or r is -1, and only the fixed
  // branches use it.
  if (ACol < 0 || ARow < 0 || c >= columnCount() || r >= rowCount()) return;
  if (fixedCol && fixedRow) {
    corner_ = text;
    return;
  }
  QTableWidgetItem* item = fixedRow ? horizontalHeaderItem(c) : fixedCol ? verticalHeaderItem(r) : this->item(r, c);
  if (item) {
    item->setText(text);
    return;
  }
  // A cell never written has no item yet, so one is created and handed to the table or header.
  item = new QTableWidgetItem(text);
  if (fixedRow) setHorizontalHeaderItem(c, item);
  else if (fixedCol) setVerticalHeaderItem(r, item);
  else setItem(r, c, item);
}

void TXStrGrid::setColWidths(int ACol, int width) {
  if (ACol < fixedCols_) verticalHeader()->setFixedWidth(width);
  else setColumnWidth(ACol - fixedCols_, width);
}

int TXStrGrid::RowHeights(int ARow) const {
  // The fixed row's height is the horizontal header's height, set through setFixedHeight, so
  // maximumHeight reads it back.
  return ARow < fixedRows_ ? horizontalHeader()->maximumHeight() : rowHeight(ARow - fixedRows_);
}

void TXStrGrid::setRowHeights(int ARow, int height) {
  if (ARow < fixedRows_) horizontalHeader()->setFixedHeight(height);
  else setRowHeight(ARow - fixedRows_, height);
}

void TXStrGrid::setDefaultRowHeight(int height) {
  // Every row takes the new height, the fixed one included.
  verticalHeader()->setDefaultSectionSize(height);
  // Rows that already exist do not follow the default section size, so each one is resized here.
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
  horizontalHeader()->setFixedHeight(height);
}

void TXStrGrid::endEdit() {
  // Each visible direct child of the viewport is taken as an open editor. Its data is written to
  // the model before it closes, so typed text is kept.
  if (state() != QAbstractItemView::EditingState) return;
  for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!editor->isVisible()) continue;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TXStrGrid::setOptions(int options) {
  options_ = options;
  applyOptions();
}

void TXStrGrid::applyOptions() {
  // Without goEditing, no key or click opens an editor.
  setEditTriggers((options_ & goEditing) ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
  setSelectionMode((options_ & goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                              : QAbstractItemView::SingleSelection);
  // Sizing and moving rows and columns go through the headers, so each of these options maps onto
  // one header's behaviour.
  horizontalHeader()->setSectionResizeMode((options_ & goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode((options_ & goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  horizontalHeader()->setSectionsMovable(options_ & goColMoving);
  verticalHeader()->setSectionsMovable(options_ & goRowMoving);
  setTabKeyNavigation(options_ & goTabs);
  viewport()->update();
}

void TXStrGrid::moveSection(Qt::Orientation orientation, int from, int to) {
  // The header only moved its section; the grid moves the row or column with its cells and size, and
  // puts the header back in order, so that place and index stay one.
  if (moving_ || from == to) return;
  moving_ = true;
  QHeaderView* header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
  // Undoes the header's visual move, so that visual and logical order agree before the row or
  // column itself is moved.
  header->moveSection(to, from);
  if (orientation == Qt::Vertical) {
    QList<QTableWidgetItem*> items;
    // takeItem gives null for an empty cell; the list keeps one entry per column so the items line
    // up again on reinsertion.
    for (int c = 0; c < columnCount(); ++c) items << takeItem(from, c);
    QTableWidgetItem* heading = takeVerticalHeaderItem(from);
    const int size = rowHeight(from);
    removeRow(from);
    // Removing and then inserting at to matches the header's move. For example, moving row 1 to 3
    // in rows 0 to 4 gives the order 0, 2, 3, 1, 4.
    insertRow(to);
    for (int c = 0; c < columnCount(); ++c)
      if (items[c]) setItem(to, c, items[c]);
    if (heading) setVerticalHeaderItem(to, heading);
    // The reinserted row gets the default height, so the old height is restored.
    setRowHeight(to, size);
  } else {
    QList<QTableWidgetItem*> items;
    for (int r = 0; r < rowCount(); ++r) items << takeItem(r, from);
    QTableWidgetItem* heading = takeHorizontalHeaderItem(from);
    const int size = columnWidth(from);
    removeColumn(from);
    insertColumn(to);
    for (int r = 0; r < rowCount(); ++r)
      if (items[r]) setItem(r, to, items[r]);
    if (heading) setHorizontalHeaderItem(to, heading);
    setColumnWidth(to, size);
  }
  moving_ = false;
}

// ---------------------------------------------------------------- additions

void TXStrGrid::setHCol(const QStringList& headings) {
  hCol_ = headings;
  ApplyHCol();
  // repaint draws at once, in both the body and the header.
  viewport()->repaint();
  horizontalHeader()->viewport()->repaint();
}

void TXStrGrid::setHRow(const QStringList& headings) {
  hRow_ = headings;
  ApplyHRow();
  viewport()->repaint();
  verticalHeader()->viewport()->repaint();
}

void TXStrGrid::ApplyHCol() {
  // Writes row 0 of every column, so hCol_[0] lands in the corner cell; columns beyond the list
  // are cleared.
  for (int c = 0; c < ColCount(); ++c) setCells(c, 0, c < hCol_.size() ? hCol_[c] : QString());
}

void TXStrGrid::ApplyHRow() {
  // Starts at row 1, so hRow_[0] heads the first body row. For example, hRow_ {"x"} puts x in cell
  // (0, 1).
  for (int r = 1; r < RowCount(); ++r) setCells(0, r, r - 1 < hRow_.size() ? hRow_[r - 1] : QString());
}

void TXStrGrid::setAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

void TXStrGrid::setGrid3D(bool on) {
  if (on == grid3D_) return;
  grid3D_ = on;
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

// ---------------------------------------------------------------- drawing

void TXStrGrid::paintCell(QPainter& painter, int ACol, int ARow, const QRect& section, int AState) {
  // save and restore keep the pens, brushes and fonts set here and by the hooks from reaching the
  // next cell.
  painter.save();
  const bool fixed = AState & gdFixed;
  const QPalette& pal = palette();
  QRect r = section;
  // The grid lines on the right and bottom of the cell; the cell is what lies inside them.
  painter.setPen(fixed ? pal.color(QPalette::Dark) : pal.color(QPalette::Mid));
  // Each line drawn shrinks the cell by one pixel, so a 64 by 24 section with both lines leaves a
  // 63 by 23 cell.
  if (options_ & (fixed ? goFixedVertLine : goVertLine)) {
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.setRight(r.right() - 1);
  }
  if (options_ & (fixed ? goFixedHorzLine : goHorzLine)) {
    // Runs to the section's right edge, so it passes under the vertical line too.
    painter.drawLine(r.left(), r.bottom(), section.right(), r.bottom());
    r.setBottom(r.bottom() - 1);
  }
  TGridCanvas canvas;
  canvas.Painter = &painter;
  canvas.Font = font();
  // The focused cell shows in the window colour with a focus frame, the other selected ones highlighted.
  const bool highlighted = (AState & gdSelected) && !(AState & gdFocused);
  canvas.Brush = pal.brush(fixed ? QPalette::Button : highlighted ? QPalette::Highlight : QPalette::Base);
  canvas.FontColor = pal.color(fixed ? QPalette::ButtonText : highlighted ? QPalette::HighlightedText : QPalette::Text);
  // A section left with no room after the lines gets no cell drawing.
  if (r.isValid()) DrawCell(ACol, ARow, r, AState, canvas);
  if ((AState & gdFocused) && r.isValid()) {
    QPen pen(pal.color(QPalette::Text), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Adjusting by -1 keeps the 1-pixel frame inside r.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

void TXStrGrid::DrawCell(int ACol, int ARow, const QRect& ARect, int AState, TGridCanvas& Canvas) {
  // The colour hook runs first and may change the brush and font used by the text or by the
  // owner's drawing.
  if (OnGetCellColor) OnGetCellColor(this, ARow, ACol, AState, Canvas.Brush, Canvas.Font);
  if (DefaultDrawing) DrawCellText(ACol, ARow, ARect, Canvas);
  else if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState, Canvas);
  // The raised edge needs both body line options on, and it is drawn over whatever the text or
  // owner drew.
  if (grid3D_ && (options_ & goVertLine) && (options_ & goHorzLine) && Canvas.Painter) {
    // A light edge on the left and top: from the bottom left corner up and along the top to the right.
    QPainter& p = *Canvas.Painter;
    p.setPen(palette().color(QPalette::HighlightedText));
    const QPoint points[3] = {QPoint(ARect.left(), ARect.bottom()), ARect.topLeft(), ARect.topRight()};
    p.drawPolyline(points, 3);
  }
}

void TXStrGrid::DrawCellText(int ACol, int ARow, const QRect& ARect, TGridCanvas& Canvas) {
  TAlignment a = alignment_;
  if (OnGetAlignment) OnGetAlignment(this, ARow, ACol, a);
  // The alignment hook runs even without a painter; only the drawing needs one.
  if (!Canvas.Painter) return;
  QPainter& p = *Canvas.Painter;
  p.fillRect(ARect, Canvas.Brush);
  // One line of text, centred vertically and indented by 2 pixels on either side.
  const int h = QFontMetrics(Canvas.Font).height();
  // Places a line of height h centred in the rect, rounding down. For example, a rect at top 10
  // with height 23 and h 15 gives floor((10 + 10 + 23 - 15) / 2) = 14.
  const int top = int(std::floor((ARect.top() + ARect.top() + ARect.height() - h) / 2.0));
  const QRect r(ARect.left() + 2, top, ARect.width() - 4, h);
  // Any alignment other than right or centre draws on the left.
  const int horizontal = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  p.setFont(Canvas.Font);
  p.setPen(Canvas.FontColor);
  p.drawText(r, horizontal | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine, Cells(ACol, ARow));
}

}  // namespace arvolt32
