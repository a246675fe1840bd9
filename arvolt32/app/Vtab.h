#pragma once
// The vertical tab strip (TVTab): tabs standing on their side, one above the other, captions written
// downward. ItemIndex counts from 1 (0 or -1 select none); a press selects the tab under the mouse and
// the click that follows fires OnDownClick.

#include <QStringList>
#include <QWidget>

class QPainter;

namespace arvolt32 {

class TVTab : public QWidget {
  Q_OBJECT
 public:
  explicit TVTab(QWidget* parent = nullptr);

  QStringList Items() const { return items_; }
  // Copies the captions; ItemIndex becomes 1 (0 without items); the strip is repainted.
  void setItems(const QStringList& items);
  int ItemIndex() const { return itemIndex_; }
  // -1 when above the number of items; no repaint.
  void setItemIndex(int index);
  int Radius() const { return radius_; }
  // Taken only from 0 to 8 when it differs; then the strip is repainted.
  void setRadius(int radius);
  int MaxTabHeight() const { return maxTabHeight_; }
  void setMaxTabHeight(int height) { maxTabHeight_ = height; }

  // The height of one tab in pixels.
  int tabHeight() const;


 Q_SIGNALS:
  void OnDownClick(QObject* Sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void drawTab(QPainter& p, const QRect& r, const QString& caption, bool selected) const;

  QStringList items_;
  int itemIndex_ = -1;
  int radius_ = 4;
  int maxTabHeight_ = 0;
  bool pressed_ = false;
};

}  // namespace arvolt32
