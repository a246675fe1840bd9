/*
 * Lets tests act as another program on the other side of a DDE conversation. PeerThread owns a
 * QThread with a QObject context living there: run posts a closure to it and spins a local event
 * loop in the caller until a reply is posted back or a ceiling timer ends the program. Apart and
 * DdePeer route each DdeClientConv call through that thread. PlainDdeConversation instead speaks
 * newline-ended compact JSON over a Unix stream socket at ddeSocketPath(service), waiting with
 * waitUntil while the caller's events keep running.
 */
#include "testing/peers.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::testing {

// --- the thread ---

PeerThread::PeerThread() : process_(::getpid()), context_(std::make_unique<QObject>()) {
  // The context is moved before the thread starts, so every closure posted to it runs in that
  // thread.
  context_->moveToThread(&thread_);
  thread_.start();
}

PeerThread::~PeerThread() {
  // After a fork the child holds a copy of this object but not the thread; quitting or waiting
  // there would act on a thread the child lacks.
  if (::getpid() != process_) return;  // a child process: the thread is not in it
  // The context goes in its own thread, before the thread ends.
  QObject* context = context_.release();
  QObject::connect(&thread_, &QThread::finished, context, &QObject::deleteLater);
  thread_.quit();
  thread_.wait();
}

bool PeerThread::run(const std::function<void()>& fn) {
  if (::getpid() != process_) {
    ADD_FAILURE() << "a peer's thread is not in a child process: make the peer in the child";
    return false;
  }
  QEventLoop loop;
  QObject here;  // hears, in this thread, that fn has run
  bool finished = false;
  // The queued call runs fn in the peer thread, then posts back to `here`, which lives in the
  // caller's thread, so `finished` is set and the loop quit in the caller's thread.
  QMetaObject::invokeMethod(
      context_.get(),
      [&] {
        fn();
        QMetaObject::invokeMethod(
            &here,
            [&] {
              finished = true;
              loop.quit();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  QTimer ceiling;
  ceiling.setSingleShot(true);
  QObject::connect(&ceiling, &QTimer::timeout, &loop, &QEventLoop::quit);
  ceiling.start(kPatienceMs);
  // The loop can also end by the ceiling's timeout. The program aborts rather than returns then,
  // since fn may still use `loop`, `here` and `finished` on this stack.
  while (!finished) {
    if (!ceiling.isActive()) {
      ADD_FAILURE() << "a call in a peer's thread did not end within " << kPatienceMs << " ms";
      std::abort();
    }
    loop.exec();
  }
  return true;
}

// --- a client conversation ---

void DdePeer::setTimeouts(int connectMs, int transactionMs) {
  conv_.call([&](DdeClientConv& c) { c.setTimeouts(connectMs, transactionMs); });
}

void DdePeer::setServiceApplication(const QString& program, const QStringList& arguments, int waitMs) {
  conv_.call([&](DdeClientConv& c) { c.setServiceApplication(program, arguments, waitMs); });
}

bool DdePeer::open(const QString& service, const QString& topic) {
  return conv_.call([&](DdeClientConv& c) { return c.open(service, topic); });
}

void DdePeer::close() {
  conv_.call([](DdeClientConv& c) { c.close(); });
}

bool DdePeer::isOpen() {
  return conv_.call([](DdeClientConv& c) { return c.isOpen(); });
}

bool DdePeer::poke(const QString& item, const QString& data) {
  return conv_.call([&](DdeClientConv& c) { return c.poke(item, data); });
}

std::optional<QString> DdePeer::request(const QString& item) {
  return conv_.call([&](DdeClientConv& c) { return c.request(item); });
}

bool DdePeer::execute(const QString& command) {
  return conv_.call([&](DdeClientConv& c) { return c.execute(command); });
}

QString DdePeer::errorString() {
  return conv_.call([](DdeClientConv& c) { return c.errorString(); });
}

// --- a conversation on a plain socket ---

PlainDdeConversation::PlainDdeConversation(const QString& service, const QString& topic) {
  // SOCK_CLOEXEC keeps the socket out of programs started from this process. strncpy leaves room
  // for the zero that the zeroed address already holds.
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(ddeSocketPath(service)).constData(), sizeof(address.sun_path) - 1);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ADD_FAILURE() << "cannot reach the DDE service " << service.toStdString() << ": " << std::strerror(errno);
    return;
  }
  send({{QStringLiteral("op"), QStringLiteral("connect")}, {QStringLiteral("topic"), topic}});
  const std::optional<QJsonObject> answered = answer();
  // The conversation counts as open only when the first answer, to {"op":"connect","topic":...},
  // carries ok true.
  open_ = answered && answered->value(QLatin1String("ok")).toBool();
}

PlainDdeConversation::~PlainDdeConversation() {
  if (fd_ >= 0) ::close(fd_);
}

void PlainDdeConversation::send(const QJsonObject& message) {
  const QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
  qsizetype sent = 0;
  // Partial sends are resumed and EINTR is retried. MSG_NOSIGNAL makes a closed peer an error
  // rather than SIGPIPE.
  while (sent < line.size()) {
    const ssize_t n = ::send(fd_, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ADD_FAILURE() << "cannot send to the DDE service: " << std::strerror(errno);
      return;
    }
    sent += n;
  }
}

bool PlainDdeConversation::answerWaiting() const {
  if (received_.contains('\n')) return true;
  pollfd p{fd_, POLLIN, 0};
  // A hung-up socket also makes poll return 1, so a closed conversation counts as waiting.
  return ::poll(&p, 1, 0) == 1;
}

std::optional<QJsonObject> PlainDdeConversation::answer() {
  bool closed = false;
  // Each poll drains everything readable without blocking, and stops waiting once a full line is
  // buffered or the peer has closed or failed.
  const auto lineCame = [&] {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        received_.append(buffer, n);
        continue;
      }
      closed = n == 0 || (errno != EAGAIN && errno != EINTR);
      break;
    }
    return received_.contains('\n') || closed;
  };
  // A close without a complete line gives nullopt, with the partial bytes kept. A line that is not
  // a JSON object gives an empty object, and bytes after the first line stay for the next answer.
  if (!waitUntil(lineCame) || !received_.contains('\n')) return std::nullopt;
  const qsizetype end = received_.indexOf('\n');
  const QJsonObject answer = QJsonDocument::fromJson(received_.left(end)).object();
  received_.remove(0, end + 1);
  return answer;
}

}  // namespace platform::testing
