#pragma once
// The list dialogs: an unordered list (list1) and an ordered list (list2), each with two sample items.

#include "dialogs/TagDialog.h"
#include "ui_list1.h"
#include "ui_list2.h"

namespace dovrahtml {

class list1 : public TagForm<Ui::list1> {
 public:
  explicit list1(StartupModule& module);
  void Command2_Click();
};

// An ordinary resizable window, with a note on the type letters beside its fields.
class list2 : public TagForm<Ui::list2> {
 public:
  explicit list2(StartupModule& module);
  void Form_Load();
  void Command2_Click();
};

}  // namespace dovrahtml
