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

class tbl2 : public TagForm<Ui::tbl2> {
 public:
  explicit tbl2(StartupModule& module);
  void Command2_Click();
};

class tbl3 : public TagForm<Ui::tbl3> {
 public:
  explicit tbl3(StartupModule& module);
  void Command2_Click();
};

// Stays on the screen after "&Ok", emptied, for the next column group.
class tbl4 : public TagForm<Ui::tbl4> {
 public:
  explicit tbl4(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
