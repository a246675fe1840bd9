#pragma once
// The program's two sections of the per-user settings store (application kSettingsApp): "Start-up", the
// values of the settings window, read into the program-wide state, and "History List", the recent files
// of the File menu. A value the store cannot keep is told of once per step, as platform::SettingsAction
// does.

#include <QString>

namespace dovrahtml {

struct ProgramState;

// --- "Start-up" ---

// The first-run value of "Help Location": the help file beside the program.
QString defaultHelpFile();
// A section never written before ("This exists" empty) gets its first-run values.
void writeFirstRunSettings();
// Reads "ShowIntroduction", "StartingText", "StyleOrHTML", "METAs" and "Help Location" into the state.
void readStartupSettings(ProgramState& state);
// Reads "StartingText", "StyleOrHTML" and "METAs" into the state.
void readStartingTextSettings(ProgramState& state);

// What the settings window's controls hold.
struct StartupChoices {
  bool showIntroduction = false;  // "Show Introduction Screen"
  bool startingText = false;      // "Begin with ready starting text"
  bool metas = false;             // "Include METAs"
  bool normalDocument = false;    // "Normal HTML Document" (else "Document with Style Sheets")
  QString helpFile;               // the help-file box, as typed
};
// Writes the choices: "ShowIntroduction", "StartingText", "METAs", "StyleOrHTML", "Help Location".
void writeStartupSettings(const StartupChoices& chosen);

// --- "History List" ---

// Puts the path at the top of the list; a full list lets its oldest entry go.
void AddToHistory(const QString& path);
// Whether the list was ever started.
bool historyStarted();
// Entry 1 to 4: whether it holds a path, and the path.
bool historyEntryExists(int entry);
QString historyEntry(int entry);

}  // namespace dovrahtml
