#pragma once
// The server-side include dialogs: echo (ssi1), exec (ssi2), include (ssi3), email (ssi4), fsize (ssi5)
// and flastmod (ssi6). Each writes "<!--#" + directive + attributes + " -->"; the attribute words are
// lower case and every value stands in quotation marks. None moves the caret or takes the focus.

#include "dialogs/TagDialog.h"
#include "ui_ssi1.h"
#include "ui_ssi2.h"
#include "ui_ssi3.h"
#include "ui_ssi4.h"
#include "ui_ssi5.h"
#include "ui_ssi6.h"

namespace dovrahtml {

class ssi1 : public TagForm<Ui::ssi1> {
 public:
  explicit ssi1(StartupModule& module);
  void Command2_Click();
};

class ssi2 : public TagForm<Ui::ssi2> {
 public:
  explicit ssi2(StartupModule& module);
  void Command2_Click();
};

class ssi3 : public TagForm<Ui::ssi3> {
 public:
  explicit ssi3(StartupModule& module);
  void Command2_Click();
};

// Carries a note on the further email attributes.
class ssi4 : public TagForm<Ui::ssi4> {
 public:
  explicit ssi4(StartupModule& module);
  void Form_Load();
  void Command2_Click();
};

class ssi5 : public TagForm<Ui::ssi5> {
 public:
  explicit ssi5(StartupModule& module);
  void Command2_Click();
};

// An ordinary resizable window.
class ssi6 : public TagForm<Ui::ssi6> {
 public:
  explicit ssi6(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
