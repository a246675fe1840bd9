#pragma once
// The frame dialogs: the frameset (frame1), one frame (frame2) and an inline frame (frame3).

#include "dialogs/TagDialog.h"
#include "ui_frame1.h"
#include "ui_frame2.h"
#include "ui_frame3.h"

namespace dovrahtml {

// Its "C&ancel" is Command3; Command1 is its "Choose Color".
class frame1 : public TagDialog {
  Q_OBJECT
 public:
  explicit frame1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::frame1 ui;
};

class frame2 : public TagDialog {
  Q_OBJECT
 public:
  explicit frame2(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::frame2 ui;
};

class frame3 : public TagDialog {
  Q_OBJECT
 public:
  explicit frame3(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::frame3 ui;
};

}  // namespace dovrahtml
