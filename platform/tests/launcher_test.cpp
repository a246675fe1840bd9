/*
 * Tests the launcher. splitCommandLine splits a command string into words by shell quoting rules
 * alone, and leaves variables, wildcards and operators as plain words. openUrl is tested with
 * every way of finding a program removed, and must fail and report the decoded address with a
 * reason for a web or mail address. The second test changes the process environment and the
 * launcher, and puts both back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <map>

#include "platform/ipc/launcher.h"
#include "testing/script.h"

namespace platform {
namespace {

TEST(CommandLine, SplitsIntoWordsAsAShellDoesAndNothingMore) {
  struct Case {
    const char* line;
    QStringList words;
  };
  const Case cases[] = {
      {"browser --new-window", {"browser", "--new-window"}},
      {"  browser \t  -a   b  ", {"browser", "-a", "b"}},
      {"\"/opt/My Viewer/view\" --raise", {"/opt/My Viewer/view", "--raise"}},
      {"'/opt/My Viewer/view' -x", {"/opt/My Viewer/view", "-x"}},
      {"/opt/My\\ Viewer/view", {"/opt/My Viewer/view"}},
      {"view --title=\"two words\"", {"view", "--title=two words"}},
      {"view 'it''s' \"a\"'b'c", {"view", "its", "abc"}},
      {"view \"say \\\"hi\\\" \\\\ \\n\"", {"view", "say \"hi\" \\ \\n"}},
      {"view 'no \\\" escapes'", {"view", "no \\\" escapes"}},
      {"view \"\" ''", {"view", "", ""}},
      {"view $HOME *.htm ; rm -rf x | y > z", {"view", "$HOME", "*.htm", ";", "rm", "-rf", "x", "|", "y", ">", "z"}},
      {"view \"unclosed quote", {"view", "unclosed quote"}},
      {"", {}},
      {"   ", {}},
  };
  // Streaming the raw line names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.words) << c.line;
}

// A computer where no program opens web or mail addresses: nothing on the PATH, no browser named in the
// environment, no desktop to ask. The launcher says which address it could not open and why.
TEST(Launcher, AnAddressThatNoProgramOpensIsReportedWithTheReason) {
  const QString empty = testing::folders().scratch + "/bin";
  QDir().mkpath(empty);
  // Only variables that were set are saved, so a variable that was unset before the test stays
  // unset after the restore.
  std::map<const char*, QByteArray> saved;
  const char* names[] = {"PATH", "BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                         "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
  for (const char* name : names) {
    if (qEnvironmentVariableIsSet(name)) saved[name] = qgetenv(name);
    qunsetenv(name);
  }
  // PATH points to an empty scratch folder, so no program can be found on it.
  qputenv("PATH", QFile::encodeName(empty));
  setLauncher(nullptr);

  const struct {
    const char* address;
    const char* error;
  } cases[] = {
      {"http://example.com/a%20page?q=1#part", "Cannot open \"http://example.com/a page?q=1#part\": no web browser is set up on this computer."},
      {"mailto:someone@example.com", "Cannot open \"mailto:someone@example.com\": no mail program is set up on this computer."},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(openUrl(QUrl(c.address), &error)) << c.address;
    // The expected message shows the address decoded, with %20 as a space.
    EXPECT_EQ(error, c.error);
  }

  setLauncher(&testing::script());
  // PATH is unset first, so it stays unset unless it was saved above.
  qunsetenv("PATH");
  for (const auto& [name, value] : saved) qputenv(name, value);
}

}  // namespace
}  // namespace platform
