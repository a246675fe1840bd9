#include <QCoreApplication>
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
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "platform/controls/richtextbox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/tledit.h"
#include "platform/print/printer.h"
#include "testing/faults.h"
#include "testing/pdf.h"
#include "testing/script.h"


namespace platform {
namespace {

using testing::folders;
using testing::PdfDocument;
using testing::readPdf;

// Files a print left behind in a folder: the writer's new files and the pages made for the print service.
QStringList leftovers(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral(".*.saving-*"), QStringLiteral("print-*.pdf")}, QDir::Files | QDir::Hidden);
}

// The user's choice of "Print to File (PDF)" in the print dialog, with this file.
void chooseToPrintTo(QPrinter& printer, const QString& pdf) {
  testing::script().printToFile(pdf);
  PrintDialog d;
  d.printer = &printer;
  ASSERT_TRUE(runPrintDialog(d));
}

// The tests' desktop has no printer: the pages go to the PDF file chosen in the print dialog.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    out = folders().scratch + "/printed.pdf";
    chooseToPrintTo(p.qprinter(), out);
  }
  void TearDown() override {
    if (p.isPrinting()) p.KillDoc();
  }

  // The top left corner of the printable area on the page, in points.
  QPointF origin() { return p.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft(); }
  double ascentPoints() {
    return QFontMetricsF(p.Font(), &p.qprinter()).ascent() * 72.0 / p.qprinter().resolution();
  }
  PdfDocument printed() {
    const PdfDocument doc = readPdf(out);
    EXPECT_TRUE(doc.ok) << doc.error.toStdString();
    return doc;
  }

  VBPrinter& p = Printer();
  QString out;  // the PDF file chosen in the print dialog
};

TEST_F(PrinterTest, TextLandsWhereCurrentXAndCurrentYSay) {
  const int line = p.TextHeight();
  ASSERT_GT(line, 0);
  p.CurrentX = 1440;
  p.CurrentY = 2880;
  p.Print("Hello printer");
  EXPECT_EQ(p.CurrentX, 0);
  EXPECT_EQ(p.CurrentY, 2880 + line);

  p.printInline("Left");
  EXPECT_EQ(p.CurrentX, p.TextWidth("Left"));
  EXPECT_EQ(p.CurrentY, 2880 + line);
  p.printInline("Right");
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
  const QString raw = QString::fromLatin1(testing::readFile(out));
  EXPECT_EQ(raw.count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 3);
}

TEST_F(PrinterTest, KillDocLeavesNoOutput) {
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

// A document still open when the program's event loop ends is sent, as EndDoc sends it. (In a child
// process: the loop of a program ends once.)
TEST_F(PrinterTest, ADocumentStillOpenWhenTheLoopEndsIsSent) {
  testing::runInChild([&] {
    p.Print("Left open");
    ASSERT_TRUE(p.isPrinting());
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(p.isPrinting());
    const PdfDocument doc = printed();
    EXPECT_NE(doc.find("Left open"), nullptr) << doc.pageText(0).toStdString();
  });
}

TEST_F(PrinterTest, EndDocReplacesAnEarlierOutputWhole) {
  testing::writeFile(out, "earlier output");
  p.Print("new pages");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_TRUE(p.lastError().isEmpty());
  const PdfDocument doc = printed();
  EXPECT_EQ(doc.pageText(0), "new pages");
  EXPECT_TRUE(leftovers(QFileInfo(out).absolutePath()).isEmpty());
}

// A PDF file chosen in the print dialog is written as every file of the suite is: a symbolic link at the
// chosen path stays a link and the file it leads to gets the pages, a file with a second name keeps it,
// and another user's file keeps its owner.
TEST_F(PrinterTest, APdfFileIsWrittenThroughItsLinksAndKeepsItsNamesAndOwner) {
  const auto statOf = [](const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
  };
  struct Case {
    const char* name;
    std::function<QString(const QString& file)> chosen;  // the path chosen for the file printed before
    std::function<void(const QString& file, const QString& chosen)> check;
  };
  std::vector<Case> cases = {
      {"a symbolic link",
       [](const QString& file) {
         const QString link = QFileInfo(file).absolutePath() + "/link.pdf";
         EXPECT_TRUE(QFile::link(file, link));
         return link;
       },
       [](const QString&, const QString& chosen) { EXPECT_TRUE(QFileInfo(chosen).isSymLink()); }},
      {"a file with a second name",
       [](const QString& file) {
         const QString second = QFileInfo(file).absolutePath() + "/second.pdf";
         EXPECT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()), 0);
         return second;
       },
       [&](const QString& file, const QString& chosen) {
         EXPECT_EQ(statOf(file).st_ino, statOf(chosen).st_ino);
         EXPECT_EQ(statOf(file).st_nlink, 2u);
       }},
  };
  if (::geteuid() == 0) {
    cases.push_back({"another user's file",
                     [](const QString& file) {
                       EXPECT_EQ(::chown(QFile::encodeName(file).constData(), 4321, 4321), 0);
                       return file;
                     },
                     [&](const QString& file, const QString&) {
                       EXPECT_EQ(statOf(file).st_uid, 4321u);
                       EXPECT_EQ(statOf(file).st_gid, 4321u);
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = testing::writeFile(folders().scratch + "/" + c.name + "/file.pdf", "earlier output");
    const QString chosen = c.chosen(file);
    chooseToPrintTo(p.qprinter(), chosen);
    p.Print("new pages");
    ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
    EXPECT_EQ(readPdf(file).pageText(0), "new pages");
    c.check(file, chosen);
    EXPECT_TRUE(leftovers(QFileInfo(file).absolutePath()).isEmpty());
  }
}

TEST_F(PrinterTest, APrintedFileGetsTheAccessOfTheFileItReplacesOrOfANewFile) {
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
  p.qprinter().setOutputFileName(QString());  // the default printer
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
  chooseToPrintTo(p.qprinter(), bad);
  p.Print("lost");
  EXPECT_EQ(p.painter(), nullptr);
  // Said as soon as the document cannot be opened, and again by EndDoc.
  EXPECT_TRUE(p.lastError().contains("missing")) << p.lastError().toStdString();
  EXPECT_FALSE(p.EndDoc());
  EXPECT_TRUE(p.lastError().contains("missing")) << p.lastError().toStdString();
  EXPECT_FALSE(p.isPrinting());

  chooseToPrintTo(p.qprinter(), out);
  p.Print("found");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(printed().pageText(0), "found");
}

TEST_F(PrinterTest, PagesTheSystemRefusesReplaceNothingAndAreReportedWithItsReason) {
  const QString folder = folders().scratch + "/out";
  const QString earlier = folder + "/x.pdf";
  chooseToPrintTo(p.qprinter(), earlier);
  QDir().mkpath(folder);
  p.Print("earlier pages");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  ASSERT_EQ(readPdf(earlier).pageText(0), "earlier pages");

  testing::checkRefusedWrites(earlier, [&](const testing::WriteFault& fault, const QString& out) {
    chooseToPrintTo(p.qprinter(), out);
    for (int page = 0; page < 3; ++page) {
      for (int line = 0; line < 40; ++line) p.Print(QStringLiteral("page %1, line %2 of the new pages").arg(page).arg(line));
      p.NewPage();
    }
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.lastError(), QStringLiteral("Cannot print to \"%1\": %2").arg(out, fault.error));
    EXPECT_FALSE(p.isPrinting());
  });
  // The next document, with room to write it, prints.
  chooseToPrintTo(p.qprinter(), earlier);
  p.Print("found room");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(readPdf(earlier).pageText(0), "found room");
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
    QFile::remove(out);
    ASSERT_TRUE(path.print()) << path.name << ": " << p.lastError().toStdString();
    EXPECT_EQ(printed().lines(0), expected) << path.name;
  }
  // Measured as drawn: the mark has a width of its own.
  EXPECT_GT(p.TextWidth(QString(QChar(0x2029))), 0);
}

TEST_F(PrinterTest, AFileChosenInThePrinterSetUpReceivesThePages) {
  const QString chosen = folders().scratch + "/chosen.pdf";
  testing::script().printerSetupToFile(chosen);
  ASSERT_TRUE(runPrinterSetup(p.qprinter()));
  p.Print("to the chosen file");
  ASSERT_TRUE(p.EndDoc()) << p.lastError().toStdString();
  EXPECT_EQ(readPdf(chosen).pageText(0), "to the chosen file");
  EXPECT_EQ(p.qprinter().outputFileName(), chosen);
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
      EXPECT_EQ(error, "Cannot print to \"" + file + "\": " + fault.error);
      EXPECT_EQ(testing::readFile(file), "%PDF-earlier");
    });
    EXPECT_EQ(testing::readFile(file), "%PDF-earlier");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"pages.pdf"});
  }
}

}  // namespace
}  // namespace platform
