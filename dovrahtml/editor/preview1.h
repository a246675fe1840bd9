#pragma once
// The external viewer's window: the path of the viewer program, and "&Ok" starts it with the document.

#include <memory>

#include "editor/OwnedDialog.h"

namespace Ui {
class preview1;
}

namespace dovrahtml {

class Document;
struct ProgramState;

class preview1 : public OwnedDialog {
  Q_OBJECT
 public:
  preview1(const ProgramState& state, Document& document, QWidget* parent);
  ~preview1() override;

 private Q_SLOTS:
  void Command1_Click();  // "&Ok"
  void Command2_Click();  // "C&ancel"

 private:
  std::unique_ptr<Ui::preview1> ui;
  const ProgramState& state_;
};

}  // namespace dovrahtml
