// File, Print: the print dialog decides what is printed; Cancel prints nothing.
#include <QFile>

#include "TessalyFixture.h"
#include "editor/EditCommands.h"
#include "platform/printer.h"
#include "platform/testing/pdf.h"

namespace tessaly::testing {
namespace {

using TessalyPrint = TessalyTest;

QString printed() {
  const platform::testing::PdfDocument pdf = platform::testing::readPdf(platform::printerOutputFile());
  EXPECT_TRUE(pdf.ok) << pdf.error.toStdString();
  QStringList pages;
  for (int i = 0; i < pdf.pageCount(); ++i) pages << pdf.pageText(i);
  return pages.join(QLatin1Char('\n'));
}

TEST_F(TessalyPrint, WithNothingSelectedTheWholeDocumentIsPrinted) {
  start();
  editor()->setText(QStringLiteral("first line\r\nsecond line"));
  script().acceptPrintDialog([](platform::PrintDialog& d) {
    EXPECT_TRUE(d.allowSelection);
    EXPECT_FALSE(d.selectionOnly);
    EXPECT_FALSE(d.allowPageNumbers);
  });
  active()->mnuFilePrint_Click();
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

  script().acceptPrintDialog([](platform::PrintDialog& d) { EXPECT_TRUE(d.selectionOnly); });
  active()->mnuFilePrint_Click();
  QString text = printed();
  EXPECT_TRUE(text.contains("keep this")) << text.toStdString();
  EXPECT_FALSE(text.contains("drop that")) << text.toStdString();

  // The user switches to "All": the whole text, and the selection stays as it was.
  script().acceptPrintDialog([](platform::PrintDialog& d) { d.selectionOnly = false; });
  active()->mnuFilePrint_Click();
  text = printed();
  EXPECT_TRUE(text.contains("drop that")) << text.toStdString();
  EXPECT_EQ(editor()->SelText(), QStringLiteral("keep this"));
}

TEST_F(TessalyPrint, CancelPrintsNothing) {
  start();
  editor()->setText(QStringLiteral("text"));
  script().cancelPrintDialog();
  active()->mnuFilePrint_Click();
  EXPECT_FALSE(QFile::exists(platform::printerOutputFile()));
  EXPECT_FALSE(platform::Printer().isPrinting());
}

}  // namespace
}  // namespace tessaly::testing
