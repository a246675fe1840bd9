// File, Print: the print dialog decides what is printed; Cancel prints nothing.
#include <QDir>
#include <QFile>
#include <QPrinter>

#include "TessalyFixture.h"
#include "editor/EditCommands.h"
#include "platform/print/printer.h"
#include "testing/faults.h"
#include "testing/pdf.h"

namespace tessaly::testing {
namespace {

using TessalyPrint = TessalyTest;

// The tests' desktop has no printer: the user prints to this PDF file, chosen in the print dialog.
QString printedFile() { return folders().scratch + QStringLiteral("/printed.pdf"); }

QString printed() {
  const platform::testing::PdfDocument pdf = platform::testing::readPdf(printedFile());
  EXPECT_TRUE(pdf.ok) << pdf.error.toStdString();
  QStringList pages;
  for (int i = 0; i < pdf.pageCount(); ++i) pages << pdf.pageText(i);
  return pages.join(QLatin1Char('\n'));
}

TEST_F(TessalyPrint, WithNothingSelectedTheWholeDocumentIsPrinted) {
  start();
  editor()->setText(QStringLiteral("first line\r\nsecond line"));
  script().printToFile(printedFile(), [](platform::PrintDialog& d) {
    EXPECT_TRUE(d.allowSelection);
    EXPECT_FALSE(d.selectionOnly);
    EXPECT_FALSE(d.allowPageNumbers);
  });
  choose({"File", "Print"});
  EXPECT_FALSE(platform::Printer().isPrinting());
  const QString text = printed();
  EXPECT_TRUE(text.contains("first line")) << text.toStdString();
  EXPECT_TRUE(text.contains("second line")) << text.toStdString();
}

TEST_F(TessalyPrint, TheDialogsRangeChoiceIsHonoured) {
  start();
  editor()->setText(QStringLiteral("keep this and drop that"));
  editor()->setSelStart(0);
  editor()->setSelLength(9);

  script().printToFile(printedFile(), [](platform::PrintDialog& d) { EXPECT_TRUE(d.selectionOnly); });
  choose({"File", "Print"});
  QString text = printed();
  EXPECT_TRUE(text.contains("keep this")) << text.toStdString();
  EXPECT_FALSE(text.contains("drop that")) << text.toStdString();

  // The user switches to "All": the whole text, and the selection stays as it was.
  script().printToFile(printedFile(), [](platform::PrintDialog& d) { d.selectionOnly = false; });
  choose({"File", "Print"});
  text = printed();
  EXPECT_TRUE(text.contains("drop that")) << text.toStdString();
  EXPECT_EQ(editor()->SelText(), QStringLiteral("keep this"));
}

// U+2029 and the marks U+FDD0 and U+FDD1 print in their place as the editor shows them, as the mark
// of a character the font has no glyph for, whether the selection or all is printed.
TEST_F(TessalyPrint, CharactersALineCannotHoldPrintAsTheEditorShowsThem) {
  start();
  const QString line = QStringLiteral("a") + QChar(0x2029) + "b" + QChar(0xFDD0) + "c" + QChar(0xFDD1) + "d";
  const QChar mark(platform::testing::kMissingGlyph);
  const QString shown = QStringLiteral("a") + mark + "b" + mark + "c" + mark + "d";
  setTextAndSelect(line + QStringLiteral("\r\nnext line"), 0, int(line.size()));
  for (const bool selectionOnly : {true, false}) {
    script().printToFile(printedFile(), [&](platform::PrintDialog& d) { d.selectionOnly = selectionOnly; });
    choose({"File", "Print"});
    const platform::testing::PdfDocument pdf = platform::testing::readPdf(printedFile());
    ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
    EXPECT_EQ(pdf.lines(0), selectionOnly ? QStringList{shown} : (QStringList{shown, QStringLiteral("next line")}))
        << (selectionOnly ? "the selection" : "all");
  }
  EXPECT_EQ(editor()->SelText(), line);
}

// The print job, and the PDF file the dialog proposes, are named after the active document: its file's
// name without folder and last extension, or "Untitled".
TEST_F(TessalyPrint, TheJobIsNamedAfterTheActiveDocument) {
  start();
  const QString page = scratchFile("site/my.page.htm", "<P>page</P>");
  struct Case {
    const char* what;
    QString open;  // the file opened before printing; none: the untitled document
    QString name;
  };
  for (const Case& c : {Case{"untitled", QString(), "Untitled"}, Case{"saved", page, "my.page"}}) {
    SCOPED_TRACE(c.what);
    if (!c.open.isEmpty()) {
      script().chooseFile(c.open);
      choose({"File", "Open"});
      ASSERT_EQ(active()->Caption(), c.open);
    }
    QString named;
    script().printToFile(printedFile(), [&](platform::PrintDialog& d) { named = d.printer->docName(); });
    choose({"File", "Print"});
    EXPECT_EQ(named, c.name);
  }
}

TEST_F(TessalyPrint, CancelPrintsNothing) {
  start();
  editor()->setText(QStringLiteral("text"));
  script().cancelPrintDialog();
  choose({"File", "Print"});
  EXPECT_FALSE(QFile::exists(printedFile()));
  EXPECT_FALSE(platform::Printer().isPrinting());
}

// A desktop without printers: the print dialog's PDF file gets the text.
TEST_F(TessalyPrint, ThePdfFileChosenInTheDialogGetsTheText) {
  start();
  editor()->setText(QStringLiteral("<P>first</P>\r\n<P>second</P>"));
  const QString pdf = folders().scratch + QStringLiteral("/out.pdf");
  script().printToFile(pdf);
  choose({"File", "Print"});
  const platform::testing::PdfDocument doc = platform::testing::readPdf(pdf);
  ASSERT_TRUE(doc.ok) << doc.error.toStdString();
  EXPECT_EQ(doc.pageText(0), QStringLiteral("<P>first</P>\n<P>second</P>"));
  EXPECT_FALSE(platform::Printer().isPrinting());
}

TEST_F(TessalyPrint, APrintThatFailsIsReportedFromTheMenuAndTheToolbar) {
  start();
  editor()->setText(QStringLiteral("lost"));
  const QString pdf = folders().scratch + QStringLiteral("/removed/out.pdf");
  const QString why = QStringLiteral("Cannot print to \"%1\": No such file or directory").arg(pdf);
  script().printToFile(pdf).answer(why).printToFile(pdf).answer(why);
  choose({"File", "Print"});
  toolbarButton(toolbar(1), QStringLiteral("Print"))->trigger();
  EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_FALSE(platform::Printer().isPrinting());
}

// The system refuses the pages (a write limit, a full disk, a read-only folder): the print says why in
// the system's words, a PDF file printed there before stays as it was, and no new file is made.
TEST_F(TessalyPrint, APrintTheSystemRefusesSaysWhyAndLeavesTheFolderAsItWas) {
  start();
  editor()->setText(QStringLiteral("<P>the pages</P>"));
  const QString folder = scratchPath(QStringLiteral("out"));
  QDir().mkpath(folder);
  const QString earlier = folder + QStringLiteral("/x.pdf");
  script().printToFile(earlier);
  choose({"File", "Print"});
  ASSERT_EQ(platform::testing::readPdf(earlier).pageText(0), QStringLiteral("<P>the pages</P>"));

  platform::testing::checkRefusedWrites(earlier, [&](const platform::testing::WriteFault& fault, const QString& out) {
    script().printToFile(out).answer(QStringLiteral("Cannot print to \"%1\": %2").arg(out, fault.error));
    choose({"File", "Print"});
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_FALSE(platform::Printer().isPrinting());
  });
}

}  // namespace
}  // namespace tessaly::testing
