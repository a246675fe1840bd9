#pragma once
// The frame dialogs: the frameset (frame1), one frame (frame2) and an inline frame (frame3).

#include "dialogs/TagDialog.h"
#include "ui_frame1.h"
#include "ui_frame2.h"
#include "ui_frame3.h"

namespace dovrahtml {

// Its "C&ancel" is Command3; Command1 is its "Choose Color".
class frame1 : public TagForm<Ui::frame1> {
 public:
  explicit frame1(StartupModule& module);
  void Command2_Click();
};

class frame2 : public TagForm<Ui::frame2> {
 public:
  explicit frame2(StartupModule& module);
  void Command2_Click();
};

class frame3 : public TagForm<Ui::frame3> {
 public:
  explicit frame3(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
