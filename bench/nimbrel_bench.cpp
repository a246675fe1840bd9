// nimbrel with large texts: Clean of a 10 MB form post (the time until the window shows the result and a
// key typed at once is drawn, the memory it takes on top of the text, one Undo back), and a text that is
// one 20 MB line pasted, a key typed at its end and the text saved. Each benchmark says which wait of
// benchutil.h ends its figure.
//
//   build/bench/nimbrel_bench [--benchmark_filter=...]
//
// Aims: Clean to a key drawn < 1 s, Clean < 0.5 s with its peak memory < 5 x the text, the result as the steps give it one after the
// other, one Undo back; the long line shown < 3 s, a key < 100 ms, saved byte for byte < 1 s.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "benchutil.h"
#include "cleaner.h"
#include "frmEditor.h"
#include "platform/controls/textbox.h"
#include "platform/ipc/clipboard.h"

namespace {

constexpr qint64 kFormSize = 10 * bench::kMB;
constexpr qint64 kLineSize = 20 * bench::kMB;

// The window's text box (txtEdit: word wrap is on at a first start) and its menu items, as the user
// finds them.
platform::TextBox* textBox(nimbrel::frmEditor& w) { return w.findChild<platform::TextBox*>(QStringLiteral("txtEdit")); }
void choose(nimbrel::frmEditor& w, const char* item) { w.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

std::unique_ptr<nimbrel::frmEditor> newWindow() {
  auto w = nimbrel::startEditor({});
  textBox(*w)->setFocus();
  bench::settle();
  return w;
}

// What the steps give, run one after the other over the whole text.
QString stepByStep(QString text) {
  for (const nimbrel::CleanStep& step : nimbrel::cleanSteps()) text.replace(step.find, step.replace);
  return text;
}

// The figure: from Clean chosen to a key, posted as soon as the result's first screen is painted, drawn
// (waitTextPainted, then waitKeyDrawn); counters: the result's first screen, the key after it, the time
// the window stays busy after the first screen (waitIdle). The key is Right: the text stays Clean's.
void BM_Clean(benchmark::State& state) {
  const QString post = QString::fromLatin1(bench::formPost(kFormSize));
  const QString expected = stepByStep(post);
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = newWindow();
    textBox(*w)->setText(post);
    bench::waitWholePages();
    bench::settle();
#ifdef __GLIBC__
    malloc_trim(0);  // what setting the text freed is not counted as room for Clean
#endif
    const long before = bench::residentBytes();
    bench::resetPeak();
    state.ResumeTiming();

    const bench::FirstScreen r = bench::measureFirstScreen([&] { choose(*w, "mnuEditItem_11"); },  // Clea&n
                                                           Qt::Key_Right, QString());
    state.SetIterationTime(r.commandToKey);
    bench::addFirstScreenCounters(state, r);

    state.PauseTiming();
    peak = double(bench::peakBytes() - before);
    const char* error = nullptr;
    if (textBox(*w)->Text() != expected) error = "Clean gave another text";
    choose(*w, "mnuEditItem_0");  // &Undo
    if (!error && textBox(*w)->Text() != post) error = "one Undo did not give back the text";
    w.reset();
    if (error) {
      state.SkipWithError(error);
      break;
    }
    state.ResumeTiming();
  }
  state.counters["text_MB"] = double(post.size()) / bench::kMB;
  state.counters["lines_after"] = double(expected.count(QLatin1Char('\n')) + 1);
  // The text's own size as the window holds it: two bytes a character.
  state.counters["peak_x_text"] = peak / (2.0 * double(post.size()));
  state.counters["peak_x_file"] = peak / double(post.size());
}
BENCHMARK(BM_Clean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A 20 MB line (a minified page) pasted with Ctrl+V (nimbrel opens no file of more than 65 000 bytes),
// until its first screen is painted (waitTextPainted; counters as BM_Clean's, the key Left); a key typed
// at its end until the window is idle; the text saved.
const QString& longLine() {
  static const QString line = QString::fromLatin1(bench::htmlPage(kLineSize, false));
  return line;
}

void BM_LongLinePaste(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = newWindow();
    platform::setClipboardText(longLine());
    state.ResumeTiming();
    const bench::FirstScreen r = bench::measureFirstScreen([] { bench::typeKey(Qt::Key_V, QString(), Qt::ControlModifier); },
                                                           Qt::Key_Left, QString());
    state.SetIterationTime(r.firstScreen);
    bench::addFirstScreenCounters(state, r);
    state.PauseTiming();
    const bool whole = textBox(*w)->Text() == longLine();
    w.reset();
    if (!whole) {
      state.SkipWithError("the pasted line differs");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLinePaste)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongLineKeystroke(benchmark::State& state) {
  auto w = newWindow();
  textBox(*w)->setText(longLine());
  bench::waitWholePages();
  bench::typeKey(Qt::Key_End, QString(), Qt::ControlModifier);
  bench::settle();
  for (auto _ : state) {
    const auto t0 = bench::Clock::now();
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));
  }
}
BENCHMARK(BM_LongLineKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LongLineSave(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("long.dat"));
  for (auto _ : state) {
    state.PauseTiming();
    auto w = newWindow();
    textBox(*w)->setText(longLine());
    bench::waitWholePages();
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));  // typed at the start
    bench::User user;
    user.paths = {path};
    state.ResumeTiming();
    choose(*w, "mnuFileItem_3");  // Save &As...
    state.PauseTiming();
    const char* error = bench::saveError(QFile::exists(path), path, ("x" + longLine()).toLatin1());
    w.reset();
    if (error) {
      state.SkipWithError(error);
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLineSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, QStringLiteral("nimbrel"));
}

