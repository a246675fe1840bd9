#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "platform/printer.h"
#include "platform/richtextbox.h"
#include "platform/testing/faults.h"
#include "platform/testing/pdf.h"
#include "platform/testing/script.h"
#include "platform/textbox.h"
#include "platform/tledit.h"


namespace platform {
namespace {

using testing::folders;
using testing::PdfDocument;
using testing::readPdf;

// Files a document left behind in a folder while it was being drawn.
QStringList leftovers(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral(".printing-*")}, QDir::Files | QDir::Hidden);
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12)); }
  void TearDown() override {
    if (p.isPrinting()) p.KillDoc();
  }

  // The top left corner of the printable area on the page, in points.
  QPointF origin() { return p.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft(); }
  double ascentPoints() {
    return QFontMetricsF(p.Font(), &p.qprinter()).ascent() * 72.0 / p.qprinter().resolution();
  }
  PdfDocument printed() {
    const PdfDocument doc = readPdf(printerOutputFile());
    EXPECT_TRUE(doc.ok) << doc.error.toStdString();
    return doc;
  }

  VBPrinter& p = Printer();
};

TEST_F(PrinterTest, TextLandsWhereCurrentXAndCurrentYSay) {
  const int line = p.TextHeight();
  ASSERT_GT(line, 0);
  p.CurrentX = 1440;
  p.CurrentY = 2880;
  p.Print("Hello printer");
  EXPECT_EQ(p.CurrentX, 0);
  EXPECT_EQ(p.CurrentY, 2880 + line);

  p.PrintInline("Left");
  EXPECT_EQ(p.CurrentX, p.TextWidth("Left"));
  EXPECT_EQ(p.CurrentY, 2880 + line);
  p.PrintInline("Right");
  p.Print();
  p.Print("Third");
  EXPECT_EQ(p.CurrentY, 2880 + 3 * line);
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();

  const PdfDocument doc = printed();
  ASSERT_EQ(doc.pageCount(), 1);
  const auto* hello = doc.find("Hello printer");
  const auto* left = doc.find("Left");
  const auto* right = doc.find("Right");
  const auto* third = doc.find("Third");
  ASSERT_TRUE(hello && left && right && third) << doc.pageText(0).toStdString();
  // Twips are twentieths of a point; the text's top is at CurrentY, its baseline one ascent lower.
  EXPECT_NEAR(hello->x, origin().x() + 1440 / 20.0, 0.5);
  EXPECT_NEAR(hello->y, origin().y() + 2880 / 20.0 + ascentPoints(), 0.5);
  EXPECT_NEAR(left->x, origin().x(), 0.5);
  EXPECT_NEAR(left->y - hello->y, line / 20.0, 0.5);
  EXPECT_NEAR(right->x - left->x, p.TextWidth("Left") / 20.0, 0.5);
  EXPECT_NEAR(right->y, left->y, 0.01);
  EXPECT_NEAR(third->y - left->y, line / 20.0, 0.5);
  // The page is as wide and high as Width and Height say.
  EXPECT_NEAR(doc.pages[0].width() * 20, p.Width(), 20);
  EXPECT_NEAR(doc.pages[0].height() * 20, p.Height(), 20);
  EXPECT_LT(p.ScaleWidth(), p.Width());
}

TEST_F(PrinterTest, NewPageCountsPagesAndStartsAtTheTop) {
  EXPECT_EQ(p.Page(), 1);
  p.Print("one");
  p.NewPage();
  EXPECT_EQ(p.Page(), 2);
  EXPECT_EQ(p.CurrentY, 0);
  p.Print("two");
  p.NewPage();
  p.Print("three");
  EXPECT_EQ(p.Page(), 3);
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(p.Page(), 1);
  EXPECT_FALSE(p.isPrinting());

  const PdfDocument doc = printed();
  ASSERT_EQ(doc.pageCount(), 3);
  EXPECT_EQ(doc.pageText(0), "one");
  EXPECT_EQ(doc.pageText(1), "two");
  EXPECT_EQ(doc.pageText(2), "three");
  EXPECT_NEAR(doc.find("two")->y, doc.find("one")->y, 0.01);
  // The raw file agrees: one page object per page.
  const QString raw = QString::fromLatin1(testing::readFile(printerOutputFile()));
  EXPECT_EQ(raw.count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 3);
}

TEST_F(PrinterTest, KillDocLeavesNoOutput) {
  const QString out = printerOutputFile();
  const QString folder = QFileInfo(out).absolutePath();
  p.Print("dropped");
  p.NewPage();
  p.Print("dropped too");
  EXPECT_TRUE(p.isPrinting());
  p.KillDoc();
  EXPECT_FALSE(p.isPrinting());
  EXPECT_EQ(p.Page(), 1);
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_TRUE(leftovers(folder).isEmpty()) << leftovers(folder).join(' ').toStdString();

  // An earlier output stays as it was.
  testing::writeFile(out, "earlier output");
  p.Print("dropped");
  p.KillDoc();
  EXPECT_EQ(testing::readFile(out), "earlier output");
  // Ending a document that never started sends nothing.
  EXPECT_TRUE(p.EndDoc());
  EXPECT_EQ(testing::readFile(out), "earlier output");
}

TEST_F(PrinterTest, EndDocReplacesAnEarlierOutputWhole) {
  const QString out = printerOutputFile();
  testing::writeFile(out, "earlier output");
  p.Print("new pages");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_TRUE(p.lastError().isEmpty());
  const PdfDocument doc = printed();
  EXPECT_EQ(doc.pageText(0), "new pages");
  EXPECT_TRUE(leftovers(QFileInfo(out).absolutePath()).isEmpty());
}

TEST_F(PrinterTest, APrintedFileGetsTheAccessOfTheFileItReplacesOrOfANewFile) {
  const QString out = printerOutputFile();
  const mode_t mask = ::umask(0022);
  p.Print("new file");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  ::chmod(QFile::encodeName(out).constData(), 0640);
  p.Print("replaced");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(printed().pageText(0), "replaced");
  ::umask(mask);
}

TEST_F(PrinterTest, WithoutPrinterOrOutputFileEndDocFails) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this system has a printer";
  setPrinterOutputFile(QString());
  QString why;
  EXPECT_FALSE(printerReady(&why));
  EXPECT_EQ(why, "No printer is installed. Install a printer and try again.");
  const int before = int(leftovers(QDir::tempPath()).size());
  p.Print("nowhere to go");
  EXPECT_FALSE(p.EndDoc());
  EXPECT_EQ(p.lastError(), "No printer is installed. Install a printer and try again.");
  EXPECT_FALSE(p.isPrinting());
  EXPECT_EQ(leftovers(QDir::tempPath()).size(), before);
}

TEST_F(PrinterTest, UnwritableOutputIsReportedAndTheNextDocumentPrints) {
  const QString bad = folders().scratch + "/missing/out.pdf";
  setPrinterOutputFile(bad);
  EXPECT_TRUE(printerReady());
  p.Print("lost");
  EXPECT_EQ(p.painter(), nullptr);
  // Said as soon as the document cannot be opened, and again by EndDoc.
  EXPECT_TRUE(p.lastError().contains("missing")) << p.lastError().toStdString();
  EXPECT_FALSE(p.EndDoc());
  EXPECT_TRUE(p.lastError().contains("missing")) << p.lastError().toStdString();
  EXPECT_FALSE(p.isPrinting());

  setPrinterOutputFile(folders().scratch + "/good.pdf");
  p.Print("found");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(printed().pageText(0), "found");
}

TEST_F(PrinterTest, PagesTheSystemRefusesReplaceNothingAndAreReportedWithItsReason) {
  const QString folder = folders().scratch + "/out";
  const QString earlier = folder + "/x.pdf";
  setPrinterOutputFile(earlier);
  QDir().mkpath(folder);
  p.Print("earlier pages");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  ASSERT_EQ(printed().pageText(0), "earlier pages");

  testing::checkRefusedWrites(earlier, [&](const testing::WriteFault& fault, const QString& out) {
    setPrinterOutputFile(out);
    for (int page = 0; page < 3; ++page) {
      for (int line = 0; line < 40; ++line) p.Print(QStringLiteral("page %1, line %2 of the new pages").arg(page).arg(line));
      p.NewPage();
    }
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.lastError(), QStringLiteral("Cannot print to \"%1\": %2").arg(out, fault.error));
    EXPECT_FALSE(p.isPrinting());
  });
  // The next document, with room to write it, prints.
  setPrinterOutputFile(earlier);
  p.Print("found room");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(printed().pageText(0), "found room");
}

// U+2029 and the document's own marks U+FDD0 and U+FDD1, which the text controls hold in a line as
// stand-ins, print in their place as the controls show them, as the mark of a character the font has no
// glyph for: none of them vanishes, breaks the line or takes another's place.
TEST_F(PrinterTest, EveryTextControlPrintsTheCharactersItsTextHolds) {
  const QString line = QStringLiteral("a") + QChar(0x2029) + "b" + QChar(0xFDD0) + "c" + QChar(0xFDD1) + "d";
  const QString text = line + "\r\nnext line";
  const QChar mark(testing::kMissingGlyph);
  const QStringList expected{QStringLiteral("a") + mark + "b" + mark + "c" + mark + "d", "next line"};

  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(testing::scratchFile("odd.htm", text.toUtf8())));
  ASSERT_EQ(edit.LineText(1), line);
  RichTextBox rich;
  rich.setText(text);
  TextBox plain;
  plain.setText(text);
  ASSERT_EQ(plain.Text(), text);

  struct Path {
    const char* name;
    std::function<bool()> print;
  };
  const std::vector<Path> paths{
      {"editor, all",
       [&] {
         testing::script().acceptPrintDialog();
         return edit.Print();
       }},
      {"editor, the selection",
       [&] {
         edit.SelectAll();
         testing::script().acceptPrintDialog([](PrintDialog& d) { d.selectionOnly = true; });
         return edit.Print();
       }},
      {"rich text box, all", [&] { return rich.SelPrint(p) && p.EndDoc(); }},
      {"rich text box, the selection",
       [&] {
         rich.setSelStart(0);
         rich.setSelLength(int(text.size()));
         return rich.SelPrint(p) && p.EndDoc();
       }},
      {"text box, line by line on the Printer object",
       [&] {
         p.Print(plain.Text());
         return p.EndDoc();
       }},
  };
  for (const Path& path : paths) {
    QFile::remove(printerOutputFile());
    ASSERT_TRUE(path.print()) << path.name << ": " << p.lastError().toStdString();
    EXPECT_EQ(printed().lines(0), expected) << path.name;
  }
  // Measured as drawn: the mark has a width of its own.
  EXPECT_GT(p.TextWidth(QString(QChar(0x2029))), 0);
}

TEST_F(PrinterTest, AFileChosenInAPrintDialogReceivesThePages) {
  const QString chosen = folders().scratch + "/chosen.pdf";
  setPrinterOutputFile(QString());
  p.qprinter().setOutputFileName(chosen);
  p.Print("to the chosen file");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(readPdf(chosen).pageText(0), "to the chosen file");
  EXPECT_EQ(p.qprinter().outputFileName(), chosen);
  p.qprinter().setOutputFileName(QString());
}

TEST_F(PrinterTest, FontsApplyToPrintAndMeasures) {
  p.setFontName("DejaVu Serif");
  p.setFontSize(20);
  p.setFontBold(true);
  const int bigHeight = p.TextHeight();
  const int bigWidth = p.TextWidth("Big bold");
  const double bigAscent = ascentPoints();
  p.Print("Big bold");
  p.setFont(QFont("DejaVu Sans", 8));
  EXPECT_LT(p.TextHeight(), bigHeight);
  EXPECT_LT(p.TextWidth("Big bold"), bigWidth);
  p.setFontItalic(true);
  const double smallAscent = ascentPoints();
  p.Print("small italic");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();

  const PdfDocument doc = printed();
  const auto* big = doc.find("Big bold");
  const auto* small = doc.find("small italic");
  ASSERT_TRUE(big && small) << doc.pageText(0).toStdString();
  EXPECT_EQ(big->font, "DejaVuSerif-Bold");
  EXPECT_NEAR(big->size, 20, 0.1);
  EXPECT_EQ(small->font, "DejaVuSans-Oblique");
  EXPECT_NEAR(small->size, 8, 0.1);
  EXPECT_NEAR(big->y, origin().y() + bigAscent, 0.5);
  EXPECT_NEAR(small->y, origin().y() + bigHeight / 20.0 + smallAscent, 0.5);
}

TEST_F(PrinterTest, LineMovesTheCurrentPoint) {
  p.Line(0, 0, 1440, 720);
  EXPECT_EQ(p.CurrentX, 1440);
  EXPECT_EQ(p.CurrentY, 720);
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(printed().pageCount(), 1);
}

TEST_F(PrinterTest, EditorsDrawOnThePainterOfTheDocument) {
  QPainter* painter = p.painter();
  ASSERT_NE(painter, nullptr);
  EXPECT_TRUE(p.isPrinting());
  QTextDocument text;
  text.setPlainText("editor text");
  text.drawContents(painter);
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(printed().pageText(0), "editor text");
}

TEST_F(PrinterTest, PreparedPrintersWriteTheOutputFile) {
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), printerOutputFile());
  QTextDocument text;
  text.setPlainText("from a dialog");
  text.print(&printer);
  EXPECT_NE(printed().find("from a dialog"), nullptr);

  setPrinterOutputFile(QString());
  QPrinter untouched(QPrinter::HighResolution);
  const auto format = untouched.outputFormat();
  preparePrinter(untouched);
  EXPECT_EQ(untouched.outputFormat(), format);
  EXPECT_TRUE(untouched.outputFileName().isEmpty());
}

// Finished pages that cannot be written whole to their PDF (a write limit, a full disk, a folder the
// user may not write to) are reported with the system's reason, and the PDF printed before stays.
TEST(PrintPdf, AFailedWriteSaysTheSystemsReasonAndKeepsTheEarlierFile) {
  const QString folder = folders().scratch + "/out";
  const QString file = folder + "/pages.pdf";
  const QByteArray pages = "%PDF-1.4\n" + QByteArray(64 * 1024, 'x');
  for (const testing::WriteFault& fault : testing::writeFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    testing::writeFile(file, "%PDF-earlier");
    testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      QString error;
      EXPECT_FALSE(printPdf(pages, printer, &error));
      EXPECT_EQ(error, "Cannot write \"" + file + "\": " + fault.error);
      EXPECT_EQ(testing::readFile(file), "%PDF-earlier");
    });
    EXPECT_EQ(testing::readFile(file), "%PDF-earlier");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"pages.pdf"});
  }
}

}  // namespace
}  // namespace platform
