// Pages of megabytes in arvolt32: they show their first screen at once and go in behind it; opening
// changes nothing, keys are taken at once, what reads the page does not wait, and a command that needs the
// rest shows that it waits and runs nothing else of the program meanwhile.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "testing/keys.h"
#include "testing/paints.h"
#include "testing/peers.h"
#include "testing/script.h"
#include "platform/tests/longtext.h"
#include "testing/textinside.h"
#include "testing/user.h"
#include "testing/wait.h"

namespace arvolt32 {
namespace {

using platform::testing::PaintCount;
using platform::testing::PaintedLabel;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::scratchFile;
using testing::edit;
using testing::panelText;

using ArvoltLargePage = testing::ArvoltTest;

// A page of `lines` short lines of markup.
QByteArray page(int lines) {
  QByteArray out;
  for (int i = 0; i < lines; ++i) out += "<p>line <b>" + QByteArray::number(i) + "</b></p><!-- note -->\r\n";
  return out;
}

// Opening a page changes nothing, whatever its size: a page of megabytes goes in a piece at a time behind
// its first screen, coloured as it shows, and is still unchanged once it is all in: no "MOD" after a key
// that moves the caret, and closing the window asks nothing.
TEST_F(ArvoltLargePage, OpeningAPageOfAnySizeChangesNothing) {
  for (const int lines : {100, 100000}) {
    SCOPED_TRACE(lines);
    TEditForm* e = open(scratchFile("page.htm", page(lines)));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(edit(e)->isLoading(), lines > 100);
    ASSERT_TRUE(platform::testing::waitUntil([&] { return !edit(e)->isLoading(); }));
    platform::testing::press(Qt::Key_Down);
    processEvents();
    EXPECT_EQ(panelText(e, "CursPosP"), "2 : 0");
    EXPECT_FALSE(e->IsModified());
    EXPECT_NE(panelText(e, "StateP"), "MOD");
    windowOf(e)->close();
    processEvents();
    EXPECT_TRUE(editors().isEmpty());
  }
}

// A key typed as soon as the first screen of a page of megabytes shows is taken and drawn at once, while
// the rest of the page still goes in; what reads only the lines that are in does not wait for the rest.
TEST_F(ArvoltLargePage, AKeyTypedAsABigPageShowsIsDrawnWhileTheRestGoesIn) {
  QByteArray page;
  for (int i = 0; i < 200000; ++i) page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  TEditForm* e = open(scratchFile("big.htm", page));
  ASSERT_TRUE(edit(e)->isLoading());
  processEvents();
  PaintCount painted(edit(e)->viewport());
  QTest::keyClick(platform::testing::focused(), Qt::Key_X);
  processEvents(1);
  EXPECT_GT(painted.count(), 0);
  // The status line read the caret's place, and a line that is in is read, without waiting for the rest.
  EXPECT_EQ(panelText(e, "CursPosP"), "1 : 1");
  EXPECT_EQ(edit(e)->LineText(1), "x<p>line 0</p>");
  EXPECT_TRUE(edit(e)->isLoading());
}

// A key typed while a page of megabytes goes in lands where the caret was: at the top, a few pages down,
// and at the very end of what is in, where the pieces that go in behind the caret once took it along
// (what was typed there then went to the end of the page, and a Backspace took the page's last line end).
TEST_F(ArvoltLargePage, AKeyTypedWhileAPageGoesInLandsWhereTheCaretWas) {
  const QByteArray bytes = page(200000);
  const QString path = scratchFile("big.htm", bytes);
  for (const int pages : {0, 5, -1}) {
    SCOPED_TRACE(pages);
    TEditForm* e = open(path);
    ASSERT_TRUE(edit(e)->isLoading());
    const QString expected = platform::testing::typeWhileAPageGoesIn(*edit(e), QString::fromLatin1(bytes), pages);
    // A key in the lines that are in does not wait; one in the last line that is in waits for the rest.
    EXPECT_EQ(edit(e)->isLoading(), pages >= 0);
    EXPECT_TRUE(platform::testing::sameText(edit(e)->Text(), expected));
    platform::testing::script().answer("Save Changes to '" + path + "'?", platform::mrNo);
    windowOf(e)->close();
    processEvents();
  }
}

// Saving a page of megabytes while its rest still goes in writes the whole page at once, with what was
// typed meanwhile, and the rest goes on going in.
TEST_F(ArvoltLargePage, ASaveWhileTheRestGoesInWritesTheWholePageAtOnce) {
  const QByteArray bytes = page(200000);
  const QString path = scratchFile("big.htm", bytes);
  TEditForm* e = open(path);
  ASSERT_TRUE(edit(e)->isLoading());
  QTest::keyClick(platform::testing::focused(), Qt::Key_X);
  save();
  EXPECT_EQ(readFile(path), "x" + bytes);
  EXPECT_TRUE(edit(e)->isLoading());
  EXPECT_FALSE(e->IsModified());
}

// Ctrl+End at the first screen of a page of megabytes waits for the rest, and meanwhile the status line
// shows how far it has come under the busy pointer, painted as it changes; then the status line and the
// pointer are as before.
TEST_F(ArvoltLargePage, AKeyThatWaitsForTheRestShowsHowFarItHasCome) {
  const QByteArray bytes = page(200000);
  TEditForm* e = open(scratchFile("big.htm", bytes));
  ASSERT_TRUE(edit(e)->isLoading());
  PaintedLabel hint(platform::testing::control<QLabel>(frame, "hintPanel"));
  platform::testing::typeAtOnce(Qt::Key_End, Qt::ControlModifier);
  EXPECT_FALSE(edit(e)->isLoading());
  int progress = 0;
  for (const PaintedLabel::Shown& s : hint.shown()) {
    if (!s.text.startsWith(QLatin1String("Reading the page: "))) continue;
    ++progress;
    EXPECT_TRUE(s.busy) << s.text.toStdString();
  }
  EXPECT_GT(progress, 1);
  processEvents();
  EXPECT_EQ(platform::testing::control<QLabel>(frame, "hintPanel")->text(), "");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Another program of the user's, talking to the command server on a socket of its own
// (testing/peers.h): its conversation opens at once, and its poke, sent right before a waiting command
// starts, lies unread in the server's socket for as long as the program handles no event.
class OtherProgram {
 public:
  explicit OtherProgram(QString command)
      : command_(std::move(command)), conv_(programServiceName(platform::programFileName()), "av_files") {}

  bool connected() const { return conv_.isOpen(); }
  void send() { conv_.send({{"op", "poke"}, {"item", "av_command"}, {"data", command_}}); }
  // Whether the server has answered the poke (looked at without waiting).
  bool poked() const { return conv_.answerWaiting(); }
  // The item's text once the poke was carried out; nothing when the poke or the request went unanswered.
  std::optional<QString> answer() {
    const std::optional<QJsonObject> poke = conv_.answer();
    if (!poke || !poke->value("ok").toBool()) return std::nullopt;
    conv_.send({{"op", "request"}, {"item", "av_command"}});
    const std::optional<QJsonObject> text = conv_.answer();
    if (!text || !text->value("ok").toBool()) return std::nullopt;
    return text->value("data").toString();
  }

 private:
  const QString command_;
  platform::testing::PlainDdeConversation conv_;
};

// A command of another program that arrives while a command waits for the rest of a page of megabytes
// (Ctrl+End, Edit > Select All, Find Next where the next match lies in the rest, Replace All in its
// dialog) is read and answered once the wait is over, on the page as it then is: CLOSE of the page closes
// it (asking about the text typed meanwhile) and INSERT lands where the waiting command left the caret;
// a window whose dialog is open is the user's, and neither closes nor takes the text nor is saved from
// outside. LIST is answered afterwards.
TEST_F(ArvoltLargePage, ACommandOfAnotherProgramDuringAWaitIsAnsweredAfterIt) {
  // A page with "far" on a line at its top and on one in its rest.
  QByteArray bytes;
  for (int i = 0; i < 150000; ++i)
    bytes += i == 3 || i == 140000 ? QByteArray("<p>far</p>") : "<p>line <b>" + QByteArray::number(i) + "</b></p>";
  bytes.replace("</p>", "</p>\r\n");
  const QString path = scratchFile("big.htm", bytes);
  const QString other = scratchFile("other.htm", "<p>other</p>\r\n");
  const QByteArray typed = "x" + bytes;  // what the page holds once "x" is typed at its top
  QByteArray farDown = typed;
  farDown.replace(farDown.lastIndexOf("far"), 3, "DDE");
  QByteArray replaced = typed;
  replaced.replace("far", "FAR");

  // How each waiting command is given, the other program's command sent (`send`) right before it starts;
  // whether the window is busy with a dialog of its own when that command is read; the page it leaves,
  // and the page once INSERT,DDE is carried out after it.
  struct Wait {
    const char* name;
    std::function<void(OtherProgram& program, const std::function<void()>& send)> run;
    bool dialogOpen;
    QByteArray text;
    QByteArray inserted;
  };
  const std::vector<Wait> waits = {
      {"Ctrl+End",
       [](OtherProgram&, const std::function<void()>& send) {
         send();
         platform::testing::typeAtOnce(Qt::Key_End, Qt::ControlModifier);
       },
       false, typed, typed + "DDE"},
      {"Edit > Select All",
       [this](OtherProgram&, const std::function<void()>& send) {
         QMenu* menu = platform::testing::openMenuOf(frame, {"Edit", "Select All"});
         send();
         platform::testing::chooseFromMenu(menu, "Select All");
       },
       false, typed, "DDE"},
      {"Find Next (F3), to the match in the rest",
       [this](OtherProgram&, const std::function<void()>& send) {
         platform::testing::script().modal("TLEditFindDialog", [](QDialog& d) {
           d.findChild<QLineEdit*>("FindText")->setText("far");
           d.findChild<QPushButton*>("FindNextButton")->click();
           d.reject();
         });
         choose({"Edit", "Find"});
         send();
         platform::testing::typeAtOnce(Qt::Key_F3);
       },
       false, typed, farDown},
      {"Replace All, in its dialog",
       [this](OtherProgram& program, const std::function<void()>& send) {
         platform::testing::script().modal("TLEditReplaceDialog", [&](QDialog& d) {
           d.findChild<QLineEdit*>("FindText")->setText("far");
           d.findChild<QLineEdit*>("ReplaceText")->setText("FAR");
           d.findChild<QCheckBox*>("MatchCase")->setChecked(true);
           send();
           d.findChild<QPushButton*>("ReplaceAllButton")->click();
           // The dialog stays open until the other program is answered.
           EXPECT_TRUE(platform::testing::waitUntil([&] { return program.poked(); }));
           d.reject();
         });
         choose({"Edit", "Replace"});
       },
       true, replaced, replaced},
  };
  enum class Command { Close, Insert, Save, Open };
  for (const Wait& wait : waits) {
    for (const Command command : {Command::Close, Command::Insert, Command::Save, Command::Open}) {
      const char* const names[] = {"CLOSE", "INSERT", "SAVE", "OPEN"};
      SCOPED_TRACE(std::string(wait.name) + ", " + names[int(command)]);
      platform::testing::writeFile(path, bytes);
      TEditForm* e = open(path);
      ASSERT_TRUE(edit(e)->isLoading());
      platform::testing::typeAtOnce('x');
      const QString line = command == Command::Close    ? "CLOSE," + path
                           : command == Command::Insert ? QStringLiteral("INSERT,DDE")
                           : command == Command::Save   ? "SAVE," + path
                                                        : "OPEN," + other;
      OtherProgram program(line);
      ASSERT_TRUE(program.connected());
      // Whether the other program's command was carried out while the page's rest went in.
      int progress = 0;
      bool answeredMeanwhile = false;
      const QMetaObject::Connection watch = QObject::connect(edit(e), &platform::PlainTextControl::waitProgress, [&] {
        ++progress;
        answeredMeanwhile |= program.poked();
      });
      // CLOSE of the page asks about what was typed once the window is the user's again; No keeps the
      // file as it was.
      const bool refused = wait.dialogOpen && command != Command::Open;
      const bool closes = command == Command::Close && !refused;
      wait.run(program, [&] {
        if (closes) platform::testing::script().answer("Save Changes to '" + path + "'?", platform::mrNo);
        program.send();
      });
      QObject::disconnect(watch);
      EXPECT_GT(progress, 1);
      EXPECT_FALSE(answeredMeanwhile);
      EXPECT_EQ(program.answer().value_or("<no answer>"), refused ? "FALSE" : "TRUE");
      if (closes) {
        EXPECT_TRUE(editors().isEmpty());
      } else {
        ASSERT_EQ(editorOf(path), e);
        const QByteArray text = command == Command::Insert ? wait.inserted : wait.text;
        EXPECT_TRUE(platform::testing::sameText(edit(e)->Text(), QString::fromLatin1(text)));
      }
      EXPECT_EQ(readFile(path), command == Command::Save && !refused ? typed : bytes);
      // LIST is answered afterwards, as ever.
      platform::testing::DdePeer list;  // another program's, in a thread of its own
      ASSERT_TRUE(list.open(programServiceName(platform::programFileName()), "av_files"));
      ASSERT_TRUE(list.poke("av_command", "LIST"));
      QStringList listed;  // the front window first
      if (command == Command::Open) listed << other + ",0";
      if (!closes) listed << path + (command == Command::Save && !refused ? ",0" : ",1");
      EXPECT_EQ(list.request("av_command").value_or("<no answer>"), listed.join("\r\n"));
      for (TEditForm* left : editors()) {
        edit(left)->setModified(false);
        windowOf(left)->close();
      }
      processEvents();
    }
  }
}

}  // namespace
}  // namespace arvolt32
