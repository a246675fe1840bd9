#pragma once
// The external viewer's window: the path of the viewer program, and "&Ok" starts it with the document.

#include <memory>

#include "editor/OwnedDialog.h"

namespace Ui {
class preview1;
}

namespace dovrahtml {

class StartupModule;

class preview1 : public OwnedDialog {
  Q_OBJECT
 public:
  preview1(StartupModule& module, QWidget* parent);
  ~preview1() override;

  void Command1_Click();  // "&Ok"
  void Command2_Click();  // "C&ancel"

  std::unique_ptr<Ui::preview1> ui;

 private:
  StartupModule& module_;
};

}  // namespace dovrahtml
