// The toolbar's arithmetic apart from its widgets: alignment, items and groups, shapes, rows, snapping,
// zones, resizing; and the splitter's size limits.

#include <gtest/gtest.h>

#include "app/AlignLayout.h"
#include "app/DToolBarLayout.h"
#include "app/DockRows.h"
#include "app/Splitter.h"

namespace arvolt32 {
namespace {

// ---------------------------------------------------------------- alignment

TEST(ArvoltAlign, EdgesTakeTheirThicknessInTheLibrarysOrder) {
  const QRect client(0, 0, 200, 100);
  const QList<TAlignItem> items = {
      {TAlign::alClient, QRect(0, 0, 1, 1), true},      // 0: the rest
      {TAlign::alTop, QRect(0, 50, 10, 20), true},      // 1: second from the top (larger Top)
      {TAlign::alTop, QRect(0, 0, 10, 10), true},       // 2: first from the top
      {TAlign::alBottom, QRect(0, 90, 10, 5), true},    // 3: bottom 95
      {TAlign::alBottom, QRect(0, 80, 10, 15), true},   // 4: bottom 95 as well: the later one goes nearer the edge
      {TAlign::alLeft, QRect(30, 0, 7, 10), true},      // 5: second from the left
      {TAlign::alLeft, QRect(0, 0, 3, 10), true},       // 6: first from the left
      {TAlign::alRight, QRect(100, 0, 9, 10), true},    // 7
      {TAlign::alTop, QRect(5, 5, 50, 50), false},      // 8: hidden, untouched
      {TAlign::alNone, QRect(1, 2, 3, 4), true},        // 9: aligned to nothing, untouched
  };
  const QList<QRect> r = alignControls(items, client);
  EXPECT_EQ(r[2], QRect(0, 0, 200, 10));
  EXPECT_EQ(r[1], QRect(0, 10, 200, 20));
  EXPECT_EQ(r[4], QRect(0, 85, 200, 15));
  EXPECT_EQ(r[3], QRect(0, 80, 200, 5));
  EXPECT_EQ(r[6], QRect(0, 30, 3, 50));
  EXPECT_EQ(r[5], QRect(3, 30, 7, 50));
  EXPECT_EQ(r[7], QRect(191, 30, 9, 50));
  EXPECT_EQ(r[0], QRect(10, 30, 181, 50));
  EXPECT_EQ(r[8], QRect(5, 5, 50, 50));
  EXPECT_EQ(r[9], QRect(1, 2, 3, 4));
}

// ---------------------------------------------------------------- items and shapes

TBarMetrics frameMetrics() { return TBarMetrics{4, 4, 25, -1}; }

QList<QRect> buttons(std::initializer_list<int> lefts, int top = 4) {
  QList<QRect> out;
  for (int left : lefts) out << QRect(left, top, 25, 25);
  return out;
}

TEST(ArvoltToolbarLayout, TouchingButtonsFormOneGroupAndAGapStartsAnother) {
  const auto joined = buildItems(buttons({4, 28}), frameMetrics());
  ASSERT_EQ(joined.size(), 2);
  EXPECT_FALSE(joined[0].JoinedPrev);
  EXPECT_TRUE(joined[0].JoinedNext);
  EXPECT_TRUE(joined[1].JoinedPrev);
  const auto apart = buildItems(buttons({4, 33}), frameMetrics());
  EXPECT_FALSE(apart[0].JoinedNext);
  EXPECT_FALSE(apart[1].JoinedPrev);
  // Separated by LRSpace in every layout: docked along, docked across, floating.
  const TBarMetrics m = frameMetrics();
  EXPECT_EQ(arrangeItems(apart, m, horzShapeSize(apart, m, false).width(), dsTop, 4, 11),
            (QList<QPoint>{{4, 4}, {32, 4}}));
  EXPECT_EQ(arrangeItems(joined, m, horzShapeSize(joined, m, false).width(), dsTop, 4, 11),
            (QList<QPoint>{{4, 4}, {28, 4}}));
  EXPECT_EQ(arrangeItems(apart, m, 33, dsLeft, 4, 11), (QList<QPoint>{{4, 4}, {4, 32}}));
  EXPECT_EQ(arrangeItems(joined, m, 33, dsLeft, 4, 11), (QList<QPoint>{{4, 4}, {4, 28}}));
}

TEST(ArvoltToolbarLayout, ItemsAreInReadingOrderWhateverTheControlOrder) {
  // Given: second row's button first, then the first row's right and left buttons.
  const QList<QRect> controls = {QRect(4, 40, 25, 25), QRect(40, 4, 25, 25), QRect(4, 4, 25, 25)};
  const auto items = buildItems(controls, frameMetrics());
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0].Control, 2);
  EXPECT_EQ(items[1].Control, 1);
  EXPECT_EQ(items[2].Control, 0);
}

TEST(ArvoltToolbarLayout, ASmallerControlCentredInItsRowJoinsItsNeighbour) {
  // A 15 high box centred in the 25 high row, touching the button before it.
  const auto items = buildItems({QRect(4, 4, 25, 25), QRect(28, 9, 40, 15)}, frameMetrics());
  EXPECT_TRUE(items[1].JoinedPrev);
  const auto at = arrangeItems(items, frameMetrics(), horzShapeSize(items, frameMetrics(), false).width(), dsTop, 4, 11);
  EXPECT_EQ(at[1], QPoint(28, 9));
}

TEST(ArvoltToolbarLayout, ShapesOfAToolbarWithoutItems) {
  const TBarMetrics m{4, 6, 25, -1};
  EXPECT_EQ(horzShapeSize({}, m, false), QSize(6 + 25 + 1, 33));
  EXPECT_EQ(vertShapeSize({}, m, false), QSize(33, 6 + 25 + 1));
  EXPECT_EQ(buildFloatSizes({}, m), (QList<TFloatSize>{{25, 25}}));
  EXPECT_EQ(horzShapeSize({}, m, true), QSize(34, 35));  // a bordered toolbar is 2 larger both ways
}

TEST(ArvoltToolbarLayout, DockedShapesCountGroups) {
  const TBarMetrics m = frameMetrics();
  // Two groups: three touching buttons, then one apart.
  const auto items = buildItems(buttons({4, 28, 52, 90}), m);
  // 4 + (24 + 4) + 24 + 24 + (24 + 4) + 1
  EXPECT_EQ(horzShapeSize(items, m, false), QSize(109, 33));
  EXPECT_EQ(vertShapeSize(items, m, false), QSize(33, 109));
  EXPECT_EQ(MaxItemWidth(items, m), 24);
}

TEST(ArvoltToolbarLayout, FloatingShapesGoFromOneRowToTheNarrowest) {
  const TBarMetrics m = frameMetrics();
  const auto items = buildItems(buttons({4, 40, 80, 120}), m);  // four single buttons
  EXPECT_EQ(buildFloatSizes(items, m), (QList<TFloatSize>{{32, 117}, {60, 89}, {60, 61}, {116, 33}}));
  // A floating toolbar of the middle shape, 61 wide with the frame of 4: two rows of two.
  const int width = 61 + 2 * 4;
  EXPECT_EQ(arrangeItems(items, m, width, dsFloat, 4, 11),
            (QList<QPoint>{{8, 21}, {36, 21}, {8, 49}, {36, 49}}));
}

TEST(ArvoltToolbarLayout, AGroupThatDoesNotFitMovesToTheNextRowWhole) {
  const TBarMetrics m = frameMetrics();
  // One button, then a group of two: 60 pixels inside the frame hold the button and not the group.
  const auto items = buildItems(buttons({4, 40, 64}), m);
  const auto at = arrangeItems(items, m, 60 + 8, dsFloat, 4, 11);
  EXPECT_EQ(at[0], QPoint(8, 21));
  EXPECT_EQ(at[1], QPoint(8, 49));  // the group starts the second row
  EXPECT_EQ(at[2], QPoint(32, 49));
}

TEST(ArvoltToolbarLayout, FloatRectIsCentredWithTheMiddleShapeOrKeepsItsCorner) {
  const QList<TFloatSize> sizes = {{32, 117}, {60, 89}, {116, 33}};
  int index = -1;
  // 89 + 8 wide, 60 + 8 + 11 + 1 high, centred on an 800 x 600 screen.
  EXPECT_EQ(buildFloatRect(QRect(0, 0, 1, 1), index, sizes, 4, 11, QSize(800, 600)), QRect(351, 260, 97, 80));
  EXPECT_EQ(index, 1);
  index = 7;  // saved for a toolbar that had more shapes
  EXPECT_EQ(buildFloatRect(QRect(10, 20, 1, 1), index, sizes, 4, 11, QSize(800, 600)), QRect(10, 20, 41, 136));
  EXPECT_EQ(index, 2);
  index = -1;  // larger than the screen: the corner stays on it
  EXPECT_EQ(buildFloatRect(QRect(0, 0, 1, 1), index, {{32, 900}}, 4, 11, QSize(800, 600)).topLeft(), QPoint(0, 274));
}

TEST(ArvoltToolbarLayout, ADamagedNegativeFloatIndexTakesTheFirstShape) {
  int index = -5;
  const QRect r = buildFloatRect(QRect(10, 20, 1, 1), index, {{32, 117}, {60, 89}}, 4, 11, QSize(800, 600));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(r, QRect(10, 20, 125, 52));
}

TEST(ArvoltToolbarLayout, ResizingSnapsToTheNextLargerShape) {
  const QList<TFloatSize> sizes = {{32, 117}, {60, 89}, {116, 33}};
  const int F = 4, hc = 11;
  const QRect narrow(100, 100, 33 + 2 * F, 116 + 2 * F + hc + 1);
  int index = 2;
  // The right edge dragged to a width between the second (89) and the first (117) shape: the wider.
  QRect r = resizeFloating(narrow, 4, 100 - 33, sizes, F, hc, index);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(r, QRect(100, 100, 117 + 8, 32 + 8 + 12));
  // Between the narrowest and the second: the second.
  index = 2;
  r = resizeFloating(narrow, 4, 20, sizes, F, hc, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(r.width(), 89 + 8);
  // The left edge keeps the right one.
  index = 2;
  r = resizeFloating(narrow, 2, -20, sizes, F, hc, index);
  EXPECT_EQ(r.left() + r.width(), narrow.left() + narrow.width());
  // The bottom edge pulled beyond the tallest shape: the tallest.
  index = 0;
  const QRect wide(100, 100, 117 + 8, 32 + 20);
  r = resizeFloating(wide, 3, 500, sizes, F, hc, index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(r, QRect(100, 100, 33 + 8, 116 + 20));
  // The top edge pulled down a little: the next taller shape than what is left, bottom kept.
  index = 2;
  r = resizeFloating(narrow, 1, 70, sizes, F, hc, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(r.top() + r.height(), narrow.top() + narrow.height());
  EXPECT_EQ(r.height(), 60 + 20);
}

// ---------------------------------------------------------------- rows of a dock area

class FakeBar : public TDockedBar {
 public:
  explicit FakeBar(QRect r, bool lines = true) : r_(r), lines_(lines) {}
  QRect barBounds() const override { return r_; }
  void moveBarTo(const QPoint& p) override { r_.moveTopLeft(p); }
  int BarBorder() const override { return 2; }
  bool barLines() const override { return lines_; }
  bool barPlainCustom() const override { return false; }
  int barRowStep() const override { return 31; }
  QString rowColSection() const override { return QString(); }
  QRect r_;
  bool lines_;
};

QList<TDockedBar*> order(const TDockRows& rows) {
  QList<TDockedBar*> out;
  for (const TDockRecord& r : rows.Items) out << r.ToolBar;
  return out;
}

TEST(ArvoltDockRows, SavedRowAndColumnOrderTheRecordsWhateverTheInsertionOrder) {
  FakeBar a(QRect(0, 0, 100, 33)), b(QRect(0, 0, 100, 33)), c(QRect(0, 0, 100, 33));
  TDockRows rows(dsTop);
  rows.InsertByRowCol(&a, 1, 2);
  rows.InsertByRowCol(&c, 2, 1);
  rows.InsertByRowCol(&b, 1, 1);
  EXPECT_EQ(order(rows), (QList<TDockedBar*>{&b, &a, &c}));
}

TEST(ArvoltDockRows, InsertingByPositionFindsTheLineAndTheColumn) {
  FakeBar a(QRect(0, 0, 100, 33)), b(QRect(200, 0, 100, 33)), c(QRect(0, 31, 100, 33));
  TDockRows rows(dsTop);
  rows.InsertByPosition(&a);
  rows.InsertByPosition(&c);
  rows.InsertByPosition(&b);
  EXPECT_EQ(order(rows), (QList<TDockedBar*>{&a, &b, &c}));
  EXPECT_EQ(rows.Items[1].Row, 1);
  EXPECT_EQ(rows.Items[1].Col, 2);
  EXPECT_EQ(rows.Items[2].Row, 2);
  // A toolbar shown again at the start of the first line goes before the others of that line.
  FakeBar d(QRect(-2, 0, 50, 33));
  rows.InsertByPosition(&d);
  EXPECT_EQ(order(rows), (QList<TDockedBar*>{&d, &a, &b, &c}));
  EXPECT_EQ(rows.Items[0].Col, 1);
  EXPECT_EQ(rows.Items[1].Col, 2);
  EXPECT_EQ(rows.Items[2].Col, 3);
}

TEST(ArvoltDockRows, RemovingTheFirstOfARowRenumbersItsColumnsButNotItsRow) {
  FakeBar a(QRect(0, 31, 100, 33)), b(QRect(98, 31, 100, 33)), c(QRect(196, 31, 100, 33));
  TDockRows rows(dsTop);
  for (FakeBar* bar : {&a, &b, &c}) rows.InsertByRowCol(bar, 2, int(rows.Items.size()) + 1);
  rows.Remove(&a);
  ASSERT_EQ(rows.Items.size(), 2);
  EXPECT_EQ(rows.Items[0].Col, 1);
  EXPECT_EQ(rows.Items[1].Col, 2);
  EXPECT_EQ(rows.Items[0].Row, 2);
  rows.Arrange(600, true, true);
  EXPECT_EQ(rows.Items[0].Row, 1);
  EXPECT_EQ(b.r_.top(), 0);
}

TEST(ArvoltDockRows, ArrangingRowsOverlapsNeighboursByTheirBorder) {
  FakeBar a(QRect(-2, 0, 100, 33)), b(QRect(50, 0, 100, 33)), c(QRect(0, 40, 100, 33));
  TDockRows rows(dsTop);
  rows.InsertByRowCol(&a, 1, 1);
  rows.InsertByRowCol(&b, 1, 2);
  rows.InsertByRowCol(&c, 3, 1);
  rows.Arrange(600, true, false);
  EXPECT_EQ(a.r_.topLeft(), QPoint(-2, 0));
  EXPECT_EQ(b.r_.topLeft(), QPoint(96, 0));  // pushed behind a, less the border
  EXPECT_EQ(c.r_.topLeft(), QPoint(0, 31));  // the second row overlaps the first by 2
  EXPECT_EQ(rows.Items[2].Row, 2);
  EXPECT_EQ(rows.thickness(true), 64);
  // The bottom area without lines, and the other looks.
  TDockRows bottom(dsBottom);
  FakeBar d(QRect(0, 0, 100, 33), false);
  bottom.InsertByPosition(&d);
  bottom.Arrange(600, true, false);
  EXPECT_EQ(d.r_.top(), -2);
  EXPECT_EQ(bottom.thickness(true), 31);
  TDockRows none(dsLeft);
  EXPECT_EQ(none.thickness(true), 0);
}

TEST(ArvoltDockRows, AnOverflowingToolbarMovesBackIntoTheArea) {
  // First in its row: to the area's end less its length (its border may stand out).
  FakeBar a(QRect(500, 0, 200, 33));
  TDockRows rows(dsTop);
  rows.InsertByPosition(&a);
  rows.Arrange(600, true, false);
  EXPECT_EQ(a.r_.left(), 600 - 198);
  // A later one with room behind the one before it: only it moves.
  FakeBar b(QRect(0, 0, 100, 33)), c(QRect(450, 0, 200, 33));
  TDockRows two(dsTop);
  two.InsertByRowCol(&b, 1, 1);
  two.InsertByRowCol(&c, 1, 2);
  two.Arrange(600, true, false);
  EXPECT_EQ(b.r_.left(), 0);
  EXPECT_EQ(c.r_.left(), 402);
  // No room: the one before moves back too, never before the area's start.
  FakeBar d(QRect(0, 0, 350, 33)), e(QRect(360, 0, 350, 33));
  TDockRows full(dsTop);
  full.InsertByRowCol(&d, 1, 1);
  full.InsertByRowCol(&e, 1, 2);
  full.Arrange(600, true, false);
  EXPECT_EQ(d.r_.left(), -2);
  EXPECT_EQ(e.r_.left(), 346);
  // Longer than the area: held at its start.
  FakeBar f(QRect(100, 0, 900, 33));
  TDockRows longer(dsTop);
  longer.InsertByPosition(&f);
  longer.Arrange(600, true, false);
  EXPECT_EQ(f.r_.left(), -2);
}

TEST(ArvoltDockRows, AToolbarAboveTheFirstRowGetsARowOfItsOwn) {
  FakeBar a(QRect(0, 0, 100, 33)), above(QRect(300, -40, 100, 33));
  TDockRows rows(dsTop);
  rows.InsertByPosition(&a);
  rows.Arrange(600, true, false);
  rows.InsertByPosition(&above);
  EXPECT_EQ(rows.Items[0].Row, 0);
  rows.Arrange(600, true, false);
  EXPECT_EQ(above.r_.top(), 0);
  EXPECT_EQ(a.r_.top(), 31);
  EXPECT_EQ(rows.Items[0].Row, 1);
  EXPECT_EQ(rows.Items[1].Row, 2);
}

TEST(ArvoltDockRows, OpeningARowMovesTheRowsFromItOn) {
  FakeBar a(QRect(0, 0, 100, 33)), b(QRect(0, 31, 100, 33));
  TDockRows rows(dsTop);
  rows.InsertByPosition(&a);
  rows.InsertByPosition(&b);
  rows.OpenRow(2);
  EXPECT_EQ(a.r_.top(), 0);
  EXPECT_EQ(b.r_.top(), 62);
  EXPECT_EQ(rows.Items[1].Row, 3);
}

TEST(ArvoltDockRows, ADropWithin30PercentOfARowJoinsItAndFurtherBeforeOpensOne) {
  // Top area, new look, border 2, rows 33 thick: row 1 at 0, row 2 at 31.
  const auto snap = [](int p, int rows) { return snapToRow(p, 33, rows, 2, true, true, false); };
  EXPECT_EQ(snap(-10, 1).OpenRow, 1);  // 10 above: more than 9.9
  EXPECT_EQ(snap(-10, 1).Across, 0);
  EXPECT_EQ(snap(-9, 1).OpenRow, 0);   // joins row 1
  EXPECT_EQ(snap(-9, 1).Across, 0);
  EXPECT_EQ(snap(9, 1).Across, 0);
  EXPECT_EQ(snap(10, 1).Across, 31);   // a new last row
  EXPECT_EQ(snap(20, 2).OpenRow, 2);   // well before row 2: a row opens there
  EXPECT_EQ(snap(25, 2).OpenRow, 0);
  EXPECT_EQ(snap(25, 2).Across, 31);
  EXPECT_EQ(snapToRow(300, 33, 0, 2, true, true, false).Across, 0);  // an empty area
  EXPECT_EQ(snapToRow(300, 33, 0, 2, true, false, false).Across, -2);
}

// ---------------------------------------------------------------- dragging

TEST(ArvoltDockZones, ZonesReachAcrossByTheShapeHeldAtItsGrabPoint) {
  const QRect top = dockZone(QRect(0, 50, 700, 33), 2, dsTop, QSize(300, 33), QPoint(10, 12), QSize(33, 300),
                             QPoint(12, 10));
  // 2 around, up by 33 - 12, down by 12.
  EXPECT_EQ(top, QRect(-2, 50 - 2 - 21, 704, 37 + 21 + 12));
  const QRect left = dockZone(QRect(0, 83, 0, 300), 2, dsLeft, QSize(300, 33), QPoint(10, 12), QSize(33, 300),
                              QPoint(12, 10));
  EXPECT_EQ(left, QRect(-2 - 21, 81, 4 + 21 + 12, 304));
}

TEST(ArvoltDockZones, TopWinsOverLeftAndBottomAndLeftOverRight) {
  const std::array<QRect, 4> zones = {QRect(0, 0, 100, 20), QRect(0, 10, 100, 20), QRect(0, 0, 20, 100),
                                      QRect(10, 0, 20, 100)};
  EXPECT_EQ(zoneAt(zones, QPoint(5, 5), AllDockOptions), dsTop);
  EXPECT_EQ(zoneAt(zones, QPoint(50, 15), AllDockOptions), dsTop);
  EXPECT_EQ(zoneAt(zones, QPoint(15, 50), AllDockOptions), dsLeft);
  EXPECT_EQ(zoneAt(zones, QPoint(50, 25), AllDockOptions), dsBottom);
  EXPECT_EQ(zoneAt(zones, QPoint(25, 50), AllDockOptions), dsRight);
  EXPECT_EQ(zoneAt(zones, QPoint(60, 60), AllDockOptions), dsFloat);
  // A side not allowed gives way to the next.
  EXPECT_EQ(zoneAt(zones, QPoint(5, 5), AllDockOptions & ~dockOptionBit(doAllowTop)), dsLeft);
}

// ---------------------------------------------------------------- splitter

TEST(ArvoltSplitter, NewSizeIsLimitedAndTheLineShowsTheLimit) {
  const struct {
    TAlign align;
    int size, delta, min, max;
    int newSize, lineDelta;
  } cases[] = {
      {TAlign::alTop, 100, -20, 30, 200, 80, -20},
      {TAlign::alTop, 100, -90, 30, 200, 30, -70},    // at MinSize, the line stops there
      {TAlign::alTop, 100, 150, 30, 200, 200, 100},   // at MaxSize
      {TAlign::alTop, 25, 0, 30, 20, 30, 5},          // MinSize wins over MaxSize
      {TAlign::alBottom, 100, 20, 30, 200, 80, 20},   // moving down shrinks a bottom control
      {TAlign::alBottom, 100, 90, 30, 200, 30, 70},
      {TAlign::alRight, 50, -200, 30, 120, 120, -70},
      {TAlign::alLeft, 50, -40, 30, 120, 30, -20},
  };
  for (const auto& c : cases) {
    int delta = c.delta;
    EXPECT_EQ(splitNewSize(c.align, c.size, delta, c.min, c.max), c.newSize) << int(c.align) << " " << c.delta;
    EXPECT_EQ(delta, c.lineDelta) << int(c.align) << " " << c.delta;
  }
}

}  // namespace
}  // namespace arvolt32
