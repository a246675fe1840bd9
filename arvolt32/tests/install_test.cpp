// The program-group install ("/ai"): the commands the program manager's DDE service receives, and the
// group in the desktop's menu where no program manager answers.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <functional>

#include "app/Av2_inst.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/ipc/dde.h"
#include "testing/faults.h"
#include "testing/peers.h"
#include "testing/preview.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::script;

// A program manager, in a thread of its own as another program is: service "progman", the empty topic,
// every execute command heard.
class FakeProgMan {
 public:
  QStringList commands() {
    return server_.call([](Server& s) { return s.commands; });
  }
  void clearCommands() {
    server_.call([](Server& s) { s.commands.clear(); });
  }
  // Which commands it carries out (at first every one); the others it refuses.
  void accept(const std::function<bool(const QString&)>& accepts) {
    server_.call([&](Server& s) { s.accepts = accepts; });
  }
  void stop() {
    server_.call([](Server& s) { s.server.stop(); });
  }

 private:
  struct Server {
    platform::DdeServer server{QStringLiteral("progman")};
    QStringList commands;
    std::function<bool(const QString&)> accepts = [](const QString&) { return true; };

    Server() {
      server.addTopic(QString())->setOnExecute([this](const QString& command) {
        commands << command;
        return accepts(command);
      });
      EXPECT_TRUE(server.start()) << server.errorString().toStdString();
    }
  };
  platform::testing::Apart<Server> server_;
};

// The user's own menu folders, for the test alone.
struct MenuFolders {
  QString data = platform::testing::folders().root + "/data home";
  QString config = platform::testing::folders().config;
  QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
  MenuFolders() {
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
  }
  ~MenuFolders() {
    if (dataBefore.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", dataBefore);
  }
  QString menu() const { return config + "/menus/applications-merged/arvolt32-arvolt32.menu"; }
  QString directory() const { return data + "/desktop-directories/arvolt32-arvolt32.directory"; }
  // The desktop entry of this program file.
  QString entry() const {
    return data + "/applications/arvolt32-" +
           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().replace('_', '-') + ".desktop";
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
    EXPECT_EQ(progman.commands(), c.installs ? install : QStringList());
    EXPECT_TRUE(testing::editorsOf(frame.get()).isEmpty());  // the argument names no document
    EXPECT_TRUE(script().prompts.isEmpty());
    EXPECT_TRUE(frame->close());
  }
}

TEST(ArvoltInstall, WithoutAProgramManagerTheStartGoesOnAndNothingIsReported) {
  const MenuFolders folders;
  auto frame = testing::startArvolt({"/AI"});
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(script().prompts.isEmpty());
  EXPECT_TRUE(script().launches.isEmpty());  // no program is started in its place
}

TEST(ArvoltInstall, WithoutAProgramManagerTheGroupGoesIntoTheDesktopsMenu) {
  const MenuFolders folders;
  const QString program = QCoreApplication::applicationFilePath();
  const QString entryFile = QFileInfo(folders.entry()).fileName();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    auto frame = testing::startArvolt({"/ai"});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(script().prompts.isEmpty());
    EXPECT_TRUE(testing::editorsOf(frame.get()).isEmpty());
    const QByteArray menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>Arvolt32</Name>\n"
        "    <Directory>arvolt32-arvolt32.directory</Directory>\n"
        "    <Include>\n"
        "      <Filename>ENTRY</Filename>\n"
        "    </Include>\n"
        "  </Menu>\n"
        "</Menu>\n";
    EXPECT_EQ(platform::testing::readFile(folders.menu()), QByteArray(menu).replace("ENTRY", entryFile.toUtf8()));
    EXPECT_EQ(platform::testing::readFile(folders.directory()),
              "[Desktop Entry]\nType=Directory\nVersion=1.0\nName=Arvolt32\n");
    EXPECT_EQ(platform::testing::readFile(folders.entry()),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Arvolt32 v2.4a\nExec=\"" + program.toUtf8() +
                  "\"\nTerminal=false\n");
    // Nothing else is there: the second run wrote the same files again (nothing at all, as they were).
    EXPECT_EQ(QDir(folders.data + "/applications").entryList(QDir::Files | QDir::Hidden), QStringList({entryFile}));
    EXPECT_EQ(QDir(QFileInfo(folders.menu()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"arvolt32-arvolt32.menu"}));
    EXPECT_TRUE(frame->close());
  }
}

TEST(ArvoltInstall, TheMenuGoesUnderTheHomeFolderWithoutAnAbsoluteFolderSet) {
  const MenuFolders restored;  // afterwards
  const QString home = platform::testing::folders().home;
  for (const char* value : {"", "relative/data"}) {
    SCOPED_TRACE(value);
    qputenv("XDG_DATA_HOME", value);
    qputenv("XDG_CONFIG_HOME", value);
    EXPECT_EQ(TDesktopMenu::dataHome(), home + "/.local/share");
    EXPECT_EQ(TDesktopMenu::configHome(), home + "/.config");
  }
  qunsetenv("XDG_DATA_HOME");
  qputenv("XDG_CONFIG_HOME", platform::testing::folders().config.toLocal8Bit());
  TProgMan pm;
  pm.programGroup = "My Tools";
  pm.programItems << "/opt/my tools/run it.sh,Run It,run-it";
  pm.ProgManInstall();
  EXPECT_EQ(pm.menuError(), "");
  EXPECT_EQ(platform::testing::readFile(home + "/.local/share/applications/arvolt32-run-it.desktop"),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Run It\nExec=\"/opt/my tools/run it.sh\"\n"
            "Icon=run-it\nTerminal=false\n");
  EXPECT_TRUE(QFileInfo::exists(home + "/.local/share/desktop-directories/arvolt32-my-tools.directory"));
  const QString menus = platform::testing::folders().config + "/menus/applications-merged/";
  EXPECT_TRUE(QFileInfo::exists(menus + "arvolt32-my-tools.menu"));
}

TEST(ArvoltInstall, TheProgramsPathIsOneQuotedArgumentOfTheEntry) {
  // Inside the quotes a double quote, a backquote, a dollar sign and a backslash take a backslash and a
  // percent sign is doubled; then the value's own escapes double every backslash.
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/arvolt32", R"("/usr/bin/arvolt32")"},
      {"/home/u/my apps/arvolt32", R"("/home/u/my apps/arvolt32")"},
      {R"(/opt/a"b/x)", R"("/opt/a\\"b/x")"},
      {"/opt/$HOME/`x`/y", R"("/opt/\\$HOME/\\`x\\`/y")"},
      {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
      // A "%": through env, since a desktop's menu looks for the program as the line writes it.
      {"/opt/100%/x", R"(env "/opt/100%%/x")"},
      {"/opt/a=b/100%/x", R"("/opt/a=b/100%%/x")"},  // env would take it for a variable
      {"/opt/a,b/x", R"("/opt/a,b/x")"},
      {"/opt/semi;colon & <more>|'q'~#*?()", R"x("/opt/semi;colon & <more>|'q'~#*?()")x"},
      {"/opt/line\nbreak", R"("/opt/line\nbreak")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TDesktopMenu::execLine(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(ArvoltInstall, AMenuThatCannotBeWrittenIsReportedWithTheReason) {
  const MenuFolders folders;
  QDir().mkpath(folders.data);
  testing::installDataFile("arvolt.dat");
  // (The settings the program writes as it ends are there already.)
  {
    auto first = startProgram({});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->close());
  }
  // The user may not write to the data folder: nothing is made there, and the start goes on after the
  // message.
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders.data));
    script().answer("Cannot create the folder " + folders.data +
                    "/desktop-directories.\nPermission denied\nThe program group Arvolt32 was not installed.");
    auto frame = startProgram({"/ai"});
    platform::testing::processEvents();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(script().finished());
  });
  EXPECT_EQ(QDir(folders.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

  // A menu file that was changed since and may not be replaced: it stays as it is, and the message says
  // which file and why.
  auto frame = startProgram({"/ai"});
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->close());
  platform::testing::writeFile(folders.menu(), "<Menu/>\n");
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(QFileInfo(folders.menu()).absolutePath()));
    script().answer("Cannot create file " + folders.menu() +
                    ".\nPermission denied\nThe program group Arvolt32 was not installed.");
    auto again = startProgram({"/ai"});
    platform::testing::processEvents();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(script().finished());
  });
  EXPECT_EQ(platform::testing::readFile(folders.menu()), "<Menu/>\n");
}

// The desktop's menu library (GLib's desktop entries, which the menus of GNOME, Xfce and other desktops
// read), loaded as those menus load it.
class DesktopEntryLibrary {
 public:
  DesktopEntryLibrary() : gio_(::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
    if (!gio_) ADD_FAILURE() << "the desktop's menu library is not there: " << ::dlerror();
  }
  ~DesktopEntryLibrary() {
    if (gio_) ::dlclose(gio_);
  }
  DesktopEntryLibrary(const DesktopEntryLibrary&) = delete;
  DesktopEntryLibrary& operator=(const DesktopEntryLibrary&) = delete;

  // Whether the library takes the entry, as a menu lists it; when it does, the user's click on it: its
  // program started.
  bool takesAndStarts(const QString& entry) {
    using NewFromFile = void* (*)(const char*);
    using Launch = int (*)(void*, void*, void*, void**);
    using Unref = void (*)(void*);
    const auto load = reinterpret_cast<NewFromFile>(symbol("g_desktop_app_info_new_from_filename"));
    const auto launch = reinterpret_cast<Launch>(symbol("g_app_info_launch"));
    const auto unref = reinterpret_cast<Unref>(symbol("g_object_unref"));
    if (!load || !launch || !unref) return false;
    void* info = load(QFile::encodeName(entry).constData());
    if (!info) return false;
    const bool started = launch(info, nullptr, nullptr, nullptr) != 0;
    unref(info);
    return started;
  }

 private:
  void* symbol(const char* name) {
    void* found = gio_ ? ::dlsym(gio_, name) : nullptr;
    if (!found) ADD_FAILURE() << "no " << name << " in the desktop's menu library";
    return found;
  }
  void* gio_;
};

TEST(ArvoltInstall, TheDesktopsMenuStartsTheProgramWhateverItsFolderIsCalled) {
  const MenuFolders folders;
  DesktopEntryLibrary menus;
  const QString started = platform::testing::folders().scratch + "/started";
  const char* const programFolders[] = {"plain", "a,b", "100%", "my apps, 50% off", "q\"uote $x `y` back\\slash"};
  for (const char* name : programFolders) {
    SCOPED_TRACE(name);
    // The program: it writes down the path it was started as.
    const QString program = platform::testing::folders().scratch + "/" + QString::fromUtf8(name) + "/arvolt32";
    platform::testing::writeFile(program, "#!/bin/sh\nprintf '%s' \"$0\" > '" + started.toUtf8() + "'\n");
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile::remove(started);
    InstallProgramGroup(program);
    EXPECT_TRUE(script().prompts.isEmpty());
    const QString entry = folders.data + "/applications/arvolt32-arvolt32.desktop";
    EXPECT_TRUE(platform::testing::readFile(entry).contains("\nName=" + platform::appTitle().toUtf8() + "\n"));
    ASSERT_TRUE(menus.takesAndStarts(entry)) << platform::testing::readFile(entry).toStdString();
    // (The file is there, empty, before the program has written into it.)
    EXPECT_TRUE(platform::testing::waitUntil([&] { return platform::testing::readFile(started) == program.toUtf8(); }))
        << platform::testing::readFile(started).toStdString();
  }
}

TEST(ArvoltInstall, AProgramManagerGetsAPathWithACommaInQuotes) {
  FakeProgMan progman;
  InstallProgramGroup("/opt/a,b/arvolt32");
  EXPECT_EQ(progman.commands().value(2), "[AddItem(\"/opt/a,b/arvolt32\"," + platform::appTitle() + ")]\r\n");
}

TEST(ArvoltInstall, AGroupWhoseFileCannotBeWrittenLeavesNoneOfItsFiles) {
  // A group goes in whole or not at all: the files written before the one that failed are taken back,
  // with the folders made for them, and the message says so.
  const MenuFolders folders;
  const QString data = platform::testing::folders().runtime + "/share";  // theirs as the test's user
  qputenv("XDG_DATA_HOME", data.toLocal8Bit());
  const struct {
    const char* what;
    QString readOnly;
    QString message;
  } cases[] = {
      // (The settings folder, read-only, stays so: it comes last.)
      {"the entries' folder", data + "/applications",
       "Cannot create file " + data + "/applications/arvolt32-arvolt32.desktop.\nPermission denied"},
      {"the menu's folder", folders.config,
       "Cannot create the folder " + folders.config + "/menus.\nPermission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(c.readOnly);
    platform::testing::runInChild([&] {
      ASSERT_TRUE(platform::testing::makeFolderReadOnly(c.readOnly));
      script().answer(c.message + "\nThe program group Arvolt32 was not installed.");
      InstallProgramGroup("/opt/arvolt/arvolt32");
    });
    for (const QString& file : {folders.menu(), data + "/desktop-directories/arvolt32-arvolt32.directory",
                                data + "/applications/arvolt32-arvolt32.desktop"})
      EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data + "/desktop-directories"));
    EXPECT_FALSE(QFileInfo::exists(folders.config + "/menus"));
    if (c.readOnly != folders.config) {
      EXPECT_TRUE(QDir(c.readOnly).removeRecursively());
    }
  }
}

TEST(ArvoltInstall, ItemsAndRefusals) {
  FakeProgMan progman;
  progman.accept([](const QString& c) { return !c.startsWith("[AddItem(refused"); });
  TProgMan pm;
  int groupErrors = 0, itemErrors = 0;
  pm.OnGroupError = [&](TProgMan*) { ++groupErrors; };
  pm.OnItemError = [&](TProgMan*) { ++itemErrors; };
  pm.programGroup = "My Group";
  pm.ShowGroup = iconizeNoActivate;
  pm.programItems << "/bin/tool" << "/bin/x,Name" << "refused,R," << ",,icon.ico";
  pm.ProgManInstall();
  EXPECT_EQ(progman.commands(),
            QStringList({"[CreateGroup(My Group)]\r\n", "[ShowGroup(My Group,7)]\r\n", "[AddItem(/bin/tool)]\r\n",
                         "[AddItem(/bin/x,Name)]\r\n", "[AddItem(refused,R)]\r\n", "[AddItem(,icon.ico)]\r\n"}));
  EXPECT_EQ(groupErrors, 0);
  EXPECT_EQ(itemErrors, 1);
  EXPECT_FALSE(pm.isOpen());

  // A refused group command is reported; the show command's outcome is not looked at.
  progman.clearCommands();
  progman.accept([](const QString& c) { return !c.startsWith("[CreateGroup") && !c.startsWith("[ShowGroup"); });
  pm.programItems.clear();
  pm.ProgManInstall();
  EXPECT_EQ(progman.commands().size(), 2);
  EXPECT_EQ(groupErrors, 1);

  // Nobody answers: the desktop's menu takes the commands, and refuses them where its files cannot be
  // written (its folder is a file here).
  progman.stop();
  const MenuFolders folders;
  pm.programItems << "/bin/tool";
  pm.ProgManInstall();
  EXPECT_EQ(groupErrors, 1);
  EXPECT_EQ(itemErrors, 1);
  EXPECT_TRUE(QFileInfo::exists(folders.data + "/applications/arvolt32-tool.desktop"));
  platform::testing::writeFile(platform::testing::folders().root + "/a file", "x");
  qputenv("XDG_DATA_HOME", QString(platform::testing::folders().root + "/a file").toLocal8Bit());
  pm.ProgManInstall();
  EXPECT_EQ(groupErrors, 2);
  EXPECT_EQ(itemErrors, 2);
  EXPECT_EQ(pm.menuError(), "Cannot create the folder " + platform::testing::folders().root +
                                "/a file/desktop-directories.\nNot a directory\n"
                                "The program group My Group was not installed.");
}

TEST(ArvoltInstall, ShowGroupCarriesTheNumberOfTheWayOfShowing) {
  FakeProgMan progman;
  const std::pair<TActivateType, const char*> cases[] = {
      {activateNormalSize, "1"}, {activateAndIconize, "2"}, {activateMaximize, "3"}, {iconizeNoActivate, "7"}};
  for (const auto& [type, number] : cases) {
    progman.clearCommands();
    TProgMan pm;
    pm.programGroup = "G";
    pm.ShowGroup = type;
    pm.ProgManInstall();
    ASSERT_EQ(progman.commands().size(), 2);
    EXPECT_EQ(progman.commands()[1], QStringLiteral("[ShowGroup(G,%1)]\r\n").arg(number));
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
      // A field in double quotes holds its commas; two double quotes in it are one.
      {R"("/opt/a,b/arvolt32",Arvolt32 v2.4a,)", "/opt/a,b/arvolt32", "Arvolt32 v2.4a", ""},
      {R"("a ""q"", b","n,m",i)", R"(a "q", b)", "n,m", "i"},
      {R"("open,quote)", "open,quote", "", ""},
      {R"(x,"y"z,w)", "x", "yz", "w"},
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
