#pragma once
// The settings window (Options > Preferences): the "Start-up" settings, edited and stored only by
// "&Save settings".

#include <QString>
#include <memory>

#include "editor/OwnedDialog.h"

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

  // What the window's controls hold, for the store.
  struct Choices {
    bool showIntroduction = false;  // "Show Introduction Screen"
    bool startingText = false;      // "Begin with ready starting text"
    bool metas = false;             // "Include METAs"
    bool normalDocument = false;    // "Normal HTML Document" (else "Document with Style Sheets")
    QString helpFile;               // the help-file box, as typed
  };
  Choices choices() const;
  // Sets the controls from the program-wide state.
  void setFromState();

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
  std::unique_ptr<Ui::settings1> ui;
  StartupModule& module_;
};

}  // namespace dovrahtml
