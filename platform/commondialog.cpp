/*
 * Copies each Show call's properties into a dialog description of the dialogs layer, runs that
 * dialog and, on a choice, writes the result back into the properties. A cancel goes through
 * cancelled() before any property is written, so it either throws or leaves everything unchanged.
 * Open and save share one routine, and setAction sends a numeric action to the matching Show
 * method.
 */
#include "platform/commondialog.h"

#include <QFileInfo>
#include <QPrinter>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/printer.h"

namespace platform {

// Returning false lets every Show method end with "return cancelled();" whether or not CancelError
// is set.
bool CommonDialog::cancelled() {
  if (CancelError) throw VBError(kErrCancel, QStringLiteral("Cancel was selected."));
  return false;
}

bool CommonDialog::showFile(bool save) {
  FileDialog d;
  d.mode = save ? FileDialog::Mode::Save : FileDialog::Mode::Open;
  d.title = DialogTitle;
  d.filter = Filter;
  d.filterIndex = FilterIndex > 0 ? FilterIndex : 1;
  d.initialDir = InitDir;
  d.fileName = FileName;
  // The dialog takes the extension without its dot, so ".htm" and "htm" both reach it as "htm".
  d.defaultExt = DefaultExt.startsWith(QLatin1Char('.')) ? DefaultExt.mid(1) : DefaultExt;
  d.multiSelect = Flags & cdlOFNAllowMultiselect;
  // File-must-exist is applied only when opening, but it also turns on path-must-exist in either
  // mode.
  d.fileMustExist = !save && (Flags & cdlOFNFileMustExist);
  d.pathMustExist = Flags & (cdlOFNPathMustExist | cdlOFNFileMustExist);
  d.overwritePrompt = save && (Flags & cdlOFNOverwritePrompt);
  d.readOnlyBox = !(Flags & cdlOFNHideReadOnly);
  d.readOnly = Flags & cdlOFNReadOnly;
  if (!runFileDialog(d)) return cancelled();

  FileName = d.fileName;
  FileNames = d.fileNames.isEmpty() ? QStringList{d.fileName} : d.fileNames;
  FileTitle = QFileInfo(FileName).fileName();
  FilterIndex = d.filterIndex;
  // Both reported flags are cleared first so a previous dialog's answer does not linger, and
  // read-only is reported only when its box was shown.
  Flags &= ~(cdlOFNReadOnly | cdlOFNExtensionDifferent);
  if (d.readOnlyBox && d.readOnly) Flags |= cdlOFNReadOnly;
  const QString ext = d.defaultExt;
  // The comparison ignores case: with DefaultExt "htm", "Page.HTM" leaves the flag clear while
  // "page.html" sets it, and an empty DefaultExt never sets it.
  if (!ext.isEmpty() && QFileInfo(FileName).suffix().compare(ext, Qt::CaseInsensitive) != 0)
    Flags |= cdlOFNExtensionDifferent;
  return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowColor() {
  ColorDialog d;
  // Without cdlCCRGBInit the dialog starts on black, whatever Color holds.
  d.color = (Flags & cdlCCRGBInit) ? Color : QColor(Qt::black);
  d.fullOpen = (Flags & cdlCCFullOpen) && !(Flags & cdlCCPreventFullOpen);
  d.title = DialogTitle;
  if (!chooseColor(d)) return cancelled();
  Color = d.color;
  return true;
}

bool CommonDialog::ShowFont() {
  FontDialog d;
  d.name = FontName;
  d.size = FontSize > 0 ? FontSize : 10;
  d.bold = FontBold;
  d.italic = FontItalic;
  d.underline = FontUnderline;
  d.strikeout = FontStrikethru;
  d.color = Color;
  d.effects = Flags & cdlCFEffects;
  d.fixedPitchOnly = Flags & cdlCFFixedPitchOnly;
  if (Flags & cdlCFLimitSize) {
    d.minSize = Min;
    d.maxSize = Max;
  }
  d.title = DialogTitle;
  if (!chooseFont(d)) return cancelled();
  FontName = d.name;
  FontSize = d.size;
  FontBold = d.bold;
  FontItalic = d.italic;
  // Underline, strikeout and colour are written back only when effects were offered, while name,
  // size, bold and italic always are.
  if (d.effects) {
    FontUnderline = d.underline;
    FontStrikethru = d.strikeout;
    Color = d.color;
  }
  return true;
}

bool CommonDialog::ShowPrinter() {
  QPrinter& target = printer ? *printer : Printer().qprinter();
  if (Flags & cdlPDPrintSetup) {
    if (!runPrinterSetup(target)) return cancelled();
    return true;
  }
  PrintDialog d;
  d.printer = &target;
  d.minPage = Min > 0 ? Min : 1;
  // A zero Min starts the page range at 1, and a zero Max lets it reach 9999.
  d.maxPage = Max > 0 ? Max : 9999;
  d.fromPage = FromPage;
  d.toPage = ToPage;
  d.copies = Copies > 0 ? Copies : 1;
  d.allowSelection = !(Flags & cdlPDNoSelection);
  d.selectionOnly = d.allowSelection && (Flags & cdlPDSelection);
  d.allowPageNumbers = !(Flags & cdlPDNoPageNums);
  d.pageNumbers = d.allowPageNumbers && (Flags & cdlPDPageNums);
  target.setCopyCount(d.copies);
  if (!runPrintDialog(d)) return cancelled();
  Copies = d.copies;
  target.setCopyCount(Copies);
  FromPage = d.fromPage;
  ToPage = d.toPage;
  // Selection takes precedence over page numbers, and leaving both flags clear means all pages
  // (cdlPDAllPages is 0).
  Flags &= ~(cdlPDSelection | cdlPDPageNums);
  if (d.selectionOnly) Flags |= cdlPDSelection;
  else if (d.pageNumbers) Flags |= cdlPDPageNums;
  return true;
}

bool CommonDialog::ShowHelp() {
  platform::HelpCommand command = platform::HelpCommand::Contents;
  // cdlHelpIndex, cdlHelpSetContents, cdlHelpForceFile, cdlHelpCommandHelp, zero and any unlisted
  // value all end up as Contents.
  switch (HelpCommand) {
    case cdlHelpContext:
    case cdlHelpContextPopup: command = platform::HelpCommand::Context; break;
    case cdlHelpQuit: command = platform::HelpCommand::Quit; break;
    case cdlHelpHelpOnHelp: command = platform::HelpCommand::HelpOnHelp; break;
    case cdlHelpFinder: command = platform::HelpCommand::Finder; break;
    case cdlHelpKey:
    case cdlHelpPartialKey: command = platform::HelpCommand::Key; break;
    default: command = platform::HelpCommand::Contents; break;
  }
  return WinHelp(HelpFile, command, HelpContext, HelpKey);
}

bool CommonDialog::setAction(int action) {
  switch (action) {
    case 1: return ShowOpen();
    case 2: return ShowSave();
    case 3: return ShowColor();
    case 4: return ShowFont();
    case 5: return ShowPrinter();
    case 6: return ShowHelp();
    default: return false;
  }
}

}  // namespace platform
