#pragma once
// The new-document wizard ("New HTML Document Wizard"): from a document type, a title, colours and a few
// options it writes the opening of an HTML document (comments, document type, META lines, head with
// title, the BODY start tag, header image, image map, heading, rule) in place of the editor's selection,
// then says what to do next. The wizard keeps its fields between showings.

#include <array>

#include "dialogs/TagDialog.h"
#include "ui_htmlwiz1.h"

namespace dovrahtml {

class htmlwiz1 : public TagDialog {
  Q_OBJECT
 public:
  explicit htmlwiz1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  // The text "&Ok" writes for the fields as they stand.
  QString buildText() const;

  Ui::htmlwiz1 ui;
};

}  // namespace dovrahtml
