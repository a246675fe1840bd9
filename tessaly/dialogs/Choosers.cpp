#include "dialogs/Choosers.h"

#include "editor/frmMDI.h"
#include "platform/errors.h"
#include "platform/vbcolor.h"

namespace tessaly {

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

void RunChooser(void (*setUp)(CommonDialog&), bool (CommonDialog::*show)(), void (*collect)(const CommonDialog&)) {
  frmMDI* frame = frmMDI::instance();
  ClearChooserResults();
  if (!frame) return;
  CommonDialog& dialog = frame->CommonDialog1;
  dialog.CancelError = true;
  if (setUp) platform::resumeNext([&] { setUp(dialog); });
  bool cancelled = false;
  platform::resumeNext([&] {
    try {
      (dialog.*show)();
    } catch (const platform::VBError& e) {
      if (e.number() != platform::kErrCancel) throw;
      cancelled = true;
    }
  });
  if (cancelled) return;
  if (collect) platform::resumeNext([&] { collect(dialog); });
}

void ChooseTagColor() {
  RunChooser(nullptr, &CommonDialog::ShowColor, [](const CommonDialog& d) {
    ChosenColorNumber = QString::number(platform::vbColor(d.Color));
  });
}

void ChooseBrowserFile() {
  RunChooser(
      [](CommonDialog& d) {
        d.Filter = kProgramFilter;
        d.Flags = 0x83A06;
        d.FileName.clear();
      },
      &CommonDialog::ShowOpen, [](const CommonDialog& d) { ChosenBrowserPath = d.FileName; });
}

}  // namespace tessaly
