#include <gtest/gtest.h>

#include "platform/launcher.h"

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
  for (const Case& c : cases) EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.words) << c.line;
}

}  // namespace
}  // namespace platform
