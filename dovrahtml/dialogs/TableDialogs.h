#pragma once
// The table dialogs: the table (tbl1), a data cell (tbl2), a header cell (tbl3) and a column group (tbl4).

#include <array>

#include "dialogs/TagDialog.h"
#include "ui_tbl1.h"
#include "ui_tbl2.h"
#include "ui_tbl3.h"
#include "ui_tbl4.h"

namespace dovrahtml {

class tbl1 : public TagDialog {
  Q_OBJECT
 public:
  explicit tbl1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::tbl1 ui;
};

// A data cell (tbl2) or a header cell (tbl3): the same fields under the same names, and the "Choose
// Color" buttons of the boxes BgColor (Text1), BorderColor (Text4), BorderColorLight (Text5) and
// BorderColorDark (Text6), named by the form.
template <class Form>
class CellDialog : public TagDialog {
 public:
  using ColorButtons = std::array<QPushButton* Form::*, 4>;

 protected:
  CellDialog(DialogHost& host, const char* tag, bool keepsWidth, const ColorButtons& colorButtons);

 private:
  void Command2_Click();

  Form ui;
  QString tag_;
  bool keepsWidth_;
};

class tbl2 : public CellDialog<Ui::tbl2> {
 public:
  explicit tbl2(DialogHost& host);
};

class tbl3 : public CellDialog<Ui::tbl3> {
 public:
  explicit tbl3(DialogHost& host);
};

// Stays on the screen after "&Ok", emptied, for the next column group.
class tbl4 : public TagDialog {
  Q_OBJECT
 public:
  explicit tbl4(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::tbl4 ui;
};

}  // namespace dovrahtml
