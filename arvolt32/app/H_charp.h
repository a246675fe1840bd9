#pragma once
// The special-character palette (TForm_Charp): a small window on top of the frame (its parent) with 70 characters
// in a grid of 10 rows of 7 cells of 24 by 24 pixels: the six characters HTML writes as entities and
// the letters with codes 192 to 255. A click inserts the cell's entity (or, with the Raw setting on, a
// letter itself) into the active editor window; the window never takes the focus from the editor.

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm_Charp;
}
class QPainter;

namespace arvolt32 {

class TForm_Charp : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Charp(QWidget* parent = nullptr);
  ~TForm_Charp() override;

  static constexpr int CellSize = 24;
  static constexpr int LastRow = 9;
  static constexpr int LastCol = 6;
  // The cell (1 to 70) strictly inside which a point lies, or 0 on a border line or outside the grid.
  static int cellAt(const QPoint& at);
  // The text cell n inserts: its entity, or with Raw the character itself for the letters (n above 6).
  static QString cellText(int n, bool Raw);


 protected:
  bool event(QEvent* event) override;

 private:
  void FormCreate();
  void FormPaint(QPainter& Canvas);
  void FormMouseDown(Qt::MouseButton Button, const QPoint& At);
  void FormMouseMove(const QPoint& At);
  void FormMouseUp();

  const std::unique_ptr<Ui::TForm_Charp> ui;
  int SelectedCell = 0;  // the cell taken at the last release
  bool Pressed = false;
  QPoint PressPoint;
};

// The one palette, made at start and kept (none before).
TForm_Charp* charPalette();

}  // namespace arvolt32
