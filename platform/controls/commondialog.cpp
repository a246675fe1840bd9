/*
 * Each Show method fills a dialog description from the private fields, runs the dialog and, only
 * on a choice, stores the answer back in those fields, so a cancel leaves every property as it
 * was. Open and save go through showFile, with the mode deciding which existence and overwrite
 * checks apply. ShowHelp maps the cdlHelp* number onto help.h's commands, and setAction dispatches
 * by number.
 */
#include "platform/controls/commondialog.h"

#include <QFileInfo>
#include <QPrinter>

#include "platform/base/errors.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/help/help.h"
#include "platform/print/printer.h"

namespace platform {

bool CommonDialog::cancelled() {
  if (cancelError_) throw VBError(kErrCancel, QStringLiteral("Cancel was selected."));
  return false;
}

bool CommonDialog::showFile(bool save) {
  FileDialog d;
  d.mode = save ? FileDialog::Mode::Save : FileDialog::Mode::Open;
  d.title = dialogTitle_;
  d.filter = filter_;
  // A zero or negative index opens on the first filter.
  d.filterIndex = filterIndex_ > 0 ? filterIndex_ : 1;
  d.initialDir = initDir_;
  d.fileName = fileName_;
  d.defaultExt = defaultExt_.startsWith(QLatin1Char('.')) ? defaultExt_.mid(1) : defaultExt_;
  d.multiSelect = flags_ & cdlOFNAllowMultiselect;
  d.fileMustExist = !save && (flags_ & cdlOFNFileMustExist);
  // Either must-exist flag asks for an existing folder, and only opening also demands an existing
  // file.
  d.pathMustExist = flags_ & (cdlOFNPathMustExist | cdlOFNFileMustExist);
  d.overwritePrompt = save && (flags_ & cdlOFNOverwritePrompt);
  d.readOnlyBox = !(flags_ & cdlOFNHideReadOnly);
  d.readOnly = flags_ & cdlOFNReadOnly;
  if (!runFileDialog(d)) return cancelled();

  fileName_ = d.fileName;
  // FileNames always holds at least the one chosen path, even without multiselect.
  fileNames_ = d.fileNames.isEmpty() ? QStringList{d.fileName} : d.fileNames;
  fileTitle_ = QFileInfo(fileName_).fileName();
  filterIndex_ = d.filterIndex;
  // The two reporting flags are reset before the new answer is set, so a later read never shows
  // the previous dialog's state.
  flags_ &= ~(cdlOFNReadOnly | cdlOFNExtensionDifferent);
  if (d.readOnlyBox && d.readOnly) flags_ |= cdlOFNReadOnly;
  const QString ext = d.defaultExt;
  // For example, defaultExt_ "txt" with "notes.TXT" chosen matches and stays clear, while
  // "notes.log" sets cdlOFNExtensionDifferent.
  if (!ext.isEmpty() && QFileInfo(fileName_).suffix().compare(ext, Qt::CaseInsensitive) != 0)
    flags_ |= cdlOFNExtensionDifferent;
  return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowColor() {
  ColorDialog d;
  d.color = (flags_ & cdlCCRGBInit) ? color_ : QColor(Qt::black);
  // Full open needs cdlCCFullOpen, and cdlCCPreventFullOpen overrides it.
  d.fullOpen = (flags_ & cdlCCFullOpen) && !(flags_ & cdlCCPreventFullOpen);
  d.title = dialogTitle_;
  if (!chooseColor(d)) return cancelled();
  color_ = d.color;
  return true;
}

bool CommonDialog::ShowFont() {
  FontDialog d;
  d.name = fontName_;
  // A size of zero or less offers 10 points.
  d.size = fontSize_ > 0 ? fontSize_ : 10;
  d.bold = fontBold_;
  d.italic = fontItalic_;
  d.underline = fontUnderline_;
  d.strikeout = fontStrikethru_;
  d.color = color_;
  d.effects = flags_ & cdlCFEffects;
  d.fixedPitchOnly = flags_ & cdlCFFixedPitchOnly;
  // Without cdlCFLimitSize, min_ and max_ are not passed, so the print-page values they may hold
  // do not restrict font sizes.
  if (flags_ & cdlCFLimitSize) {
    d.minSize = min_;
    d.maxSize = max_;
  }
  d.title = dialogTitle_;
  if (!chooseFont(d)) return cancelled();
  fontName_ = d.name;
  fontSize_ = d.size;
  fontBold_ = d.bold;
  fontItalic_ = d.italic;
  // Effect fields and the colour stay untouched when the effects part was not offered.
  if (d.effects) {
    fontUnderline_ = d.underline;
    fontStrikethru_ = d.strikeout;
    color_ = d.color;
  }
  return true;
}

bool CommonDialog::ShowPrinter() {
  QPrinter& target = printer_ ? *printer_ : Printer().qprinter();
  // The set-up branch returns before any page or copy property is read or changed.
  if (flags_ & cdlPDPrintSetup) {
    if (!runPrinterSetup(target)) return cancelled();
    return true;
  }
  PrintDialog d;
  d.printer = &target;
  d.minPage = min_ > 0 ? min_ : 1;
  d.maxPage = max_ > 0 ? max_ : 9999;
  d.fromPage = fromPage_;
  d.toPage = toPage_;
  d.copies = copies_ > 0 ? copies_ : 1;
  d.allowSelection = !(flags_ & cdlPDNoSelection);
  d.selectionOnly = d.allowSelection && (flags_ & cdlPDSelection);
  d.allowPageNumbers = !(flags_ & cdlPDNoPageNums);
  d.pageNumbers = d.allowPageNumbers && (flags_ & cdlPDPageNums);
  // The copy count goes onto the printer before the dialog and again afterwards with the number
  // the user chose.
  target.setCopyCount(d.copies);
  if (!runPrintDialog(d)) return cancelled();
  copies_ = d.copies;
  target.setCopyCount(copies_);
  fromPage_ = d.fromPage;
  toPage_ = d.toPage;
  // Only one of selection and page numbers is reported, with selection checked first.
  flags_ &= ~(cdlPDSelection | cdlPDPageNums);
  if (d.selectionOnly) flags_ |= cdlPDSelection;
  else if (d.pageNumbers) flags_ |= cdlPDPageNums;
  return true;
}

bool CommonDialog::ShowHelp() {
  platform::HelpCommand command = platform::HelpCommand::Contents;
  // Context-popup shares Context and partial-key shares Key, and every value not listed opens the
  // contents.
  switch (helpCommand_) {
    case cdlHelpContext:
    case cdlHelpContextPopup: command = platform::HelpCommand::Context; break;
    case cdlHelpQuit: command = platform::HelpCommand::Quit; break;
    case cdlHelpHelpOnHelp: command = platform::HelpCommand::HelpOnHelp; break;
    case cdlHelpFinder: command = platform::HelpCommand::Finder; break;
    case cdlHelpKey:
    case cdlHelpPartialKey: command = platform::HelpCommand::Key; break;
    default: command = platform::HelpCommand::Contents; break;
  }
  return WinHelp(helpFile_, command, helpContext_, helpKey_);
}

bool CommonDialog::setAction(int action) {
  switch (action) {
    case 1: return ShowOpen();
    case 2: return ShowSave();
    case 3: return ShowColor();
    case 4: return ShowFont();
    case 5: return ShowPrinter();
    case 6: return ShowHelp();
    // Numbers outside 1 to 6 show nothing and report false.
    default: return false;
  }
}

}  // namespace platform
