// tessaly with a large document: a page of 1, 10 or 40 MB opened through File, Open and a key typed as
// soon as its first screen shows; a 10 MB HTML page opened through File, Open (until the window is idle
// and a typed key shows), Color Tags Now over it, a key typed at its end, and Replace All of the word
// "item" (76 000 times) through the Find and Replace window; the window of a 10 or 40 MB page maximized
// once the page is in. Each benchmark says which wait of benchutil.h ends its figure.
//
//   build/bench/tessaly_bench [--benchmark_filter=...]
//
// Aims: from File, Open to a key drawn < 0.5 s at 10 MB and < 1.5 s at 40 MB, the key drawn < 50 ms after
// the first screen; open < 1 s, Color Tags Now < 1 s, a key < 5 ms, Replace All < 0.5 s in one undo step
// with the text as replacing one occurrence after another leaves it.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "benchutil.h"
#include "editor/Documents.h"
#include "editor/Files.h"
#include "editor/Search.h"
#include "editor/TagColoring.h"
#include "editor/ToolForms.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "editor/frmReplace.h"
#include "testing/paints.h"
#include "testing/textinside.h"

namespace {

constexpr qint64 kFileSize = 10 * bench::kMB;

struct Fixture : bench::BigPage {
  bench::User user;
  std::unique_ptr<tessaly::frmMDI> frame;

  Fixture() : BigPage(kFileSize) {
    frame = std::make_unique<tessaly::frmMDI>();
    frame->resize(1024, 768);
    bench::settle();
  }
  ~Fixture() {
    closeAll();
    frame.reset();
  }
  // File, Open on the big file, up to its first screen.
  tessaly::frmNotePad* open() {
    user.paths = {path};
    tessaly::OpenDocumentDialog();
    bench::waitWholePages();
    bench::settle();
    return frame->ActiveForm();
  }
  void closeAll() {
    for (tessaly::frmNotePad* form : frame->openChildren()) {
      tessaly::DocumentStates[form->slot()].Changed = false;
      form->closeWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
  f.closeAll();
  f.user.paths = {path};
  state.ResumeTiming();
  return bench::measureFirstScreen([] { tessaly::OpenDocumentDialog(); });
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
    tessaly::frmNotePad* form = f.frame->ActiveForm();
    if (!form || platform::testing::documentOf(*form->editor()).characterAt(0) != QLatin1Char('x')) {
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
    f.closeAll();
    const long before = bench::residentBytes();
    bench::resetPeak();
    state.ResumeTiming();

    const auto t0 = bench::Clock::now();
    tessaly::frmNotePad* form = f.open();
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));

    state.PauseTiming();
    // The most an open took: later opens find room the one before freed (a file's document leaves the
    // heap in pieces), so they look cheaper than a first open is.
    added = std::max(added, double(bench::residentBytes() - before));
    peak = std::max(peak, double(bench::peakBytes() - before));
    if (!form || form->editor()->TextLength() != f.text.size() + 1) {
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
    f.closeAll();
    bench::waitIdle();
    f.user.paths = {path};
    state.ResumeTiming();
    const auto t0 = bench::Clock::now();
    const bench::OpenMemory m = bench::measureOpenMemory([] { tessaly::OpenDocumentDialog(); });
    state.SetIterationTime(bench::secondsSince(t0));
    bench::addOpenMemoryCounters(state, m, QFileInfo(path).size());
  }
  f.closeAll();
}
BENCHMARK(BM_OpenMemory)->ArgName("MB")->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A page of 10 or 40 MB (arg) opened with File, Open and all in, then its window maximized in the frame
// (measureWidthChange: the figure is from the maximizing until the program is idle; counters: the text
// painted, a key typed at once drawn, the longest wait meanwhile, the memory held more once idle and at
// the most).
void BM_ResizeAfterOpen(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f.closeAll();
    f.user.paths = {path};
    tessaly::OpenDocumentDialog();
    bench::waitWholePages();
    tessaly::frmNotePad* form = f.frame->ActiveForm();
    auto* child = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    if (!child || child->isMaximized()) {
      state.SkipWithError("no window to maximize");
      break;
    }
    state.ResumeTiming();
    const bench::WidthChange r = bench::measureWidthChange([&] { child->showMaximized(); });
    if (!bench::recordWidthChange(state, r, platform::testing::documentOf(*form->editor()).characterAt(0))) break;
  }
  f.closeAll();
}
BENCHMARK(BM_ResizeAfterOpen)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ColorTagsNow(benchmark::State& state) {
  Fixture& f = fixture();
  tessaly::LastTagColor = QStringLiteral("255");  // red, as if chosen with Options, Tag Color
  for (auto _ : state) {
    state.PauseTiming();
    f.closeAll();
    tessaly::frmNotePad* form = f.open();
    state.ResumeTiming();

    const auto t0 = bench::Clock::now();
    form->findChild<QAction*>(QStringLiteral("mnuOptionsColorTagBrackets"))->trigger();
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));

    state.PauseTiming();
    form->editor()->setSelStart(int(f.text.indexOf(QLatin1String("<TR>"))));
    form->editor()->setSelLength(1);
    if (form->editor()->SelColor() != QColor(255, 0, 0)) {
      state.SkipWithError("the tags were not coloured");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColorTagsNow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeystrokeAtEnd(benchmark::State& state) {
  Fixture& f = fixture();
  f.closeAll();
  f.open();
  bench::typeKey(Qt::Key_End, QString(), Qt::ControlModifier);
  bench::settle();
  const platform::testing::PaintCount painted(f.frame->ActiveForm()->editor()->viewport());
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
  // What replacing one occurrence after another, from behind each replacement, leaves.
  const QString expected = QString(f.text).replace(find, with, Qt::CaseInsensitive);
  const qsizetype hits = f.text.count(find, Qt::CaseInsensitive);
  for (auto _ : state) {
    state.PauseTiming();
    f.closeAll();
    tessaly::frmNotePad* form = f.open();
    tessaly::showReplaceForm();
    auto* dialog = static_cast<tessaly::frmReplace*>(tessaly::findToolForm(QStringLiteral("frmReplace")));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(find);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(with);
    bench::settle();
    f.user.messages.clear();
    state.ResumeTiming();

    const auto t0 = bench::Clock::now();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdReplaceAll"))->click();
    state.SetIterationTime(bench::secondsBetween(t0, bench::settle()));

    state.PauseTiming();
    platform::RichTextBox* editor = form->editor();
    const char* error = nullptr;
    if (f.user.messages != QStringList{QString::number(hits) + QStringLiteral(" replacements made")}) error = "another count";
    else if (editor->Text() != expected) error = "another text";
    if (!error) {
      editor->undoLastChange();
      if (editor->Text() != f.text) error = "one Undo did not give back the text";
    }
    dialog->close();
    QApplication::setActiveWindow(f.frame.get());  // as the window system does when a dialog closes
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

tessaly::frmNotePad* openFile(Fixture& f, const QString& path) {
  f.user.paths = {path};
  tessaly::OpenDocumentDialog();
  bench::waitWholePages();
  bench::settle();
  return f.frame->ActiveForm();
}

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
  f.closeAll();
  openFile(f, bench::longLinePage(f.dir));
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
    f.closeAll();
    bench::copyAfresh(original, path);
    tessaly::frmNotePad* form = openFile(f, path);
    bench::typeKey(Qt::Key_X, QStringLiteral("x"));  // a change to save, at the start
    state.ResumeTiming();
    const bool saved = tessaly::SaveDocumentFile(path, form);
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
    f.closeAll();
    f.user.paths = {path};
    tessaly::OpenDocumentDialog();
    if (state.range(2)) bench::waitWholePages();
    tessaly::frmNotePad* form = f.frame->ActiveForm();
    platform::RichTextBox* editor = form ? form->editor() : nullptr;
    if (!editor) {
      state.SkipWithError("no window");
      break;
    }
    editor->viewport()->repaint();
    // Search, Find with the word (any case, downwards), as the find window leaves it.
    tessaly::SearchText = word;
    tessaly::MatchCase = 0;
    tessaly::SearchDirection = 1;
    tessaly::NewSearch = true;
    f.user.messages.clear();
    const bool loading = editor->isLoading();
    state.ResumeTiming();
    const auto t0 = bench::Clock::now();
    tessaly::FindNextMatch();
    editor->viewport()->repaint();
    state.SetIterationTime(bench::secondsBetween(t0, bench::Clock::now()));
    state.counters["loading"] = loading;
    const bool right = state.range(1) ? f.user.messages.size() == 1 : editor->SelText() == word;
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
  return bench::runBenchmarks(argc, argv, QStringLiteral("tessaly"), [] { sharedFixture.reset(); });
}

