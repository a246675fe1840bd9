#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/base/app.h"
#include "platform/base/memstatus.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"
#include "testing/windowcheck.h"

namespace platform {
namespace {

using testing::script;

TEST(Prompts, MsgBoxStylesGiveButtonsIconAndDefault) {
  struct Case {
    int style;
    int buttons;
    PromptIcon icon;
    int defaultButton;
  };
  const Case cases[] = {
      {vbOKOnly, mbOK, PromptIcon::None, mrOk},
      {vbYesNoCancel | vbQuestion, mbYesNoCancel, PromptIcon::Question, mrYes},
      {vbYesNo | vbExclamation | vbDefaultButton2, mbYes | mbNo, PromptIcon::Exclamation, mrNo},
      {vbOKCancel | vbCritical, mbOKCancel, PromptIcon::Critical, mrOk},
      {vbAbortRetryIgnore | vbDefaultButton3, mbAbortRetryIgnore, PromptIcon::None, mrIgnore},
      {vbRetryCancel | vbInformation, mbRetry | mbCancel, PromptIcon::Information, mrRetry},
  };
  for (const Case& c : cases) {
    const Prompt p = promptFromStyle("t", c.style, "T");
    EXPECT_EQ(p.buttons, c.buttons) << c.style;
    EXPECT_EQ(p.icon, c.icon) << c.style;
    EXPECT_EQ(p.defaultButton, c.defaultButton) << c.style;
  }
}

TEST(Prompts, TitlesFollowEachCallingConvention) {
  setAppTitle("Nimbrel Edit");
  script().answer("a", vbYes).answer("b").answer("c", mrNo).answer("d").answer("e");
  EXPECT_EQ(MsgBox("a", vbYesNo), vbYes);
  MessageBox("b", "", vbOKOnly);
  EXPECT_EQ(MessageDlg("c", mtConfirmation, mbYesNoCancel), mrNo);
  ShowMessage("d");
  MsgBox("e", vbOKOnly, "Own");
  const auto& p = script().prompts;
  ASSERT_EQ(p.size(), 5);
  EXPECT_EQ(p[0].title, "Nimbrel Edit");
  EXPECT_EQ(p[1].title, "Error");
  EXPECT_EQ(p[2].title, "Confirm");
  EXPECT_EQ(p[2].icon, PromptIcon::Question);
  EXPECT_EQ(p[3].title, "Nimbrel Edit");
  EXPECT_EQ(p[4].title, "Own");
}

TEST(Prompts, InputBoxGivesTextOrEmptyOnCancel) {
  script().answerInput("Name?", "abc").cancelInput("Name?");
  EXPECT_EQ(InputBox("Name?", "", "x"), "abc");
  EXPECT_EQ(InputBox("Name?", "", "x"), "");
  QString value = "keep";
  script().cancelInput("Value");
  EXPECT_FALSE(InputQuery("Cap", "Value", value));
  EXPECT_EQ(value, "keep");
}

// The boxes the user sees: every word of the message, tags too, its lines broken where the program
// breaks them, and the keys of the box working.
TEST(Prompts, TheBoxesShowTheMessageWordForWord) {
  struct Seen {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString cut = QStringLiteral("<not looked at>");
  };
  auto look = [](Seen& seen) {
    QTimer::singleShot(0, [&seen] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      testing::activate(box);
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false) continue;
        seen.text = label->text();
        seen.format = label->textFormat();
      }
      seen.cut = testing::describe(testing::cutTexts(box));
      testing::press(Qt::Key_Escape);
    });
  };
  setPrompter(nullptr);
  Seen message;
  look(message);
  EXPECT_EQ(MsgBox("Sorry, can't find \"<b>.\" Try another search ...\rSecond line\r\nThird", vbOKCancel), vbCancel);
  EXPECT_EQ(message.text, "Sorry, can't find \"<b>.\" Try another search ...\nSecond line\nThird");
  EXPECT_EQ(message.format, Qt::PlainText);
  EXPECT_EQ(message.cut, QString());
  Seen input;
  look(input);
  EXPECT_EQ(InputBox("Name of the <TITLE>:", "", "x"), "");
  EXPECT_EQ(input.text, "Name of the <TITLE>:");
  EXPECT_EQ(input.format, Qt::PlainText);
  EXPECT_EQ(input.cut, QString());
  setPrompter(&script());
}

// A message naming a long path shows all of it, the end of the file's name too, broken over lines inside
// a box that stays on the screen.
TEST(Prompts, ALongPathInAMessageIsShownWhole) {
  const QString folder = QStringLiteral("averyveryverylongfoldername").repeated(10);
  const QString name = QStringLiteral("pagewithalongname").repeated(12) + QStringLiteral("\u00e9\U0001F600.htm");
  const QString message =
      QStringLiteral("Unable to open the file \"/tmp/%1/%2\".\nNo such file or directory").arg(folder, name);
  QString shown;
  QString cut = QStringLiteral("<not looked at>");
  QRect box;
  QRect screen;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    testing::activate(w);
    if (const auto* text = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) shown = text->text();
    cut = testing::describe(testing::cutTexts(w));
    box = w->frameGeometry();
    screen = w->screen()->availableGeometry();
    testing::press(Qt::Key_Escape);
  });
  setPrompter(nullptr);
  MsgBox(message, vbOKOnly | vbExclamation);
  setPrompter(&script());
  EXPECT_EQ(QString(shown).remove(QChar(0x200B)), message);
  EXPECT_NE(shown, message);  // it may break somewhere
  EXPECT_EQ(cut, QString());
  EXPECT_LE(box.width(), screen.width());
}

// The message boxes that are up.
QList<QMessageBox*> shownBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes << box;
  return boxes;
}

// A notice does not wait for the user: its box is up, not modal, when the call returns, and a later
// notice takes the same box. A text of any shape too long for the screen is cut at its end with "…",
// the box whole on the screen; a short one shows whole.
TEST(Prompts, ANoticeShowsWithoutWaitingAndFitsTheScreen) {
  setPrompter(nullptr);
  QWidget owner;
  owner.show();
  const struct {
    const char* shape;
    QString text;
    bool whole;
  } cases[] = {
      {"a short message", "DDE Command Not recognised ! \nFOO,bar", true},
      {"one word of a megabyte", "A: " + QString(1 << 20, QLatin1Char('x')), false},
      {"many lines", QStringLiteral("line\n").repeated(100000), false},
      {"many words", QStringLiteral("ab ").repeated(300000), false},
      {"characters of two halves", QString::fromUtf8("\U0001F600").repeated(200000), false},
  };
  {
    MessageNotice notice(&owner);
    QMessageBox* first = nullptr;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.shape);
      notice.show(c.text);
      const QList<QMessageBox*> boxes = shownBoxes();
      ASSERT_EQ(boxes.size(), 1);
      QMessageBox* box = boxes[0];
      if (!first) first = box;
      EXPECT_EQ(box, first);
      EXPECT_FALSE(box->isModal());
      const QString shown = box->text().remove(QChar(0x200B));
      if (c.whole) {
        EXPECT_EQ(shown, c.text);
      } else {
        ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(c.text.startsWith(kept));
        EXPECT_GT(kept.size(), 10);
        EXPECT_FALSE(kept.back().isHighSurrogate());
      }
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_EQ(testing::describe(testing::misplacedWindows(box, {}, screen)), QString());
      EXPECT_EQ(testing::describe(testing::cutTexts(box)), QString());
    }
    // OK closes the box, and the next notice gets a new one.
    ASSERT_EQ(shownBoxes().size(), 1);
    auto* ok = shownBoxes()[0]->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(shownBoxes().isEmpty());
    notice.show("again");
    EXPECT_EQ(shownBoxes().size(), 1);
  }
  // The box goes with its notice.
  EXPECT_TRUE(shownBoxes().isEmpty());
  setPrompter(&script());
}

// What the user copies from a message box is the message as it was written, without the marks where its
// long words may break: Ctrl+C copies the whole box (its title, message and buttons) or the part of the
// message selected with the mouse, and so does Copy in the menu of the message. What is copied anywhere
// else while a box is up, by this program or another, stays as it was, a zero width space in it too. For
// a box that waits for the answer and for a notice that does not.
TEST(Prompts, CopyingFromAMessageBoxGivesTheMessageAndLeavesOtherCopiesAlone) {
  const QString message =
      "Unable to open the file \"/tmp/" + QStringLiteral("averyveryverylongfoldername").repeated(4) + "/page.htm\".";
  const QString others = QStringLiteral("a\u200Bb");
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto look = [&](QMessageBox& box) {
    testing::activate(&box);
    clipboard->setText(others);
    EXPECT_EQ(clipboard->text(), others);

    testing::press(Qt::Key_C, Qt::ControlModifier);
    const QString rule = QStringLiteral("---------------------------\n");
    EXPECT_EQ(clipboard->text(), rule + "The title\n" + rule + message + "\n" + rule + "OK   \n" + rule);

    // The user drags the mouse over the message from its start into its second line.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->text().contains(QChar(0x200B)));
    QWindow* window = box.windowHandle();
    const int line = label->fontMetrics().lineSpacing();
    const QPoint from = label->mapTo(&box, QPoint(1, line / 2));
    const QPoint to = label->mapTo(&box, QPoint(label->width() / 2, line * 3 / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    const QString part = QString(label->selectedText()).remove(QChar(0x200B));
    ASSERT_TRUE(label->selectedText().contains(QChar(0x200B))) << label->selectedText().toStdString();
    ASSERT_TRUE(message.startsWith(part));
    clipboard->setText(others);
    testing::press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), part);

    // Copy in the menu of the message (a click of the right mouse button on it).
    clipboard->setText(others);
    QTest::mouseClick(window, Qt::RightButton, {}, label->mapTo(&box, QPoint(label->width() / 2, line / 2)));
    EXPECT_TRUE(testing::chooseFromMenu(qobject_cast<QMenu*>(QApplication::activePopupWidget()), "Copy"));
    EXPECT_EQ(clipboard->text(), part);
    testing::press(Qt::Key_Escape);
  };

  setPrompter(nullptr);
  {
    SCOPED_TRACE("a box that waits for the answer");
    bool looked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      look(*box);
      looked = true;
    });
    MsgBox(message, vbOKOnly | vbExclamation, "The title");
    EXPECT_TRUE(looked);
  }
  {
    SCOPED_TRACE("a notice");
    setAppTitle("The title");
    QWidget owner;
    owner.show();
    MessageNotice notice(&owner);
    notice.show(message);
    ASSERT_EQ(shownBoxes().size(), 1);
    look(*shownBoxes()[0]);
  }
  setPrompter(&script());
  // Once the boxes are gone, as any time, a copy is left as it is.
  clipboard->setText(others);
  EXPECT_EQ(clipboard->text(), others);
}

// What the user copies from a message box is the message as it was given: the zero width spaces and line
// ends of its own in it, without the marks the box put in where its long words may break, and all of it
// where the box shows it cut with "…". Ctrl+C with nothing selected copies the whole box; with the whole
// message selected (Select All in the message's menu) Ctrl+C and Copy give the message; with its first
// line selected by a drag of the mouse, that line. For a box that waits for the answer and for a notice.
TEST(Prompts, CopyingFromAMessageBoxGivesTheMessageAsItWasGiven) {
  const QString markedFolder = QStringLiteral("averyveryverylongfolder\u200Bnamewithamarkinit");
  const struct {
    const char* shape;
    QString message;
    QString firstLine;
    bool cut;  // too long for the screen (only a notice is cut)
  } cases[] = {
      {"a command's own mark", QStringLiteral("NOSUCHCOMMAND,a\u200Bb"), QStringLiteral("NOSUCHCOMMAND,a\u200Bb"),
       false},
      {"a path through a folder named with a mark",
       "Unable to write\r\n\"/srv/" + markedFolder + "/" + QString(60, QLatin1Char('x')) +
           "/page.htm\".\r\nPermission denied",
       "Unable to write", false},
      {"a long word with a mark of its own, lines of each end",
       "a\u200Bb\r" + QString(100, QLatin1Char('y')) + "\u200B" + QString(50, QLatin1Char('z')) + "\nend\r\n",
       QStringLiteral("a\u200Bb"), false},
      {"a command too long for the screen",
       "NOSUCHCOMMAND,a\u200Bb\r\n" + ("word\u200B " + QString(50, QLatin1Char('w')) + "/ ").repeated(700),
       QStringLiteral("NOSUCHCOMMAND,a\u200Bb"), true},
  };
  const QString others = QStringLiteral("x\u200By");
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto copied = [&](const std::function<void()>& copy) {
    clipboard->setText(others);
    copy();
    return clipboard->text();
  };
  const auto ctrlC = [] { testing::press(Qt::Key_C, Qt::ControlModifier); };
  const auto look = [&](QMessageBox& box, const QString& message, const QString& firstLine, bool cut) {
    testing::activate(&box);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().endsWith(QChar(0x2026)), cut);
    QWindow* window = box.windowHandle();
    const int line = label->fontMetrics().lineSpacing();
    const auto fromMenu = [&](const QString& item) {
      return [&, item] {
        QTest::mouseClick(window, Qt::RightButton, {}, label->mapTo(&box, QPoint(label->width() / 2, line / 2)));
        EXPECT_TRUE(testing::chooseFromMenu(qobject_cast<QMenu*>(QApplication::activePopupWidget()), item));
      };
    };

    const QString rule = QStringLiteral("---------------------------\n");
    EXPECT_EQ(copied(ctrlC), rule + "The title\n" + rule + message + "\n" + rule + "OK   \n" + rule);

    // The user drags the mouse from the start of the message past the end of its first line.
    const QPoint from = label->mapTo(&box, QPoint(1, line / 2));
    const QPoint to = label->mapTo(&box, QPoint(label->width() - 1, line / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    ASSERT_TRUE(label->hasSelectedText());
    EXPECT_EQ(copied(fromMenu("Copy")), firstLine);
    EXPECT_EQ(copied(ctrlC), firstLine);

    fromMenu("Select All")();
    EXPECT_EQ(label->selectedText().size(), label->text().size());
    EXPECT_EQ(copied(ctrlC), message);
    EXPECT_EQ(copied(fromMenu("Copy")), message);
    testing::press(Qt::Key_Escape);
  };

  setPrompter(nullptr);
  setAppTitle("The title");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    if (!c.cut) {
      SCOPED_TRACE("a box that waits for the answer");
      bool looked = false;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look(*box, c.message, c.firstLine, false);
        looked = true;
      });
      MsgBox(c.message, vbOKOnly | vbExclamation);
      EXPECT_TRUE(looked);
    }
    SCOPED_TRACE("a notice");
    QWidget owner;
    owner.show();
    MessageNotice notice(&owner);
    notice.show(c.message);
    ASSERT_EQ(shownBoxes().size(), 1);
    look(*shownBoxes()[0], c.message, c.firstLine, c.cut);
  }
  setPrompter(&script());
}

// In an input box Ctrl+C copies what the user typed, as it was typed, and what is copied anywhere else
// while the box is up stays as it was.
TEST(Prompts, CopyingInAnInputBoxGivesWhatWasTyped) {
  const QString typed = QStringLiteral("a\u200Bb");
  QClipboard* clipboard = QGuiApplication::clipboard();
  QString copied, othersAfter;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    testing::activate(box);
    clipboard->setText(QStringLiteral("x\u200By"));
    othersAfter = clipboard->text();
    ASSERT_NE(qobject_cast<QLineEdit*>(testing::focused()), nullptr);
    testing::press(Qt::Key_A, Qt::ControlModifier);
    testing::type(typed);
    testing::press(Qt::Key_A, Qt::ControlModifier);
    testing::press(Qt::Key_C, Qt::ControlModifier);
    copied = clipboard->text();
    testing::press(Qt::Key_Escape);
  });
  setPrompter(nullptr);
  InputBox("Name of the " + QStringLiteral("averyveryverylongfoldername").repeated(3) + ":", "", "x");
  setPrompter(&script());
  EXPECT_EQ(othersAfter, QStringLiteral("x\u200By"));
  EXPECT_EQ(copied, typed);
}

TEST(Script, AnUnexpectedQuestionFailsTheTestWithItsText) {
  EXPECT_NONFATAL_FAILURE(MsgBox("Nobody expects this"), "Nobody expects this");
  script().answer("Expected");
  EXPECT_NONFATAL_FAILURE(MsgBox("Something else"), "Expected");
  script().clear();
}

TEST(Script, ModalWindowsAreAnsweredByName) {
  QDialog d;
  d.setObjectName("frmFind");
  auto* ok = new QPushButton("OK", &d);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  script().modal("frmFind", [](QDialog& dialog) { dialog.findChild<QPushButton*>()->click(); });
  EXPECT_EQ(execModal(d), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  EXPECT_NONFATAL_FAILURE(execModal(d), "frmFind");
}

TEST(Errors, ResumeNextAndTheDefaultHandler) {
  int steps = 0;
  EXPECT_FALSE(resumeNext([&] {
    ++steps;
    throw std::runtime_error("x");
  }));
  EXPECT_TRUE(resumeNext([&] { ++steps; }));
  EXPECT_EQ(steps, 2);
  setAppTitle("Arvolt32");
  script().answer("File not found.");
  EXPECT_FALSE(runHandler([] { throw Exception("File not found"); }));
  EXPECT_EQ(script().prompts.at(0).title, "Arvolt32");
  EXPECT_EQ(script().prompts.at(0).icon, PromptIcon::Critical);
  EXPECT_EQ(exceptionMessage(Exception("Ends with a stop.")), "Ends with a stop.");
}

TEST(MemoryStatus, ReadFromMeminfo) {
  const MemoryStatus s = memoryStatusFromMeminfo(
      "MemTotal:       16384 kB\nMemFree:   1000 kB\nMemAvailable:    4096 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n");
  EXPECT_EQ(s.totalPhys, 16384u * 1024);
  EXPECT_EQ(s.availPhys, 4096u * 1024);
  EXPECT_EQ(s.memoryLoad, 75);
  EXPECT_GT(GlobalMemoryStatus().totalPhys, 0u);
}

}  // namespace
}  // namespace platform
