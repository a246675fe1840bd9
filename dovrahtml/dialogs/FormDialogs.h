#pragma once
// The form field dialogs: the form (formss1), an input field (formss2), a text area (formss3), one option
// (formss4) and a selection list with three sample options (formss5).

#include "dialogs/TagDialog.h"
#include "ui_formss1.h"
#include "ui_formss2.h"
#include "ui_formss3.h"
#include "ui_formss4.h"
#include "ui_formss5.h"

namespace dovrahtml {

// Its "&Ok" is Command1 and its "C&ancel" Command2.
class formss1 : public TagForm<Ui::formss1> {
 public:
  explicit formss1(StartupModule& module);
  void Command1_Click();
};

// Its one option button "Checked" is set by a click and cleared only by "&Ok".
class formss2 : public TagForm<Ui::formss2> {
 public:
  explicit formss2(StartupModule& module);
  void Command2_Click();
};

class formss3 : public TagForm<Ui::formss3> {
 public:
  explicit formss3(StartupModule& module);
  void Command2_Click();
};

class formss4 : public TagForm<Ui::formss4> {
 public:
  explicit formss4(StartupModule& module);
  void Command2_Click();
};

class formss5 : public TagForm<Ui::formss5> {
 public:
  explicit formss5(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
