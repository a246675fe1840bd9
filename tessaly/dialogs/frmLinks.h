#pragma once
// "Links": wraps the selected text in an anchor: an A tag with the kind of link and the address as
// HREF, an optional TARGET, and an optional link text before the selected text.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmLinks;
}

namespace tessaly {

class frmLinks : public TagDialog {
  Q_OBJECT
 public:
  explicit frmLinks(QWidget* parent = nullptr);
  ~frmLinks() override;

 private Q_SLOTS:
  void Form_Load();
  void cboHREF_Click();
  void cmdFindLink_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmLinks> ui;
};

}  // namespace tessaly
