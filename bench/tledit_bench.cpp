// The editor control on a 10 MB HTML file: opening it with colouring (to its first screen painted; the
// rest of the page goes in afterwards, a piece at a time), and one
// keystroke at its end (the key, the change event as the editor window handles it, and the repaint).
// Counters: the resident memory the open document adds, and the peak while opening, in MB and as a
// multiple of the file size. BM_QtDocumentFloor puts the same lines into a bare QTextDocument: the part
// of the opening time that is Qt's text storage alone.
//
//   build/bench/tledit_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextBlock>
#include <memory>

#include "benchutil.h"
#include "platform/controls/tledit.h"
#include "testing/textinside.h"

namespace {

constexpr qint64 kFileSize = 10 * 1024 * 1024;

// Hand-written HTML, 10 MB of it. Markup (arg 0): indented tables and lists, comments over two lines,
// entities, about 40 characters a line (256 000 lines). Prose (arg 1): paragraphs of running text with a
// few tags, about 100 characters a line.
QByteArray htmlText(int kind) {
  static const char* const markup[] = {
      "<table border=\"0\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">",
      "  <tr>",
      "    <td class=\"name\"><a href=\"products/item.htm\">Product name</a></td>",
      "    <td align=\"right\">&nbsp;12.50 &euro;</td>",
      "  </tr>",
      "<!-- The price list is built by hand; keep the columns",
      "     in the same order as the catalogue. -->",
      "<p>Our shop sells <b>hand-made</b> goods from the region, delivered within three days.",
      "<ul>",
      "  <li><a href=\"about.htm\" title=\"About us\">About us</a></li>",
      "</ul>",
      "<img src=\"images/logo.gif\" width=\"120\" height=\"60\" alt=\"Logo\">",
      "",
  };
  static const char* const prose[] = {
      "<p>The village lies at the foot of the hills, where the old road from the coast meets the river and",
      "turns north towards the pass. Its market, held every <b>Thursday</b> since the fourteenth century, still",
      "draws traders from the whole valley; see the <a href=\"market.htm\">market page</a> for the dates &amp; times.",
      "<!-- photographs to follow -->",
  };
  QByteArray out;
  out.reserve(kFileSize + 200);
  for (int i = 0; out.size() < kFileSize; ++i) {
    out += kind == 0 ? markup[i % std::size(markup)] : prose[i % std::size(prose)];
    out += "\r\n";
  }
  return out;
}

struct Fixture {
  QTemporaryDir dir;
  QString path;
  int lines = 0;
  explicit Fixture(int kind) {
    path = dir.filePath("big.htm");
    const QByteArray bytes = htmlText(kind);
    lines = int(bytes.count('\n')) + 1;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
};

// The editor window's colouring: known tags, unknown tags, comments, text.
void colourLikeTheEditorWindow(platform::TLEdit& edit) {
  const QStringList known = {"A", "B", "P", "TD", "TR", "TABLE", "UL", "LI", "IMG", "BR", "!DOCTYPE"};
  edit.OnControlHighlight = [known](int kind, const QString& token, QColor& text, QColor&) {
    text = Qt::black;
    if (kind == platform::TLEdit::tkMarkup && token.startsWith('<'))
      text = known.contains(token.mid(1, 19), Qt::CaseInsensitive) ? QColor(0, 128, 0) : QColor(128, 0, 0);
    else if (kind == platform::TLEdit::tkComment)
      text = Qt::blue;
  };
  edit.setHighlight(true);
  // The status line: caret position on every change.
  edit.OnChange = [&edit] {
    edit.FetchSelection();
    benchmark::DoNotOptimize(QString::asprintf("%d : %d", edit.StartLine, edit.StartPos));
  };
}

std::unique_ptr<platform::TLEdit> newWindow() {
  auto edit = std::make_unique<platform::TLEdit>();
  edit->setWordWrap(true);
  edit->resize(800, 600);
  colourLikeTheEditorWindow(*edit);
  edit->show();
  QApplication::processEvents();
  return edit;
}

void BM_OpenColoured(benchmark::State& state) {
  const Fixture file(int(state.range(0)));
  double addedMb = 0, peakMb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto edit = newWindow();
    const long before = bench::residentBytes();
    bench::resetPeak();
    state.ResumeTiming();

    if (!edit->LoadFromFile(file.path)) state.SkipWithError("cannot load");
    edit->viewport()->repaint();
    QApplication::processEvents();

    state.PauseTiming();
    bench::waitWholePages();  // the rest of the page goes in after the first screen
    addedMb = double(bench::residentBytes() - before) / bench::kMB;  // what the open document keeps
    peakMb = double(bench::peakBytes() - before) / bench::kMB;
    edit.reset();
    state.ResumeTiming();
  }
  state.counters["lines"] = file.lines;
  state.counters["added_MB"] = addedMb;
  state.counters["peak_added_MB"] = peakMb;
  state.counters["peak_x_file"] = peakMb * 1024 * 1024 / kFileSize;
}
BENCHMARK(BM_OpenColoured)->ArgName("prose")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// For comparison: the same text put into a bare QTextDocument (no editor, no file, no colouring), the
// part of opening that Qt's text storage takes whatever is built on it.
void BM_QtDocumentFloor(benchmark::State& state) {
  QString lines = QString::fromLatin1(htmlText(int(state.range(0))));
  lines.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    state.ResumeTiming();
    doc->setPlainText(lines);
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QtDocumentFloor)->ArgName("prose")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeystrokeAtEnd(benchmark::State& state) {
  const Fixture file(int(state.range(0)));
  auto edit = newWindow();
  edit->LoadFromFile(file.path);
  bench::waitWholePages();
  platform::testing::moveCaretOf(*edit, QTextCursor::End);
  edit->viewport()->repaint();
  QApplication::processEvents();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(edit.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(edit.get(), &release);
    edit->viewport()->repaint();
  }
  state.counters["line_length"] = edit->LineLength(edit->LineCount());
}
BENCHMARK(BM_KeystrokeAtEnd)->ArgName("prose")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, QStringLiteral("tledit")); }
