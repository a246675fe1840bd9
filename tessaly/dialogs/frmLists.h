#pragma once
// "Lists": writes a bulleted (UL) or numbered (OL) list with a given number of empty items right after
// the selected text.

#include <memory>

#include "dialogs/TagDialog.h"

namespace Ui {
class frmLists;
}

namespace tessaly {

class frmLists : public TagDialog {
  Q_OBJECT
 public:
  explicit frmLists(QWidget* parent = nullptr);
  ~frmLists() override;

 private Q_SLOTS:
  void Form_Load();
  void cmdOK_Click();

 private:
  std::unique_ptr<Ui::frmLists> ui;
};

}  // namespace tessaly
