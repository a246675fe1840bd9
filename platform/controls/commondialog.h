#pragma once
// The forms run time's CommonDialog control: one object whose properties describe the next open, save,
// colour, font or print dialog or help request, and hold the user's choice afterwards. Every property
// keeps its value between uses: what a caller does not set is what the previous dialog left.
//
// With CancelError true, cancelling a dialog throws VBError(32755, "Cancel was selected.") (base/errors.h);
// otherwise the Show method returns false and no property changes (FileName stays as it was). The Show
// methods return true when the user chose. The dialogs themselves are those of dialogs/commondialogs.h, so that tests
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
  // Empty: the dialog's own title ("Open", "Save As").
  QString DialogTitle() const { return dialogTitle_; }
  void setDialogTitle(const QString& title) { dialogTitle_ = title; }
  // "Text|pattern;pattern|Text|pattern"
  QString Filter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }
  // 1-based; 0 means the first.
  int FilterIndex() const { return filterIndex_; }
  void setFilterIndex(int index) { filterIndex_ = index; }
  // In: the proposed name; out: the chosen full path.
  QString FileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  // Out: every chosen path (several with cdlOFNAllowMultiselect).
  QStringList FileNames() const { return fileNames_; }
  // Out: the chosen file's name without its folder.
  QString FileTitle() const { return fileTitle_; }
  QString InitDir() const { return initDir_; }
  void setInitDir(const QString& dir) { initDir_ = dir; }
  // With or without the dot ("htm", ".htm"); added to a saved name without one.
  QString DefaultExt() const { return defaultExt_; }
  void setDefaultExt(const QString& ext) { defaultExt_ = ext; }
  // The cdl* flags of the dialog shown next; cdlOFNReadOnly, cdlOFNExtensionDifferent, cdlPDSelection and
  // cdlPDPageNums also report the user's choice.
  long Flags() const { return flags_; }
  void setFlags(long flags) { flags_ = flags; }

  // --- colour and font ---
  // The colour dialog starts on it with cdlCCRGBInit; the font colour with cdlCFEffects.
  QColor Color() const { return color_; }
  void setColor(const QColor& color) { color_ = color; }
  QString FontName() const { return fontName_; }
  void setFontName(const QString& name) { fontName_ = name; }
  // Points; 0 lets the dialog choose.
  double FontSize() const { return fontSize_; }
  void setFontSize(double points) { fontSize_ = points; }
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool on) { fontBold_ = on; }
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool on) { fontItalic_ = on; }
  bool FontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool on) { fontUnderline_ = on; }
  bool FontStrikethru() const { return fontStrikethru_; }
  void setFontStrikethru(bool on) { fontStrikethru_ = on; }
  // Font sizes (cdlCFLimitSize) or the print dialog's pages; 0: no limit.
  int Min() const { return min_; }
  void setMin(int min) { min_ = min; }
  int Max() const { return max_; }
  void setMax(int max) { max_ = max; }

  // --- print ---
  int Copies() const { return copies_; }
  void setCopies(int copies) { copies_ = copies; }
  int FromPage() const { return fromPage_; }
  void setFromPage(int page) { fromPage_ = page; }
  int ToPage() const { return toPage_; }
  void setToPage(int page) { toPage_ = page; }
  // The printer the print dialog sets up; nullptr: the Printer object's.
  QPrinter* printer() const { return printer_; }
  void setPrinter(QPrinter* printer) { printer_ = printer; }

  // --- help ---
  QString HelpFile() const { return helpFile_; }
  void setHelpFile(const QString& path) { helpFile_ = path; }
  int HelpCommand() const { return helpCommand_; }  // cdlHelp*
  void setHelpCommand(int command) { helpCommand_ = command; }
  int HelpContext() const { return helpContext_; }
  void setHelpContext(int context) { helpContext_ = context; }
  QString HelpKey() const { return helpKey_; }
  void setHelpKey(const QString& key) { helpKey_ = key; }

  bool CancelError() const { return cancelError_; }
  void setCancelError(bool on) { cancelError_ = on; }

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

  QString dialogTitle_;
  QString filter_;
  int filterIndex_ = 0;
  QString fileName_;
  QStringList fileNames_;
  QString fileTitle_;
  QString initDir_;
  QString defaultExt_;
  long flags_ = 0;
  QColor color_ = Qt::black;
  QString fontName_;
  double fontSize_ = 0;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  bool fontUnderline_ = false;
  bool fontStrikethru_ = false;
  int min_ = 0;
  int max_ = 0;
  int copies_ = 1;
  int fromPage_ = 0;
  int toPage_ = 0;
  QPrinter* printer_ = nullptr;
  QString helpFile_;
  int helpCommand_ = 0;
  int helpContext_ = 0;
  QString helpKey_;
  bool cancelError_ = false;
};

}  // namespace platform
