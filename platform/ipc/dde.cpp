#include "platform/ipc/dde.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/busypointer.h"
#include "platform/ipc/launcher.h"

namespace platform {
namespace {

// The longest message line either side accepts.
constexpr qsizetype kMaxLine = DdeServer::kMaxMessageBytes;
// How much a server socket reads at a time; the rest waits in the system until it is taken.
constexpr qint64 kSocketReadBuffer = 1024 * 1024;

QByteArray encodeLine(const QJsonObject& message) {
  return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// What the socket holds for reading (reading a closed socket only warns).
QByteArray readAvailable(QLocalSocket* socket) {
  return socket && socket->bytesAvailable() > 0 ? socket->readAll() : QByteArray();
}

bool parseObject(const QByteArray& line, QJsonObject* out) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  *out = doc.object();
  return true;
}

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// What a client hears when no server takes its conversation.
QString noServerFor(const QString& service) {
  return QStringLiteral("No DDE server is running for the service %1.").arg(quoted(service));
}

// Why the service cannot have a socket: a bad name or a path too long for a socket address.
QString socketProblem(const QString& service) {
  if (const QString p = ddeServiceNameProblem(service); !p.isEmpty()) return p;
  if (QFile::encodeName(ddeSocketPath(service)).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
    return QStringLiteral("The socket path %1 is too long.").arg(quoted(ddeSocketPath(service)));
  return QString();
}

enum class SocketState { Missing, Socket, Other };

SocketState socketState(const QString& path) {
  struct stat st;
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return SocketState::Missing;
  return S_ISSOCK(st.st_mode) ? SocketState::Socket : SocketState::Other;
}

// Whether someone answers on the socket. A refused connection means the socket was left behind; a
// connection that neither succeeds nor is refused in time counts as a live but busy server.
bool someoneListens(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (probe.state() == QLocalSocket::ConnectedState || probe.waitForConnected(500)) {
    probe.abort();
    return true;
  }
  return probe.error() != QLocalSocket::ServerNotFoundError && probe.error() != QLocalSocket::ConnectionRefusedError;
}

// The servers of this process that answer, each with the socket it listens on. A client conversation
// looks here before it connects: a server that answers in the client's own thread could not answer while
// the client waits, since the client turns no event loop meanwhile.
class RunningServers {
 public:
  void add(const DdeServer* server, const QString& path) {
    const QMutexLocker lock(&mutex_);
    servers_.push_back({server, path});
  }
  void remove(const DdeServer* server) {
    const QMutexLocker lock(&mutex_);
    std::erase_if(servers_, [&](const Entry& e) { return e.server == server; });
  }
  // Whether a server of this process answers on the socket in the calling thread.
  bool answersHere(const QString& path) {
    const QMutexLocker lock(&mutex_);
    return std::any_of(servers_.begin(), servers_.end(), [&](const Entry& e) {
      return e.path == path && e.server->thread() == QThread::currentThread();
    });
  }

 private:
  struct Entry {
    const DdeServer* server;
    QString path;
  };
  QMutex mutex_;
  std::vector<Entry> servers_;
};

RunningServers& runningServers() {
  static RunningServers servers;
  return servers;
}

}  // namespace

// --- folder and names ---

QString ddeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.startsWith('/')) return QFile::decodeName(runtime) + QStringLiteral("/dde");
  return QStringLiteral("/tmp/dde-%1").arg(::getuid());
}

QString ddeSocketPath(const QString& service) { return ddeFolder() + QLatin1Char('/') + service.toLower(); }

QString ddeServiceNameProblem(const QString& service) {
  if (service.isEmpty()) return QStringLiteral("The DDE service name is empty.");
  if (service == QLatin1String(".") || service == QLatin1String(".."))
    return QStringLiteral("%1 is not a DDE service name.").arg(quoted(service));
  for (const QChar c : service) {
    if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
      return QStringLiteral("The DDE service name %1 holds a character a service name cannot hold.")
          .arg(quoted(service));
  }
  return QString();
}

bool checkDdeFolder(const QString& folder, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  struct stat st;
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) {
    return fail(QStringLiteral("Cannot use the DDE folder %1: %2.")
                    .arg(quoted(folder), QString::fromLocal8Bit(std::strerror(errno))));
  }
  if (S_ISLNK(st.st_mode))
    return fail(
        QStringLiteral("The DDE folder %1 is a symbolic link; it must be a folder of its own.").arg(quoted(folder)));
  if (!S_ISDIR(st.st_mode)) return fail(QStringLiteral("The DDE folder %1 is not a folder.").arg(quoted(folder)));
  if (st.st_uid != ::geteuid())
    return fail(QStringLiteral("The DDE folder %1 belongs to another user.").arg(quoted(folder)));
  if ((st.st_mode & 077) != 0) {
    return fail(QStringLiteral("The DDE folder %1 is open to other users (mode %2); it must be mode 0700.")
                    .arg(quoted(folder), QStringLiteral("0%1").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'))));
  }
  return true;
}

bool prepareDdeFolder(QString* error) {
  const QString folder = ddeFolder();
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) == 0) {
    ::chmod(path.constData(), 0700);  // exactly 0700, whatever the umask took away
  } else if (errno != EEXIST) {
    if (error) {
      *error = QStringLiteral("Cannot create the DDE folder %1: %2.")
                   .arg(quoted(folder), QString::fromLocal8Bit(std::strerror(errno)));
    }
    return false;
  }
  return checkDdeFolder(folder, error);
}

// --- items and topics ---

QStringList DdeServerItem::lines() const {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
  QStringList out = text_.split(breaks);
  if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  return out;
}

void DdeServerItem::setLines(const QStringList& lines) { text_ = lines.join(QStringLiteral("\r\n")); }

DdeServerTopic::~DdeServerTopic() = default;

DdeServerItem* DdeServerTopic::addItem(const QString& name, const QString& text) {
  if (DdeServerItem* existing = item(name)) return existing;
  items_.push_back(std::unique_ptr<DdeServerItem>(new DdeServerItem(name, text)));
  return items_.back().get();
}

DdeServerItem* DdeServerTopic::item(const QString& name) const {
  for (const auto& i : items_) {
    if (i->name().compare(name, Qt::CaseInsensitive) == 0) return i.get();
  }
  return nullptr;
}

// --- line buffer ---

void DdeLineBuffer::append(const QByteArray& bytes) {
  const qsizetype nl = bytes.lastIndexOf('\n');
  if (nl >= 0) whole_ = data_.size() + nl + 1;
  data_ += bytes;
}

bool DdeLineBuffer::takeLine(QByteArray* line) {
  if (whole_ == 0) return false;
  const qsizetype nl = data_.indexOf('\n');
  if (nl + 1 == data_.size()) {
    // The only line: handed over without a copy.
    *line = std::move(data_);
    line->chop(1);
    clear();
    return true;
  }
  *line = data_.left(nl);
  data_.remove(0, nl + 1);
  whole_ -= nl + 1;
  // What a long line left behind goes back to the system.
  if (data_.capacity() > 2 * data_.size() + 65536) data_.squeeze();
  return true;
}

void DdeLineBuffer::clear() {
  data_ = QByteArray();
  whole_ = 0;
}

// --- server ---

struct DdeServer::Conversation {
  QPointer<QLocalSocket> socket;
  DdeLineBuffer buffer;
  DdeServerTopic* topic = nullptr;  // set by a successful connect
  bool peerGone = false;            // the client closed; its remaining messages are still handled
  bool closed = false;              // dropped: nothing more is read or written

  ~Conversation() {
    if (socket) {
      socket->disconnect();
      socket->abort();
      socket->deleteLater();
    }
  }
};

struct DdeServer::Answer {
  bool ok = true;
  QString text;            // the error, or the data of a request
  bool withData = false;   // ok with "data"
  bool thenClose = false;  // the conversation ends after the answer
};

DdeServer::DdeServer(const QString& service, QObject* parent) : QObject(parent), service_(service) {}

DdeServer::~DdeServer() { stop(); }

DdeServerTopic* DdeServer::addTopic(const QString& name) {
  if (DdeServerTopic* existing = topic(name)) return existing;
  topics_.push_back(std::unique_ptr<DdeServerTopic>(new DdeServerTopic(name)));
  return topics_.back().get();
}

DdeServerTopic* DdeServer::topic(const QString& name) const {
  for (const auto& t : topics_) {
    if (t->name().compare(name, Qt::CaseInsensitive) == 0) return t.get();
  }
  return nullptr;
}

bool DdeServer::isRunning() const { return listener_ && listener_->isListening(); }

int DdeServer::conversationCount() const { return int(conversations_.size()); }

bool DdeServer::start() {
  if (isRunning()) return true;
  error_.clear();
  auto fail = [&](const QString& why) {
    error_ = QStringLiteral("Cannot start the DDE service %1: %2").arg(quoted(service_), why);
    return false;
  };
  if (const QString p = socketProblem(service_); !p.isEmpty()) return fail(p);
  QString why;
  if (!prepareDdeFolder(&why)) return fail(why);

  const QString path = socketPath();
  switch (socketState(path)) {
    case SocketState::Missing: break;
    case SocketState::Other: return fail(QStringLiteral("%1 is in the way and is not a socket.").arg(quoted(path)));
    case SocketState::Socket:
      if (someoneListens(path)) return fail(QStringLiteral("a server of this service is already running."));
      if (!QLocalServer::removeServer(path))
        return fail(QStringLiteral("cannot remove the socket %1 left behind by an earlier server.").arg(quoted(path)));
      break;
  }

  auto* listener = new QLocalServer(this);
  if (!listener->listen(path)) {
    const bool inUse = listener->serverError() == QAbstractSocket::AddressInUseError;
    const QString reason =
        inUse ? QStringLiteral("a server of this service is already running.") : listener->errorString();
    delete listener;
    return fail(reason);
  }
  listener_ = listener;
  connect(listener_, &QLocalServer::newConnection, this, &DdeServer::onNewConnection);
  runningServers().add(this, path);
  return true;
}

void DdeServer::stop() {
  const auto conversations = std::move(conversations_);
  conversations_.clear();
  for (const auto& c : conversations) c->closed = true;
  if (listener_) {
    runningServers().remove(this);
    listener_->disconnect(this);
    listener_->close();  // removes the socket file
    listener_->deleteLater();
    listener_ = nullptr;
  }
}

void DdeServer::onNewConnection() {
  while (listener_ && listener_->hasPendingConnections()) {
    QLocalSocket* socket = listener_->nextPendingConnection();
    socket->setParent(nullptr);
    socket->setReadBufferSize(kSocketReadBuffer);
    auto c = std::make_shared<Conversation>();
    c->socket = socket;
    conversations_.push_back(c);
    std::weak_ptr<Conversation> weak = c;
    connect(socket, &QLocalSocket::readyRead, this, [this, weak] {
      if (auto c = weak.lock()) onReadyRead(c);
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, weak] {
      if (auto c = weak.lock()) onDisconnected(c);
    });
    onReadyRead(c);  // bytes that came with the connection
  }
}

void DdeServer::onReadyRead(const std::shared_ptr<Conversation>& c) {
  if (c->closed || !c->socket) return;
  receive(c);
  keepWithinBudget();
  drain();
}

void DdeServer::onDisconnected(const std::shared_ptr<Conversation>& c) {
  if (c->closed) return;
  if (!receive(c)) return;
  c->peerGone = true;
  if (!c->buffer.hasLine()) {
    dropConversation(c);
    return;
  }
  keepWithinBudget();
  drain();
}

bool DdeServer::receive(const std::shared_ptr<Conversation>& c) {
  c->buffer.append(readAvailable(c->socket));
  if (c->buffer.unfinished() <= kMaxMessageBytes) return true;
  refuseAndClose(c, QStringLiteral("the message is longer than %1 bytes").arg(kMaxMessageBytes));
  return false;
}

void DdeServer::keepWithinBudget() {
  // What a conversation holds: the messages it sent that wait, and the answers it has not taken yet.
  const auto held = [](const Conversation& c) { return c.buffer.size() + (c.socket ? c.socket->bytesToWrite() : 0); };
  for (;;) {
    qsizetype total = 0;
    std::shared_ptr<Conversation> largest;
    for (const auto& c : conversations_) {
      if (c->closed) continue;
      total += held(*c);
      if (!largest || held(*c) > held(*largest)) largest = c;
    }
    if (total <= kWaitingBytesBudget || !largest) return;
    refuseAndClose(largest, QStringLiteral("the server cannot hold a message this long while other messages wait"));
  }
}

void DdeServer::refuseAndClose(const std::shared_ptr<Conversation>& c, const QString& why) {
  c->buffer.clear();
  if (c->socket && c->socket->bytesToWrite() > 0) {
    // A client that does not take its answers would not read this one either: the conversation ends at
    // once, and its unsent answers with it.
    QLocalSocket* socket = c->socket;
    c->socket = nullptr;
    dropConversation(c);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    return;
  }
  reply(c, Answer{false, why, false, true});
  if (!c->closed) dropConversation(c);  // the socket was gone already
}

void DdeServer::dropConversation(const std::shared_ptr<Conversation>& c) {
  c->closed = true;
  std::erase(conversations_, c);
}

void DdeServer::drain() {
  if (busy_) return;  // the message being handled comes first; drain() runs again after it
  const QPointer<DdeServer> self(this);
  for (;;) {
    std::shared_ptr<Conversation> next;
    QByteArray line;
    for (const auto& c : conversations_) {
      if (!c->closed && c->buffer.takeLine(&line)) {
        next = c;
        break;
      }
    }
    if (!next) return;
    // Conversations take turns.
    std::erase(conversations_, next);
    conversations_.push_back(next);

    busy_ = true;
    const Answer answer = handle(next, std::move(line));
    if (!self) return;
    reply(next, answer);
    busy_ = false;
    keepWithinBudget();  // the answer may be one the client is slow to take
    if (!next->closed && next->peerGone && !next->buffer.hasLine()) dropConversation(next);
  }
}

DdeServer::Answer DdeServer::handle(const std::shared_ptr<Conversation>& c, QByteArray line) {
  auto refuse = [](const QString& why, bool thenClose = false) { return Answer{false, why, false, thenClose}; };
  QJsonObject message;
  const bool parsed = parseObject(line, &message);
  line = QByteArray();
  if (!parsed) return refuse(QStringLiteral("the message is not a JSON object"), true);
  const QString op = message.value(QLatin1String("op")).toString();
  const QJsonValue topicValue = message.value(QLatin1String("topic"));
  const QJsonValue itemValue = message.value(QLatin1String("item"));
  const QJsonValue dataValue = message.value(QLatin1String("data"));

  if (op == QLatin1String("connect")) {
    if (c->topic) return refuse(QStringLiteral("the conversation is open already"));
    if (!topicValue.isString()) return refuse(QStringLiteral("the connect message names no topic"), true);
    DdeServerTopic* t = topic(topicValue.toString());
    if (!t) return refuse(QStringLiteral("unknown topic %1").arg(quoted(topicValue.toString())), true);
    c->topic = t;
    return {};
  }
  if (op != QLatin1String("poke") && op != QLatin1String("request") && op != QLatin1String("execute"))
    return refuse(QStringLiteral("unknown operation %1").arg(quoted(op)), true);
  if (!c->topic) return refuse(QStringLiteral("no topic is connected"), true);

  DdeServerItem* item = nullptr;
  if (op != QLatin1String("execute")) {
    if (!itemValue.isString()) return refuse(QStringLiteral("the message names no item"));
    item = c->topic->item(itemValue.toString());
    if (!item) return refuse(QStringLiteral("unknown item %1").arg(quoted(itemValue.toString())));
  }
  if (op == QLatin1String("request")) return {true, item->text(), true, false};
  if (!dataValue.isString()) return refuse(QStringLiteral("the message carries no data"));
  const QString data = dataValue.toString();

  // The handlers run as copies: they may replace themselves, or stop the server, while they run.
  try {
    if (op == QLatin1String("poke")) {
      item->setText(data);
      if (const DdeServerItem::PokeHandler handler = item->onPoke_) handler(data);
      return {};
    }
    const DdeServerTopic::ExecuteHandler handler = c->topic->onExecute_;
    if (!handler) return refuse(QStringLiteral("the topic carries out no commands"));
    if (!handler(data)) return refuse(QStringLiteral("the command was not carried out"));
    return {};
  } catch (const std::exception& e) {
    return refuse(QStringLiteral("the %1 failed: %2").arg(op, QString::fromLocal8Bit(e.what())));
  } catch (...) {
    return refuse(QStringLiteral("the %1 failed").arg(op));
  }
}

void DdeServer::reply(const std::shared_ptr<Conversation>& c, const Answer& answer) {
  if (c->closed || !c->socket) return;
  QPointer<QLocalSocket> socket = c->socket;
  if (socket->state() == QLocalSocket::ConnectedState) {
    QJsonObject message{{QStringLiteral("ok"), answer.ok}};
    if (!answer.ok) {
      message.insert(QStringLiteral("error"), answer.text);
    } else if (answer.withData) {
      message.insert(QStringLiteral("data"), answer.text);
    }
    socket->write(encodeLine(message));
    socket->flush();
  }
  if (answer.thenClose && socket && !c->closed) {
    // The socket closes once the answer is written, then goes.
    c->socket = nullptr;
    dropConversation(c);
    socket->disconnect(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromServer();
    if (socket && socket->state() == QLocalSocket::UnconnectedState) socket->deleteLater();
  }
}

// --- client ---

namespace {

// A wait longer than this shows the busy pointer; a shorter one passes unnoticed, and the pointer does not
// flicker at every quick answer.
constexpr qint64 kBusyAfterMs = 250;

// How long a started service program is given between two tries to reach it.
constexpr qint64 kServiceRetryMs = 100;

}  // namespace

// The busy pointer while a call has waited longer than an instant, until the call ends.
class DdeClientConv::Busy {
 public:
  Busy() { clock_.start(); }

  // The next stretch of a wait that may last `ms` more: it ends at the latest when the pointer is due, and
  // shows the pointer once it is.
  int stretch(qint64 ms) {
    ms = std::max<qint64>(ms, 0);
    if (pointer_) return int(ms);
    const qint64 due = kBusyAfterMs - clock_.elapsed();
    if (due > 0) return int(std::min(ms, due));
    pointer_.emplace();
    return int(ms);
  }

 private:
  QElapsedTimer clock_;
  std::optional<BusyPointer> pointer_;
};

// Every wait of a call is on the conversation's own socket (or a plain sleep while a started service
// program comes up): no event loop turns, so no other code of the program runs during a call, and neither
// close() nor the destruction of the conversation can come while one waits.

DdeClientConv::DdeClientConv() = default;

DdeClientConv::~DdeClientConv() { dropSocket(); }

void DdeClientConv::setTimeouts(int connectMs, int transactionMs) {
  connectMs_ = connectMs;
  transactionMs_ = transactionMs;
}

void DdeClientConv::setServiceApplication(const QString& program, const QStringList& arguments, int waitMs) {
  serviceProgram_ = program;
  serviceArguments_ = arguments;
  serviceWaitMs_ = waitMs;
}

bool DdeClientConv::isOpen() const { return open_ && socket_ && socket_->state() == QLocalSocket::ConnectedState; }

bool DdeClientConv::fail(const QString& error) {
  error_ = error;
  return false;
}

void DdeClientConv::dropSocket() {
  open_ = false;
  buffer_.clear();
  if (socket_) {
    socket_->abort();
    socket_.reset();
  }
}

void DdeClientConv::close() { dropSocket(); }

bool DdeClientConv::tryConnect(const QString& path, Busy& busy) {
  const QString noServer = noServerFor(service_);
  const QString folder = ddeFolder();
  struct stat st;
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return fail(noServer);
  if (QString why; !checkDdeFolder(folder, &why)) return fail(why);
  if (socketState(path) != SocketState::Socket) return fail(noServer);
  socket_ = std::make_unique<QLocalSocket>();
  socket_->connectToServer(path);
  QElapsedTimer clock;
  clock.start();
  while (socket_->state() == QLocalSocket::ConnectingState && clock.elapsed() < connectMs_)
    socket_->waitForConnected(busy.stretch(connectMs_ - clock.elapsed()));
  if (socket_->state() == QLocalSocket::ConnectedState) return true;
  const auto error = socket_->error();
  if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError) {
    error_ = noServer;
  } else if (socket_->state() == QLocalSocket::ConnectingState) {
    error_ = QStringLiteral("The DDE service %1 did not accept the conversation within %2 ms.")
                 .arg(quoted(service_))
                 .arg(connectMs_);
  } else {
    error_ = QStringLiteral("Cannot reach the DDE service %1: %2").arg(quoted(service_), socket_->errorString());
  }
  dropSocket();
  return false;
}

bool DdeClientConv::open(const QString& service, const QString& topic) {
  dropSocket();
  error_.clear();
  service_ = service;
  topic_ = topic;
  if (const QString p = socketProblem(service); !p.isEmpty()) return fail(p);
  const QString path = ddeSocketPath(service);
  // This thread's own server would answer only after the wait for its answer had ended: the conversation
  // is refused as one that no server takes, and no program is started for it.
  if (runningServers().answersHere(path)) return fail(noServerFor(service_));

  Busy busy;
  bool connected = tryConnect(path, busy);
  if (!connected && !serviceProgram_.isEmpty()) {
    // Start the service's program, then give it time to come up.
    const QString noAnswer = error_;
    QString launchError;
    if (!launch(serviceProgram_, serviceArguments_, &launchError))
      return fail(noAnswer + QLatin1Char(' ') + launchError);
    QElapsedTimer clock;
    clock.start();
    while (!connected && clock.elapsed() < serviceWaitMs_) {
      QThread::msleep(busy.stretch(std::min(kServiceRetryMs, serviceWaitMs_ - clock.elapsed())));
      connected = tryConnect(path, busy);
    }
  }
  if (!connected) return false;

  QJsonObject answer;
  if (!transact({{QStringLiteral("op"), QStringLiteral("connect")}, {QStringLiteral("topic"), topic}}, &answer,
                connectMs_, busy)) {
    return false;
  }
  if (!answer.value(QLatin1String("ok")).toBool()) {
    dropSocket();
    return fail(QStringLiteral("The DDE service %1 refused the topic %2: %3.")
                    .arg(quoted(service_), quoted(topic_), answer.value(QLatin1String("error")).toString()));
  }
  open_ = true;
  return true;
}

bool DdeClientConv::transact(const QJsonObject& message, QJsonObject* answer, int timeoutMs, Busy& busy) {
  if (!socket_) return fail(QStringLiteral("No DDE conversation is open."));
  if (socket_->state() != QLocalSocket::ConnectedState) {
    // The server ended the conversation since the last call (this thread's event loop saw it go).
    dropSocket();
    return fail(QStringLiteral("The DDE service %1 closed the conversation.").arg(quoted(service_)));
  }
  buffer_.clear();
  socket_->write(encodeLine(message));
  socket_->flush();  // what the system does not take now goes out while the answer is awaited

  QElapsedTimer clock;
  clock.start();
  QByteArray line;
  for (;;) {
    buffer_.append(readAvailable(socket_.get()));
    if (buffer_.takeLine(&line)) break;
    if (buffer_.unfinished() > kMaxLine) {
      dropSocket();
      return fail(QStringLiteral("The DDE service %1 sent an answer too long to take.").arg(quoted(service_)));
    }
    if (socket_->state() != QLocalSocket::ConnectedState) {
      dropSocket();
      return fail(QStringLiteral("The DDE service %1 closed the conversation.").arg(quoted(service_)));
    }
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0) {
      dropSocket();
      return fail(
          QStringLiteral("The DDE service %1 did not answer within %2 ms.").arg(quoted(service_)).arg(timeoutMs));
    }
    socket_->waitForReadyRead(busy.stretch(left));
  }
  if (!parseObject(line, answer) || !answer->value(QLatin1String("ok")).isBool()) {
    dropSocket();
    return fail(QStringLiteral("The DDE service %1 gave an answer that cannot be read.").arg(quoted(service_)));
  }
  return true;
}

std::optional<QJsonObject> DdeClientConv::call(const QJsonObject& message, const QString& what) {
  if (!open_) {
    fail(QStringLiteral("No DDE conversation is open."));
    return std::nullopt;
  }
  Busy busy;
  QJsonObject answer;
  if (!transact(message, &answer, transactionMs_, busy)) return std::nullopt;
  if (!answer.value(QLatin1String("ok")).toBool()) {
    fail(QStringLiteral("The DDE service %1 refused %2: %3.")
             .arg(quoted(service_), what, answer.value(QLatin1String("error")).toString()));
    return std::nullopt;
  }
  return answer;
}

bool DdeClientConv::poke(const QString& item, const QString& data) {
  return call({{QStringLiteral("op"), QStringLiteral("poke")},
               {QStringLiteral("item"), item},
               {QStringLiteral("data"), data}},
              QStringLiteral("the poke of %1").arg(quoted(item)))
      .has_value();
}

std::optional<QString> DdeClientConv::request(const QString& item) {
  const auto answer = call({{QStringLiteral("op"), QStringLiteral("request")}, {QStringLiteral("item"), item}},
                           QStringLiteral("the request of %1").arg(quoted(item)));
  if (!answer) return std::nullopt;
  return answer->value(QLatin1String("data")).toString();
}

bool DdeClientConv::execute(const QString& command) {
  return call({{QStringLiteral("op"), QStringLiteral("execute")}, {QStringLiteral("data"), command}},
              QStringLiteral("the command"))
      .has_value();
}

}  // namespace platform
