#pragma once
// The settings of the editor windows, the previews, the file dialogs and a few options, kept in the
// settings file (SettingsIniPath) in the sections Window, ExtBrowser, Dialog, Edit, Browser and Options.
// Creating the object reads every key; Save (run when the frame frees it) writes every key back.

#include <QString>
#include <memory>

#include "app/Graphics.h"
#include "platform/windows/handlers.h"

namespace platform {
class IniFile;
}

namespace arvolt32 {

// The class library's INI write error; its message names the file.
class EIniFileException : public platform::Exception {
 public:
  using platform::Exception::Exception;
};
// The INI write error for a write to the file that the system refused for that reason.
EIniFileException iniWriteError(const QString& file, const QString& reason);

// The values, with their first-run defaults.
struct TSettingsValues {
  // [Window]
  bool MainTB = true;
  bool FormatTB = true;
  bool Explore = true;
  bool HTMLTB = true;
  bool Status = true;
  // [ExtBrowser]
  bool UseDDE = true;
  QString Browser;
  bool UseDDE2 = true;
  QString Browser2;
  // [Edit]
  bool CreateBAK = true;
  bool LowerCase = true;
  bool WordWrap = true;
  QString DefaultDir;
  TFont Font;  // Font, FontSize, FontColor
  TColor Syntax = clGreen;
  TColor Comment = clBlue;
  TColor BG = clWhite;
  int HTab = 3;
  bool SyntaxC = true;
  bool Mac = false;
  bool Unix = false;
  // [Browser]
  TColor BrowserBGColor = clBtnFace;
  TColor BrowserFontColor = clBlack;
  QString BrowserFont = QStringLiteral("Arial");  // at most 31 characters
  int BrowserFontSize = 8;
  TColor HotSpot = clBlue;
  QString PreFont = QStringLiteral("Courier");  // at most 31 characters
  // [Options]
  bool Raw = true;
  bool Temp = true;
  // [Dialog]
  QString DocExt = QStringLiteral("html");
  QString DocFilter = QStringLiteral("HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*");
  QString ImgExt = QStringLiteral("jpg");
  QString ImgFilter = QStringLiteral("JPeg Images (*.jpg)|*.jpg|Gif Images (*.gif)|*.gif|All Images|*.*");
  // [Edit]
  bool AutoIndent = false;
};

class TSettings : public TSettingsValues {
 public:
  // Reads the settings from `iniPath` (SettingsIniPath when empty).
  explicit TSettings(const QString& iniPath = QString());
  // Reads the settings from the file as the program keeps it.
  explicit TSettings(std::shared_ptr<platform::IniFile> file);
  ~TSettings();
  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;

  // Reads every key; a missing key or file gives the key's default.
  void Load();
  // Writes every key that changed since Load, and every key the file lacks, in one replacement of the
  // file (or with whatever else the program holds for the file); a key left as it was loaded keeps what
  // the file holds, which another copy of the program may have written meanwhile. Raises
  // EIniFileException when the file cannot be written.
  void Save();
  // The Properties dialog on these settings (built with the dialog).
  void Edit();

  QString iniPath() const;

  static constexpr int MaxFontName = 31;

 private:
  // The text of every key as Save would write it, in the table's order.
  QStringList texts() const;

  std::shared_ptr<platform::IniFile> file_;
  QStringList loaded_;  // Texts() right after Load
};

// The first-run values, read from no file: the settings while no frame holds any (a window or dialog
// used alone, the frame before it read its settings and after it wrote them).
const TSettings& defaultSettings();

// The number reading of the settings file: "0x" followed by hexadecimal digits, or the class library's
// whole-number text (decimal, "$" hexadecimal); anything else gives the fallback.
int settingsNumber(const QString& text, int fallback);

}  // namespace arvolt32
