/*
 * Tests CommonDialog through the test script, which queues the answer to the next file, colour,
 * font, print or help dialog and records what each dialog was shown. The file covers properties
 * that carry over from one show to the next, what cancel does with and without CancelError, the
 * colour dialog's starting colour, how colour numbers are packed, when font effects apply, printer
 * selection flags, and help requests.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QPrinter>

#include "platform/base/vbcolor.h"
#include "platform/controls/commondialog.h"
#include "platform/windows/handlers.h"
#include "testing/script.h"

namespace platform {
namespace {

using testing::folders;
using testing::script;

// Descriptions and patterns alternate, separated by |; the save test compares the whole string as
// it was set.
const char* const kHtmlFilter =
    "HTML Files (*.htm; *.html)|*.htm; *.*htm; *.html; *.*html|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

TEST(CommonDialog, PropertiesACallerDoesNotSetKeepWhatTheLastDialogLeft) {
  CommonDialog dlg;
  const QString dir = folders().scratch;
  // An open dialog sets everything...
  dlg.setCancelError(true);
  dlg.setDialogTitle("Open HTML document");
  dlg.setFilter(kHtmlFilter);
  dlg.setDefaultExt(".htm");
  dlg.setFlags(cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNFileMustExist);
  dlg.setInitDir(dir);
  // Empty, so the chosen file supplies the name.
  dlg.setFileName("");
  script().chooseFile(dir + "/one.htm", [](const FileDialog& d) {
    EXPECT_EQ(d.mode, FileDialog::Mode::Open);
    EXPECT_EQ(d.title, "Open HTML document");
    EXPECT_EQ(d.filterIndex, 1);
    // The dialog gets the default extension without its leading dot.
    EXPECT_EQ(d.defaultExt, "htm");
    EXPECT_TRUE(d.fileMustExist);
    EXPECT_FALSE(d.readOnlyBox);
  });
  ASSERT_TRUE(dlg.ShowOpen());
  EXPECT_EQ(dlg.FileName(), dir + "/one.htm");
  EXPECT_EQ(dlg.FileTitle(), "one.htm");

  // ...the save dialog after it sets only filter, flags and name, and still gets the title, the folder
  // and the default extension, which a typed name without one receives.
  dlg.setFileName("");
  dlg.setFlags(cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNCreatePrompt);
  // No title is set for the save, so the title from the open carries over.
  script().chooseFile(dir + "/page", [&](const FileDialog& d) {
    EXPECT_EQ(d.mode, FileDialog::Mode::Save);
    EXPECT_EQ(d.title, "Open HTML document");
    EXPECT_EQ(d.initialDir, dir);
    EXPECT_EQ(d.filter, kHtmlFilter);
    EXPECT_TRUE(d.overwritePrompt);
  });
  ASSERT_TRUE(dlg.ShowSave());
  // The typed name "page" had no extension, so ".htm" was added.
  EXPECT_EQ(dlg.FileName(), dir + "/page.htm");
  EXPECT_EQ(dlg.FileTitle(), "page.htm");
  EXPECT_TRUE(dlg.CancelError());

  // A control that never had a default extension saves the name as typed.
  CommonDialog fresh;
  // A new control with no default extension set.
  script().chooseFile(dir + "/page");
  ASSERT_TRUE(fresh.ShowSave());
  EXPECT_EQ(fresh.FileName(), dir + "/page");
}

TEST(CommonDialog, CancelThrowsWithCancelErrorAndOtherwiseChangesNothing) {
  CommonDialog dlg;
  dlg.setFileName("kept.htm");
  dlg.setFilterIndex(2);
  dlg.setColor(QColor(1, 2, 3));
  dlg.setFontName("Courier New");

  // Each entry queues a cancel and then shows that kind of dialog.
  const std::pair<const char*, std::function<bool()>> shows[] = {
      {"open", [&] { script().cancelFileDialog(); return dlg.ShowOpen(); }},
      {"save", [&] { script().cancelFileDialog(); return dlg.ShowSave(); }},
      {"colour", [&] { script().cancelColorDialog(); return dlg.ShowColor(); }},
      {"font", [&] { script().cancelFontDialog(); return dlg.ShowFont(); }},
      {"printer", [&] { script().cancelPrintDialog(); return dlg.ShowPrinter(); }},
  };
  for (const auto& [what, show] : shows) {
    dlg.setCancelError(false);
    // With CancelError off, a cancel returns false; with it on, the same cancel throws.
    EXPECT_FALSE(show()) << what;
    dlg.setCancelError(true);
    try {
      show();
      ADD_FAILURE() << what << ": no error on cancel";
    } catch (const VBError& e) {
      EXPECT_EQ(e.number(), 32755) << what;
      EXPECT_EQ(e.message(), "Cancel was selected.") << what;
    }
  }
  // None of the cancelled shows changed a property.
  EXPECT_EQ(dlg.FileName(), "kept.htm");
  EXPECT_EQ(dlg.FilterIndex(), 2);
  EXPECT_EQ(dlg.Color(), QColor(1, 2, 3));
  EXPECT_EQ(dlg.FontName(), "Courier New");
}

TEST(CommonDialog, ColourDialogStartsOnTheLastColourOnlyWhenAsked) {
  CommonDialog dlg;
  dlg.setCancelError(true);
  script().chooseColor(QColor(0xAB, 0xCD, 0xEF));
  ASSERT_TRUE(dlg.ShowColor());  // no flags: starts on black
  EXPECT_EQ(dlg.Color(), QColor(0xAB, 0xCD, 0xEF));
  dlg.setFlags(cdlCCRGBInit);
  script().chooseColor(Qt::red);
  ASSERT_TRUE(dlg.ShowColor());
  ASSERT_EQ(script().colorDialogs.size(), 2);
  // The first colour dialog started on black; the second, with cdlCCRGBInit, started on the colour
  // the first one chose.
  EXPECT_EQ(script().colorDialogs[0].color, QColor(Qt::black));
  EXPECT_EQ(script().colorDialogs[1].color, QColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(dlg.Color(), QColor(Qt::red));
}

TEST(CommonDialog, ColourNumbersPutRedInTheLowestByte) {
  // Red sits in the low byte and blue in the third, so (0xAB, 0xCD, 0xEF) packs to 0xEFCDAB.
  const std::pair<QColor, qint32> cases[] = {
      {QColor(0, 0, 0), 0}, {QColor(255, 0, 0), 255}, {QColor(0, 0, 255), 255 * 65536},
      {QColor(0xAB, 0xCD, 0xEF), 0xEFCDAB}, {QColor(255, 255, 255), 0xFFFFFF},
  };
  for (const auto& [color, number] : cases) {
    EXPECT_EQ(vbColor(color), number) << color.name().toStdString();
    EXPECT_EQ(fromVBColor(number), color) << number;
  }
  EXPECT_EQ(fromVBColor(0x80000008), QGuiApplication::palette().color(QPalette::Text));  // window text
  EXPECT_EQ(fromVBColor(0x80000005), QGuiApplication::palette().color(QPalette::Base));  // window
}

TEST(CommonDialog, FontDialogTakesEffectsOnlyWhenOffered) {
  CommonDialog dlg;
  dlg.setFontName("MS Sans Serif");
  dlg.setFontSize(8);
  dlg.setFontBold(true);
  dlg.setColor(QColor(0, 0, 128));
  // cdlCFEffects offers underline, strike-out and colour.
  dlg.setFlags(cdlCFBoth | cdlCFEffects);
  script().chooseFont([](FontDialog& d) {
    EXPECT_EQ(d.name, "MS Sans Serif");
    EXPECT_EQ(d.size, 8);
    EXPECT_TRUE(d.bold);
    EXPECT_TRUE(d.effects);
    EXPECT_EQ(d.color, QColor(0, 0, 128));
    d.name = "Courier New";
    d.size = 12;
    d.bold = false;
    d.underline = true;
    d.strikeout = true;
    d.color = Qt::red;
  });
  ASSERT_TRUE(dlg.ShowFont());
  EXPECT_EQ(dlg.FontName(), "Courier New");
  EXPECT_EQ(dlg.FontSize(), 12);
  EXPECT_FALSE(dlg.FontBold());
  EXPECT_TRUE(dlg.FontUnderline());
  EXPECT_TRUE(dlg.FontStrikethru());
  EXPECT_EQ(dlg.Color(), QColor(Qt::red));

  dlg.setFlags(cdlCFBoth);  // no effects: underline, strike-out and colour stay
  script().chooseFont([](FontDialog& d) {
    EXPECT_FALSE(d.effects);
    d.name = "Arial";
    d.underline = false;
    d.color = Qt::green;
  });
  ASSERT_TRUE(dlg.ShowFont());
  EXPECT_EQ(dlg.FontName(), "Arial");
  EXPECT_TRUE(dlg.FontUnderline());
  // Still red, although the handler chose green.
  EXPECT_EQ(dlg.Color(), QColor(Qt::red));
}

TEST(CommonDialog, PrinterDialogOpensOnTheSelectionAndReportsTheChoice) {
  CommonDialog dlg;
  QPrinter printer;
  dlg.setPrinter(&printer);
  dlg.setCancelError(true);
  // With cdlPDSelection the dialog opens set to print the selection, and the flag stays because
  // the handler kept that setting.
  dlg.setFlags(cdlPDReturnDC | cdlPDNoPageNums | cdlPDSelection);
  script().acceptPrintDialog([&](PrintDialog& d) {
    EXPECT_EQ(d.printer, &printer);
    EXPECT_TRUE(d.allowSelection);
    EXPECT_TRUE(d.selectionOnly);
    EXPECT_FALSE(d.allowPageNumbers);
    d.copies = 3;
  });
  ASSERT_TRUE(dlg.ShowPrinter());
  EXPECT_EQ(dlg.Flags() & cdlPDSelection, cdlPDSelection);
  EXPECT_EQ(dlg.Copies(), 3);

  dlg.setFlags(cdlPDReturnDC | cdlPDNoPageNums);
  script().acceptPrintDialog([](PrintDialog& d) { EXPECT_FALSE(d.selectionOnly); });
  ASSERT_TRUE(dlg.ShowPrinter());
  // The handler left selection off, so the flag is cleared.
  EXPECT_EQ(dlg.Flags() & cdlPDSelection, 0);

  dlg.setFlags(cdlPDPrintSetup);
  // With cdlPDPrintSetup the setup dialog is shown instead, and accepting it makes ShowPrinter
  // succeed.
  script().acceptPrinterSetup();
  EXPECT_TRUE(dlg.ShowPrinter());
}

TEST(CommonDialog, HelpGoesToTheHelpFileAtItsContext) {
  CommonDialog dlg;
  dlg.setHelpFile("c:\\dovrahtml\\dovrahtml.hlp");
  dlg.setHelpCommand(cdlHelpContext);
  dlg.setHelpContext(150);
  // Action 6 makes the same help request as ShowHelp, as the first recorded request shows.
  EXPECT_TRUE(dlg.setAction(6));
  dlg.setHelpCommand(cdlHelpContents);
  EXPECT_TRUE(dlg.ShowHelp());
  ASSERT_EQ(script().helpRequests.size(), 2);
  EXPECT_EQ(script().helpRequests[0].helpFile, "c:\\dovrahtml\\dovrahtml.hlp");
  EXPECT_EQ(script().helpRequests[0].command, HelpCommand::Context);
  EXPECT_EQ(script().helpRequests[0].context, 150);
  EXPECT_EQ(script().helpRequests[1].command, HelpCommand::Contents);
  // When the help request fails, ShowHelp returns false.
  script().helpSucceeds = false;
  EXPECT_FALSE(dlg.ShowHelp());
}

}  // namespace
}  // namespace platform
