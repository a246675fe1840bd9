#pragma once
// The settings window (Options > Preferences): the "Start-up" settings, edited and stored only by
// "&Save settings".

#include <memory>

#include "editor/OwnedDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace Ui {
class settings1;
}

namespace dovrahtml {

class StartupModule;

class settings1 : public OwnedDialog {
  Q_OBJECT
 public:
  settings1(StartupModule& module, QWidget* parent);
  ~settings1() override;

  QCheckBox* Check1 = nullptr;     // "Show Introduction Screen"
  QCheckBox* Check2 = nullptr;     // "Begin with ready starting text"
  QCheckBox* Check3 = nullptr;     // "Include METAs"
  QRadioButton* Option1 = nullptr; // "Normal HTML Document"
  QRadioButton* Option2 = nullptr; // "Document with Style Sheets"
  QLineEdit* Text1 = nullptr;      // the help file

  // Sets the controls from the program-wide state.
  void setFromState();

  void Command1_Click();  // "Find &Help File"
  void Command2_Click();  // "&Save settings"
  void Command3_Click();  // "&Cancel"
  void Command4_Click();  // "&Help"
  void Command6_Click();  // "&Reset Values"

  std::unique_ptr<Ui::settings1> ui;

 protected:
  void reject() override;

 private:
  StartupModule& module_;
};

}  // namespace dovrahtml
