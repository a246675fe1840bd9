#pragma once
// Easy anchors ("Easy Anchors/Links"): pick a file on disk and put a link to it, with a description as
// its text, in place of the editor's selection. The window stays open for the next link. No link can
// be added while no file is chosen.

#include "dialogs/FolderLists.h"
#include "dialogs/TagDialog.h"
#include "ui_easy1.h"

namespace dovrahtml {

class easy1 : public TagDialog {
  Q_OBJECT
 public:
  explicit easy1(DialogHost& host);

 private Q_SLOTS:
  // A file was chosen: its path becomes the description, and a link can be added while it is chosen.
  void File1_Click();
  void Command1_Click();

 private:
  // The anchor "Add &Link To Document" writes now.
  QString anchor() const;

  Ui::easy1 ui;
  FolderLists* lists_ = nullptr;
};

}  // namespace dovrahtml
