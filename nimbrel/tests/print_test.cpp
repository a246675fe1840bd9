// Page set-up and printing.
#include "fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include "pagesetup.h"
#include "platform/files/settings.h"
#include "platform/print/printer.h"
#include "printing.h"
#include "testing/faults.h"
#include "testing/pdf.h"
#include "testing/wait.h"

namespace nimbrel::testing {
namespace {

using platform::testing::clickButton;
using platform::testing::PdfDocument;
using platform::testing::readPdf;

QString setting(const QString& key) { return platform::GetSetting("Nimbrel Edit", "Page Setup", key); }

// The tests' desktop has no printer: Print shows the print dialog, where the user prints to this PDF file.
QString printedFile() { return folders().scratch + "/printed.pdf"; }
PdfDocument printed() { return readPdf(printedFile()); }

// The six boxes of the page set-up window as they show.
PageSetupValues boxes(QDialog& d) {
  const auto box = [&d](const char* name) { return control<QLineEdit>(&d, name)->text(); };
  return {box("txtHeader"), box("txtFooter"), box("txtLeft"), box("txtRight"), box("txtTop"), box("txtBottom")};
}

// The user in the printing window, which shows while the pages are printed: waits until it goes.
void untilPrinted(QDialog& d) {
  EXPECT_EQ(d.windowTitle(), "Nimbrel Edit");
  EXPECT_EQ(control<QLabel>(&d, "Label1")->text(), "Printing...");
  EXPECT_TRUE(platform::testing::waitUntil([&d] { return !d.isVisible(); }));
}

// The printing windows on screen.
int shownPrintingWindows() {
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "PCANCEL" && top->isVisible()) ++shown;
  return shown;
}

class NimbrelPageSetup : public NimbrelTest {
 protected:
  // File > Page Setup with the user's part in `play`.
  void pageSetup(std::function<void(QDialog&)> play) {
    script().modal("frmPageSetup", std::move(play));
    choose({"File", "Page Setup"});
  }
};

class NimbrelPrint : public NimbrelPageSetup {
 protected:
  // File > Print, to printedFile().
  void print() {
    script().printToFile(printedFile()).modal("PCANCEL", untilPrinted);
    choose({"File", "Print"});
  }
};

TEST_F(NimbrelPageSetup, ShowsStoredValuesOrStartValues) {
  pageSetup([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Page Setup");
    EXPECT_EQ(boxes(d), (PageSetupValues{"&f", "Page &p", ".75", ".75", ".5", "0"}));
    clickButton(&d, "Cancel");
  });
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Header", "None");
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Left", "1");
  pageSetup([](QDialog& d) {
    EXPECT_EQ(boxes(d), (PageSetupValues{"", "Page &p", "1", ".75", ".5", "0"}));
    clickButton(&d, "Cancel");
  });
}

TEST_F(NimbrelPageSetup, SaveStoresNoneForEmptyBoxesAndDefaultDoesNotStore) {
  pageSetup([](QDialog& d) {
    fillIn(d, "txtHeader", "");
    fillIn(d, "txtFooter", "");
    fillIn(d, "txtLeft", "1.5");
    clickButton(&d, "Save");
    EXPECT_EQ(setting("Header"), "None");
    EXPECT_EQ(setting("Footer"), "None");
    EXPECT_EQ(setting("Left"), "1.5");
    EXPECT_EQ(setting("Right"), ".75");
    EXPECT_EQ(setting("Bottom"), "0");
    clickButton(&d, "Default");
    EXPECT_EQ(boxes(d), defaultPageSetup());
    EXPECT_EQ(setting("Header"), "None");
    clickButton(&d, "Cancel");
  });
  pageSetup([](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(&d, "txtHeader")->text(), "");
    EXPECT_EQ(control<QLineEdit>(&d, "txtLeft")->text(), "1.5");
    clickButton(&d, "Cancel");
  });
}

TEST_F(NimbrelPageSetup, InvalidMarginsAreRefusedByOkAndSave) {
  pageSetup([](QDialog& d) {
    fillIn(d, "txtLeft", "1.2.5");
    fillIn(d, "txtBottom", ".");
    script().answer("Invalid margin entry!").answer("Invalid margin entry!");
    clickButton(&d, "Save");  // &Save checks as OK does: nothing is stored
    EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
    script().answer("Invalid margin entry!").answer("Invalid margin entry!");
    clickButton(&d, "OK");
    EXPECT_TRUE(d.isVisible());
    fillIn(d, "txtLeft", "1.25");
    fillIn(d, "txtBottom", " 2 ");
    clickButton(&d, "OK");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
}

TEST_F(NimbrelPageSetup, MarginRules) {
  struct Case {
    const char* margin;
    bool valid;
  };
  for (const Case& c : {Case{".75", true}, Case{"0", true}, Case{"12", true}, Case{"1.", true}, Case{" .5 ", true},
                        Case{"1.2.5", false}, Case{"", false}, Case{".", false}, Case{"1 5", false},
                        Case{"-1", false}, Case{"1e2", false}}) {
    EXPECT_EQ(isValidMargin(c.margin), c.valid) << c.margin;
  }
  EXPECT_TRUE(CheckPeriod("1.5"));
  EXPECT_FALSE(CheckPeriod("1..5"));
}

TEST_F(NimbrelPageSetup, MarginBoxesTakeOnlyBlanksDigitsAndPeriods) {
  pageSetup([](QDialog& d) {
    fillIn(d, "txtLeft", "");
    QLineEdit* left = control<QLineEdit>(&d, "txtLeft");
    platform::testing::type("1a.-5 x");
    EXPECT_EQ(left->text(), "1.5 ");
    press(Qt::Key_Backspace);
    EXPECT_EQ(left->text(), "1.5");
    QLineEdit* header = control<QLineEdit>(&d, "txtHeader");
    QTest::mouseClick(header, Qt::LeftButton);
    press(Qt::Key_End);
    platform::testing::type("a-b");
    EXPECT_TRUE(header->text().endsWith("a-b"));
    clickButton(&d, "Cancel");
  });
}

TEST_F(NimbrelPrint, StoredNothingGivesFileNameHeaderAndPageFooters) {
  QByteArray lines;
  for (int i = 1; i <= 150; ++i) lines += "Line number " + QByteArray::number(i) + "\r\n";
  open(scratchFile("report.txt", lines));
  print();
  const PdfDocument pdf = printed();
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  ASSERT_GE(pdf.pageCount(), 2);
  for (int page = 0; page < pdf.pageCount(); ++page) {
    const QStringList texts = pdf.pageText(page).split('\n');
    EXPECT_EQ(texts.first(), "report.txt") << page;
    EXPECT_EQ(texts.last(), QString("Page %1").arg(page + 1)) << page;
  }
  // Every line is printed once, in order, and nothing after the last one.
  QStringList body;
  for (const auto& t : pdf.texts)
    if (t.text.startsWith("Line number")) body << t.text;
  ASSERT_EQ(body.size(), 150);
  EXPECT_EQ(body.last(), "Line number 150");
  // Without stored values the margins are .75 inch left and .5 inch top: with both stored as 0 the
  // text moves 54 points left and the header 36 points up.
  const auto* bodyText = pdf.find("Line number 1");
  const auto* header = pdf.find("report.txt");
  ASSERT_TRUE(bodyText && header);
  const double bodyX = bodyText->x, headerY = header->y;
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Left", "0");
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Top", "0");
  print();
  const PdfDocument moved = printed();
  ASSERT_TRUE(moved.ok);
  EXPECT_NEAR(bodyX - moved.find("Line number 1")->x, 54, 0.5);
  EXPECT_NEAR(headerY - moved.find("report.txt")->y, 36, 0.5);
}

TEST_F(NimbrelPrint, ShortTextPrintsOnePageWithHeaderAndFooter) {
  typeText("just this");
  print();
  const PdfDocument pdf = printed();
  ASSERT_EQ(pdf.pageCount(), 1);
  EXPECT_EQ(pdf.pageText(0), "Untitled\njust this\nPage 1");
}

TEST_F(NimbrelPrint, HeaderAndFooterForms) {
  struct Case {
    const char* header;
    const char* footer;
    const char* printed;  // %1: the date of the print
  };
  const Case cases[] = {
      {"None", "None", "text"},
      {"&d", "Page &p", "%1\ntext\nPage 1"},
      {"Date: &d", "&f", "Date: &d\ntext\n&f"},
  };
  for (const Case& c : cases) {
    platform::SaveSetting("Nimbrel Edit", "Page Setup", "Header", c.header);
    platform::SaveSetting("Nimbrel Edit", "Page Setup", "Footer", c.footer);
    restart();
    typeText("text");
    const QDate before = QDate::currentDate();
    print();
    const QDate after = QDate::currentDate();
    const QString page = printed().pageText(0);
    const auto on = [&c](QDate day) { return QString(c.printed).replace("%1", day.toString("dddd, MMMM dd, yyyy")); };
    EXPECT_TRUE(page == on(before) || page == on(after)) << c.header << ": " << page.toStdString();
  }
  // The date's form, on a day of its own.
  EXPECT_EQ(headerText("&d", "page.txt", QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9))), "Thursday, March 05, 1998");
}

TEST_F(NimbrelPrint, ValuesConfirmedWithOkApplyToTheNextPrint) {
  typeText("text");
  pageSetup([](QDialog& d) {
    fillIn(d, "txtHeader", "My header");
    fillIn(d, "txtFooter", "");
    clickButton(&d, "OK");
  });
  print();
  EXPECT_EQ(printed().pageText(0), "My header\ntext");
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
}

TEST_F(NimbrelPrint, LongLinesBreakAtBlanksOrAtThePageEdge) {
  // One line with no blank at all, far wider than the page, then words.
  const QString solid(3000, 'x');
  QString words;
  for (int i = 0; i < 300; ++i) words += QString("w%1 ").arg(i);
  pasteText(solid + "\r\n" + words.trimmed());
  print();
  const PdfDocument pdf = printed();
  ASSERT_TRUE(pdf.ok);
  QString xs, printedWords;
  int pieces = 0;
  for (const auto& t : pdf.texts) {
    if (t.text.startsWith('x')) {
      xs += t.text;
      ++pieces;
    } else if (t.text.startsWith('w')) {
      printedWords += t.text + ' ';
      EXPECT_FALSE(t.text.endsWith(' '));
    }
  }
  EXPECT_EQ(xs, solid);  // broken at the page edge, nothing lost
  EXPECT_GT(pieces, 10);
  EXPECT_EQ(printedWords, words);  // broken at blanks, words whole
}

TEST_F(NimbrelPrint, BreakLineRules) {
  const auto width = [](const QString& s) { return double(s.size()); };
  EXPECT_EQ(breakLine("aaaa bbbb cc", 9, width), (QStringList{"aaaa bbbb", "cc"}));
  EXPECT_EQ(breakLine("aaaa bbbb cc", 4, width), (QStringList{"aaaa", "bbbb", "cc"}));
  EXPECT_EQ(breakLine("abcdefghij", 4, width), (QStringList{"abcd", "efgh", "ij"}));
  EXPECT_EQ(breakLine(" abcdef", 3, width), (QStringList{" ab", "cde", "f"}));
  EXPECT_EQ(breakLine("abc", 0, width), (QStringList{"a", "b", "c"}));  // no room: a character a line
  EXPECT_EQ(breakLine("", 5, width), (QStringList{""}));
  EXPECT_EQ(expandTabs("a\tb\t\tc"), "a       b               c");
}

TEST_F(NimbrelPrint, CancelDropsThePrint) {
  QByteArray lines;
  for (int i = 1; i <= 400; ++i) lines += "Line " + QByteArray::number(i) + "\r\n";
  open(scratchFile("long.txt", lines));
  // The user clicks Cancel while the pages are printed, once the first two are.
  int pageAtCancel = 0;
  script().printToFile(printedFile()).modal("PCANCEL", [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Nimbrel Edit");
    EXPECT_EQ(control<QLabel>(&d, "Label1")->text(), "Printing...");
    QTimer eye;  // the user looks at the printer each time the event loop comes round
    QObject::connect(&eye, &QTimer::timeout, [&] {
      if (pageAtCancel > 0 || platform::Printer().Page() < 3) return;
      pageAtCancel = platform::Printer().Page();
      EXPECT_TRUE(d.isVisible());
      clickButton(&d, "Cancel");
    });
    eye.start(0);
    EXPECT_TRUE(platform::testing::waitUntil([&d] { return !d.isVisible(); }));
  });
  choose({"File", "Print"});
  EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
  // Nothing printed, nothing said.
  EXPECT_GE(pageAtCancel, 3);
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_FALSE(platform::Printer().isPrinting());
  EXPECT_FALSE(QFile::exists(printedFile()));
  EXPECT_EQ(shownPrintingWindows(), 0);
  // The text is untouched and the next print works.
  EXPECT_EQ(text().toLatin1(), lines);
  print();
  EXPECT_GT(printed().pageCount(), pageAtCancel);
}

// A desktop without printers: Print asks where to with the print dialog, whose PDF file gets the pages.
TEST_F(NimbrelPrint, WithNoPrinterThePrintDialogsPdfFileGetsThePages) {
  typeText("just this");
  const QString pdf = folders().scratch + "/text.pdf";
  script()
      .printToFile(pdf,
                   [](const platform::PrintDialog& d) {
                     EXPECT_FALSE(d.allowSelection);
                     EXPECT_FALSE(d.allowPageNumbers);
                     EXPECT_EQ(d.printer->docName(), "Untitled");
                   })
      .modal("PCANCEL", untilPrinted);
  choose({"File", "Print"});
  const PdfDocument doc = readPdf(pdf);
  ASSERT_TRUE(doc.ok) << doc.error.toStdString();
  EXPECT_EQ(doc.pageText(0), "Untitled\njust this\nPage 1");
  EXPECT_EQ(shownPrintingWindows(), 0);

  // Cancelled, nothing is printed, nothing said, no printing window shown.
  QFile::remove(pdf);
  script().cancelPrintDialog();
  choose({"File", "Print"});
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_FALSE(platform::Printer().isPrinting());
}

TEST_F(NimbrelPrint, AFailedPrintSaysWhyWithThePrintingWindowGone) {
  typeText("lost");
  const QString pdf = folders().scratch + "/removed/text.pdf";
  int shownWithMessage = -1;
  script().printToFile(pdf).modal("PCANCEL", untilPrinted).answer(
      QString("The text could not be printed.\nCannot print to \"%1\": No such file or directory").arg(pdf),
      platform::vbOK, [&] { shownWithMessage = shownPrintingWindows(); });
  choose({"File", "Print"});
  EXPECT_EQ(shownWithMessage, 0);
  EXPECT_EQ(shownPrintingWindows(), 0);
  EXPECT_FALSE(platform::Printer().isPrinting());
}

// U+2029 and the marks U+FDD0 and U+FDD1 print in their place, as the text box shows them: as the
// mark of a character the font has no glyph for, never as nothing.
TEST_F(NimbrelPrint, CharactersALineCannotHoldPrintAsTheTextBoxShowsThem) {
  restart({scratchFile("odd.txt", "a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91" "d\r\nnext line\r\n")});
  focusText();
  script().printToFile(printedFile()).modal("PCANCEL", untilPrinted);
  press(Qt::Key_P, Qt::ControlModifier);
  const PdfDocument pdf = printed();
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  const QChar mark(platform::testing::kMissingGlyph);
  EXPECT_EQ(pdf.lines(0), (QStringList{"odd.txt", QString("a") + mark + "b" + mark + "c" + mark + "d", "next line", "Page 1"}));
}

// The system refuses the pages (a write limit, a full disk, a read-only folder): Ctrl+P says why in the
// system's words, a PDF file printed there before stays as it was, and no new file is made.
TEST_F(NimbrelPrint, APrintTheSystemRefusesSaysWhyAndLeavesTheFolderAsItWas) {
  typeText("the pages");
  const QString folder = folders().scratch + "/out";
  QDir().mkpath(folder);
  const QString earlier = folder + "/x.pdf";
  script().printToFile(earlier).modal("PCANCEL", untilPrinted);
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(readPdf(earlier).pageText(0), "Untitled\nthe pages\nPage 1");

  platform::testing::checkRefusedWrites(earlier, [&](const platform::testing::WriteFault& fault, const QString& out) {
    script().printToFile(out).modal("PCANCEL", untilPrinted).answer(
        QString("The text could not be printed.\nCannot print to \"%1\": %2").arg(out, fault.error));
    focusText();
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_EQ(shownPrintingWindows(), 0);
    EXPECT_FALSE(platform::Printer().isPrinting());
  });
}

}  // namespace
}  // namespace nimbrel::testing
