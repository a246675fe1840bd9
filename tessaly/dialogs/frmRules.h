#pragma once
// "Rules": writes a horizontal rule right after the selected text: an HR tag, or an IMG tag showing a
// chosen graphic as the rule, with height, width and shading.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmRules;
}

namespace tessaly {

class frmRules : public TagDialog {
  Q_OBJECT
 public:
  explicit frmRules(QWidget* parent = nullptr);
  ~frmRules() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdUseGraphic_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmRules> ui;
  // The chosen graphic: full path and file name without folder; both empty when none is chosen.
  QString graphicPath_;
  QString graphicName_;
};

}  // namespace tessaly
