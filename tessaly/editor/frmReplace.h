#pragma once
// The find-and-replace window "Find and Replace": one for the whole program, shown without blocking
// the editor; it finds text in the active child's document, replaces the occurrence found or every
// occurrence, and can put back the text as it was before the last replacement.

#include <memory>

#include "editor/SearchForm.h"

namespace Ui {
class frmReplace;
}

namespace tessaly {

class frmReplace : public SearchForm {
  Q_OBJECT
 public:
  explicit frmReplace(QWidget* parent = nullptr);
  ~frmReplace() override;

 private Q_SLOTS:
  void Form_Load() override;
  void Text2_Change();
  void cmdFind_Click() override;
  void cmdReplace_Click();
  void cmdReplaceAll_Click();
  void cmdUndo_Click();

 private:
  std::unique_ptr<Ui::frmReplace> ui;
  QLineEdit* Text2 = nullptr;
  QPushButton* cmdReplace = nullptr;
  QPushButton* cmdReplaceAll = nullptr;
  QPushButton* cmdUndo = nullptr;
};

// Shows the find-and-replace window as showFindForm shows the find window.
void showReplaceForm(const QString& findText, bool tickMatchCase);
// Shows the find-and-replace window as it is (a new one with empty boxes).
void showReplaceForm();

}  // namespace tessaly
