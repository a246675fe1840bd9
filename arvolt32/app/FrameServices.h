#pragma once
// What the windows, palettes and dialogs of the program ask of its one frame, FrameForm: the settings,
// the help file, the editor window in front and the status line. The frame (TFrameForm, app/Av2_main.h)
// provides them; none of those windows needs the frame's own header. What an editor window or the
// internal preview has to tell the frame, they tell by their signals, which the frame connects.

#include <QString>
#include <memory>

namespace platform {
class IniFile;
}

namespace arvolt32 {

class TEditForm;
class TSettings;

class TFrameServices {
 public:
  // The settings; their defaults before the frame read them and after it wrote them.
  virtual const TSettings& settings() const = 0;
  // The settings file (SettingsIniPath) as the frame keeps it: read once as the program starts, and
  // shared by everything the program keeps in it.
  virtual std::shared_ptr<platform::IniFile> settingsFile() const = 0;
  // The program's help file.
  virtual QString HelpFile() const = 0;
  // The active child window when it is an editor window, else none.
  virtual TEditForm* ActiveEditor() const = 0;
  // A control's hint on the status line: of a hint "short|long", its long part.
  virtual void ShowAppHint(const QString& hint) = 0;

 protected:
  TFrameServices() = default;
  ~TFrameServices() = default;
  TFrameServices(const TFrameServices&) = default;
  TFrameServices& operator=(const TFrameServices&) = default;
};

// The one frame of the program; none before it is made and after it went, and in a window or dialog
// used alone.
extern TFrameServices* FrameForm;

// The frame's settings; their defaults while there is no frame.
const TSettings& frameSettings();
// The frame's settings file; the file opened afresh while there is no frame.
std::shared_ptr<platform::IniFile> frameSettingsFile();

}  // namespace arvolt32
