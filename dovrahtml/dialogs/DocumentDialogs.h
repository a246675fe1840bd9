#pragma once
// The dialogs that write the frame of a page and its blocks: the document type line (doc), a heading
// (Head1), the BODY tag (body1), a paragraph (par1) and a division (div1).

#include "dialogs/DialogHost.h"
#include "dialogs/TagDialog.h"
#include "ui_Head1.h"
#include "ui_body1.h"
#include "ui_div1.h"
#include "ui_doc.h"
#include "ui_par1.h"

namespace dovrahtml {

class doc : public TagDialog {
  Q_OBJECT
 public:
  explicit doc(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::doc ui;
};

class Head1 : public TagDialog, public PresetWindow {
  Q_OBJECT
 public:
  explicit Head1(DialogHost& host);
  // The entry "Head N..." (or the button "H&N") shows the dialog with its level N in the "Heading:" box.
  void preset(const QString& level) override;

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::Head1 ui;
};

class body1 : public TagDialog {
  Q_OBJECT
 public:
  explicit body1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::body1 ui;
};

class par1 : public TagDialog {
  Q_OBJECT
 public:
  explicit par1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::par1 ui;
};

class div1 : public TagDialog {
  Q_OBJECT
 public:
  explicit div1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::div1 ui;
};

}  // namespace dovrahtml
