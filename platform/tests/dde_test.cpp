/*
 * Tests a local-socket messaging layer modelled on DDE. A DdeServer offers topics that hold items,
 * and it listens on one socket per service in a per-user folder. Clients open a conversation on a
 * topic and then poke, request or execute. Every message is one compact JSON line with an "op"
 * field, and each is answered by a line carrying "ok" and, where needed, "data" or "error". The
 * tests drive the server through the library clients, through raw sockets and through the
 * command-line tool. They check ordering while a handler runs a nested event loop, blocking waits,
 * time-outs, starting a service program, folder and name safety, and limits on what clients may
 * send or leave unread.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ipc/dde.h"
#include "testing/peers.h"
#include "testing/process.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::DdePeer;
using testing::folders;
using testing::kPatienceMs;
using testing::script;
using testing::waitUntil;

// Runs the event loop for `ms`, as a modal window in a handler would.
void pump(int ms) {
  // The loop quits from a single-shot timer that the loop itself owns. Until then, timers, socket
  // events and queued calls all run nested inside whatever handler called this.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// lstat reports a symbolic link's own mode rather than its target's. A missing path gives -1. The
// 07777 mask keeps the permission and special bits and drops the file-type bits, so a folder made
// private compares equal to 0700.
int fileMode(const QString& path) {
  struct stat st;
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 07777);
}

// A socket file with no one behind it, as a server that crashed leaves it.
void makeStaleSocket(const QString& path) {
  // bind creates the socket file, and closing without listen or unlink leaves that file behind
  // with nothing accepting on it. The ASSERT macros here return only from this helper, not from
  // the calling test.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  // addr is zero-initialised and at most size-1 bytes are copied, so the path always ends in NUL.
  // A longer path is cut short.
  std::strncpy(addr.sun_path, encoded.constData(), sizeof(addr.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0) << std::strerror(errno);
  ::close(fd);
}

// The server reads one message per newline-ended line. For example,
// {"op":"connect","topic":"av_files"} goes out followed by a newline.
QByteArray line(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; }

// Whether the other side has closed the connection, seen without reading what the socket still holds.
bool closedByPeer(const QLocalSocket& socket) {
  // POLLRDHUP shows that the peer shut its side even while unread bytes are still queued, which a
  // POLLIN check would hide. A timeout of 0 makes this a check that never blocks, and POLLHUP is
  // reported whether or not it was asked for.
  pollfd p{int(socket.socketDescriptor()), POLLRDHUP, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP)) != 0;
}

// The command server's shape: service "TestSrv" (or another), topic "av_files", item "av_command"; pokes and
// commands are recorded.
struct Served {
  // Members initialise in declaration order, so server is built, with the constructor's service
  // name, before topic and item use it.
  DdeServer server;
  DdeServerTopic* topic = server.addTopic(QStringLiteral("av_files"));
  // The trailing space of this starting text is part of the value that many tests compare against.
  DdeServerItem* item = topic->addItem(QStringLiteral("av_command"), QStringLiteral("Awaiting Commands "));
  QStringList pokes;
  QStringList commands;

  // The handlers are set before start() so that no message arrives while they are unset. EXPECT is
  // used because a constructor cannot return from the test. The service is "TestSrv" while clients
  // say "testsrv", because service names ignore case.
  explicit Served(const QString& service = QStringLiteral("TestSrv")) : server(service) {
    item->setOnPoke([this](const QString& data) { pokes << data; });
    topic->setOnExecute([this](const QString& command) {
      commands << command;
      return true;
    });
    EXPECT_TRUE(server.start()) << server.errorString().toStdString();
  }
};

// Returns the same client so that a request can be chained onto it. A failed open is recorded but
// does not stop the test.
DdePeer& openedClient(DdePeer& client, const QString& service = QStringLiteral("testsrv"),
                      const QString& topic = QStringLiteral("av_files")) {
  EXPECT_TRUE(client.open(service, topic)) << client.errorString().toStdString();
  return client;
}

// --- round trips ---

TEST(Dde, PokeAnswersAfterItsHandlerSoARequestReadsTheFinalValue) {
  Served s;
  QStringList linesDuringHandler;
  s.item->setOnPoke([&](const QString& data) {
    s.pokes << data;
    // lines() splits at the CR LF, so the handler sees two lines.
    linesDuringHandler = s.item->lines();  // the item holds the poked text while the handler runs
    pump(30);                              // as a question to the user would
    // setLines joins with CR LF, and that joined text is what the request at 122 reads back.
    s.item->setLines({QStringLiteral("/w/a.htm,0"), QStringLiteral(",1")});
  });

  DdePeer client;
  // The topic is spelled "AV_Files" and the item "AV_COMMAND" at 118, so the test also checks that
  // topic and item names ignore case.
  openedClient(client, QStringLiteral("testsrv"), QStringLiteral("AV_Files"));
  EXPECT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("Awaiting Commands "));
  // The poke returns only after the handler, including its nested pump, has finished. That is why
  // the request after it sees the value set at the end of the handler.
  ASSERT_TRUE(client.poke(QStringLiteral("AV_COMMAND"), QStringLiteral("LIST\r\nsecond line")))
      << client.errorString().toStdString();
  EXPECT_EQ(s.pokes, QStringList{QStringLiteral("LIST\r\nsecond line")});
  EXPECT_EQ(linesDuringHandler, (QStringList{QStringLiteral("LIST"), QStringLiteral("second line")}));
  EXPECT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("/w/a.htm,0\r\n,1"));

  // The CR LF at the end of the command reaches the handler unchanged.
  ASSERT_TRUE(client.execute(QStringLiteral("[CreateGroup(Arvolt32)]\r\n")));
  EXPECT_EQ(s.commands, QStringList{QStringLiteral("[CreateGroup(Arvolt32)]\r\n")});
  EXPECT_TRUE(client.isOpen());
}

TEST(Dde, TextOfAnyKindCrossesUnchanged) {
  Served s;
  // This item has no poke handler, so the test expects the poked text itself to become the item's
  // text.
  DdeServerItem* echo = s.topic->addItem(QStringLiteral("echo"));
  DdePeer client;
  openedClient(client);
  // The texts cover a null string, escapes and control characters, every kind of line break, a
  // character outside the BMP, and text shaped like protocol JSON lines that must stay data. They
  // also include 100000 characters.
  const QString texts[] = {QString(),
                           QStringLiteral("quote \" backslash \\ tab \t"),
                           QStringLiteral("lines\r\nand\nbare\rbreaks\r\n"),
                           QStringLiteral("äß€ \U0001F600"),
                           QStringLiteral("{\"op\":\"execute\",\"data\":\"x\"}\n{\"op\":\"poke\"}"),
                           QString(100000, QLatin1Char('x'))};
  for (const QString& text : texts) {
    ASSERT_TRUE(client.poke(QStringLiteral("echo"), text)) << client.errorString().toStdString();
    EXPECT_EQ(echo->text(), text);
    EXPECT_EQ(client.request(QStringLiteral("echo")), text);
  }
}

TEST(Dde, ItemLines) {
  // The server is never started, which shows that items split and join text without any
  // conversation.
  DdeServer server(QStringLiteral("x"));
  DdeServerItem* item = server.addTopic(QStringLiteral("t"))->addItem(QStringLiteral("i"));
  const struct {
    QString text;
    QStringList lines;
  } cases[] = {
      {QString(), {}},
      {QStringLiteral("one"), {QStringLiteral("one")}},
      {QStringLiteral("one\r\n"), {QStringLiteral("one")}},
      {QStringLiteral("a\r\nb\nc\rd"),
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
      {QStringLiteral("\r\nb"), {QString(), QStringLiteral("b")}},
  };
  for (const auto& c : cases) {
    item->setText(c.text);
    EXPECT_EQ(item->lines(), c.lines) << c.text.toStdString();
  }
  item->setLines({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_EQ(item->text(), QStringLiteral("a\r\nb"));
}

TEST(Dde, RefusalsAreReportedAndKeepTheConversation) {
  Served s;
  s.server.addTopic(QStringLiteral("silent"));  // no execute handler
  DdeServerItem* failing = s.topic->addItem(QStringLiteral("failing"));
  // An exception from a poke handler is expected to come back to the client as an error that
  // contains its message.
  failing->setOnPoke([](const QString&) { throw std::runtime_error("disk full"); });

  DdePeer client;
  // A call made before any open fails on the client side.
  EXPECT_FALSE(client.poke(QStringLiteral("av_command"), QStringLiteral("LIST")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("No DDE conversation is open")));

  EXPECT_FALSE(client.open(QStringLiteral("testsrv"), QStringLiteral("nope")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("unknown topic \"nope\"")))
      << client.errorString().toStdString();
  EXPECT_FALSE(client.isOpen());

  openedClient(client);
  EXPECT_FALSE(client.poke(QStringLiteral("nothing"), QStringLiteral("x")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("unknown item \"nothing\"")));
  EXPECT_FALSE(client.request(QStringLiteral("nothing")).has_value());
  EXPECT_FALSE(client.poke(QStringLiteral("failing"), QStringLiteral("x")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("disk full")));
  // An execute handler that returns false is reported as a command not carried out.
  s.topic->setOnExecute([](const QString&) { return false; });
  EXPECT_FALSE(client.execute(QStringLiteral("[Bad()]")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("not carried out")));
  // Still open and answering.
  EXPECT_TRUE(client.isOpen());
  EXPECT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("Awaiting Commands "));

  // Opening again on a client that is already open switches it to the new topic. This topic was
  // added without an execute handler.
  ASSERT_TRUE(client.open(QStringLiteral("testsrv"), QStringLiteral("silent")));
  EXPECT_FALSE(client.execute(QStringLiteral("[CreateGroup(X)]")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("carries out no commands")));
}

TEST(Dde, ServerAnswersMalformedMessagesAndClosesThem) {
  Served s;
  const struct {
    QByteArray send;
    QString error;
  } cases[] = {
      {"not json\n", QStringLiteral("not a JSON object")},
      {"{\"op\":\"request\",\"item\":\"av_command\"}\n", QStringLiteral("no topic is connected")},
      {"{\"op\":\"advise\"}\n", QStringLiteral("unknown operation")},
      {"{\"op\":\"connect\"}\n", QStringLiteral("names no topic")},
  };
  // Each case uses a fresh raw socket. The server must answer the bad line once, with ok false,
  // and then close that connection.
  for (const auto& c : cases) {
    QLocalSocket raw;
    raw.connectToServer(s.server.socketPath());
    ASSERT_TRUE(raw.waitForConnected(kPatienceMs));
    raw.write(c.send);
    raw.flush();
    ASSERT_TRUE(waitUntil([&] { return raw.canReadLine(); })) << c.send.toStdString();
    const QJsonObject answer = QJsonDocument::fromJson(raw.readLine()).object();
    EXPECT_EQ(answer.value(QLatin1String("ok")), false);
    EXPECT_TRUE(answer.value(QLatin1String("error")).toString().contains(c.error)) << c.send.toStdString();
    EXPECT_TRUE(waitUntil([&] { return raw.state() == QLocalSocket::UnconnectedState; })) << c.send.toStdString();
  }
  // The closed connections must leave the conversation count. The next lines show that a normal
  // client is still served.
  EXPECT_TRUE(waitUntil([&] { return s.server.conversationCount() == 0; }));
  DdePeer client;
  EXPECT_TRUE(openedClient(client).request(QStringLiteral("av_command")).has_value());
}

// --- one message at a time ---

TEST(Dde, MessagesWaitWhileAHandlerRuns) {
  Served s;
  // Two conversations driven by hand, so that the test sees when each answer comes.
  QLocalSocket poker, other;
  // Both raw sockets open the conversation first, and readLine discards each connect answer. That
  // leaves only the answers to the poke and the request to watch.
  for (QLocalSocket* raw : {&poker, &other}) {
    raw->connectToServer(s.server.socketPath());
    ASSERT_TRUE(raw->waitForConnected(kPatienceMs));
    raw->write(line({{"op", "connect"}, {"topic", "av_files"}}));
    ASSERT_TRUE(waitUntil([&] { return raw->canReadLine(); }));
    raw->readLine();
  }

  bool answeredDuringHandler = true;
  // While this handler pumps the loop, the request sent on `other` and the answer to the poke
  // itself must both stay held back. The request's answer then carries "TRUE", the text set at the
  // very end of the handler, which proves it was handled only after the handler returned.
  s.item->setOnPoke([&](const QString&) {
    s.item->setText(QStringLiteral("FALSE"));
    other.write(line({{"op", "request"}, {"item", "av_command"}}));
    other.flush();
    pump(100);  // as a question to the user would
    answeredDuringHandler = poker.bytesAvailable() > 0 || other.bytesAvailable() > 0;
    s.item->setText(QStringLiteral("TRUE"));
  });
  poker.write(line({{"op", "poke"}, {"item", "av_command"}, {"data", "OPEN,/a.htm"}}));
  poker.flush();
  ASSERT_TRUE(waitUntil([&] { return poker.canReadLine() && other.canReadLine(); }));
  EXPECT_FALSE(answeredDuringHandler);
  EXPECT_EQ(QJsonDocument::fromJson(poker.readLine()).object(), (QJsonObject{{"ok", true}}));
  EXPECT_EQ(QJsonDocument::fromJson(other.readLine()).object(), (QJsonObject{{"ok", true}, {"data", "TRUE"}}));
}

TEST(Dde, ClientThatLeavesDoesNotStopTheServer) {
  Served s;
  // A client that pokes and goes without waiting: the poke is still carried out.
  {
    QLocalSocket raw;
    raw.connectToServer(s.server.socketPath());
    ASSERT_TRUE(raw.waitForConnected(kPatienceMs));
    raw.write(line({{"op", "connect"}, {"topic", "av_files"}}) +
              line({{"op", "poke"}, {"item", "av_command"}, {"data", "INSERT,gone"}}));
    raw.flush();
    raw.disconnectFromServer();
  }
  EXPECT_TRUE(waitUntil([&] { return s.pokes.size() == 1; }));
  EXPECT_EQ(s.pokes.value(0), QStringLiteral("INSERT,gone"));

  // A client that goes while its poke's handler runs.
  auto raw = std::make_unique<QLocalSocket>();
  raw->connectToServer(s.server.socketPath());
  ASSERT_TRUE(raw->waitForConnected(kPatienceMs));
  s.item->setOnPoke([&](const QString& data) {
    s.pokes << data;
    raw.reset();
    pump(30);
  });
  raw->write(line({{"op", "connect"}, {"topic", "av_files"}}) +
             line({{"op", "poke"}, {"item", "av_command"}, {"data", "CLOSE,x"}}));
  raw->flush();
  EXPECT_TRUE(waitUntil([&] { return s.pokes.size() == 2; }));
  // The dropped client's conversation must be removed even though it vanished while its handler
  // ran.
  EXPECT_TRUE(waitUntil([&] { return s.server.conversationCount() == 0; }));

  DdePeer client;
  // This handler does not set any text, so the request reads the poked text that the item took on.
  EXPECT_EQ(openedClient(client).request(QStringLiteral("av_command")), QStringLiteral("CLOSE,x"));
}

// A client in this thread and its server in another: while a call waits for its answer, nothing else of
// this thread runs (no timer, posted call or deletion, nor a message that another program sends to this
// thread's own server meanwhile); all of that comes once the call has returned.
TEST(Dde, ACallRunsNothingElseOfItsThreadWhileItWaits) {
  // `own` lives in this thread and `other` talks to it from outside. `far` runs in another thread,
  // and its poke handler makes `other` poke `own` while this thread's client is still waiting for
  // far's answer.
  Served own;  // this program's own server
  testing::PlainDdeConversation other(QStringLiteral("TestSrv"), QStringLiteral("av_files"));
  ASSERT_TRUE(other.isOpen());
  testing::Apart<Served> far(QStringLiteral("Far"));
  far.call([&](Served& s) {
    // The handler captures a pointer to far's Served, which stays alive in far's thread for as
    // long as `far` exists.
    s.item->setOnPoke([served = &s, &other](const QString& data) {
      served->pokes << data;
      other.send({{"op", "poke"}, {"item", "av_command"}, {"data", "CLOSE,/w/a.htm"}});
    });
  });
  DdeClientConv client;
  ASSERT_TRUE(client.open(QStringLiteral("Far"), QStringLiteral("av_files"))) << client.errorString().toStdString();

  bool timerFired = false, postedRan = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] { timerFired = true; });
  // A zero-time timer, a queued call and a deferred deletion are all made pending before the poke.
  // The checks at 323 to 327 expect none of them to have run when the poke returns.
  timer.start(0);
  QMetaObject::invokeMethod(
      &timer, [&] { postedRan = true; }, Qt::QueuedConnection);
  QPointer<QObject> doomed = new QObject;
  doomed->deleteLater();

  ASSERT_TRUE(client.poke(QStringLiteral("av_command"), QStringLiteral("LIST"))) << client.errorString().toStdString();
  EXPECT_FALSE(timerFired);
  EXPECT_FALSE(postedRan);
  EXPECT_FALSE(doomed.isNull());
  EXPECT_TRUE(own.pokes.isEmpty());
  EXPECT_FALSE(other.answerWaiting());

  // Only after other's answer has been read does the test expect own to have taken its poke and
  // the pending timer, queued call and deletion to have run.
  EXPECT_EQ(other.answer(), (QJsonObject{{"ok", true}}));
  EXPECT_EQ(own.pokes, QStringList{QStringLiteral("CLOSE,/w/a.htm")});
  EXPECT_TRUE(timerFired);
  EXPECT_TRUE(postedRan);
  EXPECT_TRUE(doomed.isNull());
  EXPECT_EQ(far.call([](Served& s) { return s.pokes; }), QStringList{QStringLiteral("LIST")});
}

// A call that waits longer than an instant shows the busy pointer meanwhile (in the program's thread, to
// the window system, which the headless tests have none of); the pointer goes when the call returns, also
// when it gave up on its answer.
TEST(Dde, TheBusyPointerOfASlowCallGoesWhenTheCallReturns) {
  testing::Apart<Served> far(QStringLiteral("Far"));
  // The poke is answered only once the caller has given up on it, long after the pointer was due.
  std::atomic<bool> gaveUp = false;
  far.call([&](Served& s) {
    // The handler runs in far's thread and stalls until the caller has given up or the patience
    // time has passed, so this thread's call must end by time-out.
    s.item->setOnPoke([&](const QString&) {
      QElapsedTimer clock;
      clock.start();
      while (!gaveUp && clock.elapsed() < kPatienceMs) QThread::msleep(10);
    });
  });
  DdeClientConv client;
  // The first value bounds the open and the second bounds each call, which is why the error below
  // names 1000 ms.
  client.setTimeouts(kPatienceMs, 1000);
  ASSERT_TRUE(client.open(QStringLiteral("Far"), QStringLiteral("av_files"))) << client.errorString().toStdString();
  EXPECT_FALSE(client.poke(QStringLiteral("av_command"), QStringLiteral("LIST")));
  // This is set only after the poke has returned, so the handler ends soon afterwards and far can
  // shut down.
  gaveUp = true;
  EXPECT_EQ(client.errorString(), QStringLiteral("The DDE service \"Far\" did not answer within 1000 ms."));
  // No override cursor may be left behind after a call that timed out.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- failures without a server ---

TEST(Dde, NoServerFailsAtOnce) {
  // The setups cover a missing folder, a folder without a socket, and a socket file that nobody
  // listens on.
  const struct {
    const char* name;
    std::function<void()> setUp;
  } cases[] = {
      {"no folder", [] {}},
      {"no socket", [] { ASSERT_TRUE(prepareDdeFolder()); }},
      {"stale socket",
       [] {
         ASSERT_TRUE(prepareDdeFolder());
         makeStaleSocket(ddeSocketPath(QStringLiteral("nobody")));
       }},
  };
  for (const auto& c : cases) {
    // Each case starts from no folder at all, and setUp then builds the case's state.
    QDir(ddeFolder()).removeRecursively();
    c.setUp();
    DdeClientConv client;
    // With time-outs of a minute, finishing in under ten seconds shows that the failure came from
    // there being no listener, not from waiting.
    client.setTimeouts(60000, 60000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.open(QStringLiteral("Nobody"), QStringLiteral("av_files"))) << c.name;
    EXPECT_LT(clock.elapsed(), 10000) << c.name << ": waited for the time-out";
    // The socket was made for "nobody" while the service is asked for as "Nobody", which works
    // because of the lowercased file name.
    EXPECT_EQ(client.errorString(), QStringLiteral("No DDE server is running for the service \"Nobody\".")) << c.name;
    EXPECT_FALSE(client.isOpen());
  }
}

TEST(Dde, SilentServerTimesOut) {
  ASSERT_TRUE(prepareDdeFolder());
  // A listener that accepts connections but sends nothing unless answerConnect is set. The
  // accepted sockets are kept in the list so they stay open.
  QLocalServer mute;
  ASSERT_TRUE(mute.listen(ddeSocketPath(QStringLiteral("mute"))));
  QList<QLocalSocket*> accepted;
  bool answerConnect = false;
  QObject::connect(&mute, &QLocalServer::newConnection, [&] {
    QLocalSocket* socket = mute.nextPendingConnection();
    accepted << socket;
    if (answerConnect) {
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
        if (socket->readLine().contains("\"connect\"")) socket->write("{\"ok\":true}\n");
      });
    }
  });

  DdePeer client;
  client.setTimeouts(200, 200);
  // The first open gets no reply to its connect and must fail after the 200 ms open time-out.
  EXPECT_FALSE(client.open(QStringLiteral("mute"), QStringLiteral("t")));
  EXPECT_EQ(client.errorString(), QStringLiteral("The DDE service \"mute\" did not answer within 200 ms."));

  answerConnect = true;
  client.setTimeouts(kPatienceMs, 200);  // the connect is answered, the poke never
  ASSERT_TRUE(client.open(QStringLiteral("mute"), QStringLiteral("t"))) << client.errorString().toStdString();
  EXPECT_FALSE(client.poke(QStringLiteral("i"), QStringLiteral("d")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("did not answer within 200 ms")));
  // After a call times out the conversation is closed, so a late answer cannot be paired with a
  // later call, and the following request fails.
  EXPECT_FALSE(client.isOpen());  // a late answer must not be taken for the next one
  EXPECT_FALSE(client.request(QStringLiteral("i")).has_value());
}

TEST(Dde, ServiceApplicationIsStartedWhenNoServerAnswers) {
  // It comes up a little after the start.
  std::unique_ptr<Served> later;
  // The server appears 150 ms after the open begins. The open is expected to succeed once it is
  // up, with the launch of the given program and arguments recorded by the test script.
  QTimer::singleShot(150, [&] { later = std::make_unique<Served>(); });
  DdePeer client;
  // The last argument is how long the open waits for the started service to answer.
  client.setServiceApplication(QStringLiteral("/opt/testsrv/testsrv"), {QStringLiteral("-quiet")}, kPatienceMs);
  ASSERT_TRUE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files"))) << client.errorString().toStdString();
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, QStringLiteral("/opt/testsrv/testsrv"));
  EXPECT_EQ(script().launches[0].arguments, QStringList{QStringLiteral("-quiet")});
  client.close();
  later.reset();

  // It never comes up: the open fails after the wait.
  client.setServiceApplication(QStringLiteral("testsrv"), {}, 200);
  EXPECT_FALSE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files")));
  EXPECT_EQ(script().launches.size(), 2);

  // It cannot be started.
  script().launchSucceeds = false;
  EXPECT_FALSE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files")));
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("refused to start"))) << client.errorString().toStdString();

  // A server that answers is not started again.
  Served s;
  EXPECT_TRUE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files")));
  EXPECT_EQ(script().launches.size(), 3);
}

// A server of the caller's own thread could answer only after the caller's wait had ended (the caller turns
// no event loop meanwhile): a conversation with its service is refused at once, as one that no server
// takes, and no program is started for it. From another thread, as from another program, it answers.
TEST(Dde, AConversationWithAServerOfTheSameThreadIsRefusedAtOnce) {
  // `own` runs in this thread. Each case spells the service differently, and the third one also
  // names a program to start.
  Served own;
  const struct {
    QString service;
    QString program;
  } cases[] = {
      {QStringLiteral("TestSrv"), QString()},
      {QStringLiteral("TESTSRV"), QString()},
      {QStringLiteral("testsrv"), QStringLiteral("/opt/testsrv/testsrv")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service.toStdString());
    DdeClientConv client;
    client.setTimeouts(kPatienceMs, kPatienceMs);
    client.setServiceApplication(c.program, {}, kPatienceMs);
    // The open must be refused with the same message as when no server exists, and without
    // launching the program.
    EXPECT_FALSE(client.open(c.service, QStringLiteral("av_files")));
    EXPECT_EQ(client.errorString(), "No DDE server is running for the service \"" + c.service + "\".");
    EXPECT_FALSE(client.isOpen());
  }
  // processEvents lets `own` see any connection attempt. A count of 0 afterwards shows that no
  // conversation was ever made.
  testing::processEvents();
  EXPECT_EQ(own.server.conversationCount(), 0);
  EXPECT_TRUE(script().launches.isEmpty());

  // The same server does answer a DdePeer, the test's other client.
  DdePeer other;
  EXPECT_EQ(openedClient(other, QStringLiteral("TestSrv")).request(QStringLiteral("av_command")),
            QStringLiteral("Awaiting Commands "));

  // Once it has stopped, the service is another program's to offer.
  own.server.stop();
  testing::Apart<Served> far(QStringLiteral("TestSrv"));
  DdeClientConv client;
  ASSERT_TRUE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files"))) << client.errorString().toStdString();
  EXPECT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("Awaiting Commands "));
}

// --- folder, names, sockets ---

TEST(Dde, FolderFollowsTheRuntimeFolder) {
  // The folder is "dde" under XDG_RUNTIME_DIR, and each socket is named by the lowercased service
  // name.
  EXPECT_EQ(ddeFolder(), folders().runtime + QStringLiteral("/dde"));
  EXPECT_EQ(ddeSocketPath(QStringLiteral("ArVolt32")), folders().runtime + QStringLiteral("/dde/arvolt32"));
  const QString tmp = QStringLiteral("/tmp/dde-%1").arg(::getuid());
  // When the variable is unset or is a relative path, the folder falls back to /tmp/dde- followed
  // by the user id.
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(ddeFolder(), tmp);
  qputenv("XDG_RUNTIME_DIR", "relative/dir");
  EXPECT_EQ(ddeFolder(), tmp);
  // Restores the variable so that later tests see the runtime folder again.
  qputenv("XDG_RUNTIME_DIR", folders().runtime.toLocal8Bit());
}

TEST(Dde, ServerMakesAPrivateFolder) {
  // The test relies on starting without the folder, so that the server itself creates it.
  ASSERT_FALSE(QFileInfo::exists(ddeFolder()));
  Served s;
  // The server must create the folder with mode 0700, and stop() must remove its socket file.
  EXPECT_EQ(fileMode(ddeFolder()), 0700);
  EXPECT_TRUE(QFileInfo(ddeSocketPath(QStringLiteral("testsrv"))).exists());
  s.server.stop();
  EXPECT_FALSE(QFileInfo::exists(ddeSocketPath(QStringLiteral("testsrv"))));
}

TEST(Dde, FolderOthersCanUseIsRefused) {
  const QString dir = ddeFolder();
  const QString elsewhere = folders().scratch + QStringLiteral("/private");
  const struct {
    const char* name;
    std::function<void()> setUp;
    const char* reason;
    bool needsRoot;
  } cases[] = {
      {"mode 0755",
       [&] {
         // chmod follows mkdir so that the exact mode is set whatever the umask is. The same holds
         // for the other mode cases.
         QDir().mkdir(dir);
         ::chmod(QFile::encodeName(dir), 0755);
       },
       "open to other users (mode 0755)", false},
      {"mode 0770",
       [&] {
         QDir().mkdir(dir);
         ::chmod(QFile::encodeName(dir), 0770);
       },
       "open to other users (mode 0770)", false},
      {"mode 0701",
       [&] {
         QDir().mkdir(dir);
         ::chmod(QFile::encodeName(dir), 0701);
       },
       "open to other users (mode 0701)", false},
      {"a link",
       [&] {
         // The link points to a private 0700 folder, yet it must still be refused because the dde
         // path itself is a link.
         QDir().mkdir(elsewhere);
         ::chmod(QFile::encodeName(elsewhere), 0700);
         QFile::link(elsewhere, dir);
       },
       "is a symbolic link", false},
      {"a file", [&] { testing::writeFile(dir, "x"); }, "is not a folder", false},
      {"another user's",
       [&] {
         QDir().mkdir(dir);
         ::chmod(QFile::encodeName(dir), 0700);
         ASSERT_EQ(::chown(QFile::encodeName(dir), 65534, 65534), 0);
       },
       "belongs to another user", true},
  };
  for (const auto& c : cases) {
    // Handing a folder to another owner needs root, so that case is skipped otherwise.
    if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
    // Removes what any earlier case left at the path, whether a file, a link or a folder, and also
    // the link's target.
    QFile::remove(dir);
    QDir(dir).removeRecursively();
    QDir(elsewhere).removeRecursively();
    c.setUp();
    const int modeBefore = fileMode(dir);

    DdeServer server(QStringLiteral("TestSrv"));
    server.addTopic(QStringLiteral("av_files"));
    EXPECT_FALSE(server.start()) << c.name;
    EXPECT_FALSE(server.isRunning());
    EXPECT_TRUE(server.errorString().contains(dir)) << c.name << ": " << server.errorString().toStdString();
    EXPECT_TRUE(server.errorString().contains(QLatin1String(c.reason)))
        << c.name << ": " << server.errorString().toStdString();
    // Refusing must not change the folder's mode, and no socket may be created inside it.
    EXPECT_EQ(fileMode(dir), modeBefore) << c.name << ": the folder was changed";
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/testsrv"))) << c.name;

    // A client opening the same service must report the same reason as the server.
    DdeClientConv client;
    EXPECT_FALSE(client.open(QStringLiteral("TestSrv"), QStringLiteral("av_files"))) << c.name;
    EXPECT_TRUE(client.errorString().contains(QLatin1String(c.reason)))
        << c.name << ": " << client.errorString().toStdString();
  }
}

TEST(Dde, ServiceNamesIgnoreCase) {
  Served s;  // "TestSrv"
  // The socket file has the lowercased name, so a second server whose name differs only in case
  // finds the service taken.
  EXPECT_TRUE(QFileInfo(ddeFolder() + QStringLiteral("/testsrv")).exists());
  for (const QString& name : {QStringLiteral("TESTSRV"), QStringLiteral("testsrv"), QStringLiteral("tEsTsRv")}) {
    DdePeer client;
    EXPECT_TRUE(client.open(name, QStringLiteral("av_files"))) << name.toStdString();
  }

  DdeServer second(QStringLiteral("TESTSRV"));
  EXPECT_FALSE(second.start());
  EXPECT_EQ(second.errorString(),
            QStringLiteral("Cannot start the DDE service \"TESTSRV\": a server of this service is already running."));
  // The first goes on answering.
  DdePeer client;
  EXPECT_EQ(openedClient(client).request(QStringLiteral("av_command")), QStringLiteral("Awaiting Commands "));
}

TEST(Dde, StaleSocketIsReplacedButNothingElse) {
  ASSERT_TRUE(prepareDdeFolder());
  // A socket with nobody behind it at the service's path must not stop the server from starting in
  // its place.
  makeStaleSocket(ddeSocketPath(QStringLiteral("testsrv")));
  {
    Served s;
    ASSERT_TRUE(s.server.isRunning());
    DdePeer client;
    EXPECT_TRUE(openedClient(client).execute(QStringLiteral("[ShowGroup(X,1)]\r\n")));
    EXPECT_EQ(s.commands.size(), 1);
  }

  const QString path = ddeSocketPath(QStringLiteral("keep"));
  // A regular file at the socket path must make start fail and must be left as it was.
  testing::writeFile(path, "not a socket");
  DdeServer server(QStringLiteral("keep"));
  EXPECT_FALSE(server.start());
  EXPECT_TRUE(server.errorString().contains(QStringLiteral("not a socket"))) << server.errorString().toStdString();
  EXPECT_EQ(testing::readFile(path), QByteArray("not a socket"));
}

TEST(Dde, UnusableServiceNamesAreRefused) {
  // The names are empty, dot entries, a path climbing out of the folder, a separator, a newline,
  // and 200 characters. The last one makes a socket path longer than a Unix socket address can
  // hold. Both server and client must refuse each of them.
  for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../runtime"),
                              QStringLiteral("a/b"), QStringLiteral("a\nb"), QString(200, QLatin1Char('s'))}) {
    DdeServer server(name);
    EXPECT_FALSE(server.start()) << name.toStdString();
    DdeClientConv client;
    EXPECT_FALSE(client.open(name, QStringLiteral("t"))) << name.toStdString();
    EXPECT_FALSE(client.errorString().isEmpty());
  }
}

TEST(Dde, StopEndsTheConversations) {
  Served s;
  DdePeer client;
  openedClient(client);
  // stop() must end open conversations, so the client's next request fails with a message about
  // the closed conversation.
  s.server.stop();
  EXPECT_FALSE(s.server.isRunning());
  EXPECT_FALSE(client.request(QStringLiteral("av_command")).has_value());
  EXPECT_TRUE(client.errorString().contains(QStringLiteral("closed the conversation")))
      << client.errorString().toStdString();
  // It can start again.
  ASSERT_TRUE(s.server.start()) << s.server.errorString().toStdString();
  // openedClient reopens the same client after the restart.
  EXPECT_TRUE(openedClient(client).request(QStringLiteral("av_command")).has_value());
}

// --- clients that send more than the server will hold ---

// A client on a plain socket that opens the conversation and then sends one poke line of `length` bytes,
// a piece at a time as the server takes them, with or without its end. It reads what the server answers.
class LongLineClient {
 public:
  // The socket is made non-blocking so that step() never stalls the event loop. connected_ is
  // false if socket, connect or fcntl failed.
  LongLineClient(const QString& path, qint64 length, bool endLine) : length_(length), endLine_(endLine) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof(addr.sun_path) - 1);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                 ::fcntl(fd_, F_SETFL, O_NONBLOCK) == 0;
    // The pending bytes end inside the poke's data string, left open on purpose. The filler bytes
    // become the data, and length_ counts only those bytes.
    pending_ = line({{"op", "connect"}, {"topic", "av_files"}}) + R"({"op":"poke","item":"av_command","data":"INSERT,)";
  }
  ~LongLineClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  LongLineClient(const LongLineClient&) = delete;
  LongLineClient& operator=(const LongLineClient&) = delete;

  bool connected() const { return connected_; }
  // Sends what the socket takes now and reads what came back.
  void step(const QByteArray& filler) {
    // Once the server has closed the connection, nothing more is sent or read.
    if (ended_) return;
    for (;;) {
      // When the last piece has been fully sent, the next piece of at most length_ - sent_ bytes
      // is taken from the filler.
      if (pending_.isEmpty() && sent_ < length_) {
        pending_ = filler.left(qsizetype(std::min<qint64>(filler.size(), length_ - sent_)));
        sent_ += pending_.size();
        // With endLine_, the last piece closes the string, the object and the line, which makes a
        // complete poke.
        if (sent_ == length_ && endLine_) pending_ += "\"}\n";
      }
      if (pending_.isEmpty()) break;
      const ssize_t n = ::send(fd_, pending_.constData(), size_t(pending_.size()), MSG_NOSIGNAL);
      // A full socket buffer gives EAGAIN. MSG_NOSIGNAL makes a closed peer fail with an error
      // instead of raising SIGPIPE, and the recv loop below sees the close.
      if (n <= 0) break;  // full for now, or closed (the answer tells)
      pending_.remove(0, n);
    }
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n > 0) {
        answers_.append(buffer, n);
        continue;
      }
      // recv returns 0 when the peer closed in order. Any error other than EAGAIN or EINTR also
      // counts as the end. Either way the loop stops until the next step.
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) ended_ = true;
      break;
    }
  }
  bool allSent() const { return sent_ == length_ && pending_.isEmpty(); }
  bool ended() const { return ended_; }  // the server closed the conversation
  // The answers after the connect's.
  QList<QJsonObject> answers() const {
    QList<QJsonObject> out;
    const QList<QByteArray> lines = answers_.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
      if (!lines[i].isEmpty()) out << QJsonDocument::fromJson(lines[i]).object();
    return out;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  qint64 length_;
  bool endLine_;
  qint64 sent_ = 0;
  QByteArray pending_;
  QByteArray answers_;
  bool ended_ = false;
};

// Keeps feeding the clients from the event loop, also while another client waits for its answer.
class Feeder {
 public:
  // The clients are held by reference, so the vector must outlive the Feeder. Clients added to it
  // later are fed as well, as the second long-line test does.
  explicit Feeder(std::vector<std::unique_ptr<LongLineClient>>& clients) : clients_(clients) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (auto& c : clients_) c->step(filler_);
    });
    // A zero-time timer runs on every pass of the event loop, so the clients are fed whenever any
    // wait turns the loop.
    timer_.start(0);
  }

 private:
  std::vector<std::unique_ptr<LongLineClient>>& clients_;
  // Pieces of 256 KiB, cut shorter for each client's last piece.
  const QByteArray filler_ = QByteArray(256 * 1024, 'x');
  QTimer timer_;
};

TEST(Dde, ClientsSendingMoreThanTheServerHoldsAreRefusedAndTheOthersAnswered) {
  Served s;
  // Four unfinished lines, each one a line the server takes; two of them fit together, three do not.
  const qint64 length = DdeServer::kWaitingBytesBudget * 2 / 5;
  // Each line alone stays under the per-message limit, so any refusal must come from the shared
  // budget.
  ASSERT_LT(length, DdeServer::kMaxMessageBytes);
  std::vector<std::unique_ptr<LongLineClient>> flood;
  for (int i = 0; i < 4; ++i) {
    flood.push_back(std::make_unique<LongLineClient>(s.server.socketPath(), length, false));
    ASSERT_TRUE(flood.back()->connected());
  }
  DdePeer client;
  openedClient(client);
  Feeder feeder(flood);

  auto settled = [&] {
    return std::all_of(flood.begin(), flood.end(), [](const auto& c) { return c->allSent() || c->ended(); });
  };
  // Meanwhile the ordinary client goes on being answered.
  int pokes = 0;
  QElapsedTimer clock;
  clock.start();
  // Between rounds of feeding, the ordinary client must keep getting its pokes carried out and its
  // requests answered.
  while (!settled() && clock.elapsed() < kPatienceMs) {
    ASSERT_TRUE(client.poke(QStringLiteral("av_command"), QStringLiteral("LIST %1").arg(++pokes)))
        << client.errorString().toStdString();
    ASSERT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("LIST %1").arg(pokes));
    pump(1);
  }
  ASSERT_TRUE(settled());

  qint64 held = 0;
  int refused = 0;
  for (const auto& c : flood) {
    if (!c->ended()) {
      held += length;
      // A line still held, since it never ends, has had no answer beyond the connect's.
      EXPECT_TRUE(c->answers().isEmpty());
      continue;
    }
    ++refused;
    ASSERT_EQ(c->answers().size(), 1);
    EXPECT_EQ(c->answers().first().value(QLatin1String("ok")), false);
    EXPECT_TRUE(c->answers().first().value(QLatin1String("error")).toString().contains(QStringLiteral("cannot hold")));
  }
  EXPECT_EQ(refused, 2);
  EXPECT_LE(held, DdeServer::kWaitingBytesBudget);
  // Four flood conversations minus the two refused, plus the ordinary client, gives 3.
  EXPECT_TRUE(waitUntil([&] { return s.server.conversationCount() == 4 - refused + 1; }));
  // Every poke of the ordinary client reached the handler.
  EXPECT_EQ(s.pokes.size(), pokes);
  EXPECT_TRUE(client.poke(QStringLiteral("av_command"), QStringLiteral("after")));
}

TEST(Dde, ALineLongerThanAMessageMayBeIsRefusedAndALongOneThatFitsIsTaken) {
  Served s;
  std::vector<std::unique_ptr<LongLineClient>> flood;
  // One filler byte more than a message may be, and no line end. The JSON prefix only makes the
  // line longer, so the server must refuse it as too long.
  flood.push_back(std::make_unique<LongLineClient>(s.server.socketPath(), DdeServer::kMaxMessageBytes + 1, false));
  ASSERT_TRUE(flood.back()->connected());
  Feeder feeder(flood);
  ASSERT_TRUE(waitUntil([&] { return flood.back()->ended(); }));
  ASSERT_EQ(flood.back()->answers().size(), 1);
  EXPECT_EQ(flood.back()->answers().first().value(QLatin1String("ok")), false);
  EXPECT_TRUE(
      flood.back()->answers().first().value(QLatin1String("error")).toString().contains(QStringLiteral("longer than")));
  EXPECT_TRUE(waitUntil([&] { return s.server.conversationCount() == 0; }));

  // A long line within the limit, sent a piece at a time, is a poke like any other.
  const qint64 length = 8 * 1024 * 1024;
  flood.push_back(std::make_unique<LongLineClient>(s.server.socketPath(), length, true));
  ASSERT_TRUE(flood.back()->connected());
  ASSERT_TRUE(waitUntil([&] { return flood.back()->answers().size() == 1; }));
  EXPECT_EQ(flood.back()->answers().first(), (QJsonObject{{"ok", true}}));
  ASSERT_EQ(s.pokes.size(), 1);
  // "INSERT," is 7 characters, followed by the 8 MiB of 'x' filler.
  EXPECT_EQ(s.pokes.first().size(), 7 + length);
  EXPECT_TRUE(s.pokes.first().startsWith(QStringLiteral("INSERT,xxx")));
  EXPECT_FALSE(flood.back()->ended());
}

TEST(Dde, AClientThatDoesNotTakeItsAnswersIsClosedAndTheOthersAnswered) {
  Served s;
  DdeServerItem* big = s.topic->addItem(QStringLiteral("big"), QString(4 * 1024 * 1024, QLatin1Char('x')));
  // Asks for the big item over and over, more answers than the server holds, and reads none of them.
  const int requests = int(DdeServer::kWaitingBytesBudget / big->text().size()) + 8;
  DdePeer client;  // a conversation that is open all along
  openedClient(client);
  QLocalSocket greedy;
  greedy.connectToServer(s.server.socketPath());
  ASSERT_TRUE(greedy.waitForConnected(kPatienceMs));
  // The small read buffer stops the socket from draining the system buffer, so the unread answers
  // pile up at the server.
  greedy.setReadBufferSize(4096);  // takes almost nothing from the system
  QByteArray asks = line({{"op", "connect"}, {"topic", "av_files"}});
  for (int i = 0; i < requests; ++i) asks += line({{"op", "request"}, {"item", "big"}});
  greedy.write(asks);
  greedy.flush();
  // The server closes the greedy conversation, and that one only.
  ASSERT_TRUE(waitUntil([&] { return closedByPeer(greedy); })) << "the server held every answer";
  // Only the ordinary client's conversation remains, and the later one at 817 makes two.
  EXPECT_TRUE(waitUntil([&] { return s.server.conversationCount() == 1; }));

  EXPECT_TRUE(client.poke(QStringLiteral("av_command"), QStringLiteral("LIST"))) << client.errorString().toStdString();
  EXPECT_EQ(client.request(QStringLiteral("av_command")), QStringLiteral("LIST"));
  DdePeer later;
  EXPECT_EQ(openedClient(later).request(QStringLiteral("av_command")), QStringLiteral("LIST"));
  EXPECT_EQ(s.server.conversationCount(), 2);
}

// --- the command-line client against this process's server ---

testing::ToolRun runDdeclient(const QStringList& arguments) {
  // DDECLIENT_PATH is the tool's path, given to the build as a macro.
  return testing::runTool(QStringLiteral(DDECLIENT_PATH), arguments);
}

TEST(Dde, CommandLineClient) {
  Served s;
  // Pokes that start with OPEN set the item to TRUE, and any other poke sets FALSE. The third case
  // reads this back.
  s.item->setOnPoke([&](const QString& data) {
    s.pokes << data;
    s.item->setText(data.startsWith(QLatin1String("OPEN")) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
  });
  const QString a = QStringLiteral("TestSrv"), t = QStringLiteral("av_files"), i = QStringLiteral("av_command");
  const struct {
    QStringList args;
    int exitCode;
    QString out;
    QString errContains;
  } cases[] = {
      {{a, t, "request", i}, 0, "Awaiting Commands \n", ""},
      {{a, t, "poke", i, "OPEN,/w/ä b.htm"}, 0, "", ""},
      {{a, t, "request", i}, 0, "TRUE\n", ""},
      {{"--timeout", "5", "TESTSRV", t, "execute", "[CreateGroup(Arvolt32)]\r\n"}, 0, "", ""},
      {{a, "nope", "request", i}, 1, "", "unknown topic \"nope\""},
      {{a, t, "request", "nothing"}, 1, "", "unknown item \"nothing\""},
      {{"nobody", t, "request", i}, 1, "", "No DDE server is running for the service \"nobody\"."},
      {{a, t, "request"}, 2, "", "usage:"},
      {{a, t, "poke", i}, 2, "", "usage:"},
      {{a, t, "advise", i}, 2, "", "unknown operation"},
      {{"--timeout", "x", a, t, "request", i}, 2, "", "usage:"},
  };
  for (const auto& c : cases) {
    const auto run = runDdeclient(c.args);
    const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << what << ": " << run.err.toStdString();
    EXPECT_EQ(run.out, c.out) << what;
    if (c.errContains.isEmpty()) {
      EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
    } else {
      EXPECT_TRUE(run.err.contains(c.errContains)) << what << ": " << run.err.toStdString();
    }
  }
  // Only the one valid poke and the one command reached the handlers, so none of the failing cases
  // got through.
  EXPECT_EQ(s.pokes, QStringList{QStringLiteral("OPEN,/w/ä b.htm")});
  EXPECT_EQ(s.commands, QStringList{QStringLiteral("[CreateGroup(Arvolt32)]\r\n")});
}

}  // namespace
}  // namespace platform
