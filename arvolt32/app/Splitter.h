#pragma once
// TSplitter: a thin bar aligned to one side inside its parent (a TAlignLayout), next to another control
// aligned to the same side. Dragging it with the left button shows a line where the split will be and,
// on release, resizes that control, keeping it and the rest of the parent at least MinSize. Escape
// during a drag cancels it. OnMoved follows every split, a cancelled one too.

#include <QPointer>
#include <QWidget>

#include "app/AlignLayout.h"
#include "app/Graphics.h"

namespace arvolt32 {

// The size a split gives the control: `size` changed by the line's offset `splitDelta` (its growth for
// a control at the top or left, its shrinking for one at the bottom or right), limited to MinSize and
// then MaxSize (MinSize wins). `splitDelta` is corrected so that the line shows the limited size.
int splitNewSize(TAlign align, int size, int& splitDelta, int minSize, int maxSize);

class TSplitter : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Beveled READ Beveled WRITE setBeveled)
  Q_PROPERTY(int MinSize READ MinSize WRITE setMinSize)

 public:
  explicit TSplitter(QWidget* parent = nullptr);
  ~TSplitter() override;

  // alTop, alBottom, alLeft and alRight work; any other alignment makes the splitter inert.
  TAlign Align() const { return align_; }
  void setAlign(TAlign value);
  bool Beveled() const { return beveled_; }
  void setBeveled(bool value);
  // Smallest size of the resized control, and the smallest room kept for the rest (1 and up).
  int MinSize() const { return minSize_; }
  void setMinSize(int value);
  // Fill colour; with ParentColor on, the parent's background.
  TColor Color() const { return color_; }
  void setColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void setParentColor(bool value);

  // The split in progress.
  QWidget* ResizeControl() const { return resizeControl_; }
  int NewSize() const { return newSize_; }
  int MaxSize() const { return maxSize_; }
  bool LineVisible() const { return lineVisible_; }
  // Where the line is drawn (parent coordinates).
  QRect lineRect() const;

  // The control a press would resize: the first of the parent's controls holding the point just
  // beyond the splitter on its side.
  QWidget* findControl() const;

 Q_SIGNALS:
  // Follows every split, a cancelled one too.
  void OnMoved(TSplitter* Sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool horizontal() const { return align_ == TAlign::alLeft || align_ == TAlign::alRight; }
  void calcSplitSize(const QPoint& at);
  void drawLine();
  void stopSizing();

  TAlign align_ = TAlign::alLeft;
  bool beveled_ = true;
  int minSize_ = 30;
  TColor color_ = clWindow;
  bool parentColor_ = true;

  QPointer<QWidget> resizeControl_;
  QPoint downPos_;
  int splitDelta_ = 0;
  int newSize_ = 0;
  int maxSize_ = 0;
  bool lineVisible_ = false;
  QPointer<QWidget> line_;
  QPointer<QWidget> hookedControl_;
};

}  // namespace arvolt32
