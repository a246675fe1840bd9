#pragma once
// "Site Information": writes a comment line and up to four META tags (author, classification,
// description, key words) right after the selected text. The tag words follow the tag case; what the
// user typed keeps its case.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmMetaName;
}

namespace tessaly {

class frmMetaName : public TagDialog {
  Q_OBJECT
 public:
  explicit frmMetaName(QWidget* parent = nullptr);
  ~frmMetaName() override;

 private Q_SLOTS:
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmMetaName> ui;
};

}  // namespace tessaly
