// arvolt32 with a large document: a 10 MB HTML file opened in an editor window of the frame (tag colouring
// on, the first-run settings), one character typed at its end, and the first Ctrl+End after opening (10
// and 40 MB). Each measured step ends with the window painted. The memory the open document takes, and
// the peak while it is opened, are reported against the file's size.
//
//   build/bench/arvolt32_bench [--benchmark_repetitions=N]
//
// Aims: open < 1 s, keystroke < 5 ms, memory < 10 x the file size, the peak while opening at most 1.2 x
// what the open document keeps (peak_x_kept), first Ctrl+End < 20 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "benchutil.h"
#include "platform/app.h"
#include "platform/tledit.h"

namespace {

// A page of realistic HTML of `mb` megabytes: tables, links, paragraphs, comments, entities; CR LF line
// ends.
QByteArray makeDocument(int mb) {
  const qint64 size = qint64(mb) * 1024 * 1024;
  QByteArray out;
  out.reserve(size + 4096);
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD><TITLE>Big page</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
  for (int n = 0; out.size() < size - 200; ++n) {
    const QByteArray i = QByteArray::number(n);
    out += "<H2>Section " + i + "</H2>\r\n";
    out += "<!-- section " + i + " starts here -->\r\n";
    out += "<P ALIGN=\"left\">Some paragraph text that goes on for a while, with <B>bold</B>, <I>italic</I> and "
           "<A HREF=\"page" + i + ".htm\">a link</A> &amp; an entity.</P>\r\n";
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
using bench::residentBytes;
using bench::resetPeak;

struct Fixture {
  QTemporaryDir dir;
  QString document;  // 10 MB
  std::unique_ptr<arvolt32::TFrameForm> frame;

  // The document of `mb` megabytes, written on first use.
  QString documentOf(int mb) {
    const QString path = dir.filePath(QStringLiteral("big%1.htm").arg(mb));
    if (!QFile::exists(path)) {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(makeDocument(mb));
    }
    return path;
  }

  Fixture() {
    platform::setProgramFolder(dir.path());
    QFile::copy(QStringLiteral(ARVOLT32_DATA_DIR "/arvolt.dat"), dir.filePath(QStringLiteral("arvolt.dat")));
    document = documentOf(10);
    frame = arvolt32::startProgram({});
    frame->resize(1024, 768);
    QCoreApplication::processEvents();
  }
  ~Fixture() {
    for (platform::TLEdit* edit : frame->findChildren<platform::TLEdit*>()) edit->setModified(false);
    frame->close();
  }
  arvolt32::TEditForm* open(const QString& path) {
    arvolt32::TEditForm* e = frame->OpenFile(path);
    editorOf(e)->viewport()->repaint();
    QCoreApplication::processEvents();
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

void BM_KeystrokeAtEnd(benchmark::State& state) {
  Fixture& f = fixture();
  arvolt32::TEditForm* e = f.open(f.document);
  platform::TLEdit* edit = editorOf(e);
  edit->setFocus();
  edit->moveCursor(QTextCursor::End);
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
  const QString path = f.documentOf(int(state.range(0)));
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
    if (edit->textCursor().position() != edit->document()->characterCount() - 1) state.SkipWithError("not at the end");
    f.closeAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstCtrlEnd)->ArgName("MB")->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A 20 MB page that is one line (minified): opened until painted, a key typed at its end until painted,
// saved. Aims: < 3 s, < 100 ms, < 1 s, the saved file the same bytes as the file plus the key.

void BM_LongLineOpen(benchmark::State& state) {
  Fixture& f = fixture();
  const QString path = bench::longLinePage(f.dir);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    f.open(path);
    state.SetIterationTime(bench::secondsSince(t0));
    state.PauseTiming();
    f.closeAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LongLineOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongLineKeystroke(benchmark::State& state) {
  Fixture& f = fixture();
  platform::TLEdit* edit = editorOf(f.open(bench::longLinePage(f.dir)));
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
  const QString original = bench::longLinePage(f.dir);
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

}  // namespace

int main(int argc, char** argv) {
  return bench::runBenchmarks(argc, argv, QStringLiteral("arvolt32"), [] { sharedFixture.reset(); });
}

