// The dock areas of a form: one panel along each edge that holds the docked toolbars of that edge in rows
// (or columns), realigns them from their records, fits itself to them and draws the separator lines.

#include "app/MDocklist.h"

#include <QPainter>

#include "app/AlignLayout.h"
#include "app/DockSite.h"
#include "app/PanelLines.h"
#include "platform/files/inifile.h"

namespace arvolt32 {

namespace {
// dsRight, and any other value, fall to the right edge.
TAlign alignOfEdge(TDockStatus edge) {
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
}  // namespace

// The area is a child of the site's form and is registered with the site at once; its name carries
// the edge's index.
TMDocklist::TMDocklist(TDockSite* site, TDockStatus edge) : QWidget(site->form()), site_(site), rows_(edge) {
  setObjectName(QStringLiteral("DockArea%1").arg(edgeIndex(edge)));
  site->addArea(this);
}

TMDocklist::~TMDocklist() {
  // Set first, so that a realign started during teardown returns at once. The rows are saved
  // before the records go, and the records are cleared before the toolbars are deleted.
  destroying_ = true;
  saveRowCols();
  rows_.Items.clear();
  // The toolbars go while this is still an area.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (dynamic_cast<TDockedBar*>(child)) delete child;
}

void TMDocklist::saveRowCols() {
  platform::IniFile* ini = site_ ? site_->ini() : nullptr;
  if (!ini) return;
  const platform::IniFile::HeldWrites held(*ini);
  for (const TDockRecord& r : rows_.Items) {
    const QString section = r.ToolBar->rowColSection();
    // A toolbar without a settings section is skipped.
    if (section.isEmpty()) continue;
    ini->writeStrings(section, {{QStringLiteral("DockRow"), QString::number(r.Row)},
                                {QStringLiteral("DockCol"), QString::number(r.Col)}});
  }
}

// Without a site, the new look is used.
bool TMDocklist::newLook() const { return !site_ || site_->NewLook(); }

TMDocklist* TMDocklist::FindOrCreateArea(TDockSite* site, TDockStatus edge, int depth, TColor color) {
  QWidget* form = site ? site->form() : nullptr;
  if (!form) return nullptr;
  // An existing area of the edge is reused unless it was hidden on purpose; one hidden only
  // because it was never shown still counts.
  for (QObject* o : form->children()) {
    auto* area = qobject_cast<TMDocklist*>(o);
    if (area && area->edge() == edge && !(area->isHidden() && area->testAttribute(Qt::WA_WState_ExplicitShowHide)))
      return area;
  }
  TAlignLayout* layout = TAlignLayout::of(form);
  // A layout is created only for a form that has none. A form with a layout of another kind is
  // placed by its contents rectangle.
  if (!layout && !form->layout()) layout = new TAlignLayout(form);
  const QRect client = layout ? layout->clientRect() : form->contentsRect();
  const int d = depth;
  const int CL = client.left(), CT = client.top(), CR = CL + client.width(), CB = CT + client.height();
  // The area starts with zero thickness along its edge. With a client rectangle at (0, 0) sized
  // 800 by 600 and depth 4, a bottom area starts at (0, 596), 800 wide and 0 high.
  int l = CL, t = CT, r = CR, b = CT;
  switch (edge) {
    case dsTop:
      break;
    case dsBottom:
      t = b = CB - d;
      break;
    case dsLeft:
      r = CL;
      b = CB;
      break;
    default:
      l = r = CR - d;
      b = CB;
      break;
  }
  const TAlign align = alignOfEdge(edge);
  if (layout) {
    // Other visible controls aligned to the same edge push the start inward. A top or left area
    // goes past the last of them, and a bottom or right area goes before them. Dock areas and
    // docked bars are left out.
    for (QWidget* c : layout->controls()) {
      if (qobject_cast<TMDocklist*>(c) || dynamic_cast<TDockedBar*>(c)) continue;
      if ((c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide)) || layout->alignOf(c) != align) continue;
      const QRect g = c->geometry();
      switch (edge) {
        case dsTop:
          if (g.top() >= t) t = g.top() + g.height();
          break;
        case dsBottom:
          if (g.top() - d < t) t = g.top() - d;
          break;
        case dsLeft:
          if (g.left() >= l) l = g.left() + g.width();
          break;
        default:
          if (g.left() - d < l) l = g.left() - d;
          break;
      }
    }
  }
  auto* area = new TMDocklist(site, edge);
  // Negative spans become 0; realign later gives the area its thickness.
  area->setGeometry(QRect(l, t, std::max(0, r - l), std::max(0, b - t)));
  area->borderStyle_ = site->NewLook() ? bsNone : bsSingle;
  area->color_ = color;
  if (layout) layout->addControl(area, align);
  area->show();
  if (layout) layout->realign();
  return area;
}

QList<TDockedBar*> TMDocklist::dockedToolBars() const {
  QList<TDockedBar*> out;
  for (const TDockRecord& r : rows_.Items) out << r.ToolBar;
  return out;
}

QPair<int, int> TMDocklist::rowColOf(const TDockedBar* bar) const {
  const int i = rows_.IndexOf(bar);
  // A bar this area does not hold gives row 0, column 0.
  return i < 0 ? qMakePair(0, 0) : qMakePair(rows_.Items[i].Row, rows_.Items[i].Col);
}

void TMDocklist::InsertByPosition(TDockedBar* bar) {
  // A bar already held is ignored, so it is never listed twice.
  if (rows_.IndexOf(bar) >= 0) return;
  rows_.InsertByPosition(bar);
  realign();
}

void TMDocklist::InsertByRowCol(TDockedBar* bar, int row, int col) {
  if (rows_.IndexOf(bar) >= 0) return;
  rows_.InsertByRowCol(bar, row, col);
  realign();
}

void TMDocklist::RemoveToolBar(TDockedBar* bar) {
  rows_.Remove(bar);
  realign();
}

void TMDocklist::OpenRow(int row) { rows_.OpenRow(row); }

void TMDocklist::enableAlign() {
  // Calls while the count is above zero only count down, and the realign waits for the last one. A
  // call at zero realigns at once.
  if (disabled_ > 0) --disabled_;
  if (disabled_ == 0) realign();
}

TMDocklist* TMDocklist::sibling(TDockStatus edge) const {
  if (!parentWidget()) return nullptr;
  for (TMDocklist* a : parentWidget()->findChildren<TMDocklist*>(Qt::FindDirectChildrenOnly))
    if (a->edge() == edge) return a;
  return nullptr;
}

bool TMDocklist::topAreaFilled() const {
  const TMDocklist* top = sibling(dsTop);
  return top && top->height() > 0;
}

void TMDocklist::realign() {
  // aligning_ stops the loop in which fitArea's layout realign resizes this area and resizeEvent
  // calls realign again.
  if (disabled_ > 0 || aligning_ || destroying_) return;
  aligning_ = true;
  // Arranging can change the thickness, and the layout can then change the length the rows were
  // arranged for. At most three passes run, ending as soon as the length holds.
  for (int pass = 0; pass < 3; ++pass) {
    const int length = horizontal() ? width() : height();
    rows_.Arrange(length, newLook(), topAreaFilled());
    fitArea();
    if ((horizontal() ? width() : height()) == length) break;
  }
  aligning_ = false;
  update();
}

void TMDocklist::fitArea() {
  const int thickness = rows_.thickness(newLook());
  QRect g = geometry();
  if (horizontal()) {
    if (g.height() == thickness) return;
    // A bottom or right area keeps its outer side against the form's edge and grows inward. One at
    // top 596 and 0 high, given a thickness of 28, moves to top 568.
    if (edge() == dsBottom) g.setTop(g.top() + g.height() - thickness);
    g.setHeight(thickness);
  } else {
    if (g.width() == thickness) return;
    if (edge() == dsRight) g.setLeft(g.left() + g.width() - thickness);
    g.setWidth(thickness);
  }
  setGeometry(g);
  // The form's layout then realigns, so the other controls give way.
  if (TAlignLayout* layout = TAlignLayout::of(parentWidget())) layout->realign();
  update();
}

void TMDocklist::resizeEvent(QResizeEvent*) { realign(); }

void TMDocklist::setBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  update();
}

void TMDocklist::setColor(TColor value) {
  color_ = value;
  update();
}

void TMDocklist::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width(), H = height();
  p.fillRect(rect(), colorToQColor(color_));
  // The old look paints only the background and, for a single border style, a black ring.
  if (!newLook()) {
    if (borderStyle_ == bsSingle) ring(p, rect(), Qt::black, Qt::black);
    return;
  }
  const bool holdsBars = !rows_.Items.isEmpty();
  // Whether separator lines show is read from the first toolbar only.
  const bool lines = holdsBars && rows_.Items.first().ToolBar->barLines();
  const auto topEdge = [&] {
    hline(p, btnShadow(), 0, W, 0);
    hline(p, btnHighlight(), 0, W, 1);
  };
  const auto bottomEdge = [&] {
    hline(p, btnShadow(), 0, W, H - 2);
    hline(p, btnHighlight(), 0, W, H - 1);
  };
  switch (edge()) {
    case dsTop:
      topEdge();
      if (lines) bottomEdge();
      break;
    case dsBottom:
      if (lines) topEdge();
      bottomEdge();
      break;
    default: {
      // A side area draws its top and bottom edges only while it holds bars, and only where no top
      // or bottom area shows. Its inner side always gets the etched line.
      if (holdsBars) {
        const TMDocklist* top = sibling(dsTop);
        const TMDocklist* bottom = sibling(dsBottom);
        if (!top || top->height() == 0) topEdge();
        if (!bottom || bottom->height() == 0) bottomEdge();
      }
      // The left area's line lies at its right side, which faces the rest of the form.
      if (edge() == dsLeft) {
        vline(p, btnShadow(), W - 2, 0, H);
        vline(p, btnHighlight(), W - 1, 0, H);
      } else {
        vline(p, btnShadow(), 0, 0, H);
        vline(p, btnHighlight(), 1, 0, H);
      }
      break;
    }
  }
}

}  // namespace arvolt32
