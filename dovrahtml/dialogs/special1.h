#pragma once
// Special characters: a palette of 67 character buttons; a click puts the HTML entity of the button's
// character in place of the editor's selection. The window stays open (and keeps the focus) for the next
// character; "&Close" hides it and gives the editor the focus.

#include <QString>
#include <vector>

#include "dialogs/TagDialog.h"
#include "ui_special1.h"

class QPushButton;

namespace dovrahtml {

struct SpecialCharacter {
  const char* entity;  // "&Aacute;"
  char16_t character;  // the character the button shows
};

// The buttons in grid order (rows of ten, left to right, top row first).
const std::vector<SpecialCharacter>& specialCharacters();

class special1 : public TagForm<Ui::special1> {
 public:
  explicit special1(StartupModule& module);
  // The character buttons in grid order: Command1 to Command60, then Command62 to Command68.
  std::vector<QPushButton*> buttons;
  void Command61_Click();

 protected:
  // Escape is "&Close".
  void reject() override;
};

}  // namespace dovrahtml
