#pragma once
// The file-finding wizard ("Find Wizard"): lists the files of one folder that match a pattern (or one of
// the ready-made patterns for pages, images, sounds and videos) and puts a reference to the chosen file
// in place of the editor's selection: an anchor, an image, an embedded object or a background sound,
// with or without the folder. The wizard stays open for the next file; "I&nsert" waits until a file
// is chosen.

#include "dialogs/FolderLists.h"
#include "dialogs/TagDialog.h"
#include "ui_browse1.h"

namespace dovrahtml {

// A pattern that matches no file: the file list shows nothing.
inline const QString kNoFiles = QStringLiteral("*.vbsk84fc4rty7483fhcv744");

class browse1 : public TagDialog {
  Q_OBJECT
 public:
  explicit browse1(DialogHost& host);

 protected:
  // Escape is "C&ancel".
  void reject() override;

 private Q_SLOTS:
  void search_Click();
  void Command1_Click();  // I&nsert
  void Command3_Click();  // &Empty List
  void Command4_Click();  // C&ancel

 private:
  // The reference "I&nsert" writes for the file selected now.
  QString reference() const;
  // The ready-made searches: the pattern goes into the search box, then "&Search" runs.
  void findAll(const QString& pattern);

  Ui::browse1 ui;
  FolderLists* lists_ = nullptr;
};

}  // namespace dovrahtml
