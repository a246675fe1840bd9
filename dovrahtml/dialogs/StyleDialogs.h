#pragma once
// The style property dialogs of the Style Sheets menu. Each builds one declaration, "{ property: value }"
// (a brace, a blank, the property, a colon, a blank, the value, a blank, a brace), from what is chosen or
// typed in its fields, puts it in place of the editor's selection without a line break and hides itself;
// the editor does not get the focus. Values go in as typed.
//
// Twenty-one of them are one form made from a table (a frame with one or two labelled fields, "&Ok" and
// "C&ancel"); the colour dialog (Stcolor) has a form of its own.

#include <QString>
#include <QStringList>
#include <vector>

#include "dialogs/TagDialog.h"
#include "ui_Stcolor.h"

namespace dovrahtml {

// One field of a table-made dialog: its label (none when empty) and either an editable list with its
// items or, with no items and `box` set, a text box.
struct StyleField {
  QString label;
  QStringList items;
  bool box = false;
};

// A table-made dialog.
struct StyleForm {
  // How the declaration is made of the fields' texts:
  //   Value  property, first field ("{ clear: left }")
  //   Side   property + first field, second field ("{ margin-left: 2em }")
  //   Pair   property, first field + " " + second field ("{ background-position: top left }")
  enum class Text { Value, Side, Pair };
  QString name;     // the window's name ("Clear1")
  QString caption;  // the window's caption
  QString frame;    // the frame's caption
  QString property;
  Text text = Text::Value;
  std::vector<StyleField> fields;  // one or two: Combo1, then Combo2 or Text1
  int width = 0, height = 0;       // twips
};

const std::vector<StyleForm>& styleForms();

class StyleDialog : public TagDialog {
  Q_OBJECT
 public:
  StyleDialog(DialogHost& host, const StyleForm& form);

 private Q_SLOTS:
  void Command2_Click();

 private:
  // The declaration the fields make now.
  QString declaration() const;

  const StyleForm& form_;
  std::vector<QWidget*> fields_;
};

class Stcolor : public TagDialog {
  Q_OBJECT
 public:
  explicit Stcolor(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();

 private:
  // "{ color: " and the colour name, or rgb(red,green,blue) with "RGB Triplet:" chosen, and " }".
  QString declaration() const;

  Ui::Stcolor ui;
};

}  // namespace dovrahtml
