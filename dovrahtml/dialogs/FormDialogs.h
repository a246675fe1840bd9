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
class formss1 : public TagDialog {
  Q_OBJECT
 public:
  explicit formss1(DialogHost& host);

 private Q_SLOTS:
  void Command1_Click();

 private:
  Ui::formss1 ui;
};

// Its one option button "Checked" is set by a click and cleared only by "&Ok".
class formss2 : public TagDialog {
  Q_OBJECT
 public:
  explicit formss2(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::formss2 ui;
};

class formss3 : public TagDialog {
  Q_OBJECT
 public:
  explicit formss3(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::formss3 ui;
};

class formss4 : public TagDialog {
  Q_OBJECT
 public:
  explicit formss4(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::formss4 ui;
};

class formss5 : public TagDialog {
  Q_OBJECT
 public:
  explicit formss5(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::formss5 ui;
};

}  // namespace dovrahtml
