#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/controls/richtextbox.h"
#include "platform/files/textfile.h"
#include "platform/print/printer.h"
#include "platform/tests/longtext.h"
#include "platform/text/rtf.h"
#include "platform/text/textdocument.h"
#include "testing/faults.h"
#include "testing/keys.h"
#include "testing/pdf.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/windowcheck.h"

namespace platform {
namespace {

using testing::minified;
using testing::readFile;
using testing::readPdf;
using testing::scratchFile;
using testing::splitsOf;

TEST(RichTextBox, PositionsCountCrLfAsTwoCharacters) {
  RichTextBox box;
  box.setText("ab\r\ncd\r\nef");
  EXPECT_EQ(box.TextLength(), 10);
  box.setSelStart(4);
  box.setSelLength(4);
  EXPECT_EQ(box.SelText(), "cd\r\n");
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(box.SelLength(), 4);
  box.setSelText("X\r\nY");
  EXPECT_EQ(box.Text(), "ab\r\nX\r\nYef");
  EXPECT_EQ(box.SelStart(), 8);
  EXPECT_EQ(box.SelLength(), 0);
  // A position from Text finds the same characters.
  const QString text = box.Text();
  box.setSelStart(int(text.indexOf("Ye")));
  box.setSelLength(2);
  EXPECT_EQ(box.SelText(), "Ye");
}

// Tag pairs as the programs insert them (CR LF or bare LF between lines) take the document's line end;
// the caret then moved back over the closing part, counted as the document holds it, lands on the empty
// line.
TEST(RichTextBox, InsertedPairsTakeTheDocumentsLineEndAndPositionsCountThem) {
  const struct {
    QString inserted;
    QString closing;  // what the caret goes back over: the closing tag and the empty line's end
  } cases[] = {{"<THEAD>\n\n</THEAD>", "</THEAD>"}, {"<THEAD>\r\n\r\n</THEAD>", "</THEAD>"}, {"<B></B>", ""}};
  for (const QString end : {"\r\n", "\n"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(QString(c.inserted + " into " + end).replace("\r", "CR").replace("\n", "LF").toStdString());
      RichTextBox box;
      box.setText("x" + end);
      box.setSelStart(box.TextLength());
      box.setSelText(c.inserted);
      const QString held = withLineEnds(c.inserted, end);
      EXPECT_EQ(box.Text(), "x" + end + held);
      EXPECT_EQ(box.SelStart(), box.TextLength());
      const int back = c.closing.isEmpty() ? 4 : int(c.closing.size() + end.size());
      box.setSelStart(box.SelStart() - back);
      box.setSelText("|");
      EXPECT_EQ(box.Text(), "x" + end + QString(held).insert(held.size() - back, '|'));
    }
  }
}

TEST(RichTextBox, SelChangeFiresOnceForEveryProgramChange) {
  RichTextBox box;
  QSignalSpy sel(&box, &RichTextBox::SelChange);
  QSignalSpy change(&box, &RichTextBox::Change);
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"set text", [&] { box.setText("one two three"); }},
      {"set text again", [&] { box.setText("one two three"); }},
      {"caret", [&] { box.setSelStart(4); }},
      {"same caret", [&] { box.setSelStart(4); }},
      {"length", [&] { box.setSelLength(3); }},
      {"replace", [&] { box.setSelText("2"); }},
      {"find", [&] { box.Find("three"); }},
  };
  for (const auto& [what, step] : steps) {
    const qsizetype before = sel.count();
    step();
    EXPECT_EQ(sel.count(), before + 1) << what;
  }
  EXPECT_EQ(box.Text(), "one 2 three");
  EXPECT_EQ(change.count(), 3);  // the two texts and the replacement; moving the caret changes nothing
}

TEST(RichTextBox, SelChangeAndChangeFireForTheUsersEditing) {
  RichTextBox box;
  box.setText("abc");
  QSignalSpy sel(&box, &RichTextBox::SelChange);
  QSignalSpy change(&box, &RichTextBox::Change);
  QTest::keyClick(&box, Qt::Key_End);
  EXPECT_GE(sel.count(), 1);
  const qsizetype moved = sel.count();
  QTest::keyClicks(&box, "de");
  EXPECT_EQ(box.Text(), "abcde");
  EXPECT_GT(sel.count(), moved);
  EXPECT_GE(change.count(), 2);
  QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);  // a line of its own, not a soft break
  EXPECT_EQ(box.Text(), "abcde\r\n");
  // Deleting after the caret leaves it in place, and is a change all the same.
  QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
  const qsizetype home = sel.count();
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.Text(), "bcde\r\n");
  EXPECT_EQ(sel.count(), home + 1);
  // Formatting set by the program is not.
  box.setSelLength(2);
  const qsizetype selected = sel.count();
  box.setSelColor(Qt::red);
  box.setSelBold(true);
  EXPECT_EQ(sel.count(), selected);
}

TEST(RichTextBox, FindHonoursItsOptionsAndRange) {
  RichTextBox box;
  box.setText("The cat\r\nconcatenated CAT cat.");
  //           0123456 78 9...
  const int cat = 4, concat = 12, upper = 22, last = 26;
  const struct {
    const char* what;
    int start, end, options, expected;
  } cases[] = {
      {"from the start", 0, -1, 0, cat},
      {"any case", 5, -1, 0, concat},
      {"whole words", 5, -1, RichTextBox::rtfWholeWord, upper},
      {"whole words, case", 5, -1, RichTextBox::rtfWholeWord | RichTextBox::rtfMatchCase, last},
      {"case inside words", 5, -1, RichTextBox::rtfMatchCase, concat},
      {"at the start position", concat, -1, 0, concat},
      {"match must end before end", 5, concat + 2, 0, -1},
      {"match ending at end", 5, concat + 3, 0, concat},
      {"start past the text", 99, -1, 0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(box.Find("cat", c.start, c.end, c.options), c.expected) << c.what;

  // Found: selected. Not found: the selection stays. No highlight: the selection stays too.
  EXPECT_EQ(box.Find("CAT", 0, -1, RichTextBox::rtfMatchCase), upper);
  EXPECT_EQ(box.SelStart(), upper);
  EXPECT_EQ(box.SelLength(), 3);
  EXPECT_EQ(box.Find("dog", 0), -1);
  EXPECT_EQ(box.SelStart(), upper);
  EXPECT_EQ(box.SelLength(), 3);
  EXPECT_EQ(box.Find("the", 0, -1, RichTextBox::rtfNoHighlight), 0);
  EXPECT_EQ(box.SelStart(), upper);

  // Without a start: inside the selection when there is one, else the whole text.
  box.setSelStart(concat + 1);
  box.setSelLength(last - concat - 1);
  EXPECT_EQ(box.Find("cat"), upper);
  box.setSelStart(box.TextLength());
  EXPECT_EQ(box.Find("the"), 0);
  // A text with a line break in it.
  EXPECT_EQ(box.Find("CAT\r\ncon", 0), cat);
  EXPECT_EQ(box.SelText(), "cat\r\ncon");
}

TEST(RichTextBox, ReplacingEveryMatchFromBehindTheLastOneEnds) {
  // The way the programs replace all: find from just behind the last replacement.
  RichTextBox box;
  box.setText("aaaa");
  int count = 0;
  for (int at = box.Find("a"); at >= 0; at = box.Find("a", box.SelStart() + 1)) {
    box.setSelText("b");
    ++count;
  }
  EXPECT_EQ(box.Text(), "baba");
  EXPECT_EQ(count, 2);
}

// Replace All as the programs ran it, one occurrence at a time through the control's own find and
// selection: ReplaceAll must leave the same text and caret.
struct ReplaceAllCase {
  const char* text;
  const char* find;
  const char* replacement;
  int options;
};

const ReplaceAllCase kReplaceAllCases[] = {
    {"aaaa", "a", "b", 0},
    {"Cat cat\r\nCAT.cat\r\n", "cat", "dog", 0},
    {"Cat cat\r\nCAT.cat\r\n", "cat", "dog", RichTextBox::rtfMatchCase},
    {"cat category cat\ncat", "cat", "x", RichTextBox::rtfWholeWord},
    {"one\ntwo\none\n", "one", "1\r\n2", 0},      // a replacement with a line break, LF lines
    {"a\r\nb\nc\r\nd\re", "b", "B\nB", 0},        // lines of mixed ends
    {"x\r\ny\r\nx\r\ny", "x\r\ny", "z", 0},    // an occurrence over a line end
    {"aaab", "ab", "b", 0},                             // each replacement makes the next occurrence
    {"aab aab", "ab", "ba", 0},
    {"abab", "ab", "xaby", 0},                          // the replacement holds an occurrence
    {"no match here", "zz", "y", 0},
    {"cat cat cat cat", "cat", "kitten", 0},           // several in a line, partly coloured
    {"", "a", "b", 0},
};

TEST(RichTextBox, ReplaceAllLeavesWhatOneReplacementAtATimeLeaves) {
  for (const ReplaceAllCase& c : kReplaceAllCases) {
    const QString text = QString::fromLatin1(c.text), find = QString::fromLatin1(c.find);
    const QString with = QString::fromLatin1(c.replacement);
    SCOPED_TRACE(std::string(c.text) + " / " + c.find + " / " + c.replacement);
    // On from behind each replacement, from the selection (here: none) to the end; in a text of one
    // format, and with some characters coloured (their formats go with them).
    for (const bool coloured : {false, true}) {
      RichTextBox one, all;
      one.setText(text);
      all.setText(text);
      if (coloured) {
        for (RichTextBox* box : {&one, &all}) {
          box->setSelStart(1);
          box->setSelLength(3);
          box->setSelColor(Qt::red);
          box->setSelStart(0);
        }
      }
      long long count = 0;
      for (int at = one.Find(find, -1, -1, c.options); at >= 0; at = one.Find(find, one.SelStart(), -1, c.options)) {
        one.setSelText(with);
        ++count;
      }
      EXPECT_EQ(all.ReplaceAll(find, with, -1, c.options), count);
      EXPECT_EQ(all.Text(), one.Text());
      EXPECT_EQ(writeRtf(testing::documentOf(all)), writeRtf(testing::documentOf(one)));
      if (count > 0) {
        EXPECT_EQ(all.SelStart(), one.SelStart());
      }
      all.undoLastChange();
      EXPECT_EQ(all.Text(), text);  // one undo step
    }
    // From the top, each search starting again before the last replacement (after the first backUps ones
    // behind it), until none is left.
    for (const long long backUps : {50LL, 1LL, 0LL}) {
      RichTextBox one, all;
      one.setText(text);
      all.setText(text);
      long long count = 0;
      int from = 0;
      for (int at = one.Find(find, from, -1, c.options); at >= 0 && count < 10000; at = one.Find(find, from, -1, c.options)) {
        const int matched = one.SelLength();
        one.setSelText(with);
        ++count;
        from = count <= backUps ? std::max(0, at - matched) : one.SelStart();
      }
      ASSERT_LT(count, 10000);
      EXPECT_EQ(all.ReplaceAll(find, with, 0, c.options, RichTextBox::ResumeAt::BeforeMatch, backUps), count);
      EXPECT_EQ(all.Text(), one.Text());
      if (count > 0) {
        EXPECT_EQ(all.SelStart(), one.SelStart());
      }
    }
  }
}

TEST(RichTextBox, ReplaceAllStartsInTheSelectionAndKeepsItWhenNothingIsFound) {
  RichTextBox box;
  box.setText("cat cat cat");
  box.setSelStart(4);
  box.setSelLength(3);
  // The first occurrence is looked for in the selection only, later ones up to the end.
  EXPECT_EQ(box.ReplaceAll("cat", "dog", -1, 0), 2);
  EXPECT_EQ(box.Text(), "cat dog dog");
  EXPECT_EQ(box.SelStart(), 11);
  box.setSelStart(0);
  box.setSelLength(3);
  QSignalSpy changes(&box, &RichTextBox::Change);
  QSignalSpy selChanges(&box, &RichTextBox::SelChange);
  EXPECT_EQ(box.ReplaceAll("dog", "x", -1, 0), 0);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 3);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(box.ReplaceAll("o", "0", 0, 0), 2);
  EXPECT_EQ(box.Text(), "cat d0g d0g");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(selChanges.count(), 1);
}

TEST(RichTextBox, TextFilesLoadAndSaveByteForByte) {
  const QByteArray files[] = {
      QByteArray("caf\xE9 \x80 5\r\nmixed\nends\rhere\r\n"),               // Windows-1252
      QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92\nunix\n"),         // UTF-8
      QByteArray(""),
  };
  int n = 0;
  for (const QByteArray& bytes : files) {
    const QString in = scratchFile(QStringLiteral("in%1.htm").arg(n), bytes);
    const QString out = testing::folders().scratch + QStringLiteral("/out%1.htm").arg(n++);
    RichTextBox box;
    QString error;
    ASSERT_TRUE(box.LoadFile(in, RichTextBox::rtfText, &error)) << error.toStdString();
    ASSERT_TRUE(box.SaveFile(out, RichTextBox::rtfText, &error)) << error.toStdString();
    EXPECT_EQ(readFile(out), bytes);
  }
  RichTextBox box;
  box.LoadFile(scratchFile("first.htm", "caf\xC3\xA9"), RichTextBox::rtfText);
  EXPECT_EQ(box.Text(), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(box.encoding(), TextEncoding::Utf8);
}

TEST(RichTextBox, FailedLoadAndSaveLoseNothing) {
  RichTextBox box;
  box.setText("kept");
  QString error;
  EXPECT_FALSE(box.LoadFile(testing::folders().scratch + "/missing.htm", RichTextBox::rtfText, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(box.LoadFile(scratchFile("plain.rtf", "not rich text"), RichTextBox::rtfRTF, &error));
  EXPECT_EQ(error, "Invalid file format");
  EXPECT_EQ(box.Text(), "kept");

  const QString path = scratchFile("old.htm", "old contents");
  testing::runInChild([&] {
    testing::limitFileSize(2);  // "kept" is longer
    for (auto type : {RichTextBox::rtfText, RichTextBox::rtfRTF}) {
      EXPECT_FALSE(box.SaveFile(path, type, &error));
      EXPECT_EQ(error, "File too large");
    }
  });
  EXPECT_EQ(readFile(path), "old contents");
}

TEST(RichTextBox, ColoursAndFontsSurviveAnRtfFile) {
  RichTextBox box;
  box.setText("<p>plain</p>\r\nnext");
  // Colour the tags as the tag colouring does: select each, set its colour.
  for (const QString tag : {"<p>", "</p>"}) {
    box.setSelStart(int(box.Text().indexOf(tag)));
    box.setSelLength(int(tag.size()));
    box.setSelColor(QColor(255, 0, 0));
  }
  box.setSelStart(3);
  box.setSelLength(5);
  box.setSelFontName("Courier New");
  box.setSelFontSize(14);
  box.setSelBold(true);
  box.setSelItalic(true);
  box.setSelUnderline(true);
  box.setSelStrikeThru(true);

  const QString path = testing::folders().scratch + "/page.rtf";
  QString error;
  ASSERT_TRUE(box.SaveFile(path, RichTextBox::rtfRTF, &error)) << error.toStdString();
  RichTextBox back;
  ASSERT_TRUE(back.LoadFile(path, RichTextBox::rtfRTF, &error)) << error.toStdString();
  EXPECT_EQ(back.Text(), "<p>plain</p>\r\nnext");
  EXPECT_EQ(writeRtf(testing::documentOf(back)), writeRtf(testing::documentOf(box)));

  back.setSelStart(0);
  back.setSelLength(3);
  EXPECT_EQ(back.SelColor(), QColor(255, 0, 0));
  back.setSelStart(8);
  back.setSelLength(4);
  EXPECT_EQ(back.SelColor(), QColor(255, 0, 0));
  back.setSelStart(3);
  back.setSelLength(5);
  EXPECT_EQ(back.SelText(), "plain");
  EXPECT_EQ(back.SelFontName(), "Courier New");
  EXPECT_EQ(back.SelFontSize(), 14);
  EXPECT_TRUE(back.SelBold());
  EXPECT_TRUE(back.SelItalic());
  EXPECT_TRUE(back.SelUnderline());
  EXPECT_TRUE(back.SelStrikeThru());
  EXPECT_EQ(back.SelColor(), back.palette().color(QPalette::Text));
  back.setSelStart(back.TextLength() - 2);
  back.setSelLength(2);
  EXPECT_FALSE(back.SelBold());
  EXPECT_NE(back.SelFontName(), "Courier New");
}

TEST(RichTextBox, InsertionPointFormatHoldsInAnEmptyTextAndForNewText) {
  RichTextBox box;
  box.setSelFontName("Courier New");
  box.setSelFontSize(8);
  box.setSelBold(true);
  box.setSelStart(0);  // the caret moving does not lose it
  EXPECT_EQ(box.SelFontName(), "Courier New");
  box.setText("loaded text");
  box.setSelStart(5);
  box.setSelLength(4);
  EXPECT_EQ(box.SelFontName(), "Courier New");
  EXPECT_EQ(box.SelFontSize(), 8);
  EXPECT_TRUE(box.SelBold());
  box.setSelStart(box.TextLength());
  QTest::keyClicks(&box, "x");
  box.setSelStart(box.TextLength() - 1);
  box.setSelLength(1);
  EXPECT_EQ(box.SelText(), "x");
  EXPECT_EQ(box.SelFontName(), "Courier New");
}

// A text set by the program shows at once, also where the box keeps a format for new text.
TEST(RichTextBox, TextSetByTheProgramShowsAtOnce) {
  for (const char* text : {"one line", "first\r\nsecond", "x"}) {
    SCOPED_TRACE(text);
    RichTextBox box;
    box.resize(300, 120);
    box.setSelFontName("DejaVu Sans");
    box.setSelBold(true);
    box.show();
    box.setText("something typed before");
    testing::processEvents();
    ASSERT_GT(testing::inkIn(box.viewport()), 0);
    box.setText(QString::fromLatin1(text));
    testing::processEvents();
    EXPECT_GT(testing::inkIn(box.viewport()), 0);
    EXPECT_EQ(box.Text(), QString::fromLatin1(text));
  }
}

// Pasting another program's rich text takes none of its formatting (the text itself: textcontrol_test.cpp).
TEST(RichTextBox, PastedTextTakesNoFormatting) {
  RichTextBox box;
  box.setText("[]");
  box.setSelStart(1);
  auto* data = new QMimeData;
  data->setHtml("<b style=\"color:red\">bold</b><br>line");
  data->setText("bold\r\nline");
  QGuiApplication::clipboard()->setMimeData(data);
  box.pasteFromClipboard();
  EXPECT_EQ(box.Text(), "[bold\r\nline]");
  box.setSelStart(1);
  box.setSelLength(4);
  EXPECT_FALSE(box.SelBold());
  EXPECT_EQ(box.SelColor(), box.palette().color(QPalette::Text));
  // Copying gives no rich text either.
  box.setSelLength(8);
  box.copyToClipboard();
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST(RichTextBox, KeyHandlersSeeAndCanSwallowKeys) {
  RichTextBox box;
  QList<int> pressed, down;
  bool swallowDigits = true;
  QObject::connect(&box, &RichTextBox::KeyPress, [&](int& ascii) {
    pressed << ascii;
    if (swallowDigits && ascii >= '0' && ascii <= '9') ascii = 0;
    if (ascii == 'a') ascii = 'A';
  });
  QObject::connect(&box, &RichTextBox::KeyDown, [&](int& code, int shift) {
    down << code * 10 + shift;
    if (code == 46) code = 0;  // Delete swallowed
  });
  QTest::keyClicks(&box, "a1b");
  EXPECT_EQ(box.Text(), "Ab");
  QTest::keyClick(&box, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(pressed.last(), 2);  // Ctrl+B is character 2
  QTest::keyClick(&box, Qt::Key_Home);
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.Text(), "Ab");
  EXPECT_TRUE(down.contains(360));  // Home
  EXPECT_TRUE(down.contains(662));  // B with Ctrl
  EXPECT_TRUE(down.contains(460));  // Delete
}

TEST(RichTextBox, MenuShortcutsComeBeforeTheControlsKeys) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new RichTextBox(&window);
  layout->addWidget(box);
  QAction deleteAll("Delete All", &window);
  deleteAll.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  window.addAction(&deleteAll);
  int ran = 0;
  QObject::connect(&deleteAll, &QAction::triggered, [&] { ++ran; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  box->setText("text");
  box->setSelStart(0);
  box->setSelLength(2);
  QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);  // Cut for the text control itself
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(box->Text(), "text");
}

TEST(RichTextBox, SelPrintPrintsTheSelectionOrTheWholeText) {
  RichTextBox box;
  box.setText("one line\r\nsecond line\r\nthird line");
  box.setSelStart(10);
  box.setSelLength(11);
  VBPrinter& p = Printer();
  const QString out = testing::folders().scratch + "/printed.pdf";
  p.qprinter().setOutputFileName(out);  // as the print dialog's "Print to File (PDF)" sets it
  ASSERT_TRUE(box.SelPrint(p));
  ASSERT_TRUE(p.EndDoc());
  const testing::PdfDocument doc = readPdf(out);
  ASSERT_TRUE(doc.ok) << doc.error.toStdString();
  EXPECT_EQ(doc.pageText(0).toStdString(), "second line");

  box.setSelStart(0);
  ASSERT_TRUE(box.SelPrint(p));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(readPdf(out).pageText(0).toStdString(), "one line\nsecond line\nthird line");
  // printAll prints the whole text whatever is selected.
  box.setSelLength(3);
  ASSERT_TRUE(box.printAll(p));
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(readPdf(out).pageText(0).toStdString(), "one line\nsecond line\nthird line");
}

TEST(RichTextBox, SelPrintOnThePrinterObjectGoesOnFromCurrentYOverPages) {
  RichTextBox box;
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("line %1").arg(i);
  box.setText(lines.join("\r\n"));
  VBPrinter& p = Printer();
  const QString out = testing::folders().scratch + "/printed.pdf";
  p.qprinter().setOutputFileName(out);  // as the print dialog's "Print to File (PDF)" sets it
  p.Print("heading");
  const double top = p.CurrentY;
  ASSERT_TRUE(box.SelPrint(p));
  EXPECT_GT(p.Page(), 1);
  EXPECT_GT(p.CurrentY, 0);
  ASSERT_TRUE(p.EndDoc());
  const testing::PdfDocument doc = readPdf(out);
  ASSERT_TRUE(doc.ok) << doc.error.toStdString();
  ASSERT_GE(doc.pageCount(), 2);
  const testing::PdfText* heading = doc.find("heading");
  const testing::PdfText* first = doc.find("line 1");
  ASSERT_TRUE(heading && first);
  EXPECT_EQ(first->page, 0);
  EXPECT_GT(first->y, heading->y + top / 20 * 0.5);  // below the heading
  const testing::PdfText* lastLine = doc.find("line 150");
  ASSERT_TRUE(lastLine);
  EXPECT_EQ(lastLine->page, doc.pageCount() - 1);
  QStringList all;
  for (int i = 0; i < doc.pageCount(); ++i) all << doc.pageText(i);
  EXPECT_EQ(all.join("\n").toStdString(), ("heading\n" + lines.join("\n")).toStdString());
}

// A line longer than a few pages, held split for the screen: Find, Replace All and the rich text pass
// over the splits.
TEST(RichTextBox, FindReplaceAllAndRichTextOverTheSplitsOfALongLine) {
  const QString text = minified(60000);
  RichTextBox box;
  box.setText(text);
  const std::vector<int> splits = splitsOf(testing::documentOf(box));
  ASSERT_GT(splits.size(), 5u);
  // A word that a split cuts is found whole.
  const int ext = testing::documentOf(box).toExternalPosition(splits[3]);
  const QString cut = text.mid(ext - 3, 6);
  EXPECT_EQ(box.Find(cut, ext - 10), ext - 3);
  EXPECT_EQ(box.SelText(), cut);
  // Replace All over every piece, the occurrences the splits cut included.
  EXPECT_EQ(box.ReplaceAll("td", "TableData", 0, RichTextBox::rtfMatchCase), text.count("td"));
  EXPECT_EQ(box.Text(), QString(text).replace("td", "TableData"));
  box.undoLastChange();
  EXPECT_EQ(box.Text(), text);
  // Its rich text holds one paragraph, as that of a short line: the splits are no paragraph ends.
  const QString path = testing::folders().scratch + "/long.rtf";
  ASSERT_TRUE(box.SaveFile(path, RichTextBox::rtfRTF));
  RichTextBox copy;
  ASSERT_TRUE(copy.LoadFile(path, RichTextBox::rtfRTF));
  EXPECT_EQ(copy.Text(), text);
  RichTextBox shortLine;
  shortLine.setText("<p>");
  EXPECT_EQ(writeRtf(testing::documentOf(box)).count("\\par"), writeRtf(testing::documentOf(shortLine)).count("\\par"));
}

// The whole text replaced as one step of the history, over texts of each kind of line end, a long line
// held in pieces and characters the document keeps as stand-ins, plain and with some characters
// coloured: Undo (Ctrl+Z)
// gives back the text as it was, its pieces where they were and its colours, and the modified flag it
// had; Redo (Ctrl+Shift+Z) the new text as it went in; the step typed before stays in the history.
TEST(RichTextBox, AWholeTextReplacementIsOneStepThatUndoAndRedoGiveBackExactly) {
  const QString odd = QString(QChar(0x2029)) + QChar(0xFDD0) + QChar(0xFDD2);
  const struct {
    const char* name;
    QString before;
  } cases[] = {
      {"CR LF page", "<p>one</p>\r\n<p>two</p>\r\n"},
      {"LF page", "<p>one</p>\n<p>two</p>\n"},
      {"mixed line ends", "a\r\nb\nc\rd\r\n\n"},
      {"a long line of mixed ends", "a\nb\r\n" + minified(30000) + "\rc\r\n"},
      {"a line longer than the pieces", "<html>\r\n" + minified(40000) + "\r\n</html>\r\n"},
      {"stand-ins", "a" + odd + "b\r\nc" + odd},
  };
  const QString after = "x\ny\r\n" + minified(30000) + "\rz" + odd + "\r\n";
  for (const auto& k : cases) for (const bool coloured : {false, true}) {
    SCOPED_TRACE(std::string(k.name) + (coloured ? ", coloured" : ""));
    RichTextBox box;
    box.setText(k.before);
    box.resize(400, 300);
    testing::activate(&box);
    ASSERT_EQ(testing::focused(), &box);
    if (coloured) {
      box.setSelStart(1);
      box.setSelLength(2);
      box.setSelColor(Qt::red);
      box.setSelStart(0);
    }
    testing::press(Qt::Key_Y);
    const QString typed = box.Text();
    ASSERT_EQ(typed, "y" + k.before);
    const QByteArray richBefore = writeRtf(testing::documentOf(box));
    const std::vector<int> piecesBefore = splitsOf(testing::documentOf(box));
    testing::documentOf(box).setModified(false);

    box.replaceWholeText(after);
    EXPECT_TRUE(box.Text() == after);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_TRUE(testing::documentOf(box).isModified());
    const QByteArray richAfter = writeRtf(testing::documentOf(box));
    const std::vector<int> piecesAfter = splitsOf(testing::documentOf(box));
    EXPECT_GT(piecesAfter.size(), 4u);

    testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.Text() == typed);
    EXPECT_EQ(splitsOf(testing::documentOf(box)), piecesBefore);
    EXPECT_TRUE(writeRtf(testing::documentOf(box)) == richBefore);
    EXPECT_FALSE(testing::documentOf(box).isModified());

    testing::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(box.Text() == after);
    EXPECT_EQ(splitsOf(testing::documentOf(box)), piecesAfter);
    EXPECT_TRUE(writeRtf(testing::documentOf(box)) == richAfter);
    EXPECT_TRUE(testing::documentOf(box).isModified());

    testing::press(Qt::Key_Z, Qt::ControlModifier);
    testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.Text() == k.before);
  }
}

// On paper a long line is wrapped by the page alone: the pieces it is held in for the screen make no line
// breaks there.
TEST(RichTextBox, APrintedLongLineBreaksOnlyWhereThePageIsFull) {
  const QString text = QString("abcd ").repeated(12000);
  RichTextBox box;
  box.setText(text);
  ASSERT_GT(splitsOf(testing::documentOf(box)).size(), 5u);
  VBPrinter& p = Printer();
  const QString out = testing::folders().scratch + "/printed.pdf";
  p.qprinter().setOutputFileName(out);
  ASSERT_TRUE(box.SelPrint(p));
  ASSERT_TRUE(p.EndDoc());
  const testing::PdfDocument pdf = testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  QStringList lines;
  for (int page = 0; page < pdf.pageCount(); ++page) lines += pdf.lines(page);
  ASSERT_GT(lines.size(), 20);
  const qsizetype full = lines.first().count("abcd");
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].count("abcd"), full) << "printed line " << i;
  EXPECT_EQ(lines.join(' ').simplified(), text.simplified());
}

}  // namespace
}  // namespace platform
