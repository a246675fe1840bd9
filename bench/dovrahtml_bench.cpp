// dovrahtml with a large document: a page of 1, 10 or 40 MB opened through File, Open and a key typed as
// soon as its first screen shows; a 10 MB HTML page opened through File, Open (until the window is idle
// and a typed key shows), a key typed at its end, and Replace All of the word "item" (76 000 times)
// through the Replace window; the main window widened with a page of 10 or 40 MB in, and shown after the
// introduction window with such a page given on the command line. Each benchmark says which wait of
// benchutil.h ends its figure.
//
//   build/bench/dovrahtml_bench [--benchmark_filter=...]
//
// Aims: from File, Open to a key drawn < 0.5 s at 10 MB and < 1.5 s at 40 MB, the key drawn < 50 ms after
// the first screen; open < 1 s, a key < 5 ms, Replace All < 0.5 s in one undo step with the text as
// replacing one occurrence after another leaves it.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "benchutil.h"
#include "editor/Form1.h"
#include "editor/StartupModule.h"
#include "platform/controls/richtextbox.h"
#include "platform/files/settings.h"
#include "testing/paints.h"
#include "testing/textinside.h"

namespace {

constexpr qint64 kFileSize = 10 * bench::kMB;

struct Fixture : bench::BigPage {
  bench::User user;
  std::unique_ptr<dovrahtml::StartupModule> program;

  Fixture() : BigPage(kFileSize) {
    // Straight to the main window, with an empty new document.
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("This exists"), QStringLiteral("1"));
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("ShowIntroduction"), QStringLiteral("0"));
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("StartingText"), QStringLiteral("0"));
    program = std::make_unique<dovrahtml::StartupModule>();
    program->Main({});
    window().resize(1024, 768);
    bench::settle();
  }
  ~Fixture() {
    user.messages.clear();
    program.reset();
  }
  dovrahtml::Form1& window() { return program->form1(); }
  // A window of the program's that is shown, by its name.
  QWidget& window(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return *w;
    qFatal("no window %s is shown", qPrintable(name));
  }
  platform::RichTextBox& editor() { return *window().findChild<platform::RichTextBox*>(QStringLiteral("RichText1")); }
  // A command of the main window's menus, by its control name.
  void command(const char* name) { window().findChild<QAction*>(QLatin1String(name))->trigger(); }
  // File, Open on the big file, up to the window painted.
  void open() {
    user.paths = {path};
    command("mnuopen");
    bench::waitWholePages();
    bench::settle();
  }
  void clear() {
    command("mnunew");  // a changed document is not saved: the question is answered No
    bench::settle();
  }
};

std::unique_ptr<Fixture> sharedFixture;
Fixture& fixture() {
  if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
  return *sharedFixture;
}

// The page at `path` opened afresh through File, Open (the user's choice answered by the scripted user),
// timed until its first screen and a key typed at once are drawn; the clearing is not timed.
bench::FirstScreen openThroughFileOpen(benchmark::State& state, Fixture& f, const QString& path) {
  state.PauseTiming();
  f.clear();
  f.user.paths = {path};
  state.ResumeTiming();
  return bench::measureFirstScreen([&] { f.command("mnuopen"); });
}

// A page of 1, 10 or 40 MB (arg) opened through File, Open and a key posted to the editor as soon as
// its first screen is painted. The figure: from File, Open to the key drawn (waitTextPainted, then
// waitKeyDrawn); counters: the first screen, the key after it, and how long the program stays busy after
// the first screen (waitIdle).
void BM_OpenAndTypeAtOnce(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  for (auto _ : state) {
    const bench::FirstScreen r = openThroughFileOpen(state, f, path);
    state.SetIterationTime(r.commandToKey);
    bench::addFirstScreenCounters(state, r);
    if (platform::testing::documentOf(f.editor()).characterAt(0) != QLatin1Char('x')) {
      state.SkipWithError("the key did not reach the page's start");
      break;
    }
  }
}
BENCHMARK(BM_OpenAndTypeAtOnce)->ArgName("MB")->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenAndType(benchmark::State& state) {
  Fixture& f = fixture();
  double added = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    const long before = bench::residentBytes();
    bench::resetPeak();
    state.ResumeTiming();

    const auto t0 = bench::Clock::now();
    f.open();
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));

    state.PauseTiming();
    // The most an open took: later opens find room the one before freed (a file's document leaves the
    // heap in pieces), so they look cheaper than a first open is.
    added = std::max(added, double(bench::residentBytes() - before));
    peak = std::max(peak, double(bench::peakBytes() - before));
    if (f.editor().TextLength() != f.text.size() + 1) {
      state.SkipWithError("the file did not open");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["memory_x_file"] = added / kFileSize;
  state.counters["peak_x_file"] = peak / kFileSize;
}
BENCHMARK(BM_OpenAndType)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A page of 10 or 40 MB (arg) opened with File, Open: the memory it takes once it is all in, and the
// most the program held while it went in (measureOpenMemory); the figure is the time until it is in.
void BM_OpenMemory(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    bench::waitIdle();
    f.user.paths = {path};
    state.ResumeTiming();
    const auto t0 = bench::Clock::now();
    const bench::OpenMemory m = bench::measureOpenMemory([&] { f.command("mnuopen"); });
    state.SetIterationTime(bench::secondsSince(t0));
    bench::addOpenMemoryCounters(state, m, QFileInfo(path).size());
  }
  f.clear();
}
BENCHMARK(BM_OpenMemory)->ArgName("MB")->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A page of 10 or 40 MB (arg) opened with File, Open and all in, then the main window made wider and
// taller, as the user maximizes it (measureWidthChange: the figure is from the resize until the program
// is idle; counters: the text painted, a key typed at once drawn, the longest wait meanwhile, the memory
// held more once idle and at the most).
void BM_ResizeAfterOpen(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    f.window().resize(1024, 768);
    f.user.paths = {path};
    f.command("mnuopen");
    bench::waitWholePages();
    state.ResumeTiming();
    const bench::WidthChange r = bench::measureWidthChange([&] { f.window().resize(1280, 1000); });
    if (!bench::recordWidthChange(state, r, platform::testing::documentOf(f.editor()).characterAt(0))) break;
  }
  f.clear();
  f.window().resize(1024, 768);
  bench::settle();
}
BENCHMARK(BM_ResizeAfterOpen)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The program started for the first time with a page of 10 or 40 MB (arg) on its command line: the page
// goes in behind the introduction window, and the main window is shown at its real size when the
// introduction's time is up. Measured as BM_ResizeAfterOpen, from the introduction's timer showing the
// main window.
void BM_ShowAfterIntroduction(benchmark::State& state) {
  sharedFixture.reset();  // one program at a time
  const QString path = bench::pageFile(int(state.range(0)));
  bench::User user;
  for (auto _ : state) {
    state.PauseTiming();
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("This exists"),
                          QStringLiteral("1"));
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("ShowIntroduction"),
                          QStringLiteral("1"));
    platform::SaveSetting(dovrahtml::kSettingsApp, dovrahtml::kStartupSection, QStringLiteral("StartingText"),
                          QStringLiteral("0"));
    auto program = std::make_unique<dovrahtml::StartupModule>();
    program->Main({path});
    bench::waitWholePages();
    if (program->form1().isVisible()) {
      state.SkipWithError("the page took longer to go in than the introduction is shown");
      break;
    }
    // When the introduction's timer last ticked: the tick that shows the main window.
    struct Ticks final : QObject {
      bench::Clock::time_point last;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer && o->objectName() == QLatin1String("Timer1")) last = bench::Clock::now();
        return false;
      }
    } ticks;
    QCoreApplication::instance()->installEventFilter(&ticks);
    state.ResumeTiming();
    const bench::WidthChange r = bench::measureWidthChange(
        [&] {
          // Shown, and active: a key goes to its editor.
          while (!program->form1().isVisible() || !QApplication::focusWidget())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        },
        &ticks.last);
    state.PauseTiming();
    QCoreApplication::instance()->removeEventFilter(&ticks);
    const auto* editor = program->form1().findChild<platform::RichTextBox*>(QStringLiteral("RichText1"));
    const bool typed = bench::recordWidthChange(state, r, platform::testing::documentOf(*editor).characterAt(0));
    program->state.ChangeState = 0;
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!typed) break;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowAfterIntroduction)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_KeystrokeAtEnd(benchmark::State& state) {
  Fixture& f = fixture();
  f.clear();
  f.open();
  bench::typeKey(Qt::Key_End, QString(), Qt::ControlModifier);
  bench::settle();
  const platform::testing::PaintCount painted(f.editor().viewport());
  for (auto _ : state) {
    const auto t0 = bench::Clock::now();
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));
  }
  state.counters["paints_per_key"] = double(painted.count()) / double(state.iterations());
}
BENCHMARK(BM_KeystrokeAtEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ReplaceAll(benchmark::State& state) {
  Fixture& f = fixture();
  const QString find = QStringLiteral("item"), with = QStringLiteral("article");
  // What replacing one occurrence after another leaves (no replacement makes a new occurrence here).
  const QString expected = QString(f.text).replace(find, with, Qt::CaseInsensitive);
  const qsizetype hits = f.text.count(find, Qt::CaseInsensitive);
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    f.open();
    f.command("mnureplace");
    QWidget& dialog = f.window(QStringLiteral("replace1"));
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(find);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(with);
    bench::settle();
    f.user.messages.clear();
    state.ResumeTiming();

    const auto t0 = bench::Clock::now();
    dialog.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));

    state.PauseTiming();
    const char* error = nullptr;
    if (f.user.messages.size() != 1) error = "another message";
    else if (f.editor().Text() != expected) error = "another text";
    if (!error) {
      f.editor().undoLastChange();
      if (f.editor().Text() != f.text) error = "one Undo did not give back the text";
    }
    dialog.hide();
    QApplication::setActiveWindow(&f.window());  // as the window system does when a dialog closes
    if (error) {
      state.SkipWithError(error);
      break;
    }
    state.ResumeTiming();
  }
  state.counters["hits"] = double(hits);
}
BENCHMARK(BM_ReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A 20 MB page that is one line (minified): opened until painted, a key typed at its end until painted,
// saved. Aims: < 3 s, < 100 ms, < 1 s, the saved file the same bytes as the file plus the key.

// Opened with File, Open and a key posted as soon as its first screen shows: the figure is from the open
// to the first screen (waitTextPainted), with the key after it and the time the program stays busy after
// the first screen (waitIdle) as counters.
void BM_LongLineOpen(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::longLinePage(f.dir);
  for (auto _ : state) {
    const bench::FirstScreen r = openThroughFileOpen(state, f, path);
    state.SetIterationTime(r.firstScreen);
    bench::addFirstScreenCounters(state, r);
  }
}
BENCHMARK(BM_LongLineOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongLineKeystroke(benchmark::State& state) {
  Fixture& f = fixture();
  f.clear();
  f.user.paths = {bench::longLinePage(f.dir)};
  f.command("mnuopen");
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
  Fixture& f = fixture();
  const QString original = bench::longLinePage(f.dir);
  const QByteArray bytes = bench::readFile(original);
  const QString path = f.dir.filePath(QStringLiteral("saved.htm"));
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    bench::copyAfresh(original, path);
    f.user.paths = {path};
    f.command("mnuopen");
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));  // a change to save, at the start
    bench::waitWholePages();
    state.ResumeTiming();
    f.command("mnusave");
    const bool saved = f.program->state.ChangeState == 0;
    state.PauseTiming();
    if (const char* error = bench::saveError(saved, path, "x" + bytes)) {
      state.SkipWithError(error);
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLineSave)->Unit(benchmark::kMillisecond)->Iterations(3);

// Find Next in a window of a page of 1, 10 or 40 MB (first arg, bench::htmlPage), from the caret at the
// page's start: a word one screen below it (second arg 0) or a word that is not there (1), while the rest
// of the page still goes in (third arg 0: at its first screen) or once it is in (1). The figure: from the
// command to the found word selected and painted (or the "not found" message answered). Counter: whether
// the page was still going in.
// Aim: the near word within a frame (16 ms) at every size; the absent word at most 0.15 s at 40 MB.
void BM_FindNext(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  const QString word = state.range(1) ? QStringLiteral("zebra") : QStringLiteral("item7.htm");
  for (auto _ : state) {
    state.PauseTiming();
    f.clear();
    f.user.paths = {path};
    f.command("mnuopen");
    if (state.range(2)) bench::waitWholePages();
    platform::RichTextBox& editor = f.editor();
    editor.viewport()->repaint();
    f.user.messages.clear();
    const bool loading = editor.isLoading();
    state.ResumeTiming();
    // Find Next's search: from behind the caret on, any case.
    const auto t0 = bench::Clock::now();
    const int at = f.window().findText(word, 1, 0);
    editor.viewport()->repaint();
    state.SetIterationTime(bench::secondsBetween(t0, bench::Clock::now()));
    state.counters["loading"] = loading;
    const bool right = state.range(1) ? at < 0 : editor.SelText() == word;
    if (!right) {
      state.SkipWithError("the search found the wrong text");
      break;
    }
  }
}
BENCHMARK(BM_FindNext)
    ->ArgNames({"MB", "absent", "loaded"})
    ->ArgsProduct({{1, 10, 40}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, QStringLiteral("dovrahtml"), [] { sharedFixture.reset(); });
}

