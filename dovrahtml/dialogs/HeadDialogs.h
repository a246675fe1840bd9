#pragma once
// The head and page-effect dialogs: META (meta1), ISINDEX (is1), NEXTID (nextid1), the background sound
// (bgs1), the marquee (mar1), multiple columns (multicol1), the spacer (spacer1) and the font (fontc1).

#include "dialogs/TagDialog.h"
#include "ui_bgs1.h"
#include "ui_fontc1.h"
#include "ui_is1.h"
#include "ui_mar1.h"
#include "ui_meta1.h"
#include "ui_multicol1.h"
#include "ui_nextid1.h"
#include "ui_spacer1.h"

namespace dovrahtml {

class meta1 : public TagForm<Ui::meta1> {
 public:
  explicit meta1(StartupModule& module);
  void Command2_Click();
};

class is1 : public TagForm<Ui::is1> {
 public:
  explicit is1(StartupModule& module);
  void Command2_Click();
};

class nextid1 : public TagForm<Ui::nextid1> {
 public:
  explicit nextid1(StartupModule& module);
  void Command2_Click();
};

// The "INFINITE" box ties the loop box: ticked, the loop box is emptied and read-only; unticked, it is
// emptied and editable.
class bgs1 : public TagForm<Ui::bgs1> {
 public:
  explicit bgs1(StartupModule& module);
  void Check1_Click();
  void Command2_Click();
};

// "Loop INFINITE" ties the loop box: ticked, emptied and read-only; unticked, editable with its text.
class mar1 : public TagForm<Ui::mar1> {
 public:
  explicit mar1(StartupModule& module);
  void Check1_Click();
  void Command2_Click();
};

// Refuses an empty "Columns" box.
class multicol1 : public TagForm<Ui::multicol1> {
 public:
  explicit multicol1(StartupModule& module);
  void Command2_Click();
};

class spacer1 : public TagForm<Ui::spacer1> {
 public:
  explicit spacer1(StartupModule& module);
  void Command2_Click();
};

class fontc1 : public TagForm<Ui::fontc1> {
 public:
  explicit fontc1(StartupModule& module);
  void Command2_Click();
};

inline const QString kNoColumns = QStringLiteral("You must insert the columns value for MultiCol to work");

}  // namespace dovrahtml
