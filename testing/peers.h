#pragma once
// The other side of a conversation between programs, in a thread of its own, as another program is. A DDE
// client waits for its answer on its own socket and runs nothing else of its thread meanwhile, so a client
// and a server of one test talk across threads: the test's thread keeps handling its events (a server of
// the program answers) while a peer's call runs.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/ipc/dde.h"
#include "testing/wait.h"

namespace platform::testing {

// A thread with an event loop of its own, where objects of a peer are made, used and destroyed.
class PeerThread {
 public:
  PeerThread();
  // The objects made in the thread must be gone by now (Apart sees to it).
  ~PeerThread();
  PeerThread(const PeerThread&) = delete;
  PeerThread& operator=(const PeerThread&) = delete;

  // Runs fn in the thread and returns once it has run (true), handling this thread's events meanwhile. A
  // call that takes longer than kPatienceMs fails the test and ends the test program (fn may still use
  // what the caller holds). In a child process (testing/faults.h: runInChild) the thread is not there:
  // the test fails and fn does not run (false); a peer made in the child works.
  bool run(const std::function<void()>& fn);

 private:
  const qint64 process_;  // the process that started the thread
  QThread thread_;
  std::unique_ptr<QObject> context_;  // lives in the thread: what runs there is posted to it
};

// An object of type T that lives in a thread of its own: made there, used there through call(), and
// destroyed there.
template <class T>
class Apart {
 public:
  template <class... Args>
  explicit Apart(Args&&... args) {
    thread_.run([&] { object_ = std::make_unique<T>(std::forward<Args>(args)...); });
  }
  ~Apart() {
    thread_.run([this] { object_.reset(); });
  }
  Apart(const Apart&) = delete;
  Apart& operator=(const Apart&) = delete;

  // Runs fn(object) in the object's thread and returns what it returns (a value-initialised result when
  // it could not run).
  template <class F>
  auto call(F&& fn) {
    using Result = std::invoke_result_t<F, T&>;
    if constexpr (std::is_void_v<Result>) {
      thread_.run([&] { fn(*object_); });
    } else {
      std::optional<Result> result;
      thread_.run([&] { result.emplace(fn(*object_)); });
      return result ? std::move(*result) : Result{};
    }
  }

 private:
  PeerThread thread_;
  std::unique_ptr<T> object_;
};

// A DDE client conversation of another program: DdeClientConv's calls, each carried out in a thread of
// its own while this thread handles its events.
class DdePeer {
 public:
  void setTimeouts(int connectMs, int transactionMs);
  void setServiceApplication(const QString& program, const QStringList& arguments = {}, int waitMs = 3000);
  bool open(const QString& service, const QString& topic);
  void close();
  bool isOpen();
  bool poke(const QString& item, const QString& data);
  std::optional<QString> request(const QString& item);
  bool execute(const QString& command);
  QString errorString();

 private:
  Apart<DdeClientConv> conv_;
};

// A conversation of another program with a DDE service on a plain socket, opened with a topic. Any thread
// may send on it, also while the service's thread is busy: a message goes to the system whole at once.
class PlainDdeConversation {
 public:
  PlainDdeConversation(const QString& service, const QString& topic);
  ~PlainDdeConversation();
  PlainDdeConversation(const PlainDdeConversation&) = delete;
  PlainDdeConversation& operator=(const PlainDdeConversation&) = delete;

  // The service answered the topic with {"ok":true}.
  bool isOpen() const { return open_; }
  void send(const QJsonObject& message);
  // Whether bytes of an answer have come that were not read yet (looked at without waiting).
  bool answerWaiting() const;
  // The next answer; waits for it while this thread handles its events (nothing after kPatienceMs).
  std::optional<QJsonObject> answer();

 private:
  int fd_ = -1;
  bool open_ = false;
  QByteArray received_;
};

}  // namespace platform::testing
