/*
 * Checks the palette list's binary stream: a four-byte signature, a byte opening the list, then
 * for each item a type byte before each value (short and long strings, one-, two- and four-byte
 * integers, Boolean bytes), and a zero closing the list. Lists are written with WriteToStream or
 * SaveToFile and read back, and the exact bytes are compared. Damaged streams must raise a named
 * error and keep the items read before it. The last two tests build a list from the text palette
 * table and compare it with the shipped data file.
 */
#include <gtest/gtest.h>

#include "app/HTagDef.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

// Each value is cut to one char, so 255 gives the byte that reads back as -1 in the one-byte
// integer form.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(char(v));
  return out;
}

// Flags other than the ones set by the caller keep THTag's defaults.
std::unique_ptr<THTag> tag(const QString& name, int group, const QString& code = {}) {
  auto t = std::make_unique<THTag>();
  t->Name = name;
  t->Group = group;
  t->Code = code;
  return t;
}

TEST(ArvoltPalette, EmptyListIsSixBytes) {
  TObjectlist list;
  // "TPF0", then 1 opens the list and 0 closes it; reading the same bytes into a list that already
  // holds an item appends nothing and clears nothing.
  EXPECT_EQ(list.WriteToStream(), QByteArray("TPF0") + bytes({1, 0}));
  list.Add(tag("x", 0));
  list.ReadFromStream(QByteArray("TPF0") + bytes({1, 0}));
  EXPECT_EQ(list.Count(), 1);  // reading appends
}

TEST(ArvoltPalette, ItemLayoutAndGroupForms) {
  struct Case {
    int group;
    QByteArray form;
  };
  // Traced forms: 4 fits a byte, {2,4}; 300 = 1*256 + 44 takes two little-endian bytes, {3,44,1};
  // -1 and -129 are signed, 255 and 0xff7f; 70000 = 0x11170 takes four bytes.
  const Case cases[] = {
      {4, bytes({2, 4})}, {300, bytes({3, 44, 1})}, {-1, bytes({2, 255})}, {70000, bytes({4, 0x70, 0x11, 1, 0})},
      {-129, bytes({3, 0x7f, 0xff})},
  };
  for (const Case& c : cases) {
    TObjectlist list;
    auto t = tag("B", c.group, "c");
    t->Break = true;
    t->Spare = true;
    list.Add(std::move(t));
    // Item layout: the class name, Name and Code as type-6 strings with a length byte, then Break
    // (9 is true), EndTag and Custom (8 is false), the group, Spare, and the list's closing 0.
    const QByteArray want = QByteArray("TPF0") + bytes({1, 6, 5}) + "THTag" + bytes({6, 1}) + "B" + bytes({6, 1}) + "c" +
                            bytes({9, 8, 8}) + c.form + bytes({9, 0});
    EXPECT_EQ(list.WriteToStream(), want) << c.group;
    TObjectlist back;
    back.ReadFromStream(want);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back[0]->Group, c.group);
    EXPECT_TRUE(back[0]->Break);
    EXPECT_FALSE(back[0]->EndTag);
    EXPECT_TRUE(back[0]->Spare);
  }
}

TEST(ArvoltPalette, ReadingRules) {
  // A Boolean byte other than 8 or 9 reads as false and is consumed alone; a long string is accepted;
  // an unknown class name consumes only itself.
  const QByteArray stream = QByteArray("TPF0") + bytes({1, 6, 4}) + "TFoo" + bytes({6, 5}) + "THTag" +
                            bytes({12, 2, 0, 0, 0}) + "ab" + bytes({6, 0}) + bytes({7, 9, 3}) + bytes({2, 1, 9, 0});
  // Traced: "TFoo" is skipped; "ab" comes as type 12 with a four-byte length of 2; Code is empty;
  // 7 makes Break false, 9 makes EndTag true, 3 makes Custom false; {2,1} is group 1; 9 is Spare.
  TObjectlist list;
  list.ReadFromStream(stream);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->Name, "ab");
  EXPECT_FALSE(list[0]->Break);
  EXPECT_TRUE(list[0]->EndTag);
  EXPECT_FALSE(list[0]->Custom);
  EXPECT_EQ(list[0]->Group, 1);
  EXPECT_TRUE(list[0]->Spare);
}

TEST(ArvoltPalette, DamagedStreamsRaiseAndKeepWhatWasRead) {
  // One whole item: name "P", empty code, three false flags, group 0 in one byte, Spare false.
  const QByteArray one = bytes({6, 5}) + "THTag" + bytes({6, 1}) + "P" + bytes({6, 0, 8, 8, 8, 2, 0, 8});
  struct Case {
    QByteArray stream;
    const char* message;
    int kept;
  };
  // Faults in turn: wrong signature, a string where the list should open, an integer where Name is
  // due, a string where the group is due, the stream ending where the closing 0 is due, and a
  // length of 9 with only three bytes left.
  const Case cases[] = {
      {"TPF1" + bytes({1, 0}), "Invalid stream format", 0},
      {"TPF0" + bytes({6, 0}), "Invalid property value", 0},
      {"TPF0" + bytes({1}) + one + bytes({6, 5}) + "THTag" + bytes({2, 1}), "Invalid property value", 1},
      {"TPF0" + bytes({1}) + one + bytes({6, 5}) + "THTag" + bytes({6, 1}) + "P" + bytes({6, 0, 8, 8, 8, 6}),
       "Invalid property value", 1},
      {"TPF0" + bytes({1}) + one, "Stream read error", 1},
      {"TPF0" + bytes({1}) + one + bytes({6, 9}) + "THT", "Stream read error", 1},
  };
  for (const Case& c : cases) {
    TObjectlist list;
    try {
      list.ReadFromStream(c.stream);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.message(), c.message);
    }
    // Items read whole before the fault stay in the list after the exception.
    EXPECT_EQ(list.Count(), c.kept) << c.message;
  }
}

TEST(ArvoltPalette, FileRoundTripIsByteIdentical) {
  TObjectlist list;
  auto a = tag("TABLE", 0);
  a->EndTag = true;
  a->Break = true;
  list.Add(std::move(a));
  list.Add(tag("Date", 4, "dd/mm/yyyy"));
  list[1]->Spare = true;
  auto c = tag("Copyright \xA9", 4, QString::fromLatin1("&copy; 2024 caf\xE9"));
  c->Custom = true;
  list.Add(std::move(c));
  // 255 characters is the longest text that round trips; group 300 takes the two-byte form.
  list.Add(tag(QString(255, 'x'), 300, QString(255, 'y')));
  const QString path = scratchFile("arvolt.dat", {});
  list.SaveToFile(path);
  const QByteArray first = readFile(path);

  TObjectlist back;
  back.Add(tag("stale", 0));
  back.LoadFromFile(path);  // clears first
  ASSERT_EQ(back.Count(), 4);
  EXPECT_EQ(back[2]->Code, QString::fromLatin1("&copy; 2024 caf\xE9"));
  const QString again = scratchFile("again.dat", {});
  back.SaveToFile(again);
  // A second save after loading matches the first byte for byte, so Latin-1 text and the two-byte
  // group survive both ways.
  EXPECT_EQ(readFile(again), first);
}

TEST(ArvoltPalette, LongTextsAreCutAndLongStringsUseTheLongForm) {
  TObjectlist list;
  list.Add(tag(QString(300, 'n'), 0));
  const QByteArray s = list.WriteToStream();
  // Offset 12 skips the signature (4), the list byte (1) and the class name (type, length, five
  // letters); 300 = 0x12c is written in the long form, and reading cuts it to 255.
  EXPECT_EQ(s.mid(4 + 1 + 7, 5), bytes({12, 0x2c, 1, 0, 0}));
  TObjectlist back;
  back.ReadFromStream(s);
  EXPECT_EQ(back[0]->Name.size(), 255);
}

TEST(ArvoltPalette, FailedSaveLeavesTheOldFileWhole) {
  TObjectlist list;
  list.Add(tag("P", 0));
  const QString path = scratchFile("arvolt.dat", "old bytes");
  // The size limit is set in a child process; the save there fails and the old contents stay.
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    try {
      list.SaveToFile(path);
      ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.message(), "Cannot create file " + path);
    }
  });
  EXPECT_EQ(readFile(path), "old bytes");
}

}  // namespace
}  // namespace arvolt32

#include "app/PaletteTable.h"
#include "fixture.h"

namespace arvolt32 {
namespace {

TEST(ArvoltPalette, ShippedPaletteIsWrittenFromItsTable) {
  QString table;
  ASSERT_TRUE(platform::readTextFile(testing::dataFile("palette.txt"), table));
  TObjectlist list;
  readPaletteTable(table, list);
  EXPECT_EQ(list.WriteToStream(), readFile(testing::dataFile("arvolt.dat")))
      << "data/arvolt.dat is out of date: arvolt32_mkpalette data/palette.txt data/arvolt.dat";
  // Every group must lie from 0 to 4, and each of these five must hold at least five items.
  int perPage[5] = {};
  for (int i = 0; i < list.Count(); ++i) {
    ASSERT_GE(list[i]->Group, 0);
    ASSERT_LE(list[i]->Group, 4);
    ++perPage[list[i]->Group];
  }
  for (int page = 0; page < 5; ++page) EXPECT_GE(perPage[page], 5) << page;
}

TEST(ArvoltPalette, TableLines) {
  TObjectlist list;
  readPaletteTable("# note\n\nTEXT | B | E |\nCUSTOM | Date | S | dd/mm/yy\nDOC | Sig | C | a|b\\r\\n\\\\\n", list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0]->Group, 1);
  EXPECT_TRUE(list[0]->EndTag);
  EXPECT_FALSE(list[0]->Break);
  EXPECT_TRUE(list[1]->Spare);
  EXPECT_EQ(list[1]->Code, "dd/mm/yy");
  EXPECT_TRUE(list[2]->Custom);
  EXPECT_EQ(list[2]->Code, "a|b\r\n\\");
  // Rejected: an unknown group, an unknown flag letter, too few fields, an empty name, and an
  // unknown escape.
  for (const char* bad : {"PAGE | x | - |", "DOC | x | Q |", "DOC | x", "DOC |  | - |", "DOC | x | C | \\q"}) {
    TObjectlist l;
    EXPECT_THROW(readPaletteTable(bad, l), platform::Exception) << bad;
  }
}

}  // namespace
}  // namespace arvolt32
