#pragma once
// The colour picker (Tools > "&Color Picker..." and the "Choose Color" buttons of the tag dialogs): three
// sliders and boxes for red, green and blue, 0 to 255, a swatch and the six-digit HTML code. "&Ok" stores
// the code in the program-wide ColorTarget; when a dialog's colour box is the target, the code is also
// written into that box, and when the editor is (the Tools menu), in place of its selection.

#include <array>

#include "dialogs/TagDialog.h"
#include "ui_color1.h"

class QLineEdit;
class QScrollBar;

namespace dovrahtml {

struct ProgramState;

// The HTML code of a colour: red, green and blue as two upper-case hex digits each ("FF000A").
QString colorCode(int red, int green, int blue);

class color1 : public TagDialog {
  Q_OBJECT
 public:
  explicit color1(DialogHost& host);

 private Q_SLOTS:
  // A slider has a new value: the boxes take the sliders' values.
  void HScroll_Change();
  // A box has a new text: an empty box becomes "0" (a number above 255 becomes "255"); the sliders take
  // the boxes' values.
  void Text_Change();
  void Command2_Click();

 protected:
  // Only the digits can be typed into the boxes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showColor();

  Ui::color1 ui;
  ProgramState& state_;
  std::array<QScrollBar*, 3> sliders_{};
  std::array<QLineEdit*, 3> boxes_{};
  bool updating_ = false;
};

}  // namespace dovrahtml
