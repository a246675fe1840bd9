#pragma once
// Special characters: a palette of 67 character buttons; a click puts the HTML entity of the button's
// character in place of the editor's selection. The window stays open (and keeps the focus) for the next
// character; "&Close" hides it and gives the editor the focus.


#include "dialogs/TagDialog.h"
#include "ui_special1.h"

namespace dovrahtml {

class special1 : public TagDialog {
  Q_OBJECT
 public:
  explicit special1(DialogHost& host);

 protected:
  // Escape is "&Close".
  void reject() override;

 private Q_SLOTS:
  void Command61_Click();

 private:
  Ui::special1 ui;
};

}  // namespace dovrahtml
