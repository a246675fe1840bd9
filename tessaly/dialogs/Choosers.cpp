/*
 * Runs each chooser through one shared sequence on the frame window's CommonDialog. runChooser
 * empties the nine result strings, turns cancel reporting on, applies the chooser's setup, shows
 * the dialog and copies the answer into the result strings through the chooser's collect step. The
 * choosers differ only in their setup and collect lambdas. Because the control is shared, any
 * property a chooser does not set keeps the value the previous chooser left on it.
 */
#include "dialogs/Choosers.h"

#include "editor/FrameWindow.h"
#include "platform/base/vbcolor.h"
#include "platform/windows/handlers.h"

namespace tessaly {

// Written by the collect steps below and emptied at the start of every runChooser call.
QString ChosenColorNumber;
QString ChosenColorHex;
QString ChosenFontName;
QString ChosenImagePath;
QString ChosenImageName;
QString ChosenPageName;
QString ChosenBrowserPath;
QString ChosenSoundName;
QString ChosenSoundPath;

void ClearChooserResults() {
  for (QString* result : {&ChosenColorNumber, &ChosenColorHex, &ChosenFontName, &ChosenImagePath, &ChosenImageName,
                          &ChosenPageName, &ChosenBrowserPath, &ChosenSoundName, &ChosenSoundPath})
    result->clear();
}

void runChooser(void (*setUp)(CommonDialog&), bool (CommonDialog::*show)(), void (*collect)(const CommonDialog&)) {
  FrameWindow* frame = FrameWindow::instance();
  // Cleared before the frame check, so even without a frame window every result is empty
  // afterwards.
  ClearChooserResults();
  if (!frame) return;
  CommonDialog& dialog = frame->commonDialog();
  // Makes a cancel arrive as a VBError numbered kErrCancel, which the show step below tells apart
  // from other failures.
  dialog.setCancelError(true);
  if (setUp) platform::resumeNext([&] { setUp(dialog); });
  bool cancelled = false;
  platform::resumeNext([&] {
    try {
      (dialog.*show)();
    } catch (const platform::VBError& e) {
      // Any error other than cancel goes on to the enclosing resumeNext, which passes over it, so
      // collect still runs.
      if (e.number() != platform::kErrCancel) throw;
      cancelled = true;
    }
  });
  if (cancelled) return;
  if (collect) platform::resumeNext([&] { collect(dialog); });
}

void ChooseTagColor() {
  runChooser(nullptr, &CommonDialog::ShowColor, [](const CommonDialog& d) {
    ChosenColorNumber = QString::number(platform::vbColor(d.Color()));
  });
}

// Example: red 18, green 0, blue 255 is 18 + 255 * 65536 = 16711698, hex FF0012. Digits 1,0 give
// 12, digits 3,2 give 00 and digits 5,4 give FF, so the result is 1200FF.
QString colorHexDigits(qint32 number) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Digit k is bits 4k..4k+3; each byte is written high digit first, red, green, blue.
  auto digit = [number](int k) { return QLatin1Char(kDigits[(quint32(number) >> (4 * k)) & 15]); };
  QString hex;
  for (int k : {1, 0, 3, 2, 5, 4}) hex += digit(k);
  return hex;
}

QColor chosenColor() { return platform::fromVBColor(qint32(ChosenColorNumber.toLongLong())); }

void ChooseColorHex() {
  runChooser([](CommonDialog& d) { d.setFlags(platform::cdlCCRGBInit); }, &CommonDialog::ShowColor,
             [](const CommonDialog& d) {
               ChosenColorNumber = QString::number(platform::vbColor(d.Color()));
               // Reads back the decimal string just stored, so the hex digits match
               // ChosenColorNumber.
               ChosenColorHex = colorHexDigits(ChosenColorNumber.toInt());
             });
}

void ChooseFontName() {
  runChooser([](CommonDialog& d) { d.setFlags(platform::cdlCFBoth); }, &CommonDialog::ShowFont,
             [](const CommonDialog& d) { ChosenFontName = d.FontName(); });
}

void ChooseImageFile() {
  runChooser(
      [](CommonDialog& d) {
        d.setFilter(kImageFilter);
        // Empties the name the shared control keeps from its last use, so the dialog opens with no
        // file preset.
        d.setFileName(QString());
      },
      &CommonDialog::ShowOpen,
      [](const CommonDialog& d) {
        ChosenImagePath = d.FileName();
        ChosenImageName = d.FileTitle();
      });
}

void ChoosePageFile() {
  runChooser(
      [](CommonDialog& d) {
        d.setFilter(kPageFilter);
        d.setFlags(0x1804);
        d.setFileName(QString());
      },
      &CommonDialog::ShowOpen, [](const CommonDialog& d) { ChosenPageName = d.FileTitle(); });
}

void ChooseSoundFile() {
  runChooser(
      [](CommonDialog& d) {
        d.setFilter(kSoundFilter);
        d.setFlags(0x83A04);
        d.setFileName(QString());
      },
      &CommonDialog::ShowOpen,
      [](const CommonDialog& d) {
        ChosenSoundPath = d.FileName();
        ChosenSoundName = d.FileTitle();
      });
}

void ChooseBrowserFile() {
  runChooser(
      [](CommonDialog& d) {
        d.setFilter(kProgramFilter);
        d.setFlags(0x83A06);
        d.setFileName(QString());
      },
      &CommonDialog::ShowOpen, [](const CommonDialog& d) { ChosenBrowserPath = d.FileName(); });
}

}  // namespace tessaly
