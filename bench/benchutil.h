#pragma once
// What the benchmarks share: the files they open (made here, the same on every run), the process's
// memory (peak_memory.h), the user's keys and answers, the waits, and the main that runs a program's
// benchmarks.
//
// The waits are the user's: a step is over when the event loop has nothing left to do (waitIdle: it
// answers at once, also after the timers that put work off, and has painted what changed), or when a text view has painted (waitTextPainted, the first
// screen of a page), or when a key posted to the focused widget's queue has been handled and drawn
// (waitKeyDrawn). Each benchmark says in its comment which wait its figure ends with.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "peak_memory.h"
#include "platform/controls/textcontrol.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"

namespace bench {

constexpr qint64 kMB = 1024 * 1024;

// A page of hand-written HTML of about `size` bytes, CR LF line ends: table rows with links, comments, a
// comment over three lines every ten rows; about 44 characters a line (about 236 000 lines in 10 MB), and
// the word "item" twice in every row (79 000 times in 10 MB). With `lineBreaks` false the same markup is
// one line, as minified pages are.
inline QByteArray htmlPage(qint64 size, bool lineBreaks = true) {
  const QByteArray br = lineBreaks ? QByteArray("\r\n") : QByteArray();
  QByteArray out;
  out.reserve(size + 4096);
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">" + br + "<HTML>" + br +
         "<HEAD><TITLE>Price list</TITLE></HEAD>" + br + "<BODY BGCOLOR=\"#FFFFFF\">" + br + "<TABLE BORDER=\"1\">" + br;
  for (int n = 0; out.size() < size - 200; ++n) {
    const QByteArray i = QByteArray::number(n);
    out += "<TR>" + br;
    out += "  <TD ALIGN=\"right\">" + i + "</TD>" + br;
    out += "  <TD><A HREF=\"item" + i + ".htm\">Item " + i + "</A> &amp; price list</TD>" + br;
    out += "  <TD><FONT COLOR=\"#FF0000\">In stock, sent within three days</FONT></TD>" + br;
    out += "</TR>" + br;
    out += "<!-- row " + i + ": the prices are kept by hand, in euros, and checked monthly -->" + br;
    if (n % 10 == 9) out += "<!--" + br + "  the next ten rows" + br + "-->" + br;
  }
  out += "</TABLE>" + br + "</BODY>" + br + "</HTML>" + br;
  return out;
}

// The body of a submitted web form of about `size` bytes, on one line: fields joined by "&", blanks as
// "+", punctuation, line breaks and accented letters as percent codes; a message field of three lines in
// each entry (about 80 characters a line once cleaned).
inline QByteArray formPost(qint64 size) {
  QByteArray out;
  out.reserve(size + 1024);
  for (int n = 0; out.size() < size - 600; ++n) {
    const QByteArray i = QByteArray::number(n);
    if (n) out += '&';
    out += "name" + i + "=Ren%E9e+Dupont&email" + i + "=rene" + i + "%40example.com&city" + i + "=Z%FCrich&message" + i +
           "=Hello%2C+I%27d+like+to+order+the+items+below+%28all+of+them+in+blue%29+and+have+them+sent+to+the+"
           "address+above%21%0D%0AThe+total+should+be+about+50%25+of+last+year%27s%3A+%22%24+120%22+or+so%3B+"
           "please+call+me+if+it+is+more.%0D%0AThank+you+and+best+regards+from+Z%FCrich+%7E+Ren%E9e"
           "&sum" + i + "=1%2B1%3D2";
  }
  return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A page of `size` bytes (htmlPage) in a folder of its own, and its text: what a program's fixture opens.
struct BigPage {
  QTemporaryDir dir;
  QString path;
  QString text;

  explicit BigPage(qint64 size) : path(dir.filePath(QStringLiteral("big.htm"))) {
    const QByteArray bytes = htmlPage(size);
    writeFile(path, bytes);
    text = QString::fromLatin1(bytes);
  }
};

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page of `mb` megabytes (htmlPage), made once in a folder that lasts the run.
inline QString pageFile(int mb) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page%1.htm").arg(mb));
  if (!QFile::exists(path)) writeFile(path, htmlPage(mb * kMB));
  return path;
}

// The 20 MB page that is one line (minified), made once in `dir`: the file of the long-line benchmarks.
inline QString longLinePage(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("long.htm"));
  if (!QFile::exists(path)) writeFile(path, htmlPage(20 * kMB, false) + "\r\n");
  return path;
}

// A fresh copy of `original` at `path`, for a save to write over.
inline void copyAfresh(const QString& original, const QString& path) {
  QFile::remove(path);
  QFile::copy(original, path);
}

// What went wrong with a save that was to give `expected` at `path`: nullptr when nothing did.
inline const char* saveError(bool saved, const QString& path, const QByteArray& expected) {
  if (!saved) return "not saved";
  return readFile(path) == expected ? nullptr : "the saved file differs";
}

// A key as the user types it: to the widget that has the focus, press and release, handled at once.
// With no widget focused the key would go nowhere and the figure would measure nothing: the run stops.
inline QWidget* focusedWidget() {
  QWidget* target = QApplication::focusWidget();
  if (!target) qFatal("no widget has the keyboard focus: a typed key would go nowhere");
  return target;
}

inline void typeKey(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = focusedWidget();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// A key as it comes from the window system: put at the end of the event queue for the focused widget,
// so that it waits behind whatever work the program has queued before it.
inline void postKey(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = focusedWidget();
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Watches every event the application delivers while it stands: when the last one came, the key presses,
// and the paints of text views (the viewport of a QPlainTextEdit, which every editor control is), with
// the time each paint ended (the next event delivered, or the end of the pass that painted).
class EventWatch final : public QObject {
 public:
  EventWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~EventWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  EventWatch(const EventWatch&) = delete;
  EventWatch& operator=(const EventWatch&) = delete;

  Clock::time_point lastEvent = Clock::now();
  int keyPresses = 0;
  int textPaints = 0;          // paints of a text view that have ended
  int textPaintsBeforeKey = 0;  // as many as had ended when the last key press came
  Clock::time_point lastTextPaint;

  std::chrono::duration<double> longestPass{0};  // the longest of the passes below

  // One pass of the event loop: whatever is due now.
  void pass() {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const Clock::time_point end = Clock::now();
    endPaint(end);
    longestPass = std::max<std::chrono::duration<double>>(longestPass, end - start);
  }
  bool eventFilter(QObject* object, QEvent* e) override {
    const Clock::time_point now = Clock::now();
    endPaint(now);
    lastEvent = now;
    if (e->type() == QEvent::KeyPress) {
      ++keyPresses;
      textPaintsBeforeKey = textPaints;
    }
    if (e->type() == QEvent::Paint && isTextView(object)) painting_ = true;
    return false;
  }

 private:
  bool painting_ = false;
  static bool isTextView(QObject* object) {
    auto* edit = qobject_cast<QPlainTextEdit*>(object->parent());
    return edit && edit->viewport() == object;
  }
  void endPaint(Clock::time_point now) {
    if (!painting_) return;
    painting_ = false;
    ++textPaints;
    lastTextPaint = now;
  }
};

// A pass of the event loop longer than kPrompt is work the user waits for (a key typed meanwhile would
// wait as long); shorter ones (a caret blink, a clock) are not.
constexpr std::chrono::milliseconds kPrompt{5};
// How long the loop must answer promptly before the program counts as idle: longer than the short timers
// the programs use to put work off.
constexpr std::chrono::milliseconds kQuiet{250};

// Waits as the user does for a step to be over: until the event loop has nothing left to do (every pass
// of it shorter than kPrompt for kQuiet), which includes the painting of what changed. Gives the time
// the last long pass ended: when the program was done.
// `longest`, when given, gets the longest pass of the loop meanwhile: the longest a key typed then would
// have waited.
inline Clock::time_point waitIdle(std::chrono::duration<double>* longest = nullptr) {
  Clock::time_point done = Clock::now();
  for (;;) {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const Clock::time_point end = Clock::now();
    if (longest) *longest = std::max<std::chrono::duration<double>>(*longest, end - start);
    if (end - start > kPrompt) done = end;
    if (end - done >= kQuiet) return done;
    if (end - start < std::chrono::microseconds(200)) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

// Runs the event loop until every text control has its whole text: a page of megabytes goes in a piece at
// a time after its first screen shows (platform::PlainTextControl). Gives the longest pass of the loop
// meanwhile, the longest a key typed then would have waited.
inline std::chrono::duration<double> waitWholePages() {
  const auto loading = [] {
    const QList<QWidget*> widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) {
      const auto* text = qobject_cast<const platform::PlainTextControl*>(w);
      return text && text->isLoading();
    });
  };
  std::chrono::duration<double> longest{0};
  while (loading()) {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
  }
  return longest;
}

// A counter that keeps the most of the iterations' values, and one that averages milliseconds over them.
inline void countMost(benchmark::State& state, const char* name, double value) {
  state.counters[name] = std::max(state.counters[name].value, value);
}
inline void countAverageMs(benchmark::State& state, const char* name, double seconds) {
  benchmark::Counter& c = state.counters[name];
  c = benchmark::Counter(c.value + seconds * 1000.0, benchmark::Counter::kAvgIterations);
}

// The memory a page takes once it is all in (settled) and the most the process held while it went in
// (peak), over what was resident before `open` opened it; the figure waits until the page is all in and
// the program is idle.
struct OpenMemory {
  double settled = 0;  // bytes
  double peak = 0;
};

inline OpenMemory measureOpenMemory(const std::function<void()>& open) {
  const long before = residentBytes();
  resetPeak();
  open();
  waitWholePages();
  waitIdle();
  return {double(residentBytes() - before), double(peakBytes() - before)};
}

// The figures of measureOpenMemory as counters, the most of the iterations: settled and peak in MB, the
// peak over what is settled (aim: at most 1.1), and what is settled against the file's size.
inline void addOpenMemoryCounters(benchmark::State& state, const OpenMemory& m, qint64 fileSize) {
  countMost(state, "settled_MB", m.settled / kMB);
  countMost(state, "peak_MB", m.peak / kMB);
  countMost(state, "peak_over_settled", m.peak / std::max(1.0, m.settled));
  countMost(state, "settled_x_file", m.settled / double(fileSize));
}

// Runs the event loop until a text view has painted since `watch` started counting, `paints` more times
// than when called (the first screen of a page, a key drawn). Gives the time that paint ended; stops the
// run after `limit` with nothing painted.
inline Clock::time_point waitTextPainted(EventWatch& watch, int paintsBefore, std::chrono::seconds limit = std::chrono::seconds(60)) {
  const Clock::time_point start = Clock::now();
  while (watch.textPaints <= paintsBefore) {
    watch.pass();
    if (Clock::now() - start > limit) qFatal("no text view painted");
  }
  return watch.lastTextPaint;
}

// Waits for a key posted with postKey to be handled and drawn: the first paint of a text view after the
// key press was delivered.
inline Clock::time_point waitKeyDrawn(EventWatch& watch) {
  const int keysBefore = watch.keyPresses;
  while (watch.keyPresses == keysBefore) watch.pass();
  return waitTextPainted(watch, watch.textPaintsBeforeKey);
}

// Everything the window has to do before the user sees the result: the event loop run until it has
// nothing left to do (waitIdle). Gives the time it was done.
inline Clock::time_point settle() { return waitIdle(); }

// What a user waits for when a page opens and is typed into at once: from the command (File, Open, a
// paste) to its first screen painted; from then, a key posted as soon as that screen shows, to the key
// drawn; and how long the program stays busy after the first screen (until waitIdle).
struct FirstScreen {
  double firstScreen = 0;  // seconds from the command
  double keyDrawn = 0;     // seconds from the first screen
  double commandToKey = 0; // seconds from the command to the key drawn
  double wholePage = 0;    // seconds from the first screen until the whole page is in
  double longestWait = 0;  // the longest pass of the event loop meanwhile, in seconds
  double busyAfter = 0;    // seconds from the first screen to idle
};

// `command` opens the page (through a menu, a key or the command line) and gives nothing back; `key`
// is the key typed as soon as the first screen shows.
inline FirstScreen measureFirstScreen(const std::function<void()>& command, Qt::Key key = Qt::Key_X,
                                      const QString& text = QStringLiteral("x")) {
  EventWatch watch;
  const Clock::time_point t0 = Clock::now();
  command();
  const Clock::time_point shown = waitTextPainted(watch, 0);
  postKey(key, text);
  const Clock::time_point drawn = waitKeyDrawn(watch);
  const std::chrono::duration<double> longest = waitWholePages();
  const Clock::time_point whole = Clock::now();
  const Clock::time_point idle = waitIdle();
  FirstScreen r;
  r.firstScreen = secondsBetween(t0, shown);
  r.keyDrawn = secondsBetween(shown, drawn);
  r.commandToKey = secondsBetween(t0, drawn);
  r.wholePage = secondsBetween(shown, std::max(whole, drawn));
  r.longestWait = longest.count();
  r.busyAfter = secondsBetween(shown, std::max(idle, drawn));
  return r;
}

// The figures of measureFirstScreen as a benchmark's counters, in milliseconds, averaged over the
// iterations; the benchmark's own time is commandToKey.
inline void addFirstScreenCounters(benchmark::State& state, const FirstScreen& r) {
  countAverageMs(state, "first_screen_ms", r.firstScreen);
  countAverageMs(state, "key_after_first_screen_ms", r.keyDrawn);
  countAverageMs(state, "whole_page_in_ms", r.wholePage);
  countAverageMs(state, "longest_wait_meanwhile_ms", r.longestWait);
  countAverageMs(state, "busy_after_first_screen_ms", r.busyAfter);
}

inline double secondsSince(Clock::time_point t0) { return secondsBetween(t0, Clock::now()); }

// Runs the event loop until `until` as the program runs it between the user's actions: it sleeps until
// something is due.
inline void runEventLoopUntil(Clock::time_point until) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  if (left.count() <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Every core of the machine kept busy while it stands, as by other programs at work: as many threads as
// the machine has cores, each spinning until it ends.
class BusyCores {
 public:
  BusyCores() {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < cores; ++k)
      threads_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~BusyCores() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// A benchmark run `runs` times, one iteration each, every run reported on its own row, then their mean,
// median, spread, least and most (of the figure and of each counter).
inline double leastOf(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }
inline double mostOf(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }
inline benchmark::internal::Benchmark* everyRun(benchmark::internal::Benchmark* b, int runs) {
  return b->Iterations(1)->Repetitions(runs)->ComputeStatistics("min", leastOf)->ComputeStatistics("max", mostOf);
}

// What a user waits for when the editor's width changes with a whole page in (a window maximized or
// resized, a window shown at its real size): from the change to the text painted again; a key posted
// as the change is made, until it is drawn; how long the program stays busy (waitIdle) and the longest
// it leaves a key waiting meanwhile; and the memory the process holds more once idle, and at its most.
struct WidthChange {
  double firstPaint = 0;   // seconds from the change
  double keyDrawn = 0;     // seconds from the change
  double busy = 0;         // seconds from the change to idle
  double longestWait = 0;  // seconds
  double added = 0;        // bytes
  double peak = 0;         // bytes
};

// `change` changes the width and gives nothing back; `key` is posted to the focused widget at once after
// it. `started`, when given, is when the change began, where `change` only waits for it (a window the
// program shows from its own timer): its figures count from then.
inline WidthChange measureWidthChange(const std::function<void()>& change, const Clock::time_point* started = nullptr,
                                      Qt::Key key = Qt::Key_X, const QString& text = QStringLiteral("x")) {
  waitIdle();
  const long before = residentBytes();
  resetPeak();
  EventWatch watch;
  Clock::time_point t0 = Clock::now();
  change();
  if (started) t0 = *started;
  // The change itself is work a key typed meanwhile waits for.
  std::chrono::duration<double> longest = Clock::now() - t0;
  const int keysBefore = watch.keyPresses;
  postKey(key, text);
  const Clock::time_point shown = waitTextPainted(watch, 0);
  while (watch.keyPresses == keysBefore) watch.pass();
  const Clock::time_point drawn = waitTextPainted(watch, watch.textPaintsBeforeKey);
  const Clock::time_point idle = waitIdle(&longest);
  longest = std::max(longest, watch.longestPass);
  WidthChange r;
  r.firstPaint = secondsBetween(t0, shown);
  r.keyDrawn = secondsBetween(t0, drawn);
  r.busy = secondsBetween(t0, std::max(idle, drawn));
  r.longestWait = longest.count();
  r.added = double(residentBytes() - before);
  r.peak = double(peakBytes() - before);
  return r;
}

// One iteration of a width change (measureWidthChange): its figure is the time until the program is
// idle; counters: the times in milliseconds averaged over the iterations, the memory in MB the most of
// them. False, and the run stopped, where the key typed did not reach the page's start (`first`, its
// first character now).
inline bool recordWidthChange(benchmark::State& state, const WidthChange& r, QChar first) {
  state.SetIterationTime(r.busy);
  countAverageMs(state, "first_paint_ms", r.firstPaint);
  countAverageMs(state, "key_drawn_ms", r.keyDrawn);
  countAverageMs(state, "longest_wait_ms", r.longestWait);
  countMost(state, "added_MB", r.added / kMB);
  countMost(state, "peak_MB", r.peak / kMB);
  if (first == QLatin1Char('x')) return true;
  state.SkipWithError("the key did not reach the page's start");
  return false;
}

// The user's answers while a benchmark runs: every message box is answered with OK, or No where it asks
// (nothing is saved by the way), and kept; every file dialog with the next path given; any other dialog
// is cancelled.
class User final : public platform::Prompter, public platform::DialogProvider {
 public:
  User() {
    platform::setPrompter(this);
    platform::setDialogProvider(this);
  }
  ~User() override {
    platform::setPrompter(nullptr);
    platform::setDialogProvider(nullptr);
  }
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  QStringList messages;
  QStringList paths;  // answers to the next file dialogs

  platform::PromptAnswer ask(const platform::Prompt& prompt) override {
    messages << prompt.text;
    platform::PromptAnswer a;
    a.result = (prompt.buttons & platform::mbNo) ? platform::vbNo : platform::vbOK;
    a.value = prompt.value;
    return a;
  }
  bool fileDialog(platform::FileDialog& d) override {
    if (paths.isEmpty()) return false;
    d.fileName = paths.takeFirst();
    d.fileNames = QStringList{d.fileName};
    return true;
  }
  bool colorDialog(platform::ColorDialog&) override { return false; }
  bool fontDialog(platform::FontDialog&) override { return false; }
  bool printDialog(platform::PrintDialog&) override { return false; }
  bool printerSetupDialog(QPrinter&) override { return false; }
};

// The main of a program's benchmarks: the offscreen platform unless another is asked for, settings in a
// folder of their own, the application named `name` (its settings are kept under that name). `atEnd`
// runs after the last benchmark while the application object still stands: a fixture's windows go then.
inline int runBenchmarks(int argc, char** argv, const QString& name, const std::function<void()>& atEnd = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setApplicationName(name);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (atEnd) atEnd();
  return 0;
}

}  // namespace bench
