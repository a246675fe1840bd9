#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "platform/app.h"
#include "platform/errors.h"
#include "platform/memstatus.h"
#include "platform/modal.h"
#include "platform/prompts.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/testing/windowcheck.h"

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

// A path longer than the box is wide, as in the question about a changed document deep in a folder
// tree, with a file name longer than the box too: every character of it is seen.
TEST(Prompts, ALongPathInAMessageIsShownWhole) {
  const QString path = "/home/someone/" + QString("a_folder_with_a_long_name/").repeated(8) +
                       QString("a-page_with.a_long_name_").repeated(6) + ".html";
  const QString text = "The text in [" + path + "] has changed.\r\nDo you want to save the changes?";
  QString shown;
  QStringList cutWords = {QStringLiteral("<not looked at>")};
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    testing::activate(box);
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      shown = label->text();
      // A line is broken only between words (or where the text allows it): a word wider than the label
      // runs off its edge.
      cutWords.clear();
      const QFontMetrics fm(label->font());
      static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
      for (const QString& word : shown.split(breaks, Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > label->contentsRect().width()) cutWords << word;
    }
    testing::press(Qt::Key_Escape);
  });
  setPrompter(nullptr);
  EXPECT_EQ(MsgBox(text, vbYesNoCancel), vbCancel);
  setPrompter(&script());
  EXPECT_EQ(cutWords, QStringList());
  // Only places to break are added: the words are the message's own.
  EXPECT_EQ(shown.remove(QChar(0x200B)), QString(text).replace("\r\n", "\n"));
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
  EXPECT_FALSE(resumeNext([&] { ++steps; throw std::runtime_error("x"); }));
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
