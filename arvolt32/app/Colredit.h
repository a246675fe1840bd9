#pragma once
// The colour box (TColorEdit): an edit box for a colour written as six hexadecimal digits RRGGBB, shown
// in upper case, with a small picture button (TClrButton) inside its right end that opens the colour
// dialog. The tag dialogs read and write only its text; the box keeps a colour value of its own
// (00BBGGRR, 0 at first) for the colour dialog, set only through SetColorValue or the dialog.

#include <QLineEdit>
#include <QToolButton>

#include "app/Graphics.h"

namespace arvolt32 {

class TColorEdit;

class TClrButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TClrButton(TColorEdit* owner);
  // Opens the colour dialog on the colour of the box's text and gives the box the colour chosen.
  void Click();

 private:
  TColorEdit* owner_;
};

class TColorEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TColorEdit(QWidget* parent = nullptr);

  // RRGGBB as the colour value 00BBGGRR; the empty text gives 0. A text of fewer than six characters,
  // or one that is no hexadecimal number, raises platform::EConvertError ("'$BBGGRR' is not a valid
  // integer value"). Characters after the sixth are ignored.
  static TColor HexToColor(const QString& Text);
  // The text of a colour value: RRGGBB in upper case ("000000" for 0).
  static QString colorToHex(TColor Value);

  TColor colorValue() const { return value_; }
  // Stores the value and shows it as RRGGBB; nothing happens when it equals the stored value.
  void SetColorValue(TColor Value);
  TClrButton* button() const { return button_; }

 Q_SIGNALS:
  // Raised after the value was changed.
  void OnColorChange(TColorEdit* Sender);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TClrButton;
  void applyColor(TColor Value);
  void showUpperCase();

  TClrButton* button_ = nullptr;
  TColor value_ = 0;
};

}  // namespace arvolt32
