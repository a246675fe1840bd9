// arvolt32 with a large document: the program started with a page of 1, 10 or 40 MB on its command line
// and a key typed as soon as the page's first screen shows, or (40 MB) up to 1 s later, also with every
// core of the machine busy, each run reported; a 10 MB HTML file opened in an editor window
// of the frame (tag colouring on, the first-run settings), one character typed at its end, Ctrl+End
// before and after an edit near the top (10 and 40 MB, and the 20 MB one-line page). The memory the open
// document takes, and the peak while it is opened, are reported against the file's size. Each benchmark
// says which wait of benchutil.h ends its figure. A 10 or 40 MB page's window maximized once the page is
// in, with word wrap on and off.
//
//   build/bench/arvolt32_bench [--benchmark_repetitions=N]
//
// Aims: from the start to a key drawn < 0.5 s at 10 MB and < 1.5 s at 40 MB, the key drawn < 50 ms after
// the first screen; open < 1 s, keystroke < 5 ms, memory < 10 x the file size, the peak while opening at
// most 1.2 x what the open document keeps (peak_x_kept), Ctrl+End < 20 ms (< 50 ms at 40 MB) before and
// after an edit.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "benchutil.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "testing/textinside.h"

namespace {

// A page of realistic HTML of `mb` megabytes: tables, links, paragraphs, comments, entities; CR LF line
// ends.
QByteArray makeDocument(int mb) {
  const qint64 size = qint64(mb) * 1024 * 1024;
  QByteArray out;
  out.reserve(size + 4096);
  out +=
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD><TITLE>Big "
      "page</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
  for (int n = 0; out.size() < size - 200; ++n) {
    const QByteArray i = QByteArray::number(n);
    out += "<H2>Section " + i + "</H2>\r\n";
    out += "<!-- section " + i + " starts here -->\r\n";
    out +=
        "<P ALIGN=\"left\">Some paragraph text that goes on for a while, with <B>bold</B>, <I>italic</I> and "
        "<A HREF=\"page" +
        i + ".htm\">a link</A> &amp; an entity.</P>\r\n";
    out += "<TABLE BORDER=\"1\" CELLPADDING=\"2\">\r\n";
    for (int r = 0; r < 3; ++r)
      out += "  <TR><TD ALIGN=\"right\">" + QByteArray::number(r) + "</TD><TD><FONT COLOR=\"#FF0000\">cell " + i +
             "</FONT></TD><TD><IMG SRC=\"images/pic" + i + ".gif\" ALT=\"picture\"></TD></TR>\r\n";
    out += "</TABLE>\r\n<!--\r\n  a comment over\r\n  three lines\r\n-->\r\n";
  }
  out += "</BODY>\r\n</HTML>\r\n";
  return out;
}

// The editor control of an editor window.
platform::TLEdit* editorOf(arvolt32::TEditForm* e) { return e->findChild<platform::TLEdit*>(QStringLiteral("LEdit")); }

using bench::peakBytes;
using bench::resetPeak;
using bench::residentBytes;

// The files the benchmarks open, made on first use; they outlive every fixture.
QTemporaryDir& files() {
  static QTemporaryDir dir;
  return dir;
}

// The document of `mb` megabytes, written on first use.
QString documentOf(int mb) {
  const QString path = files().filePath(QStringLiteral("big%1.htm").arg(mb));
  if (!QFile::exists(path)) bench::writeFile(path, makeDocument(mb));
  return path;
}

struct Fixture {
  QTemporaryDir dir;  // the program's folder
  QString document = documentOf(10);
  std::unique_ptr<arvolt32::TFrameForm> frame;

  // The program started with `arguments` on its command line, its frame shown at 1024 x 768; with `wait`,
  // until it is idle.
  // `settings`: the settings file the program starts with (none: the first-run settings).
  explicit Fixture(const QStringList& arguments = {}, bool wait = true, const QByteArray& settings = {}) {
    platform::setProgramFolder(dir.path());
    QFile::copy(QStringLiteral(ARVOLT32_DATA_DIR "/arvolt.dat"), dir.filePath(QStringLiteral("arvolt.dat")));
    if (!settings.isEmpty()) bench::writeFile(dir.filePath(QStringLiteral("arvolt32.ini")), settings);
    frame = arvolt32::startProgram(arguments);
    frame->resize(1024, 768);
    if (wait) bench::settle();
  }
  ~Fixture() {
    for (platform::TLEdit* edit : frame->findChildren<platform::TLEdit*>()) edit->setModified(false);
    frame->close();
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  arvolt32::TEditForm* open(const QString& path) {
    arvolt32::TEditForm* e = frame->OpenFile(path);
    editorOf(e)->viewport()->repaint();
    QCoreApplication::processEvents();
    bench::waitWholePages();
    return e;
  }
  void closeAll() {
    for (arvolt32::TEditForm* e : frame->findChildren<arvolt32::TEditForm*>()) {
      editorOf(e)->setModified(false);
      if (auto* child = qobject_cast<QMdiSubWindow*>(e->parentWidget())) child->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
};

// Made by the first benchmark that needs it and ended before the application object (the frame's windows
// cannot outlive it).
std::unique_ptr<Fixture> sharedFixture;

Fixture& fixture() {
  if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
  return *sharedFixture;
}

// The program started with a page of 1, 10, 40 or 200 MB (arg) on its command line, as a user starts it by
// opening the file; a key posted to the focused editor as soon as the page's first screen is painted.
// The figure: from the start to the key drawn (waitTextPainted, then waitKeyDrawn); counters: the first
// screen, the key after it, and how long the program stays busy after the first screen (waitIdle).
void BM_StartAndType(benchmark::State& state) {
  sharedFixture.reset();  // one frame at a time
  const QString path = documentOf(int(state.range(0)));
  const qint64 size = QFileInfo(path).size();
  for (auto _ : state) {
    std::unique_ptr<Fixture> started;
    const bench::FirstScreen r =
        bench::measureFirstScreen([&] { started = std::make_unique<Fixture>(QStringList{path}, false); });
    state.SetIterationTime(r.commandToKey);
    bench::addFirstScreenCounters(state, r);
    state.PauseTiming();
    platform::TLEdit* edit = started->frame->findChild<platform::TLEdit*>(QStringLiteral("LEdit"));
    const bool typed = edit && platform::testing::documentOf(*edit).characterAt(0) == QLatin1Char('x');
    started.reset();
    if (!typed) {
      state.SkipWithError("the key did not reach the page's start");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["file_MB"] = double(size) / bench::kMB;
}
BENCHMARK(BM_StartAndType)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(10)
    ->Arg(40)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A key typed at the first screen of the 40 MB page: the program started with the page on its command
// line, a key posted to the focused editor at once when the first screen is painted (waitTextPainted) or
// 50 to 1000 ms later (first arg; the event loop runs meanwhile as the program's does), with the machine
// as it is or every core kept busy meanwhile (second arg: BusyCores). The figure: from the key posted to
// it drawn (waitKeyDrawn), while the rest of the page still goes in. Run 20 times (everyRun): every run
// on its own row, then the median, the least and the most; counters: the first screen, and how much of
// the page was in when the key came.
// Aim: every run within a frame (17 ms) of a plain-text editor that has the whole page in, on the same
// machine, quiet or busy.
void BM_KeyAtFirstScreen(benchmark::State& state) {
  sharedFixture.reset();  // one frame at a time
  const QString path = documentOf(40);
  const auto after = std::chrono::milliseconds(state.range(0));
  std::optional<bench::BusyCores> busy;
  if (state.range(1)) busy.emplace();
  for (auto _ : state) {
    bench::EventWatch watch;
    const auto t0 = bench::Clock::now();
    auto started = std::make_unique<Fixture>(QStringList{path}, false);
    const auto shown = bench::waitTextPainted(watch, 0);
    bench::runEventLoopUntil(shown + after);
    platform::TLEdit* edit = started->frame->findChild<platform::TLEdit*>(QStringLiteral("LEdit"));
    const double linesIn = edit ? double(platform::testing::documentOf(*edit).blockCount()) : 0;
    const auto typed = bench::Clock::now();
    bench::postKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(typed, bench::waitKeyDrawn(watch)));
    state.counters["first_screen_ms"] = bench::secondsBetween(t0, shown) * 1000.0;
    state.counters["lines_in_at_key"] = linesIn;
    const bool landed = edit && platform::testing::documentOf(*edit).characterAt(0) == QLatin1Char('x');
    state.PauseTiming();
    started.reset();
    state.ResumeTiming();
    if (!landed) {
      state.SkipWithError("the key did not reach the page's start");
      break;
    }
  }
}
BENCHMARK(BM_KeyAtFirstScreen)
    ->ArgNames({"after_ms", "busy"})
    ->ArgsProduct({{0, 50, 200, 500, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::everyRun(b, 20); });

void BM_OpenDocument(benchmark::State& state) {
  Fixture& f = fixture();
  long added = 0;
  long peak = 0;
  for (auto _ : state) {
    const long before = residentBytes();
    resetPeak();
    const auto t0 = std::chrono::steady_clock::now();
    f.open(f.document);
    const auto t1 = std::chrono::steady_clock::now();
    added = residentBytes() - before;
    peak = peakBytes() - before;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    state.PauseTiming();
    f.closeAll();
    state.ResumeTiming();
  }
  const double size = double(QFileInfo(f.document).size());
  state.counters["file_MB"] = size / (1024 * 1024);
  state.counters["memory_x_file"] = double(added) / size;
  state.counters["peak_x_file"] = double(peak) / size;
  state.counters["peak_x_kept"] = double(peak) / double(added);
}
BENCHMARK(BM_OpenDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A page of 10 or 40 MB (arg) opened with File, Open: the memory it takes once it is all in, and the
// most the program held while it went in (measureOpenMemory); the figure is the time until it is in.
void BM_OpenMemory(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = documentOf(int(state.range(0)));
  bench::User user;
  for (auto _ : state) {
    state.PauseTiming();
    f.closeAll();
    bench::waitIdle();
    user.paths = {path};
    state.ResumeTiming();
    const auto t0 = bench::Clock::now();
    const bench::OpenMemory m =
        bench::measureOpenMemory([&] { f.frame->findChild<QAction*>(QStringLiteral("cmdOpen"))->trigger(); });
    state.SetIterationTime(bench::secondsSince(t0));
    bench::addOpenMemoryCounters(state, m, QFileInfo(path).size());
  }
  f.closeAll();
}
BENCHMARK(BM_OpenMemory)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// A page of 10 or 40 MB (first arg) opened and all in, then its editor window maximized in the frame
// (or made smaller, where it opened maximized), with word wrap on (the first-run setting) or off (second arg 0) (measureWidthChange: the figure is
// from the maximizing until the program is idle; counters: the text painted, a key typed at once drawn,
// the longest wait meanwhile, the memory held more once idle and at the most).
void BM_ResizeAfterOpen(benchmark::State& state) {
  const bool wrap = state.range(1) != 0;
  std::unique_ptr<Fixture> own;
  if (!wrap) {
    sharedFixture.reset();  // one frame at a time
    own = std::make_unique<Fixture>(QStringList{}, true, QByteArray("[Edit]\r\nWordWrap=0\r\n"));
  }
  Fixture& f = wrap ? fixture() : *own;
  const QString path = documentOf(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f.closeAll();
    arvolt32::TEditForm* e = f.open(path);
    auto* child = qobject_cast<QMdiSubWindow*>(e->parentWidget());
    if (!child || editorOf(e)->WordWrap() != wrap) {
      state.SkipWithError(child ? "word wrap is not as asked" : "the editor is in no window of the frame");
      break;
    }
    state.ResumeTiming();
    // A window the frame opened maximized (as the last one closed) is made smaller instead.
    const bench::WidthChange r = bench::measureWidthChange([&] {
      if (!child->isMaximized()) {
        child->showMaximized();
        return;
      }
      child->showNormal();
      child->resize(640, 480);
    });
    if (!bench::recordWidthChange(state, r, platform::testing::documentOf(*editorOf(e)).characterAt(0))) break;
  }
  f.closeAll();
}
BENCHMARK(BM_ResizeAfterOpen)
    ->ArgNames({"MB", "wrap"})
    ->Args({10, 1})
    ->Args({40, 1})
    ->Args({40, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_KeystrokeAtEnd(benchmark::State& state) {
  Fixture& f = fixture();
  arvolt32::TEditForm* e = f.open(f.document);
  platform::TLEdit* edit = editorOf(e);
  edit->setFocus();
  platform::testing::moveCaretOf(*edit, QTextCursor::End);
  edit->viewport()->repaint();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    QTest::keyClick(edit, Qt::Key_X);
    edit->viewport()->repaint();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  f.closeAll();
}
BENCHMARK(BM_KeystrokeAtEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The first Ctrl+End after opening a document of 10 or 40 MB (arg), until the end is painted coloured.
void BM_FirstCtrlEnd(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = documentOf(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    platform::TLEdit* edit = editorOf(f.open(path));
    edit->setFocus();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    edit->viewport()->repaint();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    state.PauseTiming();
    if (platform::testing::caretOf(*edit).position() != platform::testing::documentOf(*edit).characterCount() - 1)
      state.SkipWithError("not at the end");
    f.closeAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstCtrlEnd)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Ctrl+End after a key typed at the top of a page opened and left idle: 10 or 40 MB (arg), or the 20 MB
// one-line page (arg 0). The key and Ctrl+End are posted to the focused editor; the figure is from
// Ctrl+End posted to its screen drawn (waitKeyDrawn), the page idle before it (waitIdle); edit_key_ms is
// the key at the top, from posted to drawn.
void BM_CtrlEndAfterEdit(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = state.range(0) ? documentOf(int(state.range(0))) : bench::longLinePage(files());
  for (auto _ : state) {
    state.PauseTiming();
    platform::TLEdit* edit = editorOf(f.open(path));
    edit->setFocus();
    {
      bench::EventWatch typed;
      const auto t0 = bench::Clock::now();
      bench::postKey(Qt::Key_X, QStringLiteral("x"));
      const double seconds = bench::secondsBetween(t0, bench::waitKeyDrawn(typed));
      benchmark::Counter& c = state.counters["edit_key_ms"];
      c = benchmark::Counter(c.value + seconds * 1000.0, benchmark::Counter::kAvgIterations);
    }
    bench::settle();
    bench::EventWatch watch;
    state.ResumeTiming();
    const auto t0 = bench::Clock::now();
    bench::postKey(Qt::Key_End, QString(), Qt::ControlModifier);
    state.SetIterationTime(bench::secondsBetween(t0, bench::waitKeyDrawn(watch)));
    state.PauseTiming();
    const QTextDocument& doc = platform::testing::documentOf(*edit);
    const bool atEnd = platform::testing::caretOf(*edit).position() == doc.characterCount() - 1;
    const bool typed = doc.characterAt(0) == QLatin1Char('x');
    f.closeAll();
    if (!atEnd || !typed) {
      state.SkipWithError(!typed ? "the key did not reach the page's start" : "not at the end");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CtrlEndAfterEdit)
    ->ArgName("MB")
    ->Arg(10)
    ->Arg(40)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A 20 MB page that is one line (minified): opened until painted, a key typed at its end until painted,
// saved. Aims: < 3 s, < 100 ms, < 1 s, the saved file the same bytes as the file plus the key.

// Opened with File, Open and a key posted as soon as its first screen shows: the figure is from the open
// to the first screen (waitTextPainted), with the key after it and the time the program stays busy after
// the first screen (waitIdle) as counters.
void BM_LongLineOpen(benchmark::State& state) {
  Fixture& f = fixture();
  bench::User user;
  const QString path = bench::longLinePage(files());
  for (auto _ : state) {
    user.paths = {path};
    const bench::FirstScreen r =
        bench::measureFirstScreen([&] { f.frame->findChild<QAction*>(QStringLiteral("cmdOpen"))->trigger(); });
    state.SetIterationTime(r.firstScreen);
    bench::addFirstScreenCounters(state, r);
    state.PauseTiming();
    f.closeAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLineOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongLineKeystroke(benchmark::State& state) {
  Fixture& f = fixture();
  platform::TLEdit* edit = editorOf(f.open(bench::longLinePage(files())));
  edit->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
  edit->viewport()->repaint();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    edit->viewport()->repaint();
    state.SetIterationTime(bench::secondsSince(t0));
  }
  f.closeAll();
}
BENCHMARK(BM_LongLineKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LongLineSave(benchmark::State& state) {
  Fixture& f = fixture();
  const QString original = bench::longLinePage(files());
  const QByteArray bytes = bench::readFile(original);
  const QString path = f.dir.filePath(QStringLiteral("saved.htm"));
  for (auto _ : state) {
    state.PauseTiming();
    bench::copyAfresh(original, path);
    arvolt32::TEditForm* e = f.open(path);
    editorOf(e)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);  // a change to save, at the start
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const bool saved = e->save();
    state.SetIterationTime(bench::secondsSince(t0));
    state.PauseTiming();
    const char* error = bench::saveError(saved, path, "x" + bytes);
    f.closeAll();
    if (error) {
      state.SkipWithError(error);
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLineSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A key the editor does nothing with (Escape) pressed at the first screen of the 40 MB page, until the
// window answers again: the program started with the page on its command line, Escape posted to the
// focused editor as soon as the first screen is painted, and once it was handled, a printable key posted
// after it. The figure: from Escape posted to the printable key drawn (waitKeyDrawn). Counters: the
// first screen, and whether the rest of the page was still going in once the key was drawn (1: Escape
// did not wait for it).
// Aim: within a frame (17 ms), as a key typed at the first screen.
void BM_KeyNeedingNothingAtFirstScreen(benchmark::State& state) {
  sharedFixture.reset();  // one frame at a time
  const QString path = documentOf(40);
  double stillLoading = 1;
  for (auto _ : state) {
    bench::EventWatch watch;
    const auto t0 = bench::Clock::now();
    auto started = std::make_unique<Fixture>(QStringList{path}, false);
    const auto shown = bench::waitTextPainted(watch, 0);
    platform::TLEdit* edit = started->frame->findChild<platform::TLEdit*>(QStringLiteral("LEdit"));
    const auto pressed = bench::Clock::now();
    const int keysBefore = watch.keyPresses;
    bench::postKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    while (watch.keyPresses == keysBefore) watch.pass();
    bench::postKey(Qt::Key_X, QStringLiteral("x"));
    state.SetIterationTime(bench::secondsBetween(pressed, bench::waitKeyDrawn(watch)));
    state.counters["first_screen_ms"] = bench::secondsBetween(t0, shown) * 1000.0;
    if (!edit || !edit->isLoading()) stillLoading = 0;
    const bool landed = edit && platform::testing::documentOf(*edit).characterAt(0) == QLatin1Char('x');
    state.PauseTiming();
    started.reset();
    state.ResumeTiming();
    if (!landed) {
      state.SkipWithError("the key did not reach the page's start");
      break;
    }
  }
  state.counters["still_loading"] = stillLoading;
}
BENCHMARK(BM_KeyNeedingNothingAtFirstScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::everyRun(b, 10); });

// Find Next in an editor window of a page of 1, 10 or 40 MB (first arg, bench::htmlPage), from the caret at
// the page's start: a word one screen below it (second arg 0) or a word that is not there (1), while the
// rest of the page still goes in (third arg 0: at its first screen) or once it is in (1). The word is
// given in the editor's Find dialog and its Find Next clicked; the figure: from the click to the found
// word selected and painted (or the "not found" message answered). Counter: whether the page was still
// going in.
// Aim: the near word within a frame (16 ms) at every size; the absent word at most 0.15 s at 40 MB.
void BM_FindNext(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::pageFile(int(state.range(0)));
  const QString word = state.range(1) ? QStringLiteral("zebra") : QStringLiteral("item7.htm");
  bench::User user;  // answers "not found"
  for (auto _ : state) {
    state.PauseTiming();
    user.messages.clear();
    platform::TLEdit* edit = editorOf(f.frame->OpenFile(path));
    edit->viewport()->repaint();
    if (state.range(2)) bench::waitWholePages();
    state.ResumeTiming();
    double seconds = -1;
    bool loading = false;
    QTimer::singleShot(0, edit, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(word);
      loading = edit->isLoading();
      const auto t0 = bench::Clock::now();
      dialog->findChild<QPushButton*>(QStringLiteral("FindNextButton"))->click();
      edit->viewport()->repaint();
      seconds = bench::secondsBetween(t0, bench::Clock::now());
      dialog->reject();
    });
    edit->Find();
    state.SetIterationTime(std::max(seconds, 0.0));
    state.counters["loading"] = loading;
    const QTextCursor found = platform::testing::caretOf(*edit);
    const bool right =
        state.range(1) ? !found.hasSelection() && user.messages.size() == 1 : found.selectedText() == word;
    state.PauseTiming();
    f.closeAll();
    state.ResumeTiming();
    if (seconds < 0 || !right) {
      state.SkipWithError("the search did not run, or found the wrong text");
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
  return bench::runBenchmarks(argc, argv, QStringLiteral("arvolt32"), [] { sharedFixture.reset(); });
}
