// The program-group install ("/ai"): the commands the program manager's DDE service receives.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "app/Av2_inst.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/dde.h"
#include "platform/testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::script;

// A program manager: service "progman", the empty topic, every execute command heard.
struct FakeProgMan {
  platform::DdeServer server{QStringLiteral("progman")};
  QStringList commands;
  std::function<bool(const QString&)> accepts = [](const QString&) { return true; };

  FakeProgMan() {
    server.addTopic(QString())->setOnExecute([this](const QString& command) {
      commands << command;
      return accepts(command);
    });
    EXPECT_TRUE(server.start()) << server.errorString().toStdString();
  }
};

TEST(ArvoltInstall, SlashAiInAnyCaseCreatesTheGroupWithTheProgramAndStartsNormally) {
  const QStringList install = {"[CreateGroup(Arvolt32)]\r\n", "[ShowGroup(Arvolt32,1)]\r\n",
                               "[AddItem(" + QCoreApplication::applicationFilePath() + ",Arvolt32 v2.4a)]\r\n"};
  const struct {
    const char* argument;
    bool installs;
  } cases[] = {{"/ai", true}, {"/AI", true}, {"/Ai", true}, {"/aI", true},
               {"/aix", false}, {"ai", false}, {"-ai", false}, {" /ai", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    FakeProgMan progman;
    auto frame = testing::startArvolt({c.argument});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(progman.commands, c.installs ? install : QStringList());
    EXPECT_TRUE(testing::editorsOf(frame.get()).isEmpty());  // the argument names no document
    EXPECT_TRUE(script().prompts.isEmpty());
    EXPECT_TRUE(frame->close());
  }
}

TEST(ArvoltInstall, WithoutAProgramManagerTheStartGoesOnAndNothingIsReported) {
  auto frame = testing::startArvolt({"/AI"});
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_TRUE(script().launches.isEmpty());  // no program is started in its place
}

TEST(ArvoltInstall, ItemsAndRefusals) {
  FakeProgMan progman;
  progman.accepts = [](const QString& c) { return !c.startsWith("[AddItem(refused"); };
  TProgMan pm;
  int groupErrors = 0, itemErrors = 0;
  pm.OnGroupError = [&](TProgMan*) { ++groupErrors; };
  pm.OnItemError = [&](TProgMan*) { ++itemErrors; };
  pm.programGroup = "My Group";
  pm.ShowGroup = iconizeNoActivate;
  pm.programItems << "/bin/tool" << "/bin/x,Name" << "refused,R," << ",,icon.ico";
  pm.ProgManInstall();
  EXPECT_EQ(progman.commands,
            QStringList({"[CreateGroup(My Group)]\r\n", "[ShowGroup(My Group,7)]\r\n", "[AddItem(/bin/tool)]\r\n",
                         "[AddItem(/bin/x,Name)]\r\n", "[AddItem(refused,R)]\r\n", "[AddItem(,icon.ico)]\r\n"}));
  EXPECT_EQ(groupErrors, 0);
  EXPECT_EQ(itemErrors, 1);
  EXPECT_FALSE(pm.isOpen());

  // A refused group command is reported; the show command's outcome is not looked at.
  progman.commands.clear();
  progman.accepts = [](const QString& c) { return !c.startsWith("[CreateGroup") && !c.startsWith("[ShowGroup"); };
  pm.programItems.clear();
  pm.ProgManInstall();
  EXPECT_EQ(progman.commands.size(), 2);
  EXPECT_EQ(groupErrors, 1);

  // Nobody answers: every command is refused.
  progman.server.stop();
  pm.programItems << "/bin/tool";
  pm.ProgManInstall();
  EXPECT_EQ(groupErrors, 2);
  EXPECT_EQ(itemErrors, 2);
}

TEST(ArvoltInstall, ShowGroupCarriesTheNumberOfTheWayOfShowing) {
  FakeProgMan progman;
  const std::pair<TActivateType, const char*> cases[] = {
      {activateNormalSize, "1"}, {activateAndIconize, "2"}, {activateMaximize, "3"}, {iconizeNoActivate, "7"}};
  for (const auto& [type, number] : cases) {
    progman.commands.clear();
    TProgMan pm;
    pm.programGroup = "G";
    pm.ShowGroup = type;
    pm.ProgManInstall();
    ASSERT_EQ(progman.commands.size(), 2);
    EXPECT_EQ(progman.commands[1], QStringLiteral("[ShowGroup(G,%1)]\r\n").arg(number));
  }
}

TEST(ArvoltInstall, ItemLinesSplitIntoCommandLineNameAndIcon) {
  const struct {
    const char* line;
    const char* commandLine;
    const char* name;
    const char* icon;
  } cases[] = {
      {"/usr/bin/arvolt32,Arvolt32 v2.4a,", "/usr/bin/arvolt32", "Arvolt32 v2.4a", ""},
      {"whole line without commas", "whole line without commas", "", ""},
      {"a,b,c", "a", "b", "c"},
      {",,icon", "", "", "icon"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    QString commandLine = "x", name = "x", icon = "x";
    SplitItemFields(c.line, commandLine, name, icon);
    EXPECT_EQ(commandLine, c.commandLine) << c.line;
    EXPECT_EQ(name, c.name) << c.line;
    EXPECT_EQ(icon, c.icon) << c.line;
  }
}

}  // namespace
}  // namespace arvolt32
