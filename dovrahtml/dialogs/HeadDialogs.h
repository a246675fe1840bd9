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

class meta1 : public TagDialog {
  Q_OBJECT
 public:
  explicit meta1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::meta1 ui;
};

class is1 : public TagDialog {
  Q_OBJECT
 public:
  explicit is1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::is1 ui;
};

class nextid1 : public TagDialog {
  Q_OBJECT
 public:
  explicit nextid1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::nextid1 ui;
};

// The "INFINITE" box ties the loop box: ticked, the loop box is emptied and read-only; unticked, it is
// emptied and editable.
class bgs1 : public TagDialog {
  Q_OBJECT
 public:
  explicit bgs1(DialogHost& host);

 private Q_SLOTS:
  void Check1_Click();
  void Command2_Click();

 private:
  Ui::bgs1 ui;
};

// "Loop INFINITE" ties the loop box: ticked, emptied and read-only; unticked, editable with its text.
class mar1 : public TagDialog {
  Q_OBJECT
 public:
  explicit mar1(DialogHost& host);

 private Q_SLOTS:
  void Check1_Click();
  void Command2_Click();

 private:
  Ui::mar1 ui;
};

// Refuses an empty "Columns" box.
class multicol1 : public TagDialog {
  Q_OBJECT
 public:
  explicit multicol1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::multicol1 ui;
};

class spacer1 : public TagDialog {
  Q_OBJECT
 public:
  explicit spacer1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::spacer1 ui;
};

class fontc1 : public TagDialog {
  Q_OBJECT
 public:
  explicit fontc1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::fontc1 ui;
};

inline const QString kNoColumns = QStringLiteral("You must insert the columns value for MultiCol to work");

}  // namespace dovrahtml
