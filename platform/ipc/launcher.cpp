/*
 * Starts programs detached from an argument list and opens addresses with the desktop's handler,
 * writing a readable reason into *error, when the caller passes one, whenever either fails. The
 * free functions launch and openUrl both go through launcher(), which gives the launcher set by
 * setLauncher or else one ProcessLauncher made on first use. splitCommandLine turns one
 * command-line string into the word list a request takes.
 */
#include "platform/ipc/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

class ProcessLauncher final : public Launcher {
 public:
  bool start(const LaunchRequest& r, QString* error) override {
    if (r.program.trimmed().isEmpty()) {
      if (error) *error = QStringLiteral("No program was given to start.");
      return false;
    }
    QString program = r.program;
    const QFileInfo info(program);
    // A name without a slash is looked up in PATH and replaced by the full path found; a path is
    // checked to exist and to be executable before anything starts.
    if (!program.contains(QLatin1Char('/'))) {
      const QString found = QStandardPaths::findExecutable(program);
      if (found.isEmpty()) {
        if (error) *error = QStringLiteral("Cannot find the program \"%1\".").arg(program);
        return false;
      }
      program = found;
    } else if (!info.exists()) {
      if (error) *error = QStringLiteral("Cannot find the program \"%1\".").arg(program);
      return false;
    } else if (!info.isExecutable() || info.isDir()) {
      if (error) *error = QStringLiteral("\"%1\" is not a program that can be started.").arg(program);
      return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(r.arguments);
    if (!r.workingDirectory.isEmpty()) process.setWorkingDirectory(r.workingDirectory);
    // The started program reads its standard input from the null device, so it gets no input from
    // this process.
    process.setStandardInputFile(QProcess::nullDevice());
    // Detached, the program outlives this process; false here means it could not be started at
    // all.
    if (!process.startDetached()) {
      if (error) *error = QStringLiteral("Cannot start \"%1\": %2").arg(program, process.errorString());
      return false;
    }
    return true;
  }

  bool openUrl(const QUrl& url, QString* error) override {
    if (QDesktopServices::openUrl(url)) return true;
    // The desktop found no program for the address (none is set up, or none was found to ask).
    if (error) {
      const QString scheme = url.scheme().toLower();
      QString why;
      if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        why = QStringLiteral("no web browser is set up on this computer.");
      else if (scheme == QLatin1String("mailto"))
        why = QStringLiteral("no mail program is set up on this computer.");
      else
        why = QStringLiteral("no program on this computer is set up to open it.");
      *error = QStringLiteral("Cannot open \"%1\": %2").arg(url.toDisplayString(), why);
    }
    return false;
  }
};

// The replacement launcher, held as a raw pointer and never deleted, so whoever sets it keeps it
// alive while it is set; null means the real one.
Launcher*& current() {
  static Launcher* l = nullptr;
  return l;
}

}  // namespace

Launcher& launcher() {
  static ProcessLauncher real;
  return current() ? *current() : real;
}
void setLauncher(Launcher* l) { current() = l; }

bool launch(const QString& program, const QStringList& arguments, QString* error, const QString& workingDirectory) {
  return launcher().start({program, arguments, workingDirectory}, error);
}

bool openUrl(const QUrl& url, QString* error) { return launcher().openUrl(url, error); }

QStringList splitCommandLine(const QString& commandLine) {
  QStringList out;
  QString word;
  bool inWord = false;  // a word has begun (an empty pair of quotes is a word too)
  enum class Quote { None, Single, Double } quote = Quote::None;
  for (qsizetype i = 0; i < commandLine.size(); ++i) {
    const QChar c = commandLine.at(i);
    const bool hasNext = i + 1 < commandLine.size();
    switch (quote) {
      case Quote::Single:
        // Everything up to the closing quote as it stands.
        if (c == QLatin1Char('\'')) quote = Quote::None;
        else word += c;
        break;
      case Quote::Double:
        if (c == QLatin1Char('"')) {
          quote = Quote::None;
        } else if (c == QLatin1Char('\\') && hasNext &&
                   QStringLiteral("\"\\$`").contains(commandLine.at(i + 1))) {
          word += commandLine.at(++i);
        } else {
          word += c;
        }
        break;
      case Quote::None:
        if (c.isSpace()) {
          if (inWord) out << word;
          word.clear();
          inWord = false;
        } else if (c == QLatin1Char('\'')) {
          quote = Quote::Single;
          inWord = true;
        } else if (c == QLatin1Char('"')) {
          quote = Quote::Double;
          inWord = true;
        } else if (c == QLatin1Char('\\') && hasNext) {
          word += commandLine.at(++i);
          inWord = true;
        } else {
          word += c;
          inWord = true;
        }
        break;
    }
  }
  // A word still open at the end, inside an unclosed quote too, is kept.
  if (inWord) out << word;
  return out;
}

}  // namespace platform
