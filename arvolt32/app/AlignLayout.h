#pragma once
// Edge alignment of child controls, as the class library aligns them: every visible control aligned to
// an edge keeps its thickness (height at the top or bottom, width at the left or right) and takes the
// whole remaining length of that edge; the controls aligned to the top are placed first, then those at
// the bottom, the left and the right, each group in the order of its present position (the one nearest
// its edge first); a control aligned to the client takes what is left. Controls aligned to nothing keep
// their bounds.
//
// The dock areas of the toolbars, the explorer pane and the splitter rely on this: a control put at an
// edge stays inside the controls already there, and the splitter resizes its neighbour by its thickness.

#include <QLayout>
#include <QList>
#include <QRect>
#include <functional>

namespace arvolt32 {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TAlignItem {
  TAlign Align = TAlign::alNone;
  QRect Bounds;
  bool Visible = true;
};

// The new bounds of every item (unchanged for hidden items and those aligned to nothing). `place` may
// constrain a rectangle (a control with a fixed size) and return what the control really took; the
// remaining room shrinks by that.
QList<QRect> alignControls(const QList<TAlignItem>& items, const QRect& client,
                           const std::function<QRect(int, const QRect&)>& place = {});

class TAlignLayout : public QLayout {
 public:
  explicit TAlignLayout(QWidget* parent);
  ~TAlignLayout() override;

  // The parent's layout when it is an alignment layout, else none.
  static TAlignLayout* of(const QWidget* parent);

  // Adds a child of the parent widget with an alignment; the order of adding is the control order.
  void addControl(QWidget* widget, TAlign align);
  void setAlign(QWidget* widget, TAlign align);
  TAlign alignOf(const QWidget* widget) const;
  // The managed controls in control order.
  QList<QWidget*> controls() const;

  // Aligns the controls now (nothing while suspended; done when the last suspension ends).
  void realign();
  void disableAlign();
  void enableAlign();
  // The rectangle the controls are aligned in.
  QRect clientRect() const;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

 private:
  struct Entry {
    QLayoutItem* item;
    TAlign align;
  };
  QSize sumSize(bool minimum) const;
  QList<Entry> entries_;
  int disabled_ = 0;
  bool aligning_ = false;
};

}  // namespace arvolt32
