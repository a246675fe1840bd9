/*
 * Tests the text helpers of the editor: two field splitters, the search for a tag's closing '>',
 * unquoting, value extraction, blank trimming, tag-case lowering, relative paths and file URLs.
 * Both splitters number their fields from 1 up to Count. Field(0) of the separator splitter is the
 * whole line, and any index past Count gives a null string. The relative-file tests depend on the
 * process's current folder, so they set it themselves and put the old one back at the end.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/H_utils.h"
#include "platform/base/app.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

// Collects fields 1 to Count, leaving out field 0, which is the whole line for the separator
// splitter.
QStringList fields(const TMAwkParser& p) {
  QStringList out;
  for (int i = 1; i <= p.Count; ++i) out << p.Field(i);
  return out;
}
QStringList fields(const TAwkParser& p) {
  QStringList out;
  for (int i = 1; i <= p.Count; ++i) out << p.Field(i);
  return out;
}

TEST(ArvoltUtils, SeparatorSplitterCountsEmptyFields) {
  struct Case {
    QString sep, line;
    QStringList want;
  };
  // A caret before I, i or [ names the matching control character, while a lone '^' or '^1' is a
  // literal separator. An empty separator splits on runs of blanks and drops the empty fields that
  // a real separator keeps.
  const Case cases[] = {
      {",", "a,b", {"a", "b"}},
      {",", "a,,b", {"a", "", "b"}},
      {",", "a,", {"a", ""}},
      {",", ",a", {"", "a"}},
      {",", "", {}},
      {"\\", "web\\images\\", {"web", "images", ""}},
      {"^I", "a\tb", {"a", "b"}},
      {"^i", "a\tb", {"a", "b"}},
      {"^[", "a\x1b" "b", {"a", "b"}},
      {"^", "a^b", {"a", "b"}},
      {"^1", "a^b1c", {"a", "b1c"}},
      {"", "  a   b ", {"a", "b"}},
      {"", "   ", {}},
      {"", "a \"b c\"", {"a", "\"b", "c\""}},  // quotes mean nothing to this splitter
  };
  for (const Case& c : cases) {
    const TMAwkParser p(c.sep, c.line);
    EXPECT_EQ(fields(p), c.want) << c.sep.toStdString() << " / " << c.line.toStdString();
    EXPECT_EQ(p.Field(0), c.line);
    // One past the last field gives a null QString, not a failure.
    EXPECT_EQ(p.Field(p.Count + 1), QString());
  }
}

TEST(ArvoltUtils, AttributeSplitterKeepsQuotedBlanks) {
  TAwkParser p;
  p.Parse(" HREF=\"a b.htm\"  TARGET=_top ");
  EXPECT_EQ(fields(p), (QStringList{"HREF=\"a b.htm\"", "TARGET=_top"}));
  p.Parse("ALT=\"x y\" WIDTH=10");
  EXPECT_EQ(fields(p), (QStringList{"ALT=\"x y\"", "WIDTH=10"}));
  p.Parse("A=\"open b c");  // an unbalanced quote takes the rest of the line
  EXPECT_EQ(fields(p), (QStringList{"A=\"open b c"}));
  // Tabs and line breaks separate like blanks; a single quote quotes a value that it begins, and is an
  // ordinary character anywhere else.
  p.Parse("SRC=a.gif\tALT=x\r\n  WIDTH=5");
  EXPECT_EQ(fields(p), (QStringList{"SRC=a.gif", "ALT=x", "WIDTH=5"}));
  p.Parse("TITLE='a \"b\" c' ALT=Bob's HREF=\"it's here\"");
  EXPECT_EQ(fields(p), (QStringList{"TITLE='a \"b\" c'", "ALT=Bob's", "HREF=\"it's here\""}));
  p.Parse("");
  EXPECT_EQ(p.Count, 0);
  EXPECT_EQ(p.Field(0), QString());
  EXPECT_EQ(p.Field(1), QString());
}

TEST(ArvoltUtils, SplittersHaveNoFieldLimit) {
  QStringList parts;
  // 400 fields numbered f0 to f399, so the 1-based field 400 is f399=399.
  for (int i = 0; i < 400; ++i) parts << QStringLiteral("f%1=%1").arg(i);
  TAwkParser p;
  p.Parse(parts.join(' '));
  ASSERT_EQ(p.Count, 400);
  EXPECT_EQ(p.Field(400), "f399=399");
}

TEST(ArvoltUtils, TheCloseOfATagIsTheFirstGreaterThanOutsideQuotes) {
  // The result is the 0-based index of the '>': in " href=x>t" the space is 0 and '>' is 7.
  EXPECT_EQ(tagCloseIn(" href=x>t"), 7);
  // The '>' at index 10 is inside double quotes and is skipped, so the first one outside quotes is
  // at 21.
  EXPECT_EQ(tagCloseIn(" title=\"a > b\" href=x>t"), 21);
  EXPECT_EQ(tagCloseIn(" alt='a > b'>"), 12);
  // The apostrophe at index 8 does not begin the value, so it quotes nothing and the '>' at 10
  // closes the tag.
  EXPECT_EQ(tagCloseIn(" alt=Bob's>"), 10);
  // The second argument is where the search starts: from index 3 ('b') the first '>' is at 4.
  EXPECT_EQ(tagCloseIn("<a b>c>", 3), 4);
  EXPECT_EQ(tagCloseIn(" alt=\"open >"), -1);
  EXPECT_EQ(tagCloseIn(""), -1);
  EXPECT_EQ(unquote("\"a b\""), "a b");
  EXPECT_EQ(unquote("'a'"), "a");
  // Only a matching pair of quotes is removed; mixed or lone quote characters come back unchanged.
  EXPECT_EQ(unquote("'a\""), "'a\"");
  EXPECT_EQ(unquote("\""), "\"");
}

TEST(ArvoltUtils, ExtractValueAndDeleteChars) {
  int taken = 0;
  EXPECT_EQ(ExtractValue("SRC=\"pic.gif\"", "\"", taken, 3), "pic.gif");
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(ExtractValue("\"checked\"", "\"", taken, 5), "checked");
  // Every character in the second argument is stripped from the value, so both the quotes and '#'
  // go.
  EXPECT_EQ(ExtractValue("COLOR=\"#FF0000\"", "\"#", taken, 1), "FF0000");
  // Only the first '=' separates the name, so the rest of the value keeps its '='.
  EXPECT_EQ(ExtractValue("A=b=c", "", taken, 1), "b=c");
  EXPECT_EQ(DeleteChars("a%b#c\"d", "\"#%"), "abcd");
}

TEST(ArvoltUtils, LeadingSpaceAndTagCase) {
  // Blanks, tabs and line breaks are trimmed at both ends; a non-empty result gets exactly one
  // leading space, and an all-blank text gives the empty string.
  EXPECT_EQ(LeadingSpace(""), "");
  EXPECT_EQ(LeadingSpace("   "), "");
  EXPECT_EQ(LeadingSpace("x"), " x");
  EXPECT_EQ(LeadingSpace("  x"), " x");
  EXPECT_EQ(LeadingSpace("\tx  y\r\n"), " x  y");
  // With true the whole text is lowered, attribute names and values included; the non-ASCII É
  // stays as it is.
  EXPECT_EQ(ApplyTagCase("TABLE Border=1 É", true), "table border=1 É");
  EXPECT_EQ(ApplyTagCase("TaBle", false), "TaBle");
}

TEST(ArvoltUtils, RelativePathsKeepCaseAndUseSlashes) {
  // The first argument is the folder to start from and the second a folder with a trailing slash:
  // from /web/Sub one level up gives ../pics/.
  EXPECT_EQ(MakeRelativePath("/web/Sub", "/web/pics/"), "../pics/");
  EXPECT_EQ(MakeRelativePath("/web", "/web/"), "");
  EXPECT_EQ(MakeRelativePath("/", "/web/"), "web/");
  EXPECT_EQ(MakeRelativePath("/a/b/c", "/x/"), "../../../x/");
  // This system's names are case-sensitive: /Web and /web are different folders.
  EXPECT_EQ(MakeRelativePath("/Web", "/web/"), "../web/");
  // Drive paths with backslashes work too, and the result always uses forward slashes.
  EXPECT_EQ(MakeRelativePath("C:\\web\\sub", "C:\\web\\pics\\"), "../pics/");

  const QString root = platform::testing::folders().scratch;
  QDir().mkpath(root + "/site/Images");
  QDir().mkpath(root + "/site/sub");
  const QString old = QDir::currentPath();
  QDir::setCurrent(root + "/site");
  EXPECT_EQ(RelativeFileName(root + "/site/Images/Pic.GIF"), "Images/Pic.GIF");
  EXPECT_EQ(RelativeFileName(root + "/site/a.htm"), "a.htm");
  QDir::setCurrent(root + "/site/sub");
  EXPECT_EQ(RelativeFileName(root + "/site/A.htm"), "../A.htm");
  QDir::setCurrent("/");
  EXPECT_EQ(RelativeFileName("/web/a.htm"), "web/a.htm");
  // EXPECT failures do not end the test, so this restore still runs after a failed check.
  QDir::setCurrent(old);
}

TEST(ArvoltUtils, UrlsAndSettingsPath) {
  // The drive colon becomes '|', backslashes become slashes, and blanks stay unescaped.
  EXPECT_EQ(FileToURL("C:\\web\\a.htm"), "file:///C|/web/a.htm");
  EXPECT_EQ(FileToURL("a.htm"), "file:///a.htm");
  EXPECT_EQ(FileToURL("/home/u/a b.htm"), "file:///home/u/a b.htm");
  EXPECT_EQ(SettingsIniPath(), QDir(platform::programFolder()).filePath("arvolt32.ini"));
}

}  // namespace
}  // namespace arvolt32
