// What the three editor controls (TLEdit, RichTextBox, TextBox) do alike, as the text control under them
// does it (textcontrol.h): line ends typed, pasted, dropped and put in by the program; the keys at a split
// of a long line; the clipboard; input-method commits; typing over the text and the Insert keys;
// Shift+Tab. Every test runs on each of the three, with keys to the widget that has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QStringEncoder>
#include <QCloseEvent>
#include <QPointer>
#include <QLocalSocket>
#include <QLocalServer>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <functional>
#include <malloc.h>
#include <random>
#include <memory>

#include "platform/controls/richtextbox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "platform/print/printer.h"
#include "platform/tests/longtext.h"
#include "platform/text/textdocument.h"
#include "testing/keys.h"
#include "testing/paints.h"
#include "testing/pdf.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::minified;
using testing::press;
using testing::readFile;
using testing::sameText;
using testing::scratchFile;
using testing::splitsOf;
using testing::typeAtOnce;

// Drags text from another program over a point of a control's view and drops it there, as the window
// system delivers it; whether the control took the drag in.
bool dropText(PlainTextControl& control, const QPoint& point, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control.viewport(), &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control.viewport(), &move);
  QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control.viewport(), &drop);
  return enter.isAccepted();
}

// A page of `lines` lines ending as `end` has them, numbered.
QByteArray bigPage(int lines, const QByteArray& end = "\r\n") {
  QByteArray page;
  for (int i = 0; i < lines; ++i) page += "<p>line " + QByteArray::number(i) + " of the page</p>" + end;
  return page;
}

// The lines of the pages the whole-text operations are tried on: more than go in at once.
constexpr int kOperationLines = 3000;

// The characters of a page the control puts in at once, with its first screen.
constexpr qsizetype kFirstPiece = 64 * 1024;

// A page the whole-text operations are tried on: its bytes, and what it is.
struct OperationPage {
  const char* what;
  QByteArray bytes;
};

// The pages the whole-text operations are tried on, each with what a read of the rest of a page that is
// still going in must get right: lines of CR LF; UTF-8 with lines of LF first and of CR LF after, and in
// the rest a line long enough to be split for the screen and characters the document holds as stand-ins;
// the first page in UTF-16; and one whose first piece ends between the CR and the LF of a line end.
std::vector<OperationPage> operationPages() {
  const QByteArray crlf = bigPage(kOperationLines);
  QByteArray mixed;
  for (int i = 0; i < kOperationLines; ++i) {
    if (i == 2500) mixed += minified(40000).toLatin1() + "\r\n";
    if (i == 2800) mixed += "<p>caf\xC3\xA9 \xE2\x80\xA9 \xEF\xB7\x90 end</p>\r\n";
    mixed += "<p>line " + QByteArray::number(i) + " of the page</p>" + (i < 100 ? "\n" : "\r\n");
  }
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  const QByteArray wide = utf16.encode(QString::fromLatin1(crlf));
  // The lines before the first piece's end, then one that ends with its CR there, then the others.
  QByteArray cut;
  int line = 0;
  for (; cut.size() + 40 < kFirstPiece; ++line) cut += "<p>line " + QByteArray::number(line) + " of the page</p>\r\n";
  cut += "<p>" + QByteArray(kFirstPiece - 1 - cut.size() - 7, 'x') + "</p>\r\n";
  for (; line < kOperationLines; ++line) cut += "<p>line " + QByteArray::number(line) + " of the page</p>\r\n";
  return {{"CR LF lines", crlf},
          {"UTF-8, LF and CR LF lines, a long line and stand-ins", mixed},
          {"UTF-16", wide},
          {"a CR LF cut by the first piece", cut}};
}

// A public operation of a face that reads or changes the whole text, and what it gave (its result, what
// it put on the clipboard or into a file), as a string.
template <class Control>
struct WholeTextOperation {
  const char* name;
  std::function<QString(Control&)> run;
  // Whether it moves into the rest of a page that is still going in, or changes it, and so puts the rest
  // in first; an operation that only reads the page does not.
  bool waits = false;
};

// What a print into a PDF file gave: its pages and the last page's lines.
QString printed(const QString& pdf) {
  const testing::PdfDocument d = testing::readPdf(pdf);
  if (!d.ok) return d.error;
  return QString::number(d.pageCount()) + "\n" + d.lines(d.pageCount() - 1).join("\n");
}

// How a test reaches each control as its programs use it: a file in and out, the whole text, the
// program's insertion at the caret (SelText), and whether Insert switches typing over.
template <class Control>
struct Face;

template <>
struct Face<TLEdit> {
  static constexpr bool insertKeySwitches = true;
  // Its word wrap, switched by the program (nullptr where it always wraps).
  static constexpr bool switchesWordWrap = true;
  static constexpr auto setWordWrap = &TLEdit::setWordWrap;
  static bool load(TLEdit& e, const QString& path) { return e.LoadFromFile(path); }
  static bool save(TLEdit& e, const QString& path) { return e.SaveToFile(path); }
  static QString text(const TLEdit& e) { return e.Text(); }
  static void insert(TLEdit& e, const QString& text) { e.SetSelText(text); }
  // The editor's own Find and Replace All, through its dialogs (matching case); `notFound`: the message
  // Find is to show.
  static void find(TLEdit& e, const QString& what, const QString& notFound = {}) {
    testing::script().modal("TLEditFindDialog", [&](QDialog& d) {
      d.findChild<QLineEdit*>("FindText")->setText(what);
      d.findChild<QCheckBox*>("MatchCase")->setChecked(true);
      d.findChild<QPushButton*>("FindNextButton")->click();
      d.reject();
    });
    if (!notFound.isEmpty()) testing::script().answer(notFound, mrOk);
    e.Find();
  }
  static void replaceAll(TLEdit& e, const QString& what, const QString& with) {
    testing::script().modal("TLEditReplaceDialog", [&](QDialog& d) {
      d.findChild<QLineEdit*>("FindText")->setText(what);
      d.findChild<QLineEdit*>("ReplaceText")->setText(with);
      d.findChild<QCheckBox*>("MatchCase")->setChecked(true);
      d.findChild<QPushButton*>("ReplaceAllButton")->click();
      d.reject();
    });
    e.Replace();
  }
  static QString selection(TLEdit& e) {
    e.FetchSelection();
    return QStringLiteral("%1:%2-%3:%4").arg(e.StartLine).arg(e.StartPos).arg(e.EndLine).arg(e.EndPos);
  }
  static std::vector<WholeTextOperation<TLEdit>> wholeTextOperations();
};

std::vector<WholeTextOperation<TLEdit>> Face<TLEdit>::wholeTextOperations() {
  const int last = kOperationLines;  // the page's last line, and the empty one behind it
  const auto far = [](TLEdit& e, int line, int pos, int endLine, int endPos) {
    e.StartLine = line;
    e.StartPos = pos;
    e.EndLine = endLine;
    e.EndPos = endPos;
    e.ApplySelection();
  };
  return {
      {"Text", [](TLEdit& e) { return e.Text(); }},
      {"LineCount", [](TLEdit& e) { return QString::number(e.LineCount()); }},
      {"LineText and LineLength far down",
       [last](TLEdit& e) {
         return e.LineText(last) + "|" + QString::number(e.LineLength(last)) + "|" + e.LineText(last + 1) + "|" +
                QString::number(e.LineLength(last + 1)) + "|" + e.LineText(last - 1);
       }},
      {"SelectAll, CopyToClipboard",
       [](TLEdit& e) {
         e.SelectAll();
         e.CopyToClipboard();
         return clipboardText();
       },
       true},
      {"SelectAll, SelLength, FetchSelection",
       [](TLEdit& e) {
         e.SelectAll();
         return QString::number(e.SelLength()) + " " + selection(e);
       },
       true},
      {"SelectAll, GetSelText and SelTextBlock",
       [](TLEdit& e) {
         e.SelectAll();
         return e.GetSelText() + "|" + e.SelTextBlock().value_or("none");
       },
       true},
      {"SelectAll, CutToClipboard",
       [](TLEdit& e) {
         e.SelectAll();
         e.CutToClipboard();
         return clipboardText();
       },
       true},
      {"SelectAll, PasteFromClipboard",
       [](TLEdit& e) {
         setClipboardText("pasted\r\nover all");
         e.SelectAll();
         e.PasteFromClipboard();
         return QString();
       },
       true},
      {"SelectAll, SetSelText",
       [](TLEdit& e) {
         e.SelectAll();
         e.SetSelText("replaced");
         return QString();
       },
       true},
      {"SelectAll, clearSelection",
       [](TLEdit& e) {
         e.SelectAll();
         e.clearSelection();
         return QString();
       },
       true},
      {"ApplySelection far down, GetSelText",
       [=](TLEdit& e) {
         far(e, last - 5, 3, last - 2, 6);
         return e.GetSelText() + "|" + selection(e);
       },
       true},
      {"GetSelText of the rest of a line far down",
       [=](TLEdit& e) {
         far(e, last - 1, 4, last - 1, 4);
         return e.GetSelText() + "|" + selection(e);
       },
       true},
      {"InsertAt far down",
       [last](TLEdit& e) {
         e.InsertAt(last - 1, 2, "XY\r\n");
         return selection(e);
       },
       true},
      {"Undo and Redo of a key typed",
       [](TLEdit& e) {
         typeAtOnce('k');
         e.Undo();
         const QString undone = e.Text();
         e.Redo();
         return undone;
       },
       true},
      {"SaveToFile",
       [](TLEdit& e) {
         const QString path = testing::scratchFile("saved.htm", "");
         e.SaveToFile(path);
         return QString::fromLatin1(testing::readFile(path));
       }},
      {"SaveToFile with LF and with CR line ends",
       [](TLEdit& e) {
         const QString path = testing::scratchFile("saved.htm", "");
         e.UnixStyleSave = true;
         e.SaveToFile(path);
         QByteArray saved = testing::readFile(path);
         e.UnixStyleSave = false;
         e.MacStyleSave = true;
         e.SaveToFile(path);
         return QString::fromLatin1(saved + testing::readFile(path));
       }},
      {"LineText and LineLength of each line about the end of the first piece, and of the last ones",
       [](TLEdit& e) {
         QString lines;
         const auto read = [&](int line) {
           lines += e.LineText(line) + "|" + QString::number(e.LineLength(line)) + "\n";
         };
         for (int line = 2250; line < 2450; ++line) read(line);
         for (int line = e.LineCount() - 2; line <= e.LineCount() + 1; ++line) read(line);
         return lines;
       }},
      {"Find near the top",
       [](TLEdit& e) {
         Face<TLEdit>::find(e, "line 5 of");
         return selection(e);
       }},
      {"Find of what is nowhere",
       [](TLEdit& e) {
         Face<TLEdit>::find(e, "nowhere", "Search string 'nowhere' not found");
         return selection(e);
       }},
      {"Find far down, FindNext",
       [](TLEdit& e) {
         Face<TLEdit>::find(e, QStringLiteral("line %1 of").arg(kOperationLines - 3));
         const QString found = selection(e);
         testing::script().answer(QStringLiteral("Search string 'line %1 of' not found").arg(kOperationLines - 3),
                                  mrOk);
         e.FindNext();
         return found + " " + selection(e);
       },
       true},
      {"Replace All",
       [](TLEdit& e) {
         replaceAll(e, "line 29", "LINE 29");
         return selection(e);
       },
       true},
      {"Print",
       [](TLEdit& e) {
         const QString pdf = testing::scratchFile("printed.pdf", "");
         testing::script().printToFile(pdf);
         e.Print();
         return printed(pdf);
       }},
  };
}

template <>
struct Face<RichTextBox> {
  // Its programs switch it in their KeyDown handlers.
  static constexpr bool insertKeySwitches = false;
  static constexpr bool switchesWordWrap = false;
  static constexpr void (RichTextBox::*setWordWrap)(bool) = nullptr;
  static bool load(RichTextBox& e, const QString& path) { return e.LoadFile(path, RichTextBox::rtfText); }
  static bool save(RichTextBox& e, const QString& path) { return e.SaveFile(path, RichTextBox::rtfText); }
  static QString text(const RichTextBox& e) { return e.Text(); }
  static void insert(RichTextBox& e, const QString& text) { e.setSelText(text); }
  static void find(RichTextBox& e, const QString& what) { e.Find(what, -1, -1, RichTextBox::rtfMatchCase); }
  static void replaceAll(RichTextBox& e, const QString& what, const QString& with) {
    e.setSelLength(0);
    e.ReplaceAll(what, with, -1, RichTextBox::rtfMatchCase);
  }
  static QString selection(RichTextBox& e) { return QStringLiteral("%1+%2").arg(e.SelStart()).arg(e.SelLength()); }
  static std::vector<WholeTextOperation<RichTextBox>> wholeTextOperations();
};

std::vector<WholeTextOperation<RichTextBox>> Face<RichTextBox>::wholeTextOperations() {
  const auto all = [](RichTextBox& e) {
    e.setSelStart(0);
    e.setSelLength(e.TextLength());
  };
  // A place in the page's last lines.
  const auto farDown = [](RichTextBox& e) {
    return int(e.Text().indexOf(QStringLiteral("line %1 of").arg(kOperationLines - 2)));
  };
  return {
      {"Text and TextLength", [](RichTextBox& e) { return e.Text() + QString::number(e.TextLength()); }},
      {"setSelStart far down",
       [](RichTextBox& e) {
         e.setSelStart(int(kOperationLines) * 28);
         return selection(e);
       },
       true},
      {"setSelLength beyond the end, SelText",
       [](RichTextBox& e) {
         e.setSelStart(3);
         e.setSelLength(100000000);
         return selection(e) + e.SelText();
       },
       true},
      {"select all, SelText",
       [all](RichTextBox& e) {
         all(e);
         return selection(e) + e.SelText();
       },
       true},
      {"select all, setSelText",
       [all](RichTextBox& e) {
         all(e);
         e.setSelText("replaced");
         return selection(e);
       },
       true},
      {"select all, setSelColor and SelBold far down",
       [all, farDown](RichTextBox& e) {
         all(e);
         e.setSelColor(Qt::red);
         e.setSelBold(true);
         e.setSelStart(farDown(e));
         e.setSelLength(4);
         return e.SelColor().name() + (e.SelBold() ? " bold" : " plain");
       },
       true},
      {"Find far down",
       [](RichTextBox& e) {
         const int at = e.Find(QStringLiteral("line %1 of").arg(kOperationLines - 3));
         return QString::number(at) + " " + selection(e);
       },
       true},
      {"Find near the top",
       [](RichTextBox& e) {
         const int at = e.Find("line 5 of");
         return QString::number(at) + " " + selection(e);
       }},
      {"Find of what is nowhere", [](RichTextBox& e) { return QString::number(e.Find("nowhere")); }},
      {"Find each occurrence from before the end of the first piece without selecting it, and one across a "
       "line end",
       [](RichTextBox& e) {
         QString found;
         for (int at = e.Find("OF THE PAGE", int(kFirstPiece) - 2000, -1, RichTextBox::rtfNoHighlight), n = 0;
              at >= 0 && n < 200; at = e.Find("OF THE PAGE", at + 1, -1, RichTextBox::rtfNoHighlight), ++n)
           found += QString::number(at) + " ";
         return found + QString::number(e.Find("</p>\r\n<p>line 2990", -1, -1, RichTextBox::rtfNoHighlight)) + " " +
                selection(e);
       }},
      {"Find from a place far down",
       [farDown](RichTextBox& e) {
         const int at = e.Find("of the page", farDown(e) - 40, -1, RichTextBox::rtfNoHighlight);
         return QString::number(at) + " " + selection(e);
       }},
      {"ReplaceAll",
       [](RichTextBox& e) {
         return QString::number(e.ReplaceAll("line 29", "LINE 29", -1, RichTextBox::rtfMatchCase)) + " " + selection(e);
       },
       true},
      {"setColorOf far down",
       [farDown](RichTextBox& e) {
         const int at = farDown(e);
         e.setColorOf({{at, 4}}, Qt::blue);
         e.setSelStart(at);
         e.setSelLength(4);
         return e.SelColor().name();
       },
       true},
      {"replaceStretches far down",
       [farDown](RichTextBox& e) {
         const int at = farDown(e);
         e.replaceStretches({{{at, 4}, "LINE"}, {{at + 20, 0}, "\r\nnew line"}});
         return selection(e);
       },
       true},
      {"replaceWholeText and Undo",
       [](RichTextBox& e) {
         e.replaceWholeText("new");
         const QString replaced = e.Text();
         e.undoLastChange();
         return replaced;
       },
       true},
      {"SaveFile as text",
       [](RichTextBox& e) {
         const QString path = testing::scratchFile("saved.htm", "");
         e.SaveFile(path, RichTextBox::rtfText);
         return QString::fromLatin1(testing::readFile(path));
       }},
      {"SaveFile as RTF",
       [](RichTextBox& e) {
         const QString path = testing::scratchFile("saved.rtf", "");
         e.SaveFile(path, RichTextBox::rtfRTF);
         return QString::fromLatin1(testing::readFile(path));
       },
       true},
      {"printAll and SelPrint",
       [](RichTextBox& e) {
         QString out;
         for (const bool all : {true, false}) {
           const QString pdf = testing::scratchFile(all ? "all.pdf" : "selection.pdf", "");
           VBPrinter& printer = Printer();
           printer.qprinter().setOutputFileName(pdf);
           if (all) e.printAll(printer);
           else e.SelPrint(printer);
           printer.EndDoc();
           out += printed(pdf);
         }
         return out;
       },
       true},
  };
}

template <>
struct Face<TextBox> {
  static constexpr bool insertKeySwitches = false;
  static constexpr bool switchesWordWrap = true;
  static constexpr auto setWordWrap = &TextBox::setWordWrap;
  // The program reads and writes the box's file itself, and keeps its encoding beside it.
  static inline TextEncoding encoding = TextEncoding::Windows1252;
  static bool load(TextBox& e, const QString& path) {
    QString text;
    if (!readTextFile(path, text, &encoding)) return false;
    e.setText(text);
    return true;
  }
  static bool save(TextBox& e, const QString& path) { return writeTextFile(path, e.Text(), encoding); }
  static QString text(const TextBox& e) { return e.Text(); }
  static void insert(TextBox& e, const QString& text) { e.setSelText(text); }
  // Its program finds and replaces in the box's text and gives the box the result, as one undo step.
  static void find(TextBox& e, const QString& what) {
    const qsizetype at = e.Text().indexOf(what, e.SelStart() + e.SelLength());
    if (at < 0) return;
    e.setSelStart(int(at));
    e.setSelLength(int(what.size()));
  }
  static void replaceAll(TextBox& e, const QString& what, const QString& with) {
    QString text = e.Text();
    if (text.contains(what)) e.replaceWholeText(std::move(text.replace(what, with)));
  }
  static QString selection(TextBox& e) { return QStringLiteral("%1+%2").arg(e.SelStart()).arg(e.SelLength()); }
  static std::vector<WholeTextOperation<TextBox>> wholeTextOperations();
};

std::vector<WholeTextOperation<TextBox>> Face<TextBox>::wholeTextOperations() {
  return {
      {"Text and TextLength", [](TextBox& e) { return e.Text() + QString::number(e.TextLength()); }},
      {"LineCount without word wrap",
       [](TextBox& e) {
         e.setWordWrap(false);
         return QString::number(e.LineCount());
       }},
      {"setSelStart far down",
       [](TextBox& e) {
         e.setSelStart(int(kOperationLines) * 28);
         return selection(e);
       },
       true},
      {"setSelLength beyond the end, SelText",
       [](TextBox& e) {
         e.setSelStart(3);
         e.setSelLength(100000000);
         return selection(e) + e.SelText();
       },
       true},
      {"select all, setSelText",
       [](TextBox& e) {
         e.setSelStart(0);
         e.setSelLength(e.TextLength());
         e.setSelText("replaced");
         return selection(e);
       },
       true},
      {"replaceWholeText and Undo",
       [](TextBox& e) {
         QString text = e.Text();
         e.replaceWholeText(std::move(text.replace("line 29", "LINE 29")));
         const QString replaced = e.Text();
         e.undoLastChange();
         return replaced;
       },
       true},
      {"LineCount with word wrap",
       [](TextBox& e) {
         e.setWordWrap(true);
         return QString::number(e.LineCount());
       },
       true},
  };
}

template <class Control>
class TextControls : public ::testing::Test {
 protected:
  using F = Face<Control>;

  // A control holding the file's bytes (none: a new control), shown, with the keyboard focus.
  Control& shown(const QByteArray* bytes = nullptr) {
    control_ = std::make_unique<Control>();
    if (bytes) {
      EXPECT_TRUE(F::load(*control_, scratchFile("control.htm", *bytes)));
    }
    control_->resize(500, 300);
    testing::activate(control_.get());
    EXPECT_EQ(testing::focused(), control_.get());
    return *control_;
  }
  Control& shown(const QByteArray& bytes) { return shown(&bytes); }
  // A control shown with the keyboard focus, then given the file's bytes: no event is handled between
  // the load and what the test does next.
  Control& loadedWhenShown(const QByteArray& bytes) {
    Control& c = shown();
    EXPECT_TRUE(F::load(c, scratchFile("control.htm", bytes)));
    return c;
  }
  Control& shown(const QString& text) { return shown(text.toUtf8()); }
  Control& control() { return *control_; }
  const TextDocument& doc() { return testing::documentOf(*control_); }

  QString text() const { return F::text(*control_); }
  // The bytes a save writes.
  QByteArray saved() {
    const QString path = scratchFile("saved.htm", "");
    EXPECT_TRUE(F::save(*control_, path));
    return readFile(path);
  }
  // The caret at a place in the text (a line end counting with its own length).
  void caretAt(int place) { testing::setCaretOf(*control_, doc().toDocumentPosition(place)); }
  void caretAtDocumentPosition(int position) { testing::setCaretOf(*control_, position); }
  int caret() { return doc().toExternalPosition(testing::caretOf(*control_).position()); }
  // Selects the piece of a split line that starts at document position `start` and deletes it with the
  // Delete key, as the user would; the text it held.
  QString emptyPiece(int start) {
    const QTextBlock piece = doc().findBlock(start);
    QTextCursor all = testing::caretOf(*control_);
    all.setPosition(piece.position());
    all.setPosition(piece.position() + piece.length() - 1, QTextCursor::KeepAnchor);
    testing::setCaretOf(*control_, all);
    const QString removed = doc().textBetween(all.selectionStart(), all.selectionEnd());
    press(Qt::Key_Delete);
    return removed;
  }
  // What an input method does for a letter composed with a dead key: the accent shown pending, then the
  // letter committed.
  void commit(const QString& letter) {
    QInputMethodEvent pending("'", {});
    QApplication::sendEvent(testing::focused(), &pending);
    QInputMethodEvent done;
    done.setCommitString(letter);
    QApplication::sendEvent(testing::focused(), &done);
  }

 private:
  std::unique_ptr<Control> control_;
};

struct ControlNames {
  template <class Control>
  static std::string GetName(int) {
    if constexpr (std::is_same_v<Control, TLEdit>) return "TLEdit";
    if constexpr (std::is_same_v<Control, RichTextBox>) return "RichTextBox";
    return "TextBox";
  }
};

using Controls = ::testing::Types<TLEdit, RichTextBox, TextBox>;
TYPED_TEST_SUITE(TextControls, Controls, ControlNames);

// --- line ends ---

// A line break typed (Enter, Shift+Enter, Ctrl+Enter, the keypad's Enter) or put in by the program is
// the document's line end, so that a page whose lines all end alike stays so when saved. A new document
// takes the line end of the first text with line breaks that the program puts in (a ready-made page of
// LF lines stays LF as the user goes on typing); in a page of mixed line ends a typed break is the one
// most of its lines have.
TYPED_TEST(TextControls, LineBreaksTakeTheDocumentsLineEnd) {
  struct Case {
    const char* what;
    const char* document;  // nullptr: a new document
    int caret;
    const char* inserted;  // put in by the program at the caret first, or nullptr
    Qt::Key key;           // then pressed (Qt::Key_unknown: none)
    Qt::KeyboardModifiers modifiers;
    const char* after;
  };
  const Case cases[] = {
      {"Enter, LF", "<p>\n</p>\n", 3, nullptr, Qt::Key_Return, Qt::NoModifier, "<p>\n\n</p>\n"},
      {"Shift+Enter, CR", "<p>\r</p>\r", 3, nullptr, Qt::Key_Return, Qt::ShiftModifier, "<p>\r\r</p>\r"},
      {"Shift+Enter, CR LF", "<p>\r\n</p>\r\n", 3, nullptr, Qt::Key_Return, Qt::ShiftModifier, "<p>\r\n\r\n</p>\r\n"},
      {"Ctrl+Enter, LF", "a\nb", 1, nullptr, Qt::Key_Return, Qt::ControlModifier, "a\n\nb"},
      {"keypad Enter, LF", "a\nb", 1, nullptr, Qt::Key_Enter, Qt::KeypadModifier, "a\n\nb"},
      {"keypad Enter, new document", nullptr, 0, nullptr, Qt::Key_Enter, Qt::KeypadModifier, "\r\n"},
      {"inserted, CR LF", "<p>\r\n</p>\r\n", 3, "<b>\nx\r</b>", Qt::Key_unknown, {}, "<p><b>\r\nx\r\n</b>\r\n</p>\r\n"},
      {"inserted, LF", "<p>\n</p>\n", 3, "<b>\r\n</b>", Qt::Key_unknown, {}, "<p><b>\n</b>\n</p>\n"},
      {"ready-made LF page, then Enter", nullptr, 0, "<HTML>\n<BODY>", Qt::Key_Return, {}, "<HTML>\n<BODY>\n"},
      {"ready-made LF page, then Shift+Enter", nullptr, 0, "<HTML>\n<BODY>", Qt::Key_Return, Qt::ShiftModifier,
       "<HTML>\n<BODY>\n"},
      {"a line without a line end takes the first inserted", "abc", 3, "\rx", Qt::Key_Return, {}, "abc\rx\r"},
      {"mixed: the one most lines have", "a\r\nb\r\nc\nd", 7, nullptr, Qt::Key_Return, {}, "a\r\nb\r\nc\r\n\nd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray document = c.document ? QByteArray(c.document) : QByteArray();
    TypeParam& control = c.document ? this->shown(document) : this->shown();
    this->caretAt(c.caret);
    if (c.inserted) TestFixture::F::insert(control, QString::fromLatin1(c.inserted));
    if (c.key != Qt::Key_unknown) press(c.key, c.modifiers);
    EXPECT_EQ(this->text(), QString::fromLatin1(c.after));
    EXPECT_EQ(this->saved(), QByteArray(c.after));
  }
}

// After a typed line break, one Undo takes it back with the line end it had.
TYPED_TEST(TextControls, UndoTakesATypedLineBreakBack) {
  for (const QByteArray& document : {QByteArray("a\nb"), QByteArray("a\r\nb"), QByteArray("a\rb")}) {
    SCOPED_TRACE(document.toStdString());
    this->shown(document);
    this->caretAt(1);
    press(Qt::Key_Return);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(this->saved(), document);
    // A new document: the program's text with its line ends goes back, and so does the line end it gave.
    TypeParam& fresh = this->shown();
    TestFixture::F::insert(fresh, QString::fromLatin1(document));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(this->text(), "");
    press(Qt::Key_Return);
    EXPECT_EQ(this->text(), "\r\n");
  }
}

// Lines pasted from another program take the line end of the document's lines, so that a page whose lines
// all end alike stays so when saved; in a page of mixed line ends the pasted text keeps its own. One Undo
// takes the paste back.
TYPED_TEST(TextControls, PastedLinesTakeTheLineEndOfTheDocument) {
  struct Case {
    const char* document;
    const char* clipboard;
    const char* after;
  };
  const Case cases[] = {
      {"<p>\r\n</p>\r\n", "a\nb\rc\r\n", "<p>a\r\nb\r\nc\r\n\r\n</p>\r\n"},
      {"<p>\n</p>\n", "a\r\nb\rc", "<p>a\nb\nc\n</p>\n"},
      {"<p>\r</p>\r", "a\nb", "<p>a\rb\r</p>\r"},
      {"<p>\r\n</p>\n", "a\nb\r\n", "<p>a\nb\r\n\r\n</p>\n"},  // mixed: the text as it came
      {"<p>", "a\nb", "<p>a\r\nb"},                            // no line end yet: a new document's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    this->shown(QByteArray(c.document));
    this->caretAt(3);
    QGuiApplication::clipboard()->setText(c.clipboard);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(this->text(), QString(c.after));
    EXPECT_EQ(this->saved(), QByteArray(c.after));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(this->text(), QString(c.document));
  }
}

// In a page of mixed line ends a pasted bare CR goes in as it came, and Undo leaves none of it behind: a
// line break typed afterwards is the line's as it was.
TYPED_TEST(TextControls, UndoOfAPastedBareCrLeavesNoneBehind) {
  this->shown(QByteArray("ab\r\ncd\n"));
  setClipboardText("x\r");
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(this->text(), "x\rab\r\ncd\n");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(this->text(), "ab\r\ncd\n");
  press(Qt::Key_End);
  press(Qt::Key_Return);
  EXPECT_EQ(this->saved(), "ab\r\n\r\ncd\n");
}

// A command's text (insertCommandText) ends its lines as the document's lines end, whatever line ends the
// command wrote: in a page of mixed line ends, as most of its lines do; a document with no line end yet
// takes the command's own, as a new document takes those of the first text put in. Around the selection
// (wrapSelection) the selection keeps its own line ends, and so does a selection put back with SelText.
// The caret ends behind what went in, and one Undo takes the command back.
TYPED_TEST(TextControls, ACommandsTextEndsItsLinesAsMostOfTheDocumentsLines) {
  using Command = std::function<void(TypeParam&)>;
  const auto insert = [](const char* text) -> Command {
    return [text](TypeParam& c) { c.insertCommandText(QString::fromLatin1(text)); };
  };
  const auto wrap = [](const char* before, const char* after) -> Command {
    return [before, after](TypeParam& c) { c.wrapSelection(QString::fromLatin1(before), QString::fromLatin1(after)); };
  };
  // The selection read and put back in upper case, as a tag-case command does.
  const Command putBack = [](TypeParam& c) {
    const QString selected = testing::documentOf(c).selectedText(testing::caretOf(c));
    TestFixture::F::insert(c, selected.toUpper());
  };
  struct Case {
    const char* what;
    const char* document;  // nullptr: a new document
    int caret;             // a line end counting with its own length
    int selected;          // characters then selected with Shift+Right (a line end is one)
    Command command;
    const char* after;
  };
  const Case cases[] = {
      {"CR LF page", "p\r\nq\r\n", 1, 0, insert("<a>\n\n</a>\r"), "p<a>\r\n\r\n</a>\r\n\r\nq\r\n"},
      {"LF page", "p\nq\n", 1, 0, insert("<a>\r\n</a>\r"), "p<a>\n</a>\n\nq\n"},
      {"CR page", "p\rq\r", 1, 0, insert("<a>\r\n</a>\n"), "p<a>\r</a>\r\rq\r"},
      {"mixed, most CR LF", "p\r\nq\nr\r\ns\r\n", 1, 0, insert("<!--\n\n\n-->"),
       "p<!--\r\n\r\n\r\n-->\r\nq\nr\r\ns\r\n"},
      {"mixed, most LF", "p\nq\r\nr\ns\n", 1, 0, insert("<a>\r\n</a>\r"), "p<a>\n</a>\n\nq\r\nr\ns\n"},
      {"mixed, most CR", "p\rq\nr\rs\r", 1, 0, insert("<a>\r\n</a>\n"), "p<a>\r</a>\r\rq\nr\rs\r"},
      {"mixed, in place of a selection", "p\r\nq\nr\r\ns\r\n", 3, 3, insert("<a>\n</a>"), "p\r\n<a>\r\n</a>\r\ns\r\n"},
      {"new document: the command's own", nullptr, 0, 0, insert("<HTML>\n<BODY>\r"), "<HTML>\n<BODY>\r"},
      {"a line without a line end: the command's own", "abc", 3, 0, insert("\rx"), "abc\rx"},
      {"wrapped in a mixed page", "p\r\nq\nr\r\ns\r\n", 3, 3, wrap("<b>\n", "\r</b>"),
       "p\r\n<b>\r\nq\nr\r\n</b>\r\ns\r\n"},
      {"wrapped in an LF page", "p\nq\nr\n", 2, 3, wrap("<b>\r\n", "\r\n</b>"), "p\n<b>\nq\nr\n</b>\n"},
      {"wrapped, nothing selected", "p\r\nq\nr\r\ns\r\n", 1, 0, wrap("<i>\n", "\n</i>"),
       "p<i>\r\n\r\n</i>\r\nq\nr\r\ns\r\n"},
      {"a selection put back keeps its own", "p\r\nq\nr\r\ns\r\n", 3, 3, putBack, "p\r\nQ\nR\r\ns\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString document = QString::fromLatin1(c.document ? c.document : "");
    TypeParam& control = c.document ? this->shown(QByteArray(c.document)) : this->shown();
    this->caretAt(c.caret);
    for (int i = 0; i < c.selected; ++i) press(Qt::Key_Right, Qt::ShiftModifier);
    const int selectedLength = testing::documentOf(control).selLength(testing::caretOf(control));
    c.command(control);
    const QString after = QString::fromLatin1(c.after);
    EXPECT_EQ(this->text(), after);
    EXPECT_EQ(this->saved(), QByteArray(c.after));
    // Behind what went in: the rest of the document follows the caret.
    EXPECT_EQ(this->caret(), after.size() - (document.size() - c.caret - selectedLength));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(this->text(), document);
  }
}

// --- the clipboard and drops ---

// Copying gives the plain text with its line ends and nothing else; pasting another program's rich text
// takes its plain text.
TYPED_TEST(TextControls, TheClipboardCarriesPlainTextOnly) {
  this->shown(QByteArray("[]\r\nline"));
  this->caretAt(1);
  auto* data = new QMimeData;
  data->setHtml("<b style=\"color:red\">bold</b><br>line");
  data->setText("bold\r\nline");
  QGuiApplication::clipboard()->setMimeData(data);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(this->text(), "[bold\r\nline]\r\nline");
  EXPECT_EQ(this->caret(), 11);
  for (int i = 0; i < 7; ++i) press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(copied->formats(), QStringList{"text/plain"});
  EXPECT_EQ(copied->text(), "ld\r\nline");
}

// Text dropped on the control goes in where it is dropped, with the document's line ends, a long line
// split for the screen as a pasted one is.
TYPED_TEST(TextControls, DroppedTextTakesTheDocumentsLineEnds) {
  TypeParam& control = this->shown(QByteArray("one\ntwo\n"));
  const QString line = minified(40000);
  // Dropped on the second line, before its first character.
  QTextCursor at(testing::documentOf(control).findBlockByNumber(1));
  const QPoint point = control.cursorRect(at).center() + QPoint(1, 0);
  ASSERT_TRUE(dropText(control, point, "a\r\n" + line));
  EXPECT_GT(splitsOf(this->doc()).size(), 5u);
  EXPECT_TRUE(this->saved() == "one\na\n" + line.toLatin1() + "two\n");
}

// A drop leaves the caret behind what it brought, and the text whole. Qt holds a drop's change open while
// the dropped text goes in, and the view lays out the lines it changed only once it is closed: placed
// within it, the caret was looked up in a line laid out for the text before the drop, which killed the
// program where the line dropped on is laid out for the screen in several lines (wrapped, in the faces
// that wrap) and shown from its last one.
TYPED_TEST(TextControls, ADropLeavesTheCaretBehindWhatItBrought) {
  const QString line = minified(40000);
  const QString split = "one\n" + line + "\ntwo\n";
  // The end of the split line's first piece (its first block), as a place in the text.
  const auto firstPieceEnd = [this] {
    const QTextBlock piece = this->doc().findBlock(this->doc().toDocumentPosition(4));
    return this->doc().toExternalPosition(piece.position() + piece.length() - 1);
  };
  struct Case {
    const char* name;
    QString page;
    std::function<int()> dropAt;  // the place in the page it is dropped before
    QString dropped;
  };
  const Case cases[] = {
      {"a line's start", "one\ntwo\n", [] { return 4; }, "ab"},
      {"a line's end", "one\ntwo\n", [] { return 3; }, "ab"},
      {"before a line's last character", "one\ntwo\n", [] { return 2; }, "ab"},
      {"lines dropped", "one\ntwo\n", [] { return 4; }, "a\r\nb\r\n"},
      {"a long line dropped", "one\ntwo\n", [] { return 4; }, "a\r\n" + line},
      {"into a split line", split, [] { return 4 + 20000; }, "a\r\nb"},
      {"at a split line's end", split, [&] { return 4 + int(line.size()); }, "ab"},
      {"before the end of a split line's piece", split, [&] { return firstPieceEnd() - 3; }, "<b>&amp;</b>"},
      {"a long line into a split line", split, [] { return 4 + 30000; }, line + "\r\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& control = this->shown(c.page.toUtf8());
    const int dropAt = c.dropAt();
    // The line dropped on is the first one shown.
    QTextCursor place(&testing::documentOf(control));
    place.setPosition(this->doc().toDocumentPosition(dropAt));
    const QTextBlock block = place.block();
    const QTextLine shown = block.layout()->lineForTextPosition(place.position() - block.position());
    control.verticalScrollBar()->setValue(block.firstLineNumber() + shown.lineNumber());
    testing::processEvents();
    const QPoint point = control.cursorRect(place).center() + QPoint(1, 0);
    ASSERT_EQ(testing::TextInside::cursorAt(control, point).position(), place.position());
    dropText(control, point, c.dropped);
    testing::processEvents();
    const QString brought = QString(c.dropped).replace("\r\n", "\n");
    EXPECT_TRUE(sameText(this->text(), QString(c.page).insert(dropAt, brought)));
    EXPECT_EQ(this->caret(), dropAt + brought.size());
    EXPECT_TRUE(control.viewport()->rect().contains(control.cursorRect().center()));
  }
}

// --- the user's keys ---

// Insert, on the main keys or the keypad, switches between inserting and typing over the text where the
// control does it itself; where its programs do it, the key leaves the mode as it is.
TYPED_TEST(TextControls, TheInsertKeysSwitchTypingOverWhereTheControlDoesIt) {
  for (const Qt::KeyboardModifiers keys :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    SCOPED_TRACE(keys == Qt::NoModifier ? "main keys" : "keypad");
    TypeParam& control = this->shown(QByteArray("abc"));
    press(Qt::Key_Insert, keys);
    EXPECT_EQ(control.overwriteMode(), TestFixture::F::insertKeySwitches);
    testing::type("X");
    EXPECT_EQ(this->text(), TestFixture::F::insertKeySwitches ? "Xbc" : "Xabc");
    press(Qt::Key_Insert, keys);
    EXPECT_FALSE(control.overwriteMode());
  }
}

// Shift+Tab types a tab as Tab does, and the keys after it still go to the text.
TYPED_TEST(TextControls, ShiftTabTypesATab) {
  for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
    TypeParam& control = this->shown(QByteArray("ab"));
    this->caretAt(1);
    press(key, Qt::ShiftModifier);
    testing::type("x");
    EXPECT_EQ(this->text(), "a\txb") << key;
    EXPECT_EQ(testing::focused(), &control);
  }
}

// A letter an input method commits (composed with a dead key, or an emoji picker's character beyond the
// first plane) is typed as a key's: at the caret, over the next character in overwrite mode, whole, and
// the accent it showed while composing goes.
TYPED_TEST(TextControls, WhatAnInputMethodCommitsIsTyped) {
  const QString e = QString::fromUtf8("\xC3\xA9");
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  TypeParam& control = this->shown(QByteArray("caf!"));
  this->caretAt(3);
  this->commit(e);
  EXPECT_EQ(testing::caretOf(control).block().layout()->preeditAreaText(), "");
  EXPECT_EQ(this->text(), "caf" + e + "!");
  this->caretAt(0);
  this->commit(smile);
  EXPECT_EQ(this->text(), smile + "caf" + e + "!");
  control.setOverwriteMode(true);
  this->caretAt(int(smile.size()) + 1);
  this->commit(e);
  EXPECT_EQ(this->text(), smile + "c" + e + "f" + e + "!");
}

// Read-only: nothing the user does changes the text (keys, line breaks, paste, drop); the program's own
// changes still go in. (Input methods do not type into a read-only control: it takes no input-method
// events.)
TYPED_TEST(TextControls, ReadOnlyStopsTheUserButNotTheProgram) {
  TypeParam& control = this->shown(QByteArray("abc\r\n"));
  control.setReadOnly(true);
  this->caretAt(1);
  testing::type("zz\n");
  press(Qt::Key_Backspace);
  press(Qt::Key_Delete);
  press(Qt::Key_Tab, Qt::ShiftModifier);
  setClipboardText("pasted");
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(control.testAttribute(Qt::WA_InputMethodEnabled));
  QMimeData data;
  data.setText("dropped");
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control.viewport(), &drop);
  EXPECT_EQ(this->text(), "abc\r\n");
  TestFixture::F::insert(control, "set\n");
  EXPECT_EQ(this->text(), "aset\r\nbc\r\n");
}

// A file that cannot be read (none of that name, a folder) leaves the text as it was.
TYPED_TEST(TextControls, AFileThatCannotBeReadLeavesTheText) {
  auto& control = this->shown(QByteArray("kept\r\nas it was"));
  for (const QString& path :
       {testing::folders().scratch + QStringLiteral("/missing.htm"), testing::folders().scratch}) {
    EXPECT_FALSE(TestFixture::F::load(control, path)) << path.toStdString();
    EXPECT_EQ(this->text(), QStringLiteral("kept\r\nas it was")) << path.toStdString();
  }
}

// --- long lines split for the screen ---

TYPED_TEST(TextControls, LongLinesLoadAndSaveByteForByte) {
  // Files read in pieces of a megabyte: a long line over the pieces' seams, a CR LF and a UTF-8
  // character cut by a seam.
  const QByteArray files[] = {
      minified(2600000).toLatin1(), QByteArray(1048575, 'a') + "\r\n" + QByteArray(30000, 'b'),
      QByteArray(1048575, 'c') + "\xC3\xA9" + QByteArray(40000, 'd') + "\n",
      "<p>\r\n" + minified(70000).toLatin1() + "\r\n<p>caf\xE9\r\n",  // Windows-1252
  };
  for (const QByteArray& bytes : files) {
    SCOPED_TRACE(bytes.left(10).toStdString());
    this->shown(bytes);
    EXPECT_GT(splitsOf(this->doc()).size(), 5u);
    EXPECT_TRUE(sameText(this->text(), decodeText(bytes)));
    EXPECT_TRUE(this->saved() == bytes);
  }
}

// A character outside the BMP where a split would fall (at the pieces' usual places, and where a file
// read in pieces of a megabyte goes on in its next piece) stays whole in one piece: the caret and typed
// text never come between its halves.
TYPED_TEST(TextControls, NoSplitFallsInsideASurrogatePair) {
  const QByteArray emoji = "\xF0\x9F\x98\x80";
  std::vector<QByteArray> files = {QByteArray(1048576, 'x') + emoji + QByteArray(30000, 'y')};
  for (int at : {4095, 4096, 8191, 16383, 16384, 16385})
    files.push_back(QByteArray(at, 'x') + emoji + QByteArray(30000, 'y'));
  for (const QByteArray& bytes : files) {
    SCOPED_TRACE(bytes.indexOf(emoji));
    this->shown(bytes);
    const std::vector<int> splits = splitsOf(this->doc());
    ASSERT_GT(splits.size(), 3u);
    for (int s : splits) EXPECT_FALSE(this->doc().characterAt(s).isLowSurrogate()) << s;
    EXPECT_TRUE(this->saved() == bytes);
  }
}

TYPED_TEST(TextControls, KeysAtASplitActOnTheTextsCharacters) {
  const QString text = minified(50000);
  this->shown(text);
  const std::vector<int> splits = splitsOf(this->doc());
  ASSERT_GT(splits.size(), 5u);
  const int split = splits[1];  // the start of the third block
  const int ext = this->doc().toExternalPosition(split);

  // Backspace at the start of a piece takes the character before the split.
  this->caretAtDocumentPosition(split);
  press(Qt::Key_Backspace);
  EXPECT_EQ(this->text(), QString(text).remove(ext - 1, 1));
  EXPECT_EQ(this->caret(), ext - 1);
  press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(this->text(), text);

  // Delete at the end of a piece takes the character after it.
  this->caretAtDocumentPosition(split - 1);
  press(Qt::Key_Delete);
  EXPECT_EQ(this->text(), QString(text).remove(ext, 1));
  press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(this->text(), text);

  // Right and Left: one press, one character, over the split.
  this->caretAtDocumentPosition(split - 1);
  press(Qt::Key_Right);
  EXPECT_EQ(this->caret(), ext + 1);
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  EXPECT_EQ(this->caret(), ext - 1);

  // A line break typed in a piece emptied by the user is a line end of the text.
  const QString removed = this->emptyPiece(split);
  this->caretAtDocumentPosition(0);
  this->caretAtDocumentPosition(split);  // the caret comes back to the empty piece
  press(Qt::Key_Return);
  press(Qt::Key_X);
  EXPECT_EQ(this->text(), QString(text).replace(ext, removed.size(), "\r\nx"));
}

// A piece emptied by the user: what is typed there, and a line break after it, are the text's own.
TYPED_TEST(TextControls, TextAndALineBreakTypedInAnEmptiedPieceAreTheTexts) {
  const QString text = minified(50000);
  this->shown(text);
  const std::vector<int> splits = splitsOf(this->doc());
  ASSERT_GT(splits.size(), 5u);
  const int ext = this->doc().toExternalPosition(splits[1]);
  const QString removed = this->emptyPiece(splits[1]);
  press(Qt::Key_X);
  press(Qt::Key_Return);
  press(Qt::Key_Y);
  const QString expected = QString(text).replace(ext, removed.size(), "x\r\ny");
  EXPECT_TRUE(sameText(this->text(), expected));
  EXPECT_TRUE(this->saved() == expected.toUtf8());
  for (int i = 0; i < 4; ++i) press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(sameText(this->text(), text));
}

TYPED_TEST(TextControls, APastedLongLineIsSplitAndKeptWhole) {
  const QString line = minified(300000);
  this->shown(QByteArray("<p>\r\n"));
  this->caretAt(3);
  QGuiApplication::clipboard()->setText(line);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_GT(splitsOf(this->doc()).size(), 50u);
  EXPECT_TRUE(sameText(this->text(), "<p>" + line + "\r\n"));
  EXPECT_TRUE(this->saved() == ("<p>" + line + "\r\n").toUtf8());
}

// Keys over a split: Shift+Right selects the characters either side, Copy gives them and nothing more,
// Cut and Paste put them back, Undo gives the text as it was; Ctrl+A copies the whole text.
TYPED_TEST(TextControls, CopyCutAndPasteOverASplitKeepTheText) {
  const QString text = "<p>\r\n" + minified(50000);
  this->shown(text);
  const std::vector<int> splits = splitsOf(this->doc());
  ASSERT_GT(splits.size(), 5u);
  const int ext = this->doc().toExternalPosition(splits[1]);
  this->caretAt(ext - 3);
  for (int i = 0; i < 6; ++i) press(Qt::Key_Right, Qt::ShiftModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(sameText(QGuiApplication::clipboard()->text(), text.mid(ext - 3, 6)));
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(sameText(this->text(), QString(text).remove(ext - 3, 6)));
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(sameText(this->text(), QString(text).insert(ext + 3, text.mid(ext - 3, 6))));
  for (int i = 0; i < 3; ++i) press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(sameText(this->text(), text));
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(sameText(QGuiApplication::clipboard()->text(), text));
}

// Typing over the text replaces the characters of the line one by one, across a split as anywhere else;
// a tab (Tab or Shift+Tab) too.
TYPED_TEST(TextControls, TypingOverTheTextReplacesTheCharactersBeyondASplit) {
  const QString text = minified(50000);
  TypeParam& control = this->shown(text);
  const std::vector<int> splits = splitsOf(this->doc());
  ASSERT_GT(splits.size(), 5u);
  const int ext = this->doc().toExternalPosition(splits[1]);
  this->caretAt(ext - 3);
  control.setOverwriteMode(true);
  testing::type("ABCDEF");
  EXPECT_TRUE(sameText(this->text(), QString(text).replace(ext - 3, 6, "ABCDEF")));
  EXPECT_EQ(this->caret(), ext + 3);
  // Each character typed over is taken back in two steps, its removal and its typing.
  for (int i = 0; i < 12; ++i) press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(sameText(this->text(), text));
  for (const Qt::KeyboardModifiers tab :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    this->caretAtDocumentPosition(splits[1] - 1);
    press(Qt::Key_Tab, tab);
    EXPECT_TRUE(sameText(this->text(), QString(text).replace(ext, 1, "\t")));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(sameText(this->text(), text));
  }
}

// --- a page of megabytes ---

// Runs the event loop as the user waits, until the rest of the page is in.
template <class Control>
void waitForTheWholePage(const Control& control) {
  ASSERT_TRUE(testing::waitUntil([&] { return !control.isLoading(); }));
}

// A page of megabytes shows its first lines at once and takes the keys typed there while the rest goes
// in; a save meanwhile writes the whole page with them, and once it is all in, one Undo takes back all
// that was typed meanwhile, to the page as it was loaded, byte for byte.
TYPED_TEST(TextControls, ABigPageTakesKeysAtOnceAndKeepsThemWhole) {
  const QByteArray page = bigPage(60000);
  auto& c = this->loadedWhenShown(page);
  ASSERT_TRUE(c.isLoading());
  EXPECT_LT(this->doc().blockCount(), 60000);
  // Typed at the top, on the next line, and a line joined; none of it waits for the rest.
  for (const Qt::Key key :
       {Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_Down, Qt::Key_End, Qt::Key_Delete, Qt::Key_Backspace})
    typeAtOnce(key);
  EXPECT_TRUE(c.isLoading());
  QByteArray expected = page;
  expected.insert(0, "ab\r\n");
  const qsizetype joined = expected.indexOf("\r\n", expected.indexOf("\r\n", 4) + 2);  // line 2's end
  expected.remove(joined - 1, 3);  // its last character (Backspace) and its line end (Delete)
  EXPECT_TRUE(this->saved() == expected);
  waitForTheWholePage(c);
  EXPECT_TRUE(sameText(this->text(), QString::fromLatin1(expected)));
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(this->saved() == page);
}

// The program's own work goes on while the rest of a page goes in (its timers, its queued calls, work
// that has nothing to do with the text): what it reads through the control is the whole page, at once,
// and the rest goes on going in. Ctrl+End, and a key typed in the last line that is in, wait for the rest.
TYPED_TEST(TextControls, WhatReadsThePageGetsItAtOnceWhatMovesIntoTheRestWaits) {
  const QByteArray page = bigPage(60000, "\n");
  auto& c = this->loadedWhenShown(page);
  ASSERT_TRUE(c.isLoading());
  QObject program;
  bool queued = false;
  bool loadingMeanwhile = false;
  QMetaObject::invokeMethod(
      &program,
      [&] {
        queued = true;
        loadingMeanwhile = c.isLoading();
      },
      Qt::QueuedConnection);
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(0);
  ASSERT_TRUE(testing::waitUntil([&] { return queued && ticks >= 3; }));
  EXPECT_TRUE(loadingMeanwhile);
  EXPECT_TRUE(c.isLoading());
  EXPECT_TRUE(sameText(this->text(), QString::fromLatin1(page)));
  EXPECT_TRUE(c.isLoading());

  this->loadedWhenShown(page);
  ASSERT_TRUE(this->control().isLoading());
  typeAtOnce(Qt::Key_End, Qt::ControlModifier);
  EXPECT_FALSE(this->control().isLoading());
  EXPECT_EQ(testing::caretOf(this->control()).position(), this->doc().characterCount() - 1);

  // The last line in is where the next piece goes on: a key there first lets the rest in.
  this->loadedWhenShown(page);
  auto& again = this->control();
  ASSERT_TRUE(again.isLoading());
  this->caretAtDocumentPosition(this->doc().lastBlock().previous().position());
  const int line = this->doc().lastBlock().previous().blockNumber();
  typeAtOnce(Qt::Key_X);
  EXPECT_FALSE(again.isLoading());
  EXPECT_EQ(this->doc().findBlockByNumber(line).text().left(1), QStringLiteral("x"));
  QByteArray expected = page;
  qsizetype at = 0;
  for (int i = 0; i < line; ++i) at = expected.indexOf('\n', at) + 1;
  expected.insert(at, 'x');
  EXPECT_TRUE(this->saved() == expected);
}

// While a page goes in, a key waits for the rest only where the editor moves the caret or the view into
// it, or selects or changes it. A key the editor does nothing with (Escape, Pause, a function key, a
// shortcut of the program's that falls through to the control, a modifier alone) is answered at once on
// what is in: no busy pointer, no progress, the page unchanged and its rest still going in.
TYPED_TEST(TextControls, OnlyAKeyThatNeedsTheRestOfAPageWaitsForIt) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool waits;
  };
  const Case cases[] = {
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
      {"Pause", Qt::Key_Pause, Qt::NoModifier, false},
      {"F5", Qt::Key_F5, Qt::NoModifier, false},
      {"Shift+F12", Qt::Key_F12, Qt::ShiftModifier, false},
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false},
      {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, false},
      {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false},
      {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, false},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, false},
      {"Alt alone", Qt::Key_Alt, Qt::AltModifier, false},
      {"Scroll Lock", Qt::Key_ScrollLock, Qt::NoModifier, false},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, false},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, true},
      {"Ctrl+Shift+End", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, true},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, true},
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true},
      {"Redo", QKeySequence(QKeySequence::Redo)[0].key(), QKeySequence(QKeySequence::Redo)[0].keyboardModifiers(),
       true},
  };
  const QByteArray page = bigPage(120000);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto& c = this->loadedWhenShown(page);
    ASSERT_TRUE(c.isLoading());
    int progress = 0;
    bool busy = false;
    QObject::connect(&c, &PlainTextControl::waitProgress, [&](int) {
      ++progress;
      const QCursor* pointer = QGuiApplication::overrideCursor();
      busy |= pointer && pointer->shape() == Qt::WaitCursor;
    });
    typeAtOnce(k.key, k.modifiers);
    EXPECT_EQ(!c.isLoading(), k.waits);
    EXPECT_EQ(progress > 0, k.waits);
    EXPECT_EQ(busy, k.waits);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    if (!k.waits) {
      // The rest goes on going in once the program answers again, and the page is as it was.
      EXPECT_TRUE(c.isLoading());
      EXPECT_TRUE(this->saved() == page);
      EXPECT_TRUE(c.isLoading());
    }
  }
}

// A page of megabytes is looked through whole before its first screen (its encoding, the line end most of
// its lines have) and read behind that screen as it goes in: what decides either may lie far behind the
// first screen, or at the edge of a piece that is read or put in. Saved while it goes in, saved once it is
// all in, the page gives back the file's bytes; a line break typed at its top at once is the line end
// most of the whole file's lines have, also where the first lines end otherwise.
TYPED_TEST(TextControls, APageReadBehindItsFirstScreenIsTheFileByteForByte) {
  constexpr qsizetype kReadChunk = 256 * 1024;
  // Lines of ASCII, `size` bytes of them, ending with `end`.
  const auto lines = [](qsizetype size, const QByteArray& end) {
    const QByteArray line = "<p>a line of the page</p>" + end;
    return line.repeated(size / line.size() + 1).left(size);
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* typedEnd;  // the line end a line break typed gets (nullptr: not tried)
  };
  const QByteArray euro = "\xE2\x82\xAC";
  const Case cases[] = {
      {"UTF-8 behind the first screen, a character cut by a read's edge",
       lines(kReadChunk - 1, "\r\n") + euro + lines(100000, "\r\n") + "caf\xC3\xA9\r\n", "\r\n"},
      {"a Windows-1252 byte behind the first screen", lines(3 * kReadChunk, "\n") + "na\xEFve\n" + lines(1000, "\n"),
       "\n"},
      {"UTF-8 behind the first screen, then a byte that is not",
       lines(200000, "\r\n") + euro + lines(kReadChunk, "\r\n") + "\x96", "\r\n"},
      {"the first lines LF, most of them CR LF", lines(300000, "\n") + lines(900000, "\r\n"), "\r\n"},
      {"the first lines CR LF, most of them CR", lines(200000, "\r\n") + lines(700000, "\r"), "\r"},
      {"a CR LF cut by a read's edge", lines(kReadChunk - 1, "\n") + "\r\n" + lines(2 * kReadChunk, "\r\n"), "\r\n"},
      {"a CR at the end of the first piece",
       QByteArray(64 * 1024 - 1, 'a') + "\r" + "\n" + lines(kReadChunk, "\r") + "\r", "\r"},
      {"UTF-16 with its mark, a character cut by a read's edge",
       "\xFF\xFE" + QByteArray("a\0\r\0\n\0", 6).repeated(kReadChunk / 6) + QByteArray("\x3D\xD8\x00\xDE", 4) +
           QByteArray("\xE9\0\r\0\n\0", 6).repeated(kReadChunk / 3),
       nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto& c = this->loadedWhenShown(k.bytes);
    EXPECT_TRUE(this->saved() == k.bytes);
    waitForTheWholePage(c);
    EXPECT_TRUE(this->saved() == k.bytes);
    if (!k.typedEnd) continue;
    this->loadedWhenShown(k.bytes);
    typeAtOnce(Qt::Key_Return);
    EXPECT_TRUE(this->saved() == k.typedEnd + k.bytes);
    waitForTheWholePage(this->control());
    EXPECT_TRUE(this->saved() == k.typedEnd + k.bytes);
  }
}

// The bytes of the heap in use: its small blocks, where a text's lines and their layouts are.
qint64 heapInUse() { return qint64(mallinfo2().uordblks); }

// A page of a hundred thousand lines that is all in takes a new width without laying out more lines than
// it shows: the heap grows by a few bytes a line at most (a layout for each line takes some two hundred),
// whether its lines wrap or not and however the width comes (the control made narrower, then wider,
// word wrap switched). The lines shown are laid out for the new width at once, and Ctrl+End still
// shows the last line.
TYPED_TEST(TextControls, ANewWidthLaysOutOnlyTheLinesItShows) {
  constexpr auto setWordWrap = TestFixture::F::setWordWrap;
  constexpr bool switchesWrap = TestFixture::F::switchesWordWrap;
  const int lines = 100000;
  const QByteArray page = QByteArray("word ").repeated(60) + "\r\n" + bigPage(lines);
  for (const bool wrap : {true, false}) {
    if (!wrap && !switchesWrap) continue;
    SCOPED_TRACE(wrap ? "wrapped" : "not wrapped");
    auto& c = this->shown(page);
    if constexpr (switchesWrap) (c.*setWordWrap)(wrap);
    waitForTheWholePage(c);
    const auto firstLineRows = [&c] {
      c.viewport()->repaint();
      return testing::documentOf(c).firstBlock().layout()->lineCount();
    };
    const int rows = firstLineRows();
    EXPECT_EQ(rows > 1, wrap);
    testing::processEvents();
    const qint64 before = heapInUse();
    c.resize(300, 300);
    testing::processEvents();
    const int narrow = firstLineRows();
    EXPECT_TRUE(wrap ? narrow > rows : narrow == 1) << narrow << " rows";
    c.resize(700, 300);
    testing::processEvents();
    EXPECT_TRUE(wrap ? firstLineRows() < rows : firstLineRows() == 1);
    if constexpr (switchesWrap) {
      (c.*setWordWrap)(!wrap);
      testing::processEvents();
      EXPECT_EQ(firstLineRows() > 1, !wrap);
    }
    EXPECT_LT(heapInUse() - before, 4 * lines);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(testing::caretOf(c).blockNumber(), this->doc().blockCount() - 1);
    EXPECT_TRUE(c.viewport()->rect().contains(c.cursorRect().center()));
  }
}

// A command that needs the rest of a page that is still going in puts it in with nothing else of the
// program running meanwhile. It shows the busy pointer and tells how far the rest has come a few times a
// second (from what was in when the wait began, and 100 once it is all in), which the control's window
// paints at once (here a label of its own shows it); the pointer is as before then. The program's timers,
// queued calls, deletions and socket messages, and the painting of its other windows, wait for the
// command's end; so does a close the window system asks for meanwhile, which is then carried out.
TYPED_TEST(TextControls, AWaitForTheRestOfAPageRunsNothingElseOfTheProgram) {
  const QByteArray page = bigPage(120000);
  QWidget other;
  other.resize(200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  // Another program's message, sent before the command starts, waits unread in its socket.
  QLocalServer server;
  const QString name = QStringLiteral("textcontrol-test-%1").arg(QCoreApplication::applicationPid());
  QLocalServer::removeServer(name);
  ASSERT_TRUE(server.listen(name));
  QLocalSocket client;
  client.connectToServer(server.fullServerName());
  ASSERT_TRUE(testing::waitUntil([&] { return server.hasPendingConnections(); }));
  QLocalSocket* received = server.nextPendingConnection();
  bool messageRead = false;
  QObject::connect(received, &QLocalSocket::readyRead, [&] { messageRead = true; });
  auto& c = this->loadedWhenShown(page);
  ASSERT_TRUE(c.isLoading());
  QLabel status(&c);
  status.setGeometry(0, 0, 300, 30);
  status.show();
  const testing::PaintedLabel statusShown(&status);
  struct Told {
    int percent;
    bool busy;
    int otherPaints;
  };
  std::vector<Told> told;
  const testing::PaintCount otherPainted(&other);
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(0);
  QObject program;
  bool queued = false;
  QMetaObject::invokeMethod(
      &program, [&] { queued = true; }, Qt::QueuedConnection);
  const QPointer<QObject> doomed(new QObject);
  doomed->deleteLater();
  ASSERT_EQ(client.write("a message\n"), 10);
  ASSERT_TRUE(client.waitForBytesWritten());
  bool closeAsked = false;
  bool closedMeanwhile = false;
  bool ranMeanwhile = false;
  QObject::connect(&c, &PlainTextControl::waitProgress, [&](int percent) {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    told.push_back({percent, pointer && pointer->shape() == Qt::WaitCursor, otherPainted.count()});
    status.setText(waitProgressText(percent));
    if (!closeAsked) {
      // As the window system asks: through the window's own queue.
      other.update();
      QCoreApplication::postEvent(c.window()->windowHandle(), new QCloseEvent);
      closeAsked = true;
    }
    closedMeanwhile |= !c.isVisible();
    ranMeanwhile |= ticks > 0 || queued || !doomed || messageRead;
  });
  typeAtOnce(Qt::Key_End, Qt::ControlModifier);
  EXPECT_FALSE(c.isLoading());
  ASSERT_GE(told.size(), 2u);
  EXPECT_LT(told.front().percent, 100);
  EXPECT_GT(told.front().percent, 0);
  for (std::size_t k = 0; k + 1 < told.size(); ++k) {
    EXPECT_TRUE(told[k].busy) << k;
    EXPECT_LT(told[k].percent, 100) << k;
    if (k > 0) {
      EXPECT_GE(told[k].percent, told[k - 1].percent) << k;
    }
  }
  EXPECT_EQ(told.back().percent, 100);
  EXPECT_EQ(told.back().otherPaints, told.front().otherPaints);
  // Each progress was painted as it was told, under the busy pointer.
  std::vector<QString> shown;
  for (const Told& t : told)
    if (t.percent < 100 && (shown.empty() || shown.back() != waitProgressText(t.percent)))
      shown.push_back(waitProgressText(t.percent));
  std::vector<QString> painted;
  for (const testing::PaintedLabel::Shown& p : statusShown.shown())
    if (p.busy && (painted.empty() || painted.back() != p.text)) painted.push_back(p.text);
  EXPECT_EQ(painted, shown);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ranMeanwhile);
  EXPECT_FALSE(closedMeanwhile);
  EXPECT_TRUE(c.isVisible());
  // Once the program answers again, all that waited is done, in order.
  EXPECT_TRUE(testing::waitUntil([&] { return ticks > 0 && queued && !doomed && messageRead && !c.isVisible(); }));
  EXPECT_GT(otherPainted.count(), told.back().otherPaints);
}

// Every public operation of a face that reads or changes the whole text (and the control's own
// select-all, clipboard and undo commands) gives, done at once on a page that is still going in, what it
// gives on the page once it is all in: what it returns, puts on the clipboard or into a file, the text it
// leaves and the selection. One that only reads the page leaves its rest going in; one that moves into
// the rest or changes it puts the rest in first.
TYPED_TEST(TextControls, AWholeTextOperationOnAPageGoingInIsAsOnThePageIn) {
  using F = typename TestFixture::F;
  std::vector<WholeTextOperation<TypeParam>> operations = F::wholeTextOperations();
  const std::vector<WholeTextOperation<TypeParam>> common = {
      {"selectWholeText, copyToClipboard",
       [](TypeParam& c) {
         c.selectWholeText();
         c.copyToClipboard();
         return clipboardText() + F::selection(c);
       },
       true},
      {"selectWholeText, cutToClipboard",
       [](TypeParam& c) {
         c.selectWholeText();
         c.cutToClipboard();
         return clipboardText();
       },
       true},
      {"selectWholeText, pasteFromClipboard",
       [](TypeParam& c) {
         setClipboardText("pasted\nover all");
         c.selectWholeText();
         c.pasteFromClipboard();
         return F::selection(c);
       },
       true},
      {"a key typed, undoLastChange and redoLastChange",
       [](TypeParam& c) {
         typeAtOnce('k');
         const bool could = c.canUndo();
         c.undoLastChange();
         const QString undone = F::text(c);
         c.redoLastChange();
         return undone + (could ? "could undo" : "could not undo");
       },
       true},
  };
  operations.insert(operations.end(), common.begin(), common.end());
  for (const OperationPage& page : operationPages()) {
    SCOPED_TRACE(page.what);
    // The page of a CR LF cut by the first piece: what is in ends with that line, its CR held back.
    if (page.bytes.at(kFirstPiece - 1) == '\r') {
      this->loadedWhenShown(page.bytes);
      EXPECT_TRUE(this->doc().lastBlock().text().endsWith("</p>"));
    }
    for (const WholeTextOperation<TypeParam>& op : operations) {
      SCOPED_TRACE(op.name);
      struct Outcome {
        QString result, text, selection;
      };
      const auto outcome = [&](bool whilePageGoesIn) {
        setClipboardText("clipboard");
        TypeParam& c = this->loadedWhenShown(page.bytes);
        EXPECT_TRUE(c.isLoading());
        if (!whilePageGoesIn) waitForTheWholePage(c);
        Outcome o;
        o.result = op.run(c);
        if (whilePageGoesIn) {
          EXPECT_EQ(c.isLoading(), !op.waits);
        }
        o.text = F::text(c);
        o.selection = F::selection(c);
        return o;
      };
      const Outcome in = outcome(false);
      const Outcome goingIn = outcome(true);
      EXPECT_TRUE(sameText(goingIn.result, in.result));
      EXPECT_TRUE(sameText(goingIn.text, in.text));
      EXPECT_EQ(goingIn.selection, in.selection);
    }
  }
}

// What the user and the program do to a page of megabytes while it goes in, at random moments (with a
// fixed seed, so that a failure comes back): keys that move (also down to the very end of what is in),
// type, break lines and delete, pastes with the keyboard and the middle button, drops, wheel turns, Find,
// Replace All, saving and closing; on a page whose lines all end in CR LF, and on one whose first lines
// end in LF and most in CR LF. The page ends as the page plus what was done, exactly (a line break typed
// is the one most lines have, a pasted text keeps its own in the mixed page); every save writes that, and
// Undo takes it all back to the page as it was opened. (Where the system has no selection of other
// programs for the middle button to paste, as the headless one, its clicks go through the control all
// the same and paste nothing.)
TYPED_TEST(TextControls, WhatIsDoneWhileAPageGoesInIsExactlyWhatTheTextGets) {
  std::mt19937 random(20261215);
  const auto chance = [&](int percent) { return int(random() % 100) < percent; };
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  // Lines of markup, and now and then a line long enough to be held split for the screen.
  const auto pageOf = [](int lfLines) {
    QByteArray page;
    for (int i = 0; i < 80000; ++i) {
      page += "<p>line " + QByteArray::number(i) + " of the page</p>" + (i < lfLines ? "\n" : "\r\n");
      if (i % 20000 == 3) page += minified(40000).toLatin1() + "\r\n";
    }
    return page;
  };
  struct Page {
    const char* what;
    QByteArray bytes;
    bool mixed;
  };
  const Page pages[] = {{"CR LF lines", pageOf(0), false}, {"LF lines first, most CR LF", pageOf(60), true}};
  const QStringList pasted = {"pasted", "two\r\nlines", "a\nb\rc\r\n", QString(), "<b>&amp;</b>"};
  const bool selection = QGuiApplication::clipboard()->supportsSelection();
  // The place in the text under a point of the control's first screen.
  const auto placeAt = [&](TypeParam& c, QPoint& point) {
    point = QPoint(pick(c.viewport()->width()), pick(std::max(1, c.fontMetrics().lineSpacing() * 8)));
    return testing::documentOf(c).toExternalPosition(testing::TextInside::cursorAt(c, point).position());
  };
  // The line break (CR LF) and the character before or after a place: what Backspace and Delete take.
  const auto before = [](const QString& t, int at) {
    return at >= 2 && t.mid(at - 2, 2) == "\r\n" ? 2 : at > 0 ? 1 : 0;
  };
  const auto after = [](const QString& t, int at) { return t.mid(at, 2) == "\r\n" ? 2 : at < t.size() ? 1 : 0; };

  // Each round ends with one of these, after 10 to 60 steps, or with the whole page in.
  enum class End { Find, ReplaceAll, Save, Close, WholePageIn };
  for (const Page& p : pages) {
    // What a paste or a drop puts in: the text with the document's line ends, or its own.
    const auto inserted = [&](const QString& text) { return p.mixed ? text : withLineEnds(text, "\r\n"); };
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(::testing::Message() << p.what << ", round " << round);
      TypeParam& c = this->loadedWhenShown(p.bytes);
      ASSERT_TRUE(c.isLoading());
      const bool openedModified = testing::documentOf(c).isModified();
      QString expected = QString::fromLatin1(p.bytes);
      const auto end = static_cast<End>(round % 5);
      const int last = 10 + pick(50);
      bool closed = false;
      for (int step = 0; c.isLoading() && step < 200; ++step) {
        SCOPED_TRACE(step);
        const int caret = testing::caretPlaceOf(c);
        const int what = step == last && end != End::WholePageIn ? 100 : pick(95);
        if (what < 20) {  // a key that moves
          const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,  Qt::Key_Right,    Qt::Key_Left,
                                  Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp};
          typeAtOnce(keys[pick(8)]);
        } else if (what < 40) {  // a character typed
          const QString letter(QChar(u"xyz< />&"[pick(8)]));
          QTest::keyClick(testing::focused(), letter.at(0).toLatin1());
          expected.insert(caret, letter);
        } else if (what < 46) {
          typeAtOnce(Qt::Key_Return);
          expected.insert(caret, "\r\n");
        } else if (what < 52) {
          const int n = before(expected, caret);
          typeAtOnce(Qt::Key_Backspace);
          expected.remove(caret - n, n);
        } else if (what < 58) {
          const int n = after(expected, caret);
          typeAtOnce(Qt::Key_Delete);
          expected.remove(caret, n);
        } else if (what < 66) {  // pasted with the keyboard
          const QString text = pasted[pick(int(pasted.size()))];
          setClipboardText(text);
          typeAtOnce(Qt::Key_V, Qt::ControlModifier);
          expected.insert(caret, inserted(text));
        } else if (what < 72) {  // the middle button
          QPoint at;
          const int place = placeAt(c, at);
          const QString text = pasted[pick(int(pasted.size()))];
          if (selection) QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
          QTest::mouseClick(c.viewport(), Qt::MiddleButton, Qt::NoModifier, at);
          if (selection) expected.insert(place, inserted(text));
        } else if (what < 78) {  // a drop
          QPoint at;
          const int place = placeAt(c, at);
          const QString text = pasted[pick(int(pasted.size()))];
          dropText(c, at, text);
          if (!text.isEmpty()) expected.insert(place, inserted(text));
        } else if (what < 90) {  // a wheel turn
          QWheelEvent wheel(QPointF(10, 10), c.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                            QPoint(0, chance(50) ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(c.viewport(), &wheel);
        } else if (what < 95) {  // Page Down to the last line that is in, End: the very end of what is in
          const TextDocument& doc = testing::documentOf(c);
          for (int n = 0; n < 20000 && testing::caretOf(c).block() != doc.lastBlock(); ++n)
            typeAtOnce(Qt::Key_PageDown);
          typeAtOnce(Qt::Key_End);
          // A long last line wraps: End goes to the end of a screen line.
          for (int n = 0; n < 1000 && testing::caretOf(c).position() < doc.characterCount() - 1; ++n) {
            typeAtOnce(Qt::Key_Down);
            typeAtOnce(Qt::Key_End);
          }
          ASSERT_EQ(testing::caretOf(c).position(), doc.characterCount() - 1);
        } else if (end == End::Find) {
          // Found in what is in, and selected there: the page goes on going in.
          TestFixture::F::find(c, "of the page");
          EXPECT_TRUE(c.isLoading());
          break;
        } else if (end == End::ReplaceAll) {
          TestFixture::F::replaceAll(c, "line 1", "LINE 1");
          expected.replace("line 1", "LINE 1");
        } else if (end == End::Save) {
          // The whole page, its rest read as it is still to go in, which then goes in from what was read.
          ASSERT_TRUE(sameText(QString::fromLatin1(this->saved()), expected));
          EXPECT_TRUE(c.isLoading());
          break;
        } else {
          closed = true;
          break;
        }
        if (chance(40)) QApplication::processEvents();
      }
      if (closed) {
        // Closed while the page goes in: nothing is left behind to go in later.
        this->shown();
        for (int turns = 0; turns < 5; ++turns) QApplication::processEvents();
        continue;
      }
      waitForTheWholePage(c);
      EXPECT_TRUE(sameText(this->text(), expected));
      EXPECT_TRUE(sameText(QString::fromLatin1(this->saved()), expected));
      // Undo takes back what was done (after Replace All, that too), and then nothing is left: the page
      // is as it was opened, unchanged.
      testing::activate(&c);
      EXPECT_TRUE(testing::documentOf(c).isModified());
      for (int n = 0; c.canUndo() && n < 1000; ++n) typeAtOnce(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_TRUE(sameText(this->text(), QString::fromLatin1(p.bytes)));
      EXPECT_EQ(testing::documentOf(c).isModified(), openedModified);
    }
  }
}

}  // namespace
}  // namespace platform
