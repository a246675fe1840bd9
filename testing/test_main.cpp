// The main of every test program: headless Qt, one set of fonts (fonts.h), no print service (no page ever
// reaches a real printer: the tests see a desktop without printers, where pages go to the PDF file a
// print dialog chooses), and for each test new folders for home, settings, program and runtime files and
// a scripted user for every question and dialog; the test's folder is the current one while it runs.

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QSize>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "platform/base/app.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/print/printer.h"
#include "platform/windows/programrules.h"
#include "testing/fonts.h"
#include "testing/script.h"

namespace platform::testing {
namespace {

Script* gScript = nullptr;
TestFolders gFolders;
std::unique_ptr<QTemporaryDir> gRoot;
bool gUnfinished = false;
QString gStartFolder;  // the current folder the test program started in

class PerTestSetup final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { startTest(); }

  // Gives the test its folders and its scripted user. (The child process of a death test hears of no
  // test starting: main calls this for it.)
  static void startTest() {
    // In the system's temporary folder, named after the program the tests are of and six random letters:
    // short enough that a folder list, which shows each folder of the path, shows it whole whatever the
    // letters are ("dovrahtml_tests-" and six wide letters did not fit the narrowest).
    static const QString name = QCoreApplication::applicationName().section(QLatin1Char('_'), 0, 0);
    gRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"));
    const QDir root(gRoot->path());
    gFolders.root = root.path();
    gFolders.home = root.filePath(QStringLiteral("home"));
    gFolders.config = root.filePath(QStringLiteral("config"));
    gFolders.program = root.filePath(QStringLiteral("program"));
    gFolders.runtime = root.filePath(QStringLiteral("runtime"));
    gFolders.scratch = root.filePath(QStringLiteral("scratch"));
    for (const QString& f : {gFolders.home, gFolders.config, gFolders.program, gFolders.runtime, gFolders.scratch})
      QDir().mkpath(f);
    QFile::setPermissions(gFolders.runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", gFolders.home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", gFolders.config.toLocal8Bit());
    // A program's own data (a desktop menu entry) goes under the test's home too, whatever the
    // environment that runs the tests names.
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_RUNTIME_DIR", gFolders.runtime.toLocal8Bit());
    setProgramFolder(gFolders.program);
    // The test's own folder is the current one: what a test leaves there goes with it, and a test that
    // makes another folder current leaves the next one no folder that is gone.
    if (gStartFolder.isEmpty()) gStartFolder = QDir::currentPath();
    QDir::setCurrent(gFolders.root);
    setAppTitle(QString());
    // What an earlier test chose in a print dialog goes with it.
    Printer().qprinter().setOutputFileName(QString());
    setFolderStore({});

    gScript = new Script;
    setPrompter(gScript);
    setDialogProvider(gScript);
    setModalRunner(gScript);
    setLauncher(gScript);
    setHelpViewer(gScript);
  }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    // Windows the test left behind go before its folders do.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    processEvents();
    if (gScript && !gScript->finished()) {
      std::fprintf(stderr, "%s.%s: these expected questions or dialogs never came: %s\n", info.test_suite_name(),
                   info.name(), gScript->pendingText().toLocal8Bit().constData());
      gUnfinished = true;
    }
    setPrompter(nullptr);
    setDialogProvider(nullptr);
    setModalRunner(nullptr);
    setLauncher(nullptr);
    setHelpViewer(nullptr);
    delete gScript;
    gScript = nullptr;
    QDir::setCurrent(gStartFolder);
    gRoot.reset();
  }
};

}  // namespace

Script& script() {
  if (!gScript) {
    std::fprintf(stderr, "platform::testing::script() used outside a test\n");
    std::abort();
  }
  return *gScript;
}

const TestFolders& folders() { return gFolders; }

}  // namespace platform::testing

namespace {

// The screen the tests run on: the smallest the programs are made for, 1024 x 768 in the units windows
// are laid out in, whatever scale factor the run is given (QT_SCALE_FACTOR); or the screen SUITE_SCREEN
// names as the machine has it ("1280x1024": that many pixels, whatever the scale factor makes of them).
QByteArray smallScreenPlatform() {
  bool ok = false;
  double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || scale <= 0) scale = 1;
  QSize pixels(qRound(1024 * scale), qRound(768 * scale));
  const QStringList named = qEnvironmentVariable("SUITE_SCREEN").split(QLatin1Char('x'));
  if (named.size() == 2 && named[0].toInt() > 0 && named[1].toInt() > 0)
    pixels = QSize(named[0].toInt(), named[1].toInt());
  static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/screen-XXXXXX.json"));
  if (!config.open()) return "offscreen";
  config.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .toUtf8());
  config.flush();
  return "offscreen:configfile=" + config.fileName().toLocal8Bit();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", smallScreenPlatform());
  // The print service is looked for where none can answer: the tests see a system without printers.
  qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
  qputenv("LC_ALL", "C.UTF-8");
  // Threads other than the main one wait on Qt's own event dispatcher rather than GLib's: tests fork
  // (runInChild), and a thread that held one of GLib's locks in the parent at that moment (a pool thread
  // starting or ending) would leave every thread the child starts for painting waiting on it for good.
  qputenv("QT_NO_THREADED_GLIB", "1");
  QString fontError;
  if (!platform::testing::useFontSet(&fontError)) {
    std::fprintf(stderr, "%s\n", fontError.toLocal8Bit().constData());
    return 1;
  }
  QApplication app(argc, argv);
  // The rules every program sets up as it starts (each program's tests check that its start-up does).
  platform::setUpProgramRules();
  fontError = platform::testing::fontSetProblem();
  if (!fontError.isEmpty()) {
    std::fprintf(stderr, "%s\n", fontError.toLocal8Bit().constData());
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new platform::testing::PerTestSetup);
  if (!GTEST_FLAG_GET(internal_run_death_test).empty()) platform::testing::PerTestSetup::startTest();
  const int rc = RUN_ALL_TESTS();
  return rc != 0 ? rc : (platform::testing::gUnfinished ? 1 : 0);
}
