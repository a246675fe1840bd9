#pragma once
// Conversations between programs of the same user: a server offers a service with topics and items,
// a client opens a conversation with one topic of a service and pokes data into an item, requests an
// item's text or asks the topic to execute a command.
//
// A service is a Unix-domain socket named after the service in lower case, in a folder that belongs to
// the user alone (ddeFolder()). A conversation is one connection; every message, both ways, is one line
// of UTF-8 JSON:
//   -> {"op":"connect","topic":"av_files"}              <- {"ok":true}  or {"ok":false,"error":"..."}
//   -> {"op":"poke","item":"av_command","data":"LIST"}  <- {"ok":true}
//   -> {"op":"request","item":"av_command"}             <- {"ok":true,"data":"..."}
//   -> {"op":"execute","data":"[CreateGroup(X)]\r\n"}   <- {"ok":true}
//
// A message line may be at most DdeServer::kMaxMessageBytes long. The server also bounds what it holds for
// all its conversations together: when the messages it has not handled yet (unfinished lines, and lines
// waiting their turn) and the answers its clients have not taken yet would take more than
// DdeServer::kWaitingBytesBudget, the conversation holding the most is answered {"ok":false,"error":"..."}
// and closed (one with answers still untaken is closed at once), and the others go on.
//
// The server runs on the Qt event loop of its thread and handles one message at a time: a poke or execute
// answers after its handler has ended (also when the handler waits for the user), and messages that arrive
// meanwhile wait for it. The client waits for each answer on its own socket alone, with a time-out: no
// event loop turns meanwhile, so nothing else of its thread runs during a call (no timer, posted call,
// deletion, nor another socket's message, such as one to a server of the same program). A client and a
// server therefore talk only across threads or programs: a conversation with a service that a server of
// the client's own thread offers is refused at once, as one that no server takes.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The folder that holds the service sockets: $XDG_RUNTIME_DIR/dde, or /tmp/dde-<uid> when that variable
// is unset (or not an absolute path).
QString ddeFolder();
// The socket of a service: ddeFolder() + "/" + the service name in lower case.
QString ddeSocketPath(const QString& service);
// Why a service name cannot name a socket (empty, ".", "..", a "/", a control character); empty when it can.
QString ddeServiceNameProblem(const QString& service);
// Creates ddeFolder() with mode 0700 when it is missing, then checks it as below. False with the reason.
bool prepareDdeFolder(QString* error = nullptr);
// Checks that the folder is a real folder (not a link), owned by this user, that no one else may enter or
// read (no group or other permission bits). False with the reason; a missing folder is a problem too.
bool checkDdeFolder(const QString& folder, QString* error = nullptr);

class DdeServer;
class DdeServerTopic;

// The bytes received on one side of a conversation, cut into lines: whole lines are taken from the front,
// the line still coming stays at the end. Each byte is looked at once, however the line arrives.
class DdeLineBuffer {
 public:
  void append(const QByteArray& bytes);
  // Takes the first whole line (without its line feed) out; false when there is none yet.
  bool takeLine(QByteArray* line);
  bool hasLine() const { return whole_ > 0; }
  qsizetype size() const { return data_.size(); }
  // The length of the line still coming (0 when the buffer ends with a line feed).
  qsizetype unfinished() const { return data_.size() - whole_; }
  void clear();

 private:
  QByteArray data_;
  qsizetype whole_ = 0;  // the bytes at the front that make whole lines
};

// An item of a topic (the class library's TDdeServerItem). Its value is a text; a request answers it as
// it stands; a poke replaces it with the poked data and then calls the poke handler, which may set the
// value that a following request reads.
class DdeServerItem {
 public:
  using PokeHandler = std::function<void(const QString& data)>;

  const QString& name() const { return name_; }
  const QString& text() const { return text_; }
  void setText(const QString& text) { text_ = text; }
  // The value as lines: split at CR LF, LF or CR; a final line break starts no further line.
  QStringList lines() const;
  // Sets the value to the lines joined with CR LF (no line break after the last).
  void setLines(const QStringList& lines);

  // Called after a poke has set the value; the client's poke answers when the handler returns.
  void setOnPoke(PokeHandler handler) { onPoke_ = std::move(handler); }

  DdeServerItem(const DdeServerItem&) = delete;
  DdeServerItem& operator=(const DdeServerItem&) = delete;

 private:
  friend class DdeServerTopic;
  friend class DdeServer;
  DdeServerItem(const QString& name, const QString& text) : name_(name), text_(text) {}

  QString name_;
  QString text_;
  PokeHandler onPoke_;
};

// A topic of a service (the class library's TDdeServerConv): its items and its execute handler.
class DdeServerTopic {
 public:
  // Returns whether the command was carried out; a false answer reaches the client as a refusal.
  using ExecuteHandler = std::function<bool(const QString& command)>;

  const QString& name() const { return name_; }
  // Adds an item (names compare without regard to case); an item of that name already there is returned
  // as it is.
  DdeServerItem* addItem(const QString& name, const QString& text = QString());
  DdeServerItem* item(const QString& name) const;  // nullptr when there is none

  // Called with the execute data as it came (brackets and line breaks included). Without a handler every
  // execute is refused.
  void setOnExecute(ExecuteHandler handler) { onExecute_ = std::move(handler); }

  DdeServerTopic(const DdeServerTopic&) = delete;
  DdeServerTopic& operator=(const DdeServerTopic&) = delete;
  ~DdeServerTopic();

 private:
  friend class DdeServer;
  explicit DdeServerTopic(const QString& name) : name_(name) {}

  QString name_;
  std::vector<std::unique_ptr<DdeServerItem>> items_;
  ExecuteHandler onExecute_;
};

// A service with its topics. Topics and items may be added before or after start(). Do not destroy the
// server from inside one of its handlers (use deleteLater()).
class DdeServer final : public QObject {
  Q_OBJECT
 public:
  // The longest message line the server takes; a conversation that sends a longer one is answered with an
  // error and closed.
  static constexpr qsizetype kMaxMessageBytes = 64 * 1024 * 1024;
  // What all conversations together may hold of messages not yet handled and answers not yet taken;
  // beyond it the conversation that holds the most is closed. One message of the longest kind fits with
  // room for the others.
  static constexpr qsizetype kWaitingBytesBudget = kMaxMessageBytes + 32 * 1024 * 1024;

  explicit DdeServer(const QString& service, QObject* parent = nullptr);
  ~DdeServer() override;

  const QString& service() const { return service_; }
  QString socketPath() const { return ddeSocketPath(service_); }

  // Adds a topic (names compare without regard to case); a topic of that name already there is returned.
  DdeServerTopic* addTopic(const QString& name);
  DdeServerTopic* topic(const QString& name) const;  // nullptr when there is none

  // Starts answering. Fails, with errorString() saying why, when the service name is unusable, the
  // folder is not the user's alone or cannot be made, a server of this service is already running, or
  // something other than a socket is in the way. A socket left behind by a server that ended without
  // closing it (no one answers on it) is replaced.
  bool start();
  // Stops answering and closes every conversation; the socket file goes.
  void stop();
  bool isRunning() const;
  QString errorString() const { return error_; }

  // The number of open conversations (for tests and diagnostics).
  int conversationCount() const;

 private:
  struct Conversation;
  struct Answer;
  void onNewConnection();
  void onReadyRead(const std::shared_ptr<Conversation>& c);
  void onDisconnected(const std::shared_ptr<Conversation>& c);
  // Takes what the socket holds; false when that ended the conversation (a line too long).
  bool receive(const std::shared_ptr<Conversation>& c);
  // While the conversations hold more than the budget, ends the one that holds the most.
  void keepWithinBudget();
  void refuseAndClose(const std::shared_ptr<Conversation>& c, const QString& why);
  void dropConversation(const std::shared_ptr<Conversation>& c);
  // Handles the waiting messages, one at a time, in turn between the conversations.
  void drain();
  // Handles one message; the line is freed once it is read.
  Answer handle(const std::shared_ptr<Conversation>& c, QByteArray line);
  void reply(const std::shared_ptr<Conversation>& c, const Answer& answer);

  QString service_;
  QString error_;
  QLocalServer* listener_ = nullptr;
  std::vector<std::unique_ptr<DdeServerTopic>> topics_;
  std::vector<std::shared_ptr<Conversation>> conversations_;
  bool busy_ = false;  // a message is being handled (its handler may run a nested event loop)
};

// A client conversation (the class library's TDdeClientConv). Every call returns false (or no value) on
// failure and leaves the reason in errorString(). Needs a QCoreApplication (or QApplication).
//
// A call returns when it is done: it waits on the conversation's socket alone and runs nothing else of the
// program meanwhile, so nothing can close or destroy the conversation under it. In the thread of a program
// with windows, a wait that lasts longer than an instant shows the busy pointer until it ends; the windows
// are painted again once it has ended.
class DdeClientConv {
 public:
  DdeClientConv();
  ~DdeClientConv();
  DdeClientConv(const DdeClientConv&) = delete;
  DdeClientConv& operator=(const DdeClientConv&) = delete;

  // How long to wait for the server to accept the conversation, and for the answer to each poke, request
  // and execute (defaults: 5 and 10 seconds). A transaction that times out closes the conversation.
  void setTimeouts(int connectMs, int transactionMs);

  // The program started, with these arguments, when no server answers on open(); open() then tries again
  // until `waitMs` have passed (default 3 seconds). An empty program starts nothing. The program is started
  // through platform::launch (an argument list, never a shell).
  void setServiceApplication(const QString& program, const QStringList& arguments = {}, int waitMs = 3000);

  // Opens a conversation with the topic of the service (closing one that is open). Fails at once when no
  // server runs for the service, when the service is offered by a server of this thread (which could not
  // answer while the call waits: no service program is started for it either), and when the server
  // refuses the topic.
  bool open(const QString& service, const QString& topic);
  void close();
  bool isOpen() const;
  const QString& service() const { return service_; }
  const QString& topic() const { return topic_; }

  bool poke(const QString& item, const QString& data);
  // The item's text; no value on failure.
  std::optional<QString> request(const QString& item);
  bool execute(const QString& command);

  QString errorString() const { return error_; }

 private:
  class Busy;
  // Connects the socket to the path; false with the reason in errorString().
  bool tryConnect(const QString& path, Busy& busy);
  // Sends the message and waits for its answer line, at most timeoutMs.
  bool transact(const QJsonObject& message, QJsonObject* answer, int timeoutMs, Busy& busy);
  // One poke, request or execute on the open conversation: the answer when the server carried it out.
  std::optional<QJsonObject> call(const QJsonObject& message, const QString& what);
  bool fail(const QString& error);
  void dropSocket();

  QString service_;
  QString topic_;
  QString error_;
  QString serviceProgram_;
  QStringList serviceArguments_;
  int serviceWaitMs_ = 3000;
  int connectMs_ = 5000;
  int transactionMs_ = 10000;
  std::unique_ptr<QLocalSocket> socket_;
  DdeLineBuffer buffer_;
  bool open_ = false;
};

}  // namespace platform
