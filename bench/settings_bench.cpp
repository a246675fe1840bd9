// nimbrel and arvolt32 started and closed with a small settings file and with one of 50 MB, most of it a
// section of another program's keys (a file the programs share with another that keeps much in it).
// Each iteration starts the program on the file as the program itself wrote it last, with another
// program's change in it (so that nothing read before is of use), moves its window (so that closing has
// something new to write) and closes it with File, Exit.
// Counters: start_ms, from the start to the program idle with its window shown (waitIdle); close_ms,
// from Exit chosen to the program gone with its settings written (nothing to wait for after). The
// benchmark's own time is the two together.
//
//   build-bench/bench/settings_bench [--benchmark_filter=...]
//
// Aim: with the 50 MB file, the start and the close each within 2 s more than with the small file.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "benchutil.h"
#include "frmEditor.h"
#include "nimbrel.h"
#include "platform/base/app.h"
#include "platform/files/settings.h"

namespace {

constexpr qint64 kLargeSize = 50 * bench::kMB;

// Another program's section of about `size` bytes (none for 0), with `run` in its first line, so that
// every run's file is new to the program.
QByteArray anotherProgramsSection(qint64 size, int run) {
  if (size == 0) return "; run " + QByteArray::number(run) + "\r\n";
  QByteArray out;
  out.reserve(size + 1024);
  out += "; run " + QByteArray::number(run) + "\r\n[Another Program]\r\n";
  for (int k = 0; out.size() < size; ++k)
    out += "SomeKeyOfThatProgram" + QByteArray::number(k) + "=a value that program keeps, number " +
           QByteArray::number(k * 7) + "\r\n";
  return out + "\r\n";
}

// What a run left in the settings file, `before` when it started: another program's section (`other`)
// as it was, and then the program's own keys as it wrote them at its close; an error when they are not.
const char* settingsError(const QByteArray& file, const QByteArray& before, const QByteArray& other) {
  if (!file.startsWith(other)) return "the other program's section changed";
  return file == before ? "the program's settings were not written" : nullptr;
}

struct Times {
  double start = 0;  // seconds
  double close = 0;
};

void addTimes(benchmark::State& state, const Times& t) {
  state.SetIterationTime(t.start + t.close);
  bench::countAverageMs(state, "start_ms", t.start);
  bench::countAverageMs(state, "close_ms", t.close);
}

QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

// The figures of one program on its settings file: `run` starts and closes it, its window moved to the
// place it is given. The file holds the program's own keys, as the program wrote them at a first run,
// after another program's section of 0 or 50 MB (the benchmark's argument).
void measureStartAndClose(benchmark::State& state, const QString& file, const std::function<Times(int left)>& run) {
  const qint64 size = state.range(0) * bench::kMB;
  QFile::remove(file);
  run(0);
  const QByteArray own = bench::readFile(file);
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QByteArray other = anotherProgramsSection(size, ++runs);
    bench::writeFile(file, other + own);
    state.ResumeTiming();
    addTimes(state, run(10 * runs));
    if (const char* error = settingsError(bench::readFile(file), other + own, other)) state.SkipWithError(error);
  }
  state.counters["file_MB"] = double(QFileInfo(file).size()) / bench::kMB;
}

// ---- nimbrel: its settings in the per-user store, "Nimbrel Edit"

// One run of nimbrel on its settings file: started, idle, its window moved to `left`, then File, Exit.
Times runNimbrel(int left) {
  Times t;
  const bench::Clock::time_point t0 = bench::Clock::now();
  std::unique_ptr<nimbrel::frmEditor> window = nimbrel::startEditor({});
  t.start = bench::secondsBetween(t0, bench::settle());
  window->move(left, 40);
  bench::settle();
  const bench::Clock::time_point t1 = bench::Clock::now();
  action(window.get(), "mnuFileItem_8")->trigger();  // E&xit
  window.reset();
  t.close = bench::secondsSince(t1);
  bench::settle();
  return t;
}

void BM_Nimbrel(benchmark::State& state) {
  const QString file = platform::settingsFilePath(nimbrel::kAppTitle);
  QDir().mkpath(QFileInfo(file).absolutePath());
  measureStartAndClose(state, file, runNimbrel);
}
BENCHMARK(BM_Nimbrel)->ArgName("MB")->Arg(0)->Arg(kLargeSize / bench::kMB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- arvolt32: its settings in "arvolt32.ini" beside the program

// One run of arvolt32 in its program folder: started, idle, its frame moved to `left`, then File, Exit
// and the frame gone.
Times runArvolt32(int left) {
  Times t;
  const bench::Clock::time_point t0 = bench::Clock::now();
  std::unique_ptr<arvolt32::TFrameForm> frame = arvolt32::startProgram({});
  if (!frame) qFatal("arvolt32 did not start");
  t.start = bench::secondsBetween(t0, bench::settle());
  frame->move(left, 40);
  bench::settle();
  const bench::Clock::time_point t1 = bench::Clock::now();
  action(frame.get(), "cmdExit")->trigger();
  frame.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  t.close = bench::secondsSince(t1);
  bench::settle();
  return t;
}

void BM_Arvolt32(benchmark::State& state) {
  const QTemporaryDir folder;  // the program's folder
  platform::setProgramFolder(folder.path());
  QFile::copy(QStringLiteral(ARVOLT32_DATA_DIR "/arvolt.dat"), folder.filePath(QStringLiteral("arvolt.dat")));
  measureStartAndClose(state, arvolt32::SettingsIniPath(), runArvolt32);
}
BENCHMARK(BM_Arvolt32)->ArgName("MB")->Arg(0)->Arg(kLargeSize / bench::kMB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, QStringLiteral("settings")); }
