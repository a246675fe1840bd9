// The Edit menu's clipboard and deletion commands, Options > Font, import, export to RTF and print.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <vector>
#include <QToolBar>
#include <QtTest/QTest>

#include "DovrahFixture.h"
#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "platform/print/printer.h"
#include "testing/faults.h"
#include "testing/pdf.h"
#include "testing/textinside.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

class DovrahEditing : public DovrahFixture {
 protected:
  // Whether the user can choose the item.
  bool enabled(const QStringList& path) {
    const QAction* item = menuItem(&form(), path);
    EXPECT_NE(item, nullptr) << path.join(" > ").toStdString();
    return item && item->isEnabled();
  }
};

TEST_F(DovrahEditing, CutRemovesTheSelectionAndDoesNothingWithoutOne) {
  setText(QStringLiteral("one two three"), 4, 4);
  menu({"Edit...", "Cut (Ctrl+X)"});
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("two "));
  EXPECT_EQ(editor().Text(), QStringLiteral("one three"));
  EXPECT_EQ(editor().SelStart(), 4);

  // With nothing selected there is nothing to cut: the item is greyed.
  platform::setClipboardText(QStringLiteral("kept"));
  setText(QStringLiteral("one"), 1);
  EXPECT_FALSE(enabled({"Edit...", "Cut (Ctrl+X)"}));
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("kept"));
  EXPECT_EQ(editor().Text(), QStringLiteral("one"));
  EXPECT_EQ(state().ChangeState, 0);
}

TEST_F(DovrahEditing, CopyPasteAndDelete) {
  setText(QStringLiteral("abc"), 1);
  EXPECT_FALSE(enabled({"Edit...", "Copy (Ctrl+C)"}));  // nothing selected: nothing to copy
  setText(QStringLiteral("abc"), 0, 2);
  menu({"Edit...", "Copy (Ctrl+C)"});
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("ab"));
  select(3);
  menu({"Edit...", "Paste (Ctrl+V)"});
  EXPECT_EQ(editor().Text(), QStringLiteral("abcab"));
  select(1, 2);
  menu({"Edit...", "Delete Selected Text"});
  EXPECT_EQ(editor().Text(), QStringLiteral("aab"));
  // Its key, Del, with nothing selected deletes the character behind the caret when the editor is in
  // use; at the end, or from elsewhere in the window, nothing.
  activate();
  select(0);
  control<QPushButton>(&form(), QStringLiteral("Command14(1)"))->setFocus();
  press(Qt::Key_Delete);
  EXPECT_EQ(editor().Text(), QStringLiteral("aab"));
  editor().setFocus();
  press(Qt::Key_Delete);
  EXPECT_EQ(editor().Text(), QStringLiteral("ab"));
  select(2);
  press(Qt::Key_Delete);
  EXPECT_EQ(editor().Text(), QStringLiteral("ab"));
  menu({"Edit...", "Select All"});
  EXPECT_EQ(editor().SelLength(), 2);
  menu({"Edit...", "Delete All"});
  EXPECT_EQ(editor().Text(), QString());
}

// Cut and Copy are greyed while nothing is selected, in the menu and on the toolbar: Ctrl+C, Ctrl+X or a
// click on their buttons then leave the clipboard and the text as they were. With text selected, by the
// user or by the program, they take it.
TEST_F(DovrahEditing, CutAndCopyAreGreyedWithoutASelectionAndLeaveTheClipboard) {
  auto* bar = form().findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  QAction* cut = form().findChild<QAction*>(QStringLiteral("mnucut"));
  QAction* copy = form().findChild<QAction*>(QStringLiteral("mnucopy"));
  ASSERT_NE(cut, nullptr);
  ASSERT_NE(copy, nullptr);
  const auto greyed = [&](bool expected) {
    for (QAction* a : {cut, copy, toolbarButton(QStringLiteral("Cut")), toolbarButton(QStringLiteral("Copy"))}) {
      SCOPED_TRACE(a->text().toStdString());
      EXPECT_EQ(a->isEnabled(), !expected);
    }
  };
  platform::setClipboardText(QStringLiteral("kept"));
  setText(QStringLiteral("one two"), 3);
  activate();
  editor().setFocus();
  greyed(true);
  press(Qt::Key_C, Qt::ControlModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  QTest::mouseClick(bar->widgetForAction(toolbarButton(QStringLiteral("Copy"))), Qt::LeftButton);
  QTest::mouseClick(bar->widgetForAction(toolbarButton(QStringLiteral("Cut"))), Qt::LeftButton);
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("kept"));
  EXPECT_EQ(editor().Text(), QStringLiteral("one two"));

  ASSERT_EQ(focused(), &editor());
  press(Qt::Key_End, Qt::ShiftModifier);
  greyed(false);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(platform::clipboardText(), QStringLiteral(" two"));
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(editor().Text(), QStringLiteral("one"));
  greyed(true);

  // A selection the program makes: a match found.
  QWidget* finder = showWindow(QStringLiteral("find1"));
  fill(finder, QStringLiteral("Text1"), QStringLiteral("one"));
  clickButton(finder, QStringLiteral("Find"));
  ASSERT_EQ(editor().SelLength(), 3);
  greyed(false);
  QTest::mouseClick(bar->widgetForAction(toolbarButton(QStringLiteral("Copy"))), Qt::LeftButton);
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("one"));
  setText(QStringLiteral("new text"));
  greyed(true);
}

// Paste with no text on the clipboard (nothing, or only a picture) is greyed and leaves the selected text
// where it is, by Ctrl+V and by the toolbar's button alike; text put on the clipboard makes it ready.
TEST_F(DovrahEditing, PasteWithNoTextOnTheClipboardKeepsTheSelection) {
  QAction* paste = form().findChild<QAction*>(QStringLiteral("mnupastefrom"));
  ASSERT_NE(paste, nullptr);
  auto* bar = form().findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const std::function<void()> empties[] = {[] { QGuiApplication::clipboard()->clear(); },
                                           [&] { QGuiApplication::clipboard()->setImage(picture); }};
  for (const auto& empty : empties) {
    empty();
    setText(QStringLiteral("one two"), 4, 3);
    activate();
    editor().setFocus();
    press(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(bar->widgetForAction(toolbarButton(QStringLiteral("Paste"))), Qt::LeftButton);
    EXPECT_EQ(editor().Text(), QStringLiteral("one two"));
    EXPECT_EQ(editor().SelStart(), 4);
    EXPECT_EQ(editor().SelLength(), 3);
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(toolbarButton(QStringLiteral("Paste"))->isEnabled());
  }
  platform::setClipboardText(QStringLiteral("2"));
  EXPECT_TRUE(paste->isEnabled());
  EXPECT_TRUE(toolbarButton(QStringLiteral("Paste"))->isEnabled());
  editor().setFocus();
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor().Text(), QStringLiteral("one 2"));
}

// The keys that move and select in the text, over tags and line ends, and the Tab keys, which type a tab
// and leave the focus in the text for the keys that follow.
TEST_F(DovrahEditing, KeysMoveSelectAndTypeTabsInTheText) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  struct Case {
    const char* name;
    int caret;
    std::vector<Step> keys;
    const char* typed;
    const char* text;  // the text afterwards, line feeds for line ends
    int selStart;  // the selection afterwards
    int selLength;
  };
  const QString start = QStringLiteral("<P>one two</P>\r\n<B>three</B>");
  const Case cases[] = {
      {"Home", 8, {{Qt::Key_Home, Qt::NoModifier}}, "", "<P>one two</P>\n<B>three</B>", 0, 0},
      {"End", 1, {{Qt::Key_End, Qt::NoModifier}}, "", "<P>one two</P>\n<B>three</B>", 14, 0},
      {"Shift+End", 3, {{Qt::Key_End, Qt::ShiftModifier}}, "", "<P>one two</P>\n<B>three</B>", 3, 11},
      {"Ctrl+End", 0, {{Qt::Key_End, Qt::ControlModifier}}, "", "<P>one two</P>\n<B>three</B>", 27, 0},
      {"Ctrl+Shift+Home", 20,
       {{Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier}}, "", "<P>one two</P>\n<B>three</B>", 0, 20},
      {"Right over the line end", 14, {{Qt::Key_Right, Qt::NoModifier}}, "", "<P>one two</P>\n<B>three</B>", 15,
       0},
      {"Down then typing", 0, {{Qt::Key_Down, Qt::NoModifier}}, "x", "<P>one two</P>\nx<B>three</B>", 16, 0},
      {"Tab", 3, {{Qt::Key_Tab, Qt::NoModifier}}, "x", "<P>\txone two</P>\n<B>three</B>", 5, 0},
      {"Shift+Tab", 3, {{Qt::Key_Backtab, Qt::ShiftModifier}}, "x", "<P>\txone two</P>\n<B>three</B>", 5, 0},
      {"Shift+Tab twice", 18, {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}, "y",
       "<P>one two</P>\n<B>\t\tythree</B>", 21, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Positions here count a line end as one character, the editor's as two.
    setText(start, c.caret + int(lf(start).left(c.caret).count(QLatin1Char('\n'))));
    activate();
    ASSERT_EQ(focused(), &editor());
    for (const Step& k : c.keys) press(k.key, k.modifiers);
    EXPECT_EQ(focused(), &editor());
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(text(), QString::fromUtf8(c.text));
    EXPECT_EQ(caret(), c.selStart);
    EXPECT_EQ(selectionLength(), c.selLength);
  }
}

// Overwriting types over the character behind the caret also where a very long line is split for the
// screen: the line keeps its length, and no character is pushed along.
TEST_F(DovrahEditing, OverwritingInAVeryLongLineReplacesTheCharacterAtTheCaret) {
  QString line;
  for (int i = 0; i < 40000; ++i) line += QChar(QLatin1Char('a' + i % 26));
  setText(line + QStringLiteral("\r\n<P>"));
  // Every place up to the first piece's end, that end (where the line is split) included.
  const int split = platform::testing::documentOf(editor()).firstBlock().length() - 1;
  ASSERT_LT(split, 40000);
  for (const int at : {split - 1, split}) {
    SCOPED_TRACE(at);
    setText(line + QStringLiteral("\r\n<P>"), at);
    activate();
    ASSERT_EQ(focused(), &editor());
    press(Qt::Key_Insert);
    type(QStringLiteral("#"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Insert);
    QString expected = line;
    expected.replace(at, 2, QStringLiteral("#\t"));
    EXPECT_EQ(editor().Text(), expected + QStringLiteral("\r\n<P>"));
    EXPECT_EQ(editor().SelStart(), at + 2);
  }
}

// The status bar's INS, NUM and CAPS panels are lit while their key is on and greyed while it is off.
TEST_F(DovrahEditing, TheKeyPanelsFollowInsertNumLockAndCapsLock) {
  auto panel = [this](const char* name) { return form().findChild<QLabel*>(QLatin1String(name)); };
  QLabel* ins = panel("Bar1_INS");
  QLabel* num = panel("Bar1_NUM");
  QLabel* caps = panel("Bar1_CAPS");
  ASSERT_TRUE(ins && num && caps);
  EXPECT_EQ(ins->text(), QStringLiteral("INS"));
  setText(QStringLiteral("abc"), 0);
  activate();
  ASSERT_EQ(focused(), &editor());
  EXPECT_FALSE(ins->isEnabled());
  // Insert turns overwriting on, and the panel with it.
  press(Qt::Key_Insert);
  EXPECT_TRUE(ins->isEnabled());
  type(QStringLiteral("X"));
  EXPECT_EQ(editor().Text(), QStringLiteral("Xbc"));
  press(Qt::Key_Insert);
  EXPECT_FALSE(ins->isEnabled());
  type(QStringLiteral("Y"));
  EXPECT_EQ(editor().Text(), QStringLiteral("XYbc"));
  // The lock keys turn their panels over.
  EXPECT_FALSE(caps->isEnabled());
  press(Qt::Key_CapsLock);
  EXPECT_TRUE(caps->isEnabled());
  press(Qt::Key_CapsLock);
  EXPECT_FALSE(caps->isEnabled());
  press(Qt::Key_NumLock);
  EXPECT_TRUE(num->isEnabled());
  EXPECT_FALSE(caps->isEnabled());
  // A key from the keyboard carries the state the locks are in, however they were set meanwhile.
  for (const quint32 state : {0x12u, 0x02u, 0x00u}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, 114, 0xff53, state);
    QApplication::sendEvent(focused(), &key);
    EXPECT_EQ(caps->isEnabled(), (state & 0x02) != 0) << state;
    EXPECT_EQ(num->isEnabled(), (state & 0x10) != 0) << state;
  }
}

// Options > Font selects the whole text, which is chosen for and takes the font, and stays selected; a
// cancelled dialog changes nothing and gives the selection back.
TEST_F(DovrahEditing, FontAppliesToTheWholeTextWhichStaysSelected) {
  const QString text = QStringLiteral("first line\r\nsecond line");
  setText(text, 3, 4);
  script().chooseFont([this](platform::FontDialog& d) {
    EXPECT_EQ(editor().SelStart(), 0);
    EXPECT_EQ(editor().SelLength(), editor().TextLength());
    EXPECT_FALSE(d.effects);
    d.name = QStringLiteral("DejaVu Serif");
    d.size = 15;
  });
  menu({"Options...", "Font..."});
  EXPECT_EQ(editor().SelStart(), 0);
  EXPECT_EQ(editor().SelLength(), editor().TextLength());
  EXPECT_EQ(editor().SelText(), editor().Text());
  for (int pos : {1, 15}) {
    QTextCursor c(&platform::testing::documentOf(editor()));
    c.setPosition(pos);
    EXPECT_EQ(c.charFormat().fontPointSize(), 15) << pos;
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif")) << pos;
  }
  EXPECT_EQ(state().ChangeState, 0);
  // A cancelled dialog changes nothing.
  setText(text, 3, 4);
  script().cancelFontDialog();
  menu({"Options...", "Font..."});
  EXPECT_EQ(editor().SelStart(), 3);
  EXPECT_EQ(editor().SelLength(), 4);
}

// A cancelled Options > Font gives back the selection as the user made it, its direction too: the next
// Shift+Left moves the same end as before the command.
TEST_F(DovrahEditing, ACancelledFontGivesBackTheSelectionInItsDirection) {
  struct Case {
    const char* made;
    int caret;                    // where the caret stood, counted as SelStart counts (a line end is two)
    Qt::Key key;                  // pressed with Shift four times to select
    int start, length;            // the selection then
    int startAfter, lengthAfter;  // after one more Shift+Left
  };
  const Case cases[] = {
      {"forwards", 3, Qt::Key_Right, 3, 4, 3, 3},
      {"backwards", 7, Qt::Key_Left, 3, 4, 2, 5},
      {"backwards over a line end", 15, Qt::Key_Left, 10, 5, 9, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    setText(QStringLiteral("first line\r\nsecond line"), c.caret);
    activate();
    editor().setFocus();
    for (int i = 0; i < 4; ++i) press(c.key, Qt::ShiftModifier);
    ASSERT_EQ(editor().SelStart(), c.start);
    ASSERT_EQ(editor().SelLength(), c.length);
    script().cancelFontDialog();
    menu({"Options...", "Font..."});
    EXPECT_EQ(editor().SelStart(), c.start);
    EXPECT_EQ(editor().SelLength(), c.length);
    activate();
    ASSERT_EQ(focused(), &editor());
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(editor().SelStart(), c.startAfter);
    EXPECT_EQ(editor().SelLength(), c.lengthAfter);
  }
}

// Options > Font sets the face and the size of the whole text and nothing else: its dialog offers no
// style (bold, italic) and no effects, and what the user picks there is what the text shows.
TEST_F(DovrahEditing, TheFontDialogOffersOnlyTheFaceAndTheSizeItApplies) {
  setText(QStringLiteral("first line\r\nsecond line"), 3, 4);
  bool looked = false;
  script().playFontDialog([&](QWidget& chooser) {
    looked = true;
    auto* styles = chooser.findChild<QWidget*>(QStringLiteral("fontStyles"));
    ASSERT_NE(styles, nullptr);
    EXPECT_FALSE(styles->isVisible());
    for (QCheckBox* box : chooser.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isVisible()) << box->text().toStdString();
    EXPECT_FALSE(chooser.findChild<QWidget*>(QStringLiteral("colorCombo"))->isVisible());
    type(QStringLiteral("DejaVu Serif"));
    press(Qt::Key_Tab);  // on to the size
    type(QStringLiteral("13"));
    press(Qt::Key_Return);
  });
  menu({"Options...", "Font..."});
  EXPECT_TRUE(looked);
  EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
  for (int pos : {1, 15}) {
    QTextCursor c(&platform::testing::documentOf(editor()));
    c.setPosition(pos);
    EXPECT_EQ(c.charFormat().fontPointSize(), 13) << pos;
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif")) << pos;
    EXPECT_FALSE(c.charFormat().font().bold()) << pos;
    EXPECT_FALSE(c.charFormat().font().italic()) << pos;
  }
}

TEST_F(DovrahEditing, ImportInsertsTheFileAtTheCaretAndMarksTheDocumentChanged) {
  const QString doc = scratchFile(QStringLiteral("doc.htm"), "<P></P>");
  open(doc);
  select(3);
  const QString imported = scratchFile(QStringLiteral("notes.txt"), "line one\r\nline two");
  script().chooseFile(imported, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, QStringLiteral("Import Text File..."));
    EXPECT_EQ(d.filter, QStringLiteral("Text File (*.txt)|*.txt|HTML File (*.htm,*.html,*.shtml)|*.htm;*.html;*.shtml|"
                                       "Any file (*.*)|*.*"));
    EXPECT_EQ(d.defaultExt, QStringLiteral("txt"));
  });
  menu({"File...", "Import", "From Text File..."});
  EXPECT_EQ(text(), QStringLiteral("<P>line one\nline two</P>"));
  EXPECT_EQ(state().ChangeState, 2);
  EXPECT_EQ(state().CurrentFile, doc);
  EXPECT_EQ(state().LastDialogFile, imported);
  // A cancelled dialog imports nothing.
  script().cancelFileDialog();
  menu({"File...", "Import", "From Text File..."});
  EXPECT_EQ(state().LastDialogFile, QString());
}

TEST_F(DovrahEditing, ExportWritesRtfAndNamesTheDocumentInItsMessage) {
  typeNew(QStringLiteral("<P>caf\u00e9</P>\r\n"));
  const QString target = scratch(QStringLiteral("out"));
  script()
      .chooseFile(target,
                  [](const platform::FileDialog& d) {
                    EXPECT_EQ(d.title, QStringLiteral("Export HTML Document to RTF..."));
                    EXPECT_EQ(d.filter, QStringLiteral("RTF File (*.rtf)|*.rtf|Any file... *.*|*.*"));
                    EXPECT_TRUE(d.overwritePrompt);
                  })
      .answer(QStringLiteral("Export of file \"Untitled.htm\" to RTF has finished."));
  menu({"File...", "Export", "As RTF File..."});
  const QByteArray rtf = readFile(target + QStringLiteral(".rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf"));
  EXPECT_TRUE(rtf.contains("<P>caf"));
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
  EXPECT_EQ(state().ChangeState, 2);

  // One blank counts as cancelled; a write that fails is reported, not announced as finished.
  script().chooseFile(QStringLiteral(" "));
  menu({"File...", "Export", "As RTF File..."});
  const QString failing = scratch(QStringLiteral("full.rtf"));
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script()
        .chooseFile(failing)
        .answer(QStringLiteral("Unable to export to the file \"%1\".\nFile too large").arg(failing));
    menu({"File...", "Export", "As RTF File..."});
  });
  EXPECT_FALSE(QFileInfo::exists(failing));
}

TEST_F(DovrahEditing, PrintSendsTheWholeTextOnAsManyPagesAsItNeeds) {
  // The tests' desktop has no printer: the print dialog asks where to, and the user chooses a PDF file.
  const QString pdf = folders().scratch + QStringLiteral("/printed.pdf");
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("line %1").arg(i);
  setText(lines.join(QStringLiteral("\r\n")), 1, 4);
  script().printToFile(pdf);
  menu({"File...", "Print"});
  EXPECT_FALSE(platform::Printer().isPrinting());
  const platform::testing::PdfDocument printed = platform::testing::readPdf(pdf);
  ASSERT_TRUE(printed.ok) << printed.error.toStdString();
  EXPECT_GE(printed.pageCount(), 2);
  QString all;
  for (int p = 0; p < printed.pageCount(); ++p) all += printed.pageText(p) + QLatin1Char('\n');
  EXPECT_TRUE(all.startsWith(QStringLiteral("line 1\nline 2\n")));
  EXPECT_TRUE(all.contains(QStringLiteral("\nline 150\n")));
  // The selection is left as it was.
  EXPECT_EQ(editor().SelStart(), 1);
  EXPECT_EQ(editor().SelLength(), 4);

  // An empty document still makes a print job.
  QFile::remove(pdf);
  setText(QString());
  script().printToFile(pdf);
  menu({"File...", "Print"});
  EXPECT_TRUE(QFileInfo::exists(pdf));
}

QStringList printedLines(const QString& pdf) {
  const platform::testing::PdfDocument doc = platform::testing::readPdf(pdf);
  EXPECT_TRUE(doc.ok) << doc.error.toStdString();
  QStringList lines;
  for (int page = 0; page < doc.pageCount(); ++page) lines << doc.pageText(page).split(QLatin1Char('\n'));
  return lines;
}

// A desktop without printers: print offers the print dialog and its PDF file, rather than printing
// nowhere.
TEST_F(DovrahEditing, WithNoPrinterPrintAsksWhereAndWritesThePdfFile) {
  const QString pdf = folders().scratch + QStringLiteral("/printed.pdf");
  setText(QStringLiteral("<P>first</P>\r\n<P>second</P>"), 3, 2);
  script().printToFile(pdf, [](const platform::PrintDialog& d) {
    EXPECT_FALSE(d.allowSelection);  // the whole text is printed, as ever
    EXPECT_EQ(d.printer->docName(), QStringLiteral("document"));  // the document's name
  });
  menu({"File...", "Print"});
  EXPECT_EQ(printedLines(pdf), (QStringList{QStringLiteral("<P>first</P>"), QStringLiteral("<P>second</P>")}));
  EXPECT_FALSE(platform::Printer().isPrinting());

  // The toolbar's button does the same; cancelled, it prints nothing and says nothing.
  QFile::remove(pdf);
  script().cancelPrintDialog();
  clickToolbar(QStringLiteral("Print Document"));
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_FALSE(platform::Printer().isPrinting());
}

TEST_F(DovrahEditing, APrintThatFailsIsReported) {
  const QString pdf = folders().scratch + QStringLiteral("/removed/printed.pdf");
  setText(QStringLiteral("lost"));
  script().printToFile(pdf).answer(
      QStringLiteral("Unable to print the document.\nCannot print to \"%1\": No such file or directory").arg(pdf));
  menu({"File...", "Print"});
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_FALSE(platform::Printer().isPrinting());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The system refuses the pages (a write limit, a full disk, a read-only folder): the print says why in
// the system's words, a PDF file printed there before stays as it was, and no new file is made.
TEST_F(DovrahEditing, APrintTheSystemRefusesSaysWhyAndLeavesTheFolderAsItWas) {
  setText(QStringLiteral("<P>the pages</P>"));
  const QString folder = folders().scratch + QStringLiteral("/out");
  QDir().mkpath(folder);
  const QString earlier = folder + QStringLiteral("/x.pdf");
  script().printToFile(earlier);
  menu({"File...", "Print"});
  ASSERT_EQ(printedLines(earlier).value(0), QStringLiteral("<P>the pages</P>"));

  platform::testing::checkRefusedWrites(earlier, [&](const platform::testing::WriteFault& fault, const QString& out) {
    script().printToFile(out).answer(
        QStringLiteral("Unable to print the document.\nCannot print to \"%1\": %2").arg(out, fault.error));
    menu({"File...", "Print"});
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    EXPECT_FALSE(platform::Printer().isPrinting());
  });
}

TEST_F(DovrahEditing, TheFileDialogsOpenBesideTheDocumentElseWhereTheLastChoseElseAtHome) {
  const QString site = QFileInfo(scratchFile(QStringLiteral("site/old.htm"), "old")).absolutePath();
  // New to the program: Save As opens at home.
  typeNew(QStringLiteral("page"));
  script().chooseFile(site + QStringLiteral("/page.htm"),
                      [](const platform::FileDialog& d) { EXPECT_EQ(d.initialDir, folders().home); });
  menu({"File...", "Save As..."});
  EXPECT_EQ(state().CurrentFile, site + QStringLiteral("/page.htm"));

  // A named document: every dialog opens beside it.
  script().cancelFileDialog().cancelFileDialog().cancelFileDialog().cancelFileDialog();
  menu({"File...", "Open..."});
  menu({"File...", "Save As..."});
  menu({"File...", "Import", "From Text File..."});
  menu({"File...", "Export", "As RTF File..."});
  for (const platform::FileDialog& d : script().fileDialogs.mid(1)) EXPECT_EQ(d.initialDir, site) << d.title.toStdString();

  // A new document, in the next run too: where the last dialog chose.
  restart();
  script().cancelFileDialog();
  menu({"File...", "Save As..."});
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);
  EXPECT_EQ(platform::GetSetting(kSettingsApp, QStringLiteral("File Dialogs"), QStringLiteral("Folder")), site);
}

}  // namespace
}  // namespace dovrahtml::testing
