#pragma once
// The dialogs that write the frame of a page and its blocks: the document type line (doc), a heading
// (Head1), the BODY tag (body1), a paragraph (par1) and a division (div1).

#include <array>

#include "dialogs/DialogHost.h"
#include "dialogs/TagDialog.h"
#include "ui_Head1.h"
#include "ui_body1.h"
#include "ui_div1.h"
#include "ui_doc.h"
#include "ui_par1.h"

class QPushButton;

namespace dovrahtml {

class doc : public TagForm<Ui::doc> {
 public:
  explicit doc(StartupModule& module);
  void Command2_Click();
};

class Head1 : public TagForm<Ui::Head1>, public PresetWindow {
 public:
  explicit Head1(StartupModule& module);
  void Command2_Click();
  // The entry "Head N..." (or the button "H&N") shows the dialog with its level N in the "Heading:" box.
  void preset(const QString& level) override;
};

class body1 : public TagForm<Ui::body1> {
 public:
  explicit body1(StartupModule& module);
  void Command2_Click();
  // The "Choose Color" buttons, one a row: background, text, link, visited link, active link.
  std::array<QPushButton*, 5> Command3{};
};

class par1 : public TagForm<Ui::par1> {
 public:
  explicit par1(StartupModule& module);
  void Command2_Click();
};

class div1 : public TagForm<Ui::div1> {
 public:
  explicit div1(StartupModule& module);
  void Command2_Click();
};

}  // namespace dovrahtml
