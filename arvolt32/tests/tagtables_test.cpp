/*
 * Tests the tag name tables: entries must sit at fixed indexes, whether reached by number or by
 * named constant, and lookups must ignore letter case but otherwise match exactly, returning -1
 * for a missing name.
 */
#include <gtest/gtest.h>

#include "app/TagTables.h"

namespace arvolt32 {
namespace {

TEST(ArvoltTagTables, FixedIndexes) {
  EXPECT_EQ(TagNames[0], "A");
  EXPECT_EQ(TagNames[9], "!DOCTYPE");
  EXPECT_EQ(TagNames[TagFORM], "FORM");
  EXPECT_EQ(TagNames[TagP], "P");
  EXPECT_EQ(TagNames[TagTR], "TR");
  EXPECT_EQ(TagNames[26], "LI");
  EXPECT_EQ(TagNames[40], "TH");
  EXPECT_EQ(TagNames[53], "DBCONTENT");
  EXPECT_EQ(PlainTagNames[PlainB], "B");
  EXPECT_EQ(PlainTagNames[PlainBR], "BR");
  EXPECT_EQ(PlainTagNames[PlainI], "I");
  EXPECT_EQ(PlainTagNames[PlainU], "U");
  EXPECT_EQ(PlainTagNames[PlainDBELSE], "DBELSE");
  EXPECT_EQ(PlainTagNames[PlainDBSET], "DBSET");
  // No name in TagNames may also be found by the plain lookup, so the two tables share no tag.
  for (const QString& n : TagNames) EXPECT_EQ(findPlainTagName(n), -1) << n.toStdString();
}

TEST(ArvoltTagTables, LookupIgnoresCaseOfLetters) {
  EXPECT_EQ(findTagName("img"), 22);
  EXPECT_EQ(findTagName("!doctype"), 9);
  EXPECT_EQ(findTagName("Th"), 40);
  // A trailing space prevents a match, and a name that is only in the plain table, such as B, is
  // not found here.
  EXPECT_EQ(findTagName("HR "), -1);
  EXPECT_EQ(findTagName("B"), -1);
  EXPECT_EQ(findPlainTagName("blockquote"), 4);
  EXPECT_EQ(findPlainTagName("/B"), -1);
}

}  // namespace
}  // namespace arvolt32
