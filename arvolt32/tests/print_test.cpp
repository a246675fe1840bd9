// Printing a document from the frame's File menu: the print dialog (with its PDF choice) on the
// program's printer, which Print SetUp sets up; a print that fails is reported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/print/printer.h"
#include "testing/faults.h"
#include "testing/pdf.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::readPdf;
using platform::testing::scratchFile;
using platform::testing::script;

// A desktop without printers (the tests' own): pages go only where the print dialog says.
class ArvoltPrint : public testing::ArvoltTest {
 protected:
  TEditForm* document(const QByteArray& text) { return open(scratchFile("page.htm", text)); }

  // The lines printed on every page, in order.
  static QStringList printedLines(const QString& pdf) {
    const platform::testing::PdfDocument doc = readPdf(pdf);
    EXPECT_TRUE(doc.ok) << doc.error.toStdString();
    QStringList lines;
    for (int page = 0; page < doc.pageCount(); ++page) lines << doc.pageText(page).split('\n');
    return lines;
  }
};

TEST_F(ArvoltPrint, FilePrintWritesThePdfFileChosenInTheDialog) {
  document("<HTML>\r\n<BODY>\r\n<P>printed text</P>\r\n</BODY>\r\n</HTML>\r\n");
  const QString pdf = folders().scratch + "/page.pdf";
  script().printToFile(pdf, [](const platform::PrintDialog& d) {
    EXPECT_FALSE(d.allowSelection);  // nothing is selected
    EXPECT_EQ(d.printer->docName(), "page");
  });
  choose({"File", "Print"});
  EXPECT_EQ(printedLines(pdf), (QStringList{"<HTML>", "<BODY>", "<P>printed text</P>", "</BODY>", "</HTML>"}));
  EXPECT_FALSE(platform::Printer().isPrinting());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ArvoltPrint, TheSelectionAloneWhenTheUserChoosesIt) {
  TEditForm* e = document("first line\r\nsecond line\r\n");
  testing::select(e, 2, 0, 2, 6);
  const QString pdf = folders().scratch + "/part.pdf";
  script().printToFile(pdf, [](platform::PrintDialog& d) {
    EXPECT_TRUE(d.allowSelection);
    d.selectionOnly = true;
  });
  choose({"File", "Print"});
  EXPECT_EQ(printedLines(pdf), QStringList{"second"});
}

TEST_F(ArvoltPrint, WhatPrintSetUpChoseIsWherePrintPrints) {
  document("set up once\r\n");
  const QString pdf = folders().scratch + "/set-up.pdf";
  script().printerSetupToFile(pdf);
  choose({"File", "Print SetUp"});
  // The print dialog opens on that choice; the user just confirms it.
  script().acceptPrintDialog([&](const platform::PrintDialog& d) { EXPECT_EQ(d.printer->outputFileName(), pdf); });
  choose({"File", "Print"});
  EXPECT_EQ(printedLines(pdf), QStringList{"set up once"});
}

TEST_F(ArvoltPrint, APrintThatFailsIsReportedAndLeavesNothingOnScreen) {
  TEditForm* e = document("lost\r\n");
  // The folder of the chosen file is gone by the time the pages are written.
  const QString pdf = folders().scratch + "/removed/page.pdf";
  script()
      .printToFile(pdf)
      .answer(QStringLiteral("Cannot print %1.\nCannot print to \"%2\": No such file or directory").arg(e->Caption(), pdf),
              platform::mrOk);
  choose({"File", "Print"});
  EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
  EXPECT_EQ(script().prompts.value(0).title, "Error");
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_FALSE(platform::Printer().isPrinting());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Cancel prints nothing and says nothing.
  script().cancelPrintDialog();
  choose({"File", "Print"});
  EXPECT_EQ(script().prompts.size(), 1);
}

// The system refuses the pages (a write limit, a full disk, a read-only folder): the print says why in
// the system's words, a PDF file printed there before stays as it was, and no new file is made.
TEST_F(ArvoltPrint, APrintTheSystemRefusesSaysWhyAndLeavesTheFolderAsItWas) {
  TEditForm* e = document("<P>the pages</P>\r\n");
  const QString folder = folders().scratch + "/out";
  QDir().mkpath(folder);
  const QString earlier = folder + "/x.pdf";
  script().printToFile(earlier);
  choose({"File", "Print"});
  ASSERT_EQ(printedLines(earlier), QStringList{"<P>the pages</P>"});

  platform::testing::checkRefusedWrites(earlier, [&](const platform::testing::WriteFault& fault, const QString& out) {
    script().printToFile(out).answer(
        QStringLiteral("Cannot print %1.\nCannot print to \"%2\": %3").arg(e->Caption(), out, fault.error), platform::mrOk);
    choose({"File", "Print"});
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_FALSE(platform::Printer().isPrinting());
  });
}

}  // namespace
}  // namespace arvolt32
