// Page set-up and printing.
#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PCANCEL.h"
#include "clock.h"
#include "frmPageSetup.h"
#include "pagesetup.h"
#include "platform/printer.h"
#include "platform/settings.h"
#include "platform/testing/faults.h"
#include "platform/testing/pdf.h"
#include "printing.h"
#include "ui_PCANCEL.h"
#include "ui_frmPageSetup.h"

namespace nimbrel::testing {
namespace {

using platform::testing::PdfDocument;
using platform::testing::readPdf;

QString setting(const QString& key) { return platform::GetSetting("Nimbrel Edit", "Page Setup", key); }

PageSetupValues boxes(const frmPageSetup& f) { return f.values(); }

// The tests' desktop has no printer: Print shows the print dialog, where the user prints to this PDF file.
QString printedFile() { return folders().scratch + "/printed.pdf"; }
PdfDocument printed() { return readPdf(printedFile()); }

// File > Print, to printedFile().
void print(frmEditor& w) {
  script().printToFile(printedFile());
  w.mnuFileItem[5]->trigger();
}

// Runs File > Page Setup with the user's part in `play`.
void pageSetup(frmEditor& w, std::function<void(frmPageSetup&)> play) {
  script().modal("frmPageSetup", [play](QDialog& d) { play(static_cast<frmPageSetup&>(d)); });
  w.mnuFileItem[6]->trigger();
}

TEST(NimbrelPageSetup, ShowsStoredValuesOrStartValues) {
  auto w = makeEditor();
  pageSetup(*w, [](frmPageSetup& f) {
    EXPECT_EQ(f.windowTitle(), "Page Setup");
    EXPECT_EQ(boxes(f), (PageSetupValues{"&f", "Page &p", ".75", ".75", ".5", "0"}));
    f.ui->cmdCancel->click();
  });
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Header", "None");
  platform::SaveSetting("Nimbrel Edit", "Page Setup", "Left", "1");
  pageSetup(*w, [](frmPageSetup& f) {
    EXPECT_EQ(boxes(f), (PageSetupValues{"", "Page &p", "1", ".75", ".5", "0"}));
    f.ui->cmdCancel->click();
  });
}

TEST(NimbrelPageSetup, SaveStoresNoneForEmptyBoxesAndDefaultDoesNotStore) {
  auto w = makeEditor();
  pageSetup(*w, [](frmPageSetup& f) {
    f.ui->txtHeader->clear();
    f.ui->txtFooter->clear();
    f.ui->txtLeft->setText("1.5");
    f.ui->Command1->click();  // &Save
    EXPECT_EQ(setting("Header"), "None");
    EXPECT_EQ(setting("Footer"), "None");
    EXPECT_EQ(setting("Left"), "1.5");
    EXPECT_EQ(setting("Right"), ".75");
    EXPECT_EQ(setting("Bottom"), "0");
    f.ui->Command2->click();  // &Default
    EXPECT_EQ(boxes(f), DefaultPageSetup());
    EXPECT_EQ(setting("Header"), "None");
    f.ui->cmdCancel->click();
  });
  pageSetup(*w, [](frmPageSetup& f) {
    EXPECT_EQ(f.ui->txtHeader->text(), "");
    EXPECT_EQ(f.ui->txtLeft->text(), "1.5");
    f.ui->cmdCancel->click();
  });
}

TEST(NimbrelPageSetup, InvalidMarginsAreRefusedByOkAndSave) {
  auto w = makeEditor();
  pageSetup(*w, [](frmPageSetup& f) {
    f.ui->txtLeft->setText("1.2.5");
    f.ui->txtBottom->setText(".");
    script().answer("Invalid margin entry!").answer("Invalid margin entry!");
    f.ui->Command1->click();  // &Save checks as OK does: nothing is stored
    EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
    EXPECT_FALSE(f.saved());
    script().answer("Invalid margin entry!").answer("Invalid margin entry!");
    f.ui->cmdOK->click();
    EXPECT_TRUE(f.isVisible());
    f.ui->txtLeft->setText("1.25");
    f.ui->txtBottom->setText(" 2 ");
    f.ui->cmdOK->click();
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
}

TEST(NimbrelPageSetup, MarginRules) {
  struct Case {
    const char* margin;
    bool valid;
  };
  for (const Case& c : {Case{".75", true}, Case{"0", true}, Case{"12", true}, Case{"1.", true}, Case{" .5 ", true},
                        Case{"1.2.5", false}, Case{"", false}, Case{".", false}, Case{"1 5", false},
                        Case{"-1", false}, Case{"1e2", false}}) {
    EXPECT_EQ(IsValidMargin(c.margin), c.valid) << c.margin;
  }
  EXPECT_TRUE(CheckPeriod("1.5"));
  EXPECT_FALSE(CheckPeriod("1..5"));
}

TEST(NimbrelPageSetup, MarginBoxesTakeOnlyBlanksDigitsAndPeriods) {
  frmPageSetup f;
  platform::testing::activate(&f);
  f.ui->txtLeft->clear();
  QTest::mouseClick(f.ui->txtLeft, Qt::LeftButton);
  ASSERT_EQ(platform::testing::focused(), f.ui->txtLeft);
  platform::testing::type("1a.-5 x");
  EXPECT_EQ(f.ui->txtLeft->text(), "1.5 ");
  platform::testing::press(Qt::Key_Backspace);
  EXPECT_EQ(f.ui->txtLeft->text(), "1.5");
  QTest::mouseClick(f.ui->txtHeader, Qt::LeftButton);
  press(Qt::Key_End);
  platform::testing::type("a-b");
  EXPECT_TRUE(f.ui->txtHeader->text().endsWith("a-b"));
}

TEST(NimbrelPrint, StoredNothingGivesFileNameHeaderAndPageFooters) {
  QByteArray lines;
  for (int i = 1; i <= 150; ++i) lines += "Line number " + QByteArray::number(i) + "\r\n";
  auto w = makeEditor();
  w->OpenNow(scratchFile("report.txt", lines));
  print(*w);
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
  print(*w);
  const PdfDocument moved = printed();
  ASSERT_TRUE(moved.ok);
  EXPECT_NEAR(bodyX - moved.find("Line number 1")->x, 54, 0.5);
  EXPECT_NEAR(headerY - moved.find("report.txt")->y, 36, 0.5);
}

TEST(NimbrelPrint, ShortTextPrintsOnePageWithHeaderAndFooter) {
  auto w = makeEditor();
  type(*w, "just this");
  print(*w);
  const PdfDocument pdf = printed();
  ASSERT_EQ(pdf.pageCount(), 1);
  EXPECT_EQ(pdf.pageText(0), "Untitled\njust this\nPage 1");
}

TEST(NimbrelPrint, HeaderAndFooterForms) {
  setClock([] { return QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9)); });
  struct Case {
    const char* header;
    const char* footer;
    const char* printed;
  };
  const Case cases[] = {
      {"None", "None", "text"},
      {"&d", "Page &p", "Thursday, March 05, 1998\ntext\nPage 1"},
      {"Date: &d", "&f", "Date: &d\ntext\n&f"},
  };
  for (const Case& c : cases) {
    platform::SaveSetting("Nimbrel Edit", "Page Setup", "Header", c.header);
    platform::SaveSetting("Nimbrel Edit", "Page Setup", "Footer", c.footer);
    auto w = makeEditor();
    type(*w, "text");
    print(*w);
    EXPECT_EQ(printed().pageText(0), c.printed) << c.header;
  }
  setClock({});
}

TEST(NimbrelPrint, ValuesConfirmedWithOkApplyToTheNextPrint) {
  auto w = makeEditor();
  type(*w, "text");
  pageSetup(*w, [](frmPageSetup& f) {
    f.ui->txtHeader->setText("My header");
    f.ui->txtFooter->clear();
    f.ui->cmdOK->click();
  });
  print(*w);
  EXPECT_EQ(printed().pageText(0), "My header\ntext");
  EXPECT_TRUE(platform::GetAllSettings("Nimbrel Edit", "Page Setup").isEmpty());
}

TEST(NimbrelPrint, LongLinesBreakAtBlanksOrAtThePageEdge) {
  // One line with no blank at all, far wider than the page, then words.
  const QString solid(3000, 'x');
  QString words;
  for (int i = 0; i < 300; ++i) words += QString("w%1 ").arg(i);
  auto w = makeEditor();
  w->ActiveBox()->setText(solid + "\r\n" + words.trimmed());
  print(*w);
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

TEST(NimbrelPrint, BreakLineRules) {
  const auto width = [](const QString& s) { return double(s.size()); };
  EXPECT_EQ(BreakLine("aaaa bbbb cc", 9, width), (QStringList{"aaaa bbbb", "cc"}));
  EXPECT_EQ(BreakLine("aaaa bbbb cc", 4, width), (QStringList{"aaaa", "bbbb", "cc"}));
  EXPECT_EQ(BreakLine("abcdefghij", 4, width), (QStringList{"abcd", "efgh", "ij"}));
  EXPECT_EQ(BreakLine(" abcdef", 3, width), (QStringList{" ab", "cde", "f"}));
  EXPECT_EQ(BreakLine("abc", 0, width), (QStringList{"a", "b", "c"}));  // no room: a character a line
  EXPECT_EQ(BreakLine("", 5, width), (QStringList{""}));
  EXPECT_EQ(ExpandTabs("a\tb\t\tc"), "a       b               c");
}

TEST(NimbrelPrint, CancelDropsThePrint) {
  QByteArray lines;
  for (int i = 1; i <= 400; ++i) lines += "Line " + QByteArray::number(i) + "\r\n";
  auto w = makeEditor();
  w->OpenNow(scratchFile("long.txt", lines));
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<PCANCEL*>(top); p && p->isVisible()) {
        shown = p->windowTitle() == "Nimbrel Edit" && p->ui->Label1->text() == "Printing...";
        p->ui->Command1->click();
      }
  });
  print(*w);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(QFile::exists(printedFile()));
  // The text is untouched and the next print works.
  EXPECT_EQ(text(*w).toLatin1(), lines);
  print(*w);
  EXPECT_GT(printed().pageCount(), 1);
}

// The printing windows on screen.
int shownPrintingWindows() {
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<PCANCEL*>(top) && top->isVisible()) ++shown;
  return shown;
}

// A desktop without printers: Print asks where to with the print dialog, whose PDF file gets the pages.
TEST(NimbrelPrint, WithNoPrinterThePrintDialogsPdfFileGetsThePages) {
  auto w = makeEditor();
  type(*w, "just this");
  const QString pdf = folders().scratch + "/text.pdf";
  script().printToFile(pdf, [](const platform::PrintDialog& d) {
    EXPECT_FALSE(d.allowSelection);
    EXPECT_FALSE(d.allowPageNumbers);
    EXPECT_EQ(d.printer->docName(), "Untitled");
  });
  w->mnuFileItem[5]->trigger();
  const PdfDocument doc = readPdf(pdf);
  ASSERT_TRUE(doc.ok) << doc.error.toStdString();
  EXPECT_EQ(doc.pageText(0), "Untitled\njust this\nPage 1");
  EXPECT_EQ(shownPrintingWindows(), 0);

  // Cancelled, nothing is printed, nothing said, no printing window shown.
  QFile::remove(pdf);
  script().cancelPrintDialog();
  w->mnuFileItem[5]->trigger();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_FALSE(platform::Printer().isPrinting());
}

TEST(NimbrelPrint, AFailedPrintSaysWhyWithThePrintingWindowGone) {
  auto w = makeEditor();
  type(*w, "lost");
  const QString pdf = folders().scratch + "/removed/text.pdf";
  int shownWithMessage = -1;
  script().printToFile(pdf).answer(
      QString("The text could not be printed.\nCannot print to \"%1\": No such file or directory").arg(pdf),
      platform::vbOK, [&] { shownWithMessage = shownPrintingWindows(); });
  w->mnuFileItem[5]->trigger();
  EXPECT_EQ(shownWithMessage, 0);
  EXPECT_EQ(shownPrintingWindows(), 0);
  EXPECT_FALSE(platform::Printer().isPrinting());
}

// U+2029 and the marks U+FDD0 and U+FDD1 print in their place, as the text box shows them: as the
// mark of a character the font has no glyph for, never as nothing.
TEST(NimbrelPrint, CharactersALineCannotHoldPrintAsTheTextBoxShowsThem) {
  auto w = makeEditor();
  ASSERT_TRUE(w->OpenNow(scratchFile("odd.txt", "a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91" "d\r\nnext line\r\n")));
  platform::testing::activate(w.get());
  script().printToFile(printedFile());
  press(Qt::Key_P, Qt::ControlModifier);
  const PdfDocument pdf = printed();
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  const QChar mark(platform::testing::kMissingGlyph);
  EXPECT_EQ(pdf.lines(0), (QStringList{"odd.txt", QString("a") + mark + "b" + mark + "c" + mark + "d", "next line", "Page 1"}));
}

// The system refuses the pages (a write limit, a full disk, a read-only folder): Ctrl+P says why in the
// system's words, a PDF file printed there before stays as it was, and no new file is made.
TEST(NimbrelPrint, APrintTheSystemRefusesSaysWhyAndLeavesTheFolderAsItWas) {
  auto w = makeEditor();
  type(*w, "the pages");
  const QString folder = folders().scratch + "/out";
  QDir().mkpath(folder);
  const QString earlier = folder + "/x.pdf";
  script().printToFile(earlier);
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(readPdf(earlier).pageText(0), "Untitled\nthe pages\nPage 1");

  platform::testing::checkRefusedWrites(earlier, [&](const platform::testing::WriteFault& fault, const QString& out) {
    script().printToFile(out).answer(
        QString("The text could not be printed.\nCannot print to \"%1\": %2").arg(out, fault.error));
    platform::testing::activate(w.get());
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_EQ(shownPrintingWindows(), 0);
    EXPECT_FALSE(platform::Printer().isPrinting());
  });
}

}  // namespace
}  // namespace nimbrel::testing
