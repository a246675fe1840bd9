// ddeclient: one DDE transaction from the command line.
//   ddeclient [--timeout SECONDS] SERVICE TOPIC poke ITEM DATA
//   ddeclient [--timeout SECONDS] SERVICE TOPIC request ITEM      (prints the item's text and a line break)
//   ddeclient [--timeout SECONDS] SERVICE TOPIC execute DATA
// Exit status 0 on success, 1 when the conversation or the transaction fails, 2 on a usage error; the
// reason goes to standard error.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/ipc/dde.h"

namespace {

void print(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
  std::fflush(to);
}

int usage(const QString& problem) {
  print(stderr, QStringLiteral("ddeclient: %1\n"
                               "usage: ddeclient [--timeout SECONDS] SERVICE TOPIC poke ITEM DATA\n"
                               "       ddeclient [--timeout SECONDS] SERVICE TOPIC request ITEM\n"
                               "       ddeclient [--timeout SECONDS] SERVICE TOPIC execute DATA\n")
                    .arg(problem));
  return 2;
}

int failed(const QString& error) {
  print(stderr, QStringLiteral("ddeclient: %1\n").arg(error));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);

  platform::DdeClientConv conv;
  if (!args.isEmpty() && args.first() == QLatin1String("--timeout")) {
    bool ok = false;
    const double seconds = args.value(1).toDouble(&ok);
    if (args.size() < 2 || !ok || seconds <= 0 || seconds > 86400)
      return usage(QStringLiteral("--timeout takes a number of seconds"));
    const int ms = int(seconds * 1000);
    conv.setTimeouts(std::max(ms, 1), std::max(ms, 1));
    args = args.mid(2);
  }
  if (args.size() < 3) return usage(QStringLiteral("too few arguments"));
  const QString service = args[0];
  const QString topic = args[1];
  const QString op = args[2];
  const int operands = int(args.size()) - 3;
  if (op == QLatin1String("poke")) {
    if (operands != 2) return usage(QStringLiteral("poke takes an item and the data"));
  } else if (op == QLatin1String("request") || op == QLatin1String("execute")) {
    if (operands != 1) return usage(QStringLiteral("%1 takes one argument").arg(op));
  } else {
    return usage(QStringLiteral("unknown operation \"%1\"").arg(op));
  }

  if (!conv.open(service, topic)) return failed(conv.errorString());
  if (op == QLatin1String("poke")) {
    if (!conv.poke(args[3], args[4])) return failed(conv.errorString());
  } else if (op == QLatin1String("execute")) {
    if (!conv.execute(args[3])) return failed(conv.errorString());
  } else {
    const std::optional<QString> data = conv.request(args[3]);
    if (!data) return failed(conv.errorString());
    print(stdout, *data + QLatin1Char('\n'));
  }
  conv.close();
  return 0;
}
