#pragma once
// The list dialogs: an unordered list (list1) and an ordered list (list2), each with two sample items.

#include "dialogs/TagDialog.h"
#include "ui_list1.h"
#include "ui_list2.h"

namespace dovrahtml {

class list1 : public TagDialog {
  Q_OBJECT
 public:
  explicit list1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::list1 ui;
};

// An ordinary resizable window, with a note on the type letters beside its fields.
class list2 : public TagDialog {
  Q_OBJECT
 public:
  explicit list2(DialogHost& host);

 private Q_SLOTS:
  void Form_Load();
  void Command2_Click();

 private:
  Ui::list2 ui;
};

}  // namespace dovrahtml
