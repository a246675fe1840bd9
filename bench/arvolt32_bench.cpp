// arvolt32 with a large document: a 10 MB HTML file opened in an editor window of the frame (tag colouring
// on, the first-run settings), and one character typed at its end. Each measured step ends with the
// window painted. The memory the open document takes is reported against the file's size.
//
//   build/bench/arvolt32_bench [--benchmark_repetitions=N]
//
// Aims: open < 1 s, keystroke < 5 ms, memory < 10 x the file size.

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
#include "peak_memory.h"
#include "platform/app.h"
#include "platform/tledit.h"

namespace {

constexpr qint64 kFileSize = 10 * 1024 * 1024;

// A page of realistic HTML: tables, links, paragraphs, comments, entities; CR LF line ends.
QByteArray makeDocument() {
  QByteArray out;
  out.reserve(kFileSize + 4096);
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD><TITLE>Big page</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
  for (int n = 0; out.size() < kFileSize - 200; ++n) {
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

using bench::peakBytes;
using bench::residentBytes;
using bench::resetPeak;

struct Fixture {
  QTemporaryDir dir;
  QString document;
  std::unique_ptr<arvolt32::TFrameForm> frame;

  Fixture() {
    platform::setProgramFolder(dir.path());
    QFile::copy(QStringLiteral(ARVOLT32_DATA_DIR "/arvolt.dat"), dir.filePath(QStringLiteral("arvolt.dat")));
    document = dir.filePath(QStringLiteral("big.htm"));
    QFile f(document);
    f.open(QIODevice::WriteOnly);
    f.write(makeDocument());
    f.close();
    frame = arvolt32::StartProgram({});
    frame->resize(1024, 768);
    QCoreApplication::processEvents();
  }
  ~Fixture() {
    for (arvolt32::TEditForm* e : frame->Editors()) e->LEdit()->setModified(false);
    frame->close();
  }
  arvolt32::TEditForm* open() {
    arvolt32::TEditForm* e = frame->OpenFile(document);
    e->LEdit()->viewport()->repaint();
    QCoreApplication::processEvents();
    return e;
  }
  void closeAll() {
    for (arvolt32::TEditForm* e : frame->Editors()) {
      e->LEdit()->setModified(false);
      frame->ChildWindowOf(e)->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_OpenDocument(benchmark::State& state) {
  Fixture& f = fixture();
  long added = 0;
  long peak = 0;
  for (auto _ : state) {
    const long before = residentBytes();
    resetPeak();
    const auto t0 = std::chrono::steady_clock::now();
    f.open();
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
}
BENCHMARK(BM_OpenDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeystrokeAtEnd(benchmark::State& state) {
  Fixture& f = fixture();
  arvolt32::TEditForm* e = f.open();
  platform::TLEdit* edit = e->LEdit();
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
