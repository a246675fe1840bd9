#pragma once
// Starting other programs (browsers, viewers) and opening documents with the desktop's own handler.
// A program always starts with an argument list, never through a shell; a failure is reported to the
// caller. Tests replace the launcher with one that records what would have started.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

struct LaunchRequest {
  QString program;           // a path, or a name looked up in PATH
  QStringList arguments;     // each passed as one argument, as it stands
  QString workingDirectory;  // empty: the current one
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program detached; false with a reason in *error when it could not start.
  virtual bool start(const LaunchRequest& request, QString* error) = 0;
  // Opens a URL (a file or a web address) with the desktop's handler for it.
  virtual bool openUrl(const QUrl& url, QString* error) = 0;
};

Launcher& launcher();
void setLauncher(Launcher* l);  // nullptr restores the real one

bool launch(const QString& program, const QStringList& arguments, QString* error = nullptr,
            const QString& workingDirectory = QString());
bool openUrl(const QUrl& url, QString* error = nullptr);

// Splits a command line into words the way a shell does, and does nothing else a shell does (no
// variables, patterns or redirections): blanks separate words; single quotes keep what they enclose as
// it stands; double quotes group too, a backslash in them keeping a following " \\ $ or ` as itself; a
// backslash outside quotes keeps the next character as itself. An unclosed quote runs to the end. Used
// where a setting or a box holds a whole command line; the result still starts without a shell.
QStringList splitCommandLine(const QString& commandLine);

}  // namespace platform
