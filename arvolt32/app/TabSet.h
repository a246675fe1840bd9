#pragma once
// A row of tabs of which one or none is selected (the class library's tab set): TabIndex -1 selects
// none. Setting another index, by a click or by the program, runs OnChange with it.

#include <QList>
#include <QStringList>
#include <QWidget>

class QToolButton;

namespace arvolt32 {

class TTabSet : public QWidget {
  Q_OBJECT
 public:
  explicit TTabSet(QWidget* parent = nullptr);

  void setTabs(const QStringList& Tabs);
  QStringList tabs() const;
  int tabIndex() const { return index_; }
  // Selects a tab (-1: none; an index out of range counts as none); OnChange runs when it changed.
  void setTabIndex(int Index);
  QToolButton* tab(int Index) const { return buttons_.value(Index); }


 Q_SIGNALS:
  void OnChange(int NewTab);

 private:
  QList<QToolButton*> buttons_;
  int index_ = -1;
};

}  // namespace arvolt32
