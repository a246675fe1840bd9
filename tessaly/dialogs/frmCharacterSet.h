#pragma once
// "Characters": thirty buttons. Twenty-six put a decimal character reference in place of the selected
// text; four wrap the selection in a subscript, superscript, underline or strike-through pair. Every
// button acts at once and closes the dialog.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmCharacterSet;
}

namespace tessaly {

// A button of the dialog: its name and what it writes (a reference, or the upper-case tag word of the
// pair it wraps the selection in).
struct CharacterButton {
  const char* name;
  const char* reference;  // nullptr for a tag-pair button
  const char* tag;        // nullptr for a reference button
};
extern const CharacterButton kCharacterButtons[30];

class frmCharacterSet : public TagDialog {
  Q_OBJECT
 public:
  explicit frmCharacterSet(QWidget* parent = nullptr);
  ~frmCharacterSet() override;

 private Q_SLOTS:
  // The Click of a button of kCharacterButtons.
  void button_Click(const CharacterButton& button);

 private:
  std::unique_ptr<Ui::frmCharacterSet> ui;
};

}  // namespace tessaly
