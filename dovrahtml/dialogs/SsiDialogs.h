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

class ssi1 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::ssi1 ui;
};

class ssi2 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi2(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::ssi2 ui;
};

class ssi3 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi3(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::ssi3 ui;
};

// Carries a note on the further email attributes.
class ssi4 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi4(DialogHost& host);

 private Q_SLOTS:
  void Form_Load();
  void Command2_Click();

 private:
  Ui::ssi4 ui;
};

class ssi5 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi5(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::ssi5 ui;
};

// An ordinary resizable window.
class ssi6 : public TagDialog {
  Q_OBJECT
 public:
  explicit ssi6(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::ssi6 ui;
};

}  // namespace dovrahtml
