#pragma once
// "Font": wraps the selected text in a FONT tag pair, either with a relative size (six buttons that act
// at once) or with the face, colour and absolute size chosen in the dialog ("&OK").

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmFont;
}

namespace tessaly {

class frmFont : public TagDialog {
  Q_OBJECT
 public:
  explicit frmFont(QWidget* parent = nullptr);
  ~frmFont() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdFont_Click();
  void cmdFontColor_Click();
  // The relative-size buttons: n is the size text ("+1" ... "-3").
  void relativeSize_Click(const QString& n);
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmFont> ui;
};

}  // namespace tessaly
