#pragma once
// The settings window (Options > Preferences): the "Start-up" settings, edited and stored only by
// "&Save settings".

#include <QString>
#include <memory>

#include "editor/OwnedDialog.h"
#include "editor/SettingsStore.h"

namespace Ui {
class settings1;
}

namespace dovrahtml {

class Document;
struct ProgramState;

class settings1 : public OwnedDialog {
  Q_OBJECT
 public:
  // Loading the window runs LoadStartupSettings.
  settings1(ProgramState& state, Document& document, QWidget* parent);
  ~settings1() override;

  // Reads the "Start-up" section into the program-wide state and the window's controls (the main
  // window's help file is the state's).
  void LoadStartupSettings();
  // Writes the window's controls to the "Start-up" section, then runs LoadStartupSettings.
  void SaveStartupSettings();

 protected:
  // Esc and the close box act as "&Cancel".
  void reject() override;

 private Q_SLOTS:
  void Command1_Click();  // "Find &Help File"
  void Command2_Click();  // "&Save settings"
  void Command3_Click();  // "&Cancel"
  void Command4_Click();  // "&Help"
  void Command6_Click();  // "&Reset Values"

 private:
  // What the window's controls hold, for the store.
  StartupChoices choices() const;
  // Sets the controls from the program-wide state.
  void setFromState();

  std::unique_ptr<Ui::settings1> ui;
  ProgramState& state_;
  Document& document_;
};

}  // namespace dovrahtml
