#pragma once
// The new-document wizard ("New HTML Document Wizard"): from a document type, a title, colours and a few
// options it writes the opening of an HTML document (comments, document type, META lines, head with
// title, the BODY start tag, header image, image map, heading, rule) in place of the editor's selection,
// then says what to do next. The wizard keeps its fields between showings.

#include <array>

#include "dialogs/TagDialog.h"
#include "ui_htmlwiz1.h"

class QPushButton;

namespace dovrahtml {

// The message the wizard shows when it has written its text (lines separated by CR).
QString wizardDoneMessage();

class htmlwiz1 : public TagForm<Ui::htmlwiz1> {
 public:
  explicit htmlwiz1(StartupModule& module);
  // The text "&Ok" writes for the fields as they stand.
  QString BuildText() const;
  void Command2_Click();
  // The "Choose Color" buttons beside the colour boxes: background, text, link, visited, active link.
  std::array<QPushButton*, 5> Command3{};
};

}  // namespace dovrahtml
