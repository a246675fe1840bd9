#pragma once
// What every tag dialog of the HTML Tags menu shares: the window kind (a tool window of the main window,
// shown without blocking it, put away with hide()), the Ok and Cancel buttons, the "Choose Color"
// buttons, and the one way a dialog builds its text and puts it into the document. Each dialog owns the
// controls of its form (`ui`, made by its constructor).
//
// A tag text is built with TagText: the opening words, then the attributes in the dialog's order, each
// in one of four forms (every form begins with one blank; a field left empty writes nothing):
//   plain   BORDER=2            quoted  NAME="x"
//   colour  BGCOLOR=#FF0000     flag    NOWRAP  (only when its box is ticked)
// Values go in exactly as typed: nothing is trimmed, escaped or checked.

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

#include "editor/OwnedDialog.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace dovrahtml {

class DialogHost;

// The text a field holds: a text box's text, a combo box's text (typed or chosen), else empty.
QString fieldText(const QWidget* field);
// Whether a check box or option button is set.
bool fieldSet(const QWidget* field);
// Empties text boxes and combo boxes, unticks check boxes and clears option buttons.
void clearFields(std::initializer_list<QWidget*> fields);

class TagText {
 public:
  explicit TagText(const QString& start) : text_(start) {}

  TagText& plain(const char* word, const QString& value);
  TagText& quoted(const char* word, const QString& value);
  TagText& color(const char* word, const QString& value);
  TagText& flag(const char* word, bool set);
  // A quoted attribute written also when its value is empty.
  TagText& quotedAlways(const char* word, const QString& value);
  // The same, reading the value from a field.
  TagText& plain(const char* word, const QWidget* field) { return plain(word, fieldText(field)); }
  TagText& quoted(const char* word, const QWidget* field) { return quoted(word, fieldText(field)); }
  TagText& color(const char* word, const QWidget* field) { return color(word, fieldText(field)); }
  TagText& flag(const char* word, const QWidget* field) { return flag(word, fieldSet(field)); }
  TagText& quotedAlways(const char* word, const QWidget* field) { return quotedAlways(word, fieldText(field)); }
  // Text as it stands.
  TagText& add(const QString& text);

  // The text built so far, followed by `closing`.
  QString end(const QString& closing = {}) const { return text_ + closing; }

 private:
  QString text_;
};

class TagDialog : public OwnedDialog {
 public:
  enum class Border { Fixed, Sizable };

 protected:
  explicit TagDialog(DialogHost& host);

  // Called by the form once its controls exist: a fixed tool window of the main window (or an ordinary
  // resizable one), Ok bound to `ok`, Cancel to hiding the window.
  void setUpWindow(Border border, QAbstractButton* okButton, std::function<void()> ok, QAbstractButton* cancelButton);
  // The window kind alone, for a tool window whose buttons are bound by the form itself.
  void setUpWindow(Border border);
  // A "Choose Color" button: the colour picker is shown for the box beside the button, into which its
  // "&Ok" writes the chosen code.
  void bindColorButton(QAbstractButton* button, QLineEdit* box);
  // The "Choose Color" buttons of a BODY tag's five colours, the control array Command3(0) to
  // Command3(4) of forms that have one, each bound to its box: Text2 (background), Text3 (text), Text4
  // (link), Text5 (visited link), Text6 (active link).
  template <class Form>
  void bindBodyColorButtons(Form& ui) {
    const std::array<QPushButton*, 5> buttons = {ui.Command3_0, ui.Command3_1, ui.Command3_2, ui.Command3_3,
                                                 ui.Command3_4};
    const std::array<QLineEdit*, 5> boxes = {ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
      bindColorButton(buttons[i], boxes[i]);
    }
  }

  // The insertion rule: the text replaces the selection of the editor; with back > 0 the caret then
  // stands `back` characters before the end of the text (a line feed counts one).
  void insert(const QString& text, int back = 0);
  // Gives the editor the keyboard focus (and its window the activation).
  void focusEditor();
  // A message box of the program with an OK button.
  void tell(const QString& message);

  // Escape puts the window away as "C&ancel" does.
  void reject() override;

 private:
  DialogHost& host_;
};

}  // namespace dovrahtml
