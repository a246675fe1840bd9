#pragma once
// The table dialogs: the table (tbl1), a data cell (tbl2), a header cell (tbl3) and a column group (tbl4).

#include "dialogs/TagDialog.h"
#include "ui_tbl1.h"
#include "ui_tbl2.h"
#include "ui_tbl3.h"
#include "ui_tbl4.h"

namespace dovrahtml {

class tbl1 : public TagForm<Ui::tbl1> {
 public:
  explicit tbl1(StartupModule& module);
  void Command2_Click();
};

// A data cell (tbl2) or a header cell (tbl3): the same fields under the same names.
template <class Form>
class CellDialog : public TagForm<Form> {
 public:
  void Command2_Click();

 protected:
  CellDialog(StartupModule& module, const char* tag, bool keepsWidth);
  // The "Choose Color" buttons of the boxes BgColor, BorderColor, BorderColorLight and BorderColorDark.
  void bindColorButtons(QAbstractButton* background, QAbstractButton* border, QAbstractButton* light,
                        QAbstractButton* dark);

 private:
  QString tag_;
  bool keepsWidth_;
};

class tbl2 : public CellDialog<Ui::tbl2> {
 public:
  explicit tbl2(StartupModule& module);
};

class tbl3 : public CellDialog<Ui::tbl3> {
 public:
  explicit tbl3(StartupModule& module);
};

// Stays on the screen after "&Ok", emptied, for the next column group.
class tbl4 : public TagForm<Ui::tbl4> {
 public:
  explicit tbl4(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
