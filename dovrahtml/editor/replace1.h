#pragma once
// The Replace window (Edit > Replace): replace one occurrence from the top or the caret, the next one,
// or all of them.

#include <memory>

#include "editor/OwnedDialog.h"

namespace Ui {
class replace1;
}

namespace dovrahtml {

class Document;

class replace1 : public OwnedDialog {
  Q_OBJECT
 public:
  replace1(Document& document, QWidget* parent);
  ~replace1() override;

 private Q_SLOTS:
  void Command1_Click();  // "&Replace"
  void Command2_Click();  // "Replace &Next"
  void Command3_Click();  // "Replace &All"
  void Command4_Click();  // "&Close"

 private:
  bool checkTexts();
  void replaceOne(int start);
  int options() const;
  std::unique_ptr<Ui::replace1> ui;
  Document& document_;
};

}  // namespace dovrahtml
