#pragma once
// The forms run time's CommonDialog control: one object whose properties describe the next open, save,
// colour, font or print dialog or help request, and hold the user's choice afterwards. Every property
// keeps its value between uses: what a caller does not set is what the previous dialog left.
//
// With CancelError true, cancelling a dialog throws VBError(32755, "Cancel was selected.") (errors.h);
// otherwise the Show method returns false and no property changes (FileName stays as it was). The Show
// methods return true when the user chose. The dialogs themselves are those of dialogs.h, so that tests
// answer them with the scripted user.

#include <QColor>
#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

// Flags of the file dialogs.
constexpr long cdlOFNReadOnly = 0x1;
constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr long cdlOFNHideReadOnly = 0x4;
constexpr long cdlOFNNoChangeDir = 0x8;
constexpr long cdlOFNHelpButton = 0x10;
constexpr long cdlOFNNoValidate = 0x100;
constexpr long cdlOFNAllowMultiselect = 0x200;
constexpr long cdlOFNExtensionDifferent = 0x400;
constexpr long cdlOFNPathMustExist = 0x800;
constexpr long cdlOFNFileMustExist = 0x1000;
constexpr long cdlOFNCreatePrompt = 0x2000;
constexpr long cdlOFNShareAware = 0x4000;
constexpr long cdlOFNNoReadOnlyReturn = 0x8000;
constexpr long cdlOFNNoLongNames = 0x40000;
constexpr long cdlOFNExplorer = 0x80000;
constexpr long cdlOFNNoDereferenceLinks = 0x100000;
constexpr long cdlOFNLongNames = 0x200000;
// Flags of the colour dialog.
constexpr long cdlCCRGBInit = 0x1;
constexpr long cdlCCFullOpen = 0x2;
constexpr long cdlCCPreventFullOpen = 0x4;
constexpr long cdlCCHelpButton = 0x8;
// Flags of the font dialog.
constexpr long cdlCFScreenFonts = 0x1;
constexpr long cdlCFPrinterFonts = 0x2;
constexpr long cdlCFBoth = 0x3;
constexpr long cdlCFHelpButton = 0x4;
constexpr long cdlCFEffects = 0x100;
constexpr long cdlCFApply = 0x200;
constexpr long cdlCFANSIOnly = 0x400;
constexpr long cdlCFNoVectorFonts = 0x800;
constexpr long cdlCFNoSimulations = 0x1000;
constexpr long cdlCFLimitSize = 0x2000;
constexpr long cdlCFFixedPitchOnly = 0x4000;
constexpr long cdlCFWYSIWYG = 0x8000;
constexpr long cdlCFForceFontExist = 0x10000;
constexpr long cdlCFScalableOnly = 0x20000;
constexpr long cdlCFTTOnly = 0x40000;
constexpr long cdlCFNoFaceSel = 0x80000;
constexpr long cdlCFNoStyleSel = 0x100000;
constexpr long cdlCFNoSizeSel = 0x200000;
// Flags of the print dialog.
constexpr long cdlPDAllPages = 0x0;
constexpr long cdlPDSelection = 0x1;
constexpr long cdlPDPageNums = 0x2;
constexpr long cdlPDNoSelection = 0x4;
constexpr long cdlPDNoPageNums = 0x8;
constexpr long cdlPDCollate = 0x10;
constexpr long cdlPDPrintToFile = 0x20;
constexpr long cdlPDPrintSetup = 0x40;
constexpr long cdlPDNoWarning = 0x80;
constexpr long cdlPDReturnDC = 0x100;
constexpr long cdlPDReturnIC = 0x200;
constexpr long cdlPDReturnDefault = 0x400;
constexpr long cdlPDHelpButton = 0x800;
constexpr long cdlPDUseDevModeCopies = 0x40000;
constexpr long cdlPDDisablePrintToFile = 0x80000;
constexpr long cdlPDHidePrintToFile = 0x100000;
// HelpCommand values.
constexpr int cdlHelpContext = 0x1;
constexpr int cdlHelpQuit = 0x2;
constexpr int cdlHelpIndex = 0x3;
constexpr int cdlHelpContents = 0x3;
constexpr int cdlHelpHelpOnHelp = 0x4;
constexpr int cdlHelpSetIndex = 0x5;
constexpr int cdlHelpSetContents = 0x5;
constexpr int cdlHelpContextPopup = 0x8;
constexpr int cdlHelpForceFile = 0x9;
constexpr int cdlHelpFinder = 0xB;
constexpr int cdlHelpKey = 0x101;
constexpr int cdlHelpCommandHelp = 0x102;
constexpr int cdlHelpPartialKey = 0x105;

class CommonDialog {
 public:
  // --- file dialogs ---
  QString DialogTitle;   // empty: the dialog's own title ("Open", "Save As")
  QString Filter;        // "Text|pattern;pattern|Text|pattern"
  int FilterIndex = 0;   // 1-based; 0 means the first
  QString FileName;      // in: the proposed name; out: the chosen full path
  QStringList FileNames; // out: every chosen path (several with cdlOFNAllowMultiselect)
  QString FileTitle;     // out: the chosen file's name without its folder
  QString InitDir;
  QString DefaultExt;    // with or without the dot ("htm", ".htm"); added to a saved name without one
  long Flags = 0;        // the cdl* flags of the dialog shown next; cdlOFNReadOnly, cdlOFNExtensionDifferent,
                         // cdlPDSelection and cdlPDPageNums also report the user's choice

  // --- colour and font ---
  QColor Color = Qt::black;  // the colour dialog starts on it with cdlCCRGBInit; the font colour with cdlCFEffects
  QString FontName;
  double FontSize = 0;        // points; 0 lets the dialog choose
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  int Min = 0;                // font sizes (cdlCFLimitSize) or the print dialog's pages; 0: no limit
  int Max = 0;

  // --- print ---
  int Copies = 1;
  int FromPage = 0;
  int ToPage = 0;
  QPrinter* printer = nullptr;  // the printer the print dialog sets up; nullptr: the Printer object's

  // --- help ---
  QString HelpFile;
  int HelpCommand = 0;  // cdlHelp*
  int HelpContext = 0;
  QString HelpKey;

  bool CancelError = false;

  bool ShowOpen();
  bool ShowSave();
  bool ShowColor();
  bool ShowFont();
  // The print dialog, or the printer set-up dialog with cdlPDPrintSetup.
  bool ShowPrinter();
  // Shows the help file as HelpCommand says (help.h); false when it could not be shown.
  bool ShowHelp();
  // The Action property: 1 open, 2 save, 3 colour, 4 font, 5 printer, 6 help.
  bool setAction(int action);

 private:
  bool showFile(bool save);
  bool cancelled();
};

}  // namespace platform
