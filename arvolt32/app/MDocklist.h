#pragma once
// A dock area TMDocklist: the panel along one edge of a form that holds the docked toolbars of that edge
// in rows (columns at the left and right), arranges them from their records, fits itself to them, draws
// its separator lines, and keeps every toolbar's row and column in the INI file when it goes.
//
// A form has one area per edge, made by its first toolbar; the toolbars reach the area through what it
// needs of them (TDockedBar), and the area reaches the look and the INI file through the form's dock
// site.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include "app/DockRows.h"
#include "app/Graphics.h"

namespace arvolt32 {

class TDockSite;

class TMDocklist : public QWidget {
  Q_OBJECT

 public:
  // An empty area of `edge` on the site's form, which takes it with it when it goes.
  TMDocklist(TDockSite* site, TDockStatus edge);
  ~TMDocklist() override;

  // The area of the edge among the form's visible children, else a new one placed inside the controls
  // already aligned to that edge; `depth` is the across size it starts from (2 x TBSpace + ControlHeight
  // + 2 of the toolbar asking), `color` its colour.
  static TMDocklist* FindOrCreateArea(TDockSite* site, TDockStatus edge, int depth, TColor color);

  TDockStatus edge() const { return rows_.Edge; }
  bool horizontal() const { return rows_.horizontal(); }
  const TDockRows& rows() const { return rows_; }
  // Whether the toolbar has a record here.
  bool holds(const TDockedBar* bar) const { return rows_.IndexOf(bar) >= 0; }
  QList<TDockedBar*> dockedToolBars() const;
  // The record of a toolbar: its row and column (0, 0 when it has none).
  QPair<int, int> rowColOf(const TDockedBar* bar) const;

  void InsertByPosition(TDockedBar* bar);
  void InsertByRowCol(TDockedBar* bar, int row, int col);
  void RemoveToolBar(TDockedBar* bar);
  void OpenRow(int row);

  // Arranges the rows, fits the area to them and repaints (nothing while suspended).
  void realign();
  void disableAlign() { ++disabled_; }
  void enableAlign();

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle value);
  TColor Color() const { return color_; }
  void setColor(TColor value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Writes the rows and columns of the records to the INI file as the area goes, in one replacement of
  // the file.
  void saveRowCols();
  bool newLook() const;
  void fitArea();
  bool topAreaFilled() const;
  TMDocklist* sibling(TDockStatus edge) const;

  QPointer<TDockSite> site_;
  TDockRows rows_;
  int disabled_ = 0;
  bool aligning_ = false;
  bool destroying_ = false;
  TBorderStyle borderStyle_ = bsNone;
  TColor color_ = clBtnFace;
};

}  // namespace arvolt32
