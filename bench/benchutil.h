#pragma once
// What the benchmarks share: the files they open (made here, the same on every run), the process's
// memory (peak_memory.h), the user's keys and answers, and the main that runs a program's benchmarks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QKeyEvent>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <functional>

#include "peak_memory.h"
#include "platform/dialogs.h"
#include "platform/prompts.h"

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

// A key as the user types it: to the widget that has the focus, press and release. With no widget
// focused the key would go nowhere and the figure would measure nothing: the run stops.
inline void typeKey(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) qFatal("no widget has the keyboard focus: a typed key would go nowhere");
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Everything the window has to do before the user sees the result: its posted events, among them the
// painting of what changed.
inline void settle(QWidget* window) {
  Q_UNUSED(window);
  for (int i = 0; i < 2; ++i) QApplication::processEvents();
}

// Counts the paint events a widget gets: shows that a measured step painted what it changed.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

inline double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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
