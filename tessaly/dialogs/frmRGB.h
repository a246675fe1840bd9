#pragma once
// "Hex Value": picks a colour with the colour chooser and writes it as "#" and six upper-case hex
// digits RRGGBB right after the selected text. It writes no tag, so the tag case plays no part.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmRGB;
}

namespace tessaly {

class frmRGB : public TagDialog {
  Q_OBJECT
 public:
  explicit frmRGB(QWidget* parent = nullptr);
  ~frmRGB() override;

 private Q_SLOTS:
  void cmdSelectColor_Click();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmRGB> ui;
};

}  // namespace tessaly
