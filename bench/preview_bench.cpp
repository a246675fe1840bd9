// arvolt32's internal preview on the browser engine: what the engine costs a program that never previews,
// and how fast a preview shows its page.
//
//   build/bench/preview_bench [--benchmark_repetitions=N]
//
// BM_StartUp/engine:1 and /engine:0 start the program (a fresh process each time: this benchmark run as a
// child) up to its first window shown, once with the preview engine beside it and once from a folder
// without it; the counters give the memory the process holds then and whether the engine was loaded.
// BM_FirstPreview is the first preview of a fresh process (the engine starts), from the Refresh command to
// the page shown; BM_NextPreview a preview of the edited document after that.
//
// Aims: start-up the same with and without the engine (within noise), the engine never loaded by the
// start, the first preview < 1 s, later ones < 200 ms.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "platform/preview/previewview.h"

namespace {

const char kChildFlag[] = "--preview-bench-child=";

long residentBytes() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong() * 1024;
  return 0;
}

bool engineLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// A small site: a frameset of a styled page with a form and a scripted page.
QString writeSite(const QString& folder) {
  const auto write = [&](const char* name, const QByteArray& text) {
    QFile f(QDir(folder).filePath(QLatin1String(name)));
    f.open(QIODevice::WriteOnly);
    f.write(text);
  };
  write("site.css", "body { font-family: sans-serif } h1 { color: #a00 } .note { background: #ffd }");
  write("left.htm",
        "<html><head><link rel=stylesheet href=site.css></head><body><h1>Order</h1><form action=order.pl "
        "method=post><input name=customer><input type=checkbox name=gift checked><input type=submit></form></body></html>");
  write("right.htm",
        "<html><head><link rel=stylesheet href=site.css></head><body><p class=note>Styled</p><p id=out></p>"
        "<script>document.getElementById('out').textContent = 'by script';</script></body></html>");
  write("frames.htm",
        "<HTML><HEAD><TITLE>Frames</TITLE></HEAD>\r\n<FRAMESET COLS=\"40%,*\">\r\n   <FRAME SRC=\"left.htm\">\r\n"
        "   <FRAME SRC=\"right.htm\">\r\n</FRAMESET></HTML>\r\n");
  return QDir(folder).filePath(QStringLiteral("frames.htm"));
}

// The program as main() starts it, in a program folder of its own.
struct Program {
  QTemporaryDir dir;
  std::unique_ptr<arvolt32::TFrameForm> frame;

  Program() {
    platform::setProgramFolder(dir.path());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QFile::copy(QStringLiteral(ARVOLT32_DATA_DIR "/arvolt.dat"), dir.filePath(QStringLiteral("arvolt.dat")));
    frame = arvolt32::startProgram({});
    frame->resize(1024, 768);
  }
  ~Program() {
    for (platform::TLEdit* edit : frame->findChildren<platform::TLEdit*>()) edit->setModified(false);
    frame->close();
  }
  // The preview window's viewer.
  static platform::PreviewView* viewer() {
    return arvolt32::Form_HTMLView->findChild<platform::PreviewView*>(QStringLiteral("Viewer"));
  }
  // Runs Refresh HTML Viewer on the active editor window; the milliseconds until the page is shown.
  double preview() {
    QEventLoop loop;
    QElapsedTimer clock;
    QMetaObject::Connection shown;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    if (arvolt32::Form_HTMLView)
      shown = QObject::connect(viewer(), &platform::PreviewView::navigationFinished, &loop, &QEventLoop::quit);
    frame->findChild<QAction*>(QStringLiteral("ReloadSB"))->trigger();
    if (!shown) {
      if (!arvolt32::Form_HTMLView) return -1;
      QObject::connect(viewer(), &platform::PreviewView::navigationFinished, &loop, &QEventLoop::quit);
    }
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
  }
};

// The child: one start or one first preview, reported on its output as "name value" lines.
int runChild(const QString& what) {
  if (what == QLatin1String("start")) {
    Program program;
    program.frame->show();
    QWindow* window = program.frame->windowHandle();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (window && window->isExposed()) loop.quit();
    });
    poll.start(0);
    loop.exec();
    std::printf("rss %ld\nengine %d\nready 1\n", residentBytes(), engineLoaded() ? 1 : 0);
  } else {
    Program program;
    program.frame->show();
    QCoreApplication::processEvents();
    program.frame->OpenFile(writeSite(program.dir.path()));
    const double ms = program.preview();
    std::printf("preview_ms %f\nready 1\n", ms);
  }
  std::fflush(stdout);
  std::_Exit(0);
}

// Runs this benchmark as a child (from `program`, a path to this file); the wall time in seconds until
// it reported, and what it reported.
double child(const QString& program, const QString& what, QHash<QString, double>* report) {
  QProcess p;
  p.setProgram(program);
  p.setArguments({QLatin1String(kChildFlag) + what});
  QElapsedTimer clock;
  clock.start();
  p.start();
  QByteArray out;
  double seconds = -1;
  while (p.waitForReadyRead(30000)) {
    out += p.readAllStandardOutput();
    if (out.contains("ready 1")) {
      seconds = clock.nsecsElapsed() / 1e9;
      break;
    }
  }
  p.waitForFinished(30000);
  for (const QByteArray& line : out.split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    if (f.size() == 2) report->insert(QString::fromLatin1(f[0]), f[1].toDouble());
  }
  return seconds;
}

// This program in a folder without the preview engine beside it.
QString programWithoutEngine() {
  static QTemporaryDir alone;
  const QString copy = alone.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  if (!QFile::exists(copy) &&
      ::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), QFile::encodeName(copy).constData()) != 0)
    QFile::copy(QCoreApplication::applicationFilePath(), copy);
  return copy;
}

void BM_StartUp(benchmark::State& state) {
  const bool withEngine = state.range(0) == 1;
  const QString program = withEngine ? QCoreApplication::applicationFilePath() : programWithoutEngine();
  if (withEngine != QFile::exists(QFileInfo(program).dir().filePath(QStringLiteral("libpreviewengine.so")))) {
    state.SkipWithError("the engine is not where this benchmark expects it");
    return;
  }
  QHash<QString, double> report;
  for (auto _ : state) {
    const double seconds = child(program, QStringLiteral("start"), &report);
    if (seconds < 0) {
      state.SkipWithError("the program did not show its window");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["rss_MB"] = report.value(QStringLiteral("rss")) / (1024 * 1024);
  state.counters["engine_loaded"] = report.value(QStringLiteral("engine"));
}
BENCHMARK(BM_StartUp)->ArgName("engine")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstPreview(benchmark::State& state) {
  QHash<QString, double> report;
  for (auto _ : state) {
    if (child(QCoreApplication::applicationFilePath(), QStringLiteral("preview"), &report) < 0 ||
        report.value(QStringLiteral("preview_ms"), -1) < 0) {
      state.SkipWithError("the preview did not show its page");
      return;
    }
    state.SetIterationTime(report.value(QStringLiteral("preview_ms")) / 1000);
  }
}
BENCHMARK(BM_FirstPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NextPreview(benchmark::State& state) {
  Program program;
  program.frame->show();
  QTemporaryDir site;
  arvolt32::TEditForm* editor = program.frame->OpenFile(writeSite(site.path()));
  if (program.preview() < 0) {
    state.SkipWithError("the preview did not show its page");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program.frame->findChild<QMdiArea*>(QStringLiteral("MDIArea"))
        ->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    editor->InsertText(QStringLiteral("<!-- edit %1 -->").arg(++n));
    state.ResumeTiming();
    state.SetIterationTime(program.preview() / 1000);
  }
}
BENCHMARK(BM_NextPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0) {
      QApplication app(argc, argv);
      return runChild(QString::fromLatin1(argv[i] + std::strlen(kChildFlag)));
    }
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
