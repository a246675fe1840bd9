// The command server under a flood: eight clients at once each send a 60 MB line (a whole poke, or a line
// that never ends), while one more client pokes and requests as usual. The clients are child processes,
// so that only the server's memory is measured. Reported: the server's peak resident memory above what it
// used before, how many flooding clients were answered with a refusal, and whether the ordinary client
// was answered.
//
//   build/bench/dde_bench [--benchmark_repetitions=N]
//
// Aim: the peak stays near the server's budget for unfinished messages, whatever the clients send.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "peak_memory.h"
#include "platform/ipc/dde.h"

namespace {

constexpr int kFlooders = 8;
constexpr qint64 kLineBytes = 60LL * 1024 * 1024;

using bench::peakBytes;
using bench::residentBytes;
using bench::resetPeak;

// The child processes use only system calls: no allocation after the fork.
int connectTo(const char* path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path, sizeof(addr.sun_path) - 1);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) ::_exit(2);
  return fd;
}
bool sendAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= size_t(w);
  }
  return true;
}
// Reads one answer line; true when it says "ok":true.
bool answerOk(int fd) {
  char buffer[4096];
  size_t have = 0;
  while (have < sizeof buffer) {
    const ssize_t r = ::read(fd, buffer + have, sizeof buffer - have);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    have += size_t(r);
    if (std::memchr(buffer, '\n', have)) break;
  }
  return have > 0 && ::memmem(buffer, have, "\"ok\":true", 9) != nullptr;
}

const char kConnect[] = "{\"op\":\"connect\",\"topic\":\"av_files\"}\n";

// Exit status 0: the flood was taken (a whole poke answered, or an endless line still held); 1: refused.
[[noreturn]] void flood(const char* path, const QByteArray& chunk, bool endLine) {
  const int fd = connectTo(path);
  if (!sendAll(fd, kConnect, sizeof kConnect - 1) || !answerOk(fd)) ::_exit(1);
  const char head[] = "{\"op\":\"poke\",\"item\":\"av_command\",\"data\":\"INSERT,";
  bool sent = sendAll(fd, head, sizeof head - 1);
  for (qint64 n = 0; sent && n < kLineBytes; n += chunk.size()) sent = sendAll(fd, chunk.constData(), size_t(chunk.size()));
  if (sent && endLine) sent = sendAll(fd, "\"}\n", 3);
  if (!endLine) {
    // A line that never ends: refused when the server answers or closes within a second.
    pollfd p{fd, POLLIN, 0};
    ::_exit(sent && ::poll(&p, 1, 1000) == 0 ? 0 : 1);
  }
  ::_exit(sent && answerOk(fd) ? 0 : 1);
}

// Exit status 0: a poke and a request were both answered.
[[noreturn]] void converse(const char* path) {
  const int fd = connectTo(path);
  const char poke[] = "{\"op\":\"poke\",\"item\":\"av_command\",\"data\":\"LIST\"}\n";
  const char request[] = "{\"op\":\"request\",\"item\":\"av_command\"}\n";
  const bool ok = sendAll(fd, kConnect, sizeof kConnect - 1) && answerOk(fd) && sendAll(fd, poke, sizeof poke - 1) &&
                  answerOk(fd) && sendAll(fd, request, sizeof request - 1) && answerOk(fd);
  ::_exit(ok ? 0 : 1);
}

struct Outcome {
  int refused = 0;
  bool conversed = false;
};

Outcome runFlood(platform::DdeServer& server, bool endLines) {
  const QByteArray path = QFile::encodeName(server.socketPath());
  const QByteArray chunk(1024 * 1024, 'x');
  std::vector<pid_t> flooders;
  for (int i = 0; i < kFlooders; ++i) {
    const pid_t pid = ::fork();
    if (pid == 0) flood(path.constData(), chunk, endLines);
    flooders.push_back(pid);
  }
  const pid_t talker = ::fork();
  if (talker == 0) converse(path.constData());

  Outcome outcome;
  int running = kFlooders + 1;
  QTimer tick;  // wakes the loop to look for children that ended
  tick.start(5);
  QElapsedTimer clock;
  clock.start();
  while (running > 0 && clock.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    int status = 0;
    const pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (done <= 0) continue;
    --running;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done == talker) outcome.conversed = ok;
    else if (!ok) ++outcome.refused;
  }
  for (pid_t pid : flooders) ::kill(pid, SIGKILL);
  ::kill(talker, SIGKILL);
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  return outcome;
}

void BM_Flood(benchmark::State& state, bool endLines) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  platform::DdeServer server(QStringLiteral("ddebench"));
  platform::DdeServerItem* item =
      server.addTopic(QStringLiteral("av_files"))->addItem(QStringLiteral("av_command"), QStringLiteral("Awaiting Commands "));
  // As the program's handler does: the answer replaces the poked text.
  item->setOnPoke([item](const QString&) { item->setText(QStringLiteral("TRUE")); });
  if (!server.start()) {
    state.SkipWithError(server.errorString().toUtf8().constData());
    return;
  }
  Outcome outcome;
  long peak = 0;
  for (auto _ : state) {
    const long before = residentBytes();
    resetPeak();
    outcome = runFlood(server, endLines);
    peak = peakBytes() - before;
  }
  state.counters["peak_MB"] = double(peak) / (1024 * 1024);
  state.counters["refused"] = outcome.refused;
  state.counters["other_answered"] = outcome.conversed ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flood, whole_pokes, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Flood, endless_lines, false)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
