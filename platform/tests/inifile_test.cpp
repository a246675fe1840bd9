#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/inifile.h"
#include "platform/settings.h"
#include "platform/testing/script.h"
#include "platform/textfile.h"

namespace platform {
namespace {

using testing::folders;
using testing::readFile;
using testing::scratchFile;

TEST(IniFile, WritesKeepOtherSectionsCommentsAndOrder) {
  const QString path = scratchFile("a.ini",
                                   "; kept comment\r\n"
                                   "[Window]\r\n"
                                   "Left=10\r\n"
                                   "Top=20\r\n"
                                   "\r\n"
                                   "[Other]\r\n"
                                   "x = 1 \r\n");
  IniFile ini(path);
  ASSERT_TRUE(ini.writeString("window", "top", "25"));
  ASSERT_TRUE(ini.writeString("Window", "Width", "300"));
  ASSERT_TRUE(ini.writeString("New", "K", "v"));
  EXPECT_EQ(readFile(path),
            "; kept comment\n"
            "[Window]\n"
            "Left=10\n"
            "top=25\n"
            "Width=300\n"
            "\n"
            "[Other]\n"
            "x = 1 \n"
            "\n"
            "[New]\n"
            "K=v\n");
  EXPECT_EQ(ini.readString("OTHER", "X"), "1");
}

TEST(IniFile, TwoWritersOnOneFileLoseNothing) {
  const QString path = QDir(folders().scratch).filePath("shared.ini");
  IniFile first(path), second(path);
  ASSERT_TRUE(first.writeString("Window", "Left", "1"));
  ASSERT_TRUE(second.writeString("MRU", "File1", "/a.htm"));
  ASSERT_TRUE(first.writeString("Window", "Top", "2"));
  EXPECT_EQ(second.readString("Window", "Left"), "1");
  EXPECT_EQ(first.readString("MRU", "File1"), "/a.htm");
  EXPECT_EQ(first.readSections(), (QStringList{"Window", "MRU"}));
}

TEST(IniFile, ValuesWithEdgeBlanksOrQuotesRoundTrip) {
  IniFile ini(QDir(folders().scratch).filePath("q.ini"));
  for (const QString& v : {QString(" lead"), QString("trail "), QString("\"quoted\""), QString(""), QString("a=b;c")}) {
    ASSERT_TRUE(ini.writeString("S", "K", v));
    EXPECT_EQ(ini.readString("S", "K", "missing"), v) << v.toStdString();
  }
}

TEST(IniFile, NumbersBoolsAndMissingValues) {
  const QString path = scratchFile("n.ini", "[S]\nDec=42\nHex=$1F\nBad=4x\nB=0\n");
  IniFile ini(path);
  EXPECT_EQ(ini.readInteger("S", "Dec", 7), 42);
  EXPECT_EQ(ini.readInteger("S", "Hex", 7), 31);
  EXPECT_EQ(ini.readInteger("S", "Bad", 7), 7);
  EXPECT_EQ(ini.readInteger("S", "None", 7), 7);
  EXPECT_FALSE(ini.readBool("S", "B", true));
  EXPECT_TRUE(ini.readBool("S", "None", true));
  EXPECT_FALSE(ini.valueExists("S", "None"));
  EXPECT_TRUE(ini.valueExists("s", "dec"));
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  const QString path = scratchFile("e.ini", "[A]\nk=1\nj=2\n[B]\nk=3\n[C]\nk=4\n");
  IniFile ini(path);
  ASSERT_TRUE(ini.eraseSection("b"));
  ASSERT_TRUE(ini.deleteKey("A", "K"));
  EXPECT_EQ(readFile(path), "[A]\nj=2\n[C]\nk=4\n");
}

TEST(IniFile, FailedWriteLeavesFileAndReportsIt) {
  const QString path = scratchFile("x.ini", "[S]\nk=1\n");
  failWritesTo(path);
  IniFile ini(path);
  EXPECT_FALSE(ini.writeString("S", "k", "2"));
  EXPECT_FALSE(ini.lastError().isEmpty());
  failWritesTo({});
  EXPECT_EQ(ini.readString("S", "k"), "1");
}

TEST(SettingsStore, OneFilePerApplicationUnderXdgConfig) {
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Font", "Name", "Arial"));
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Font", "Size", "9.75"));
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Color", "Color", "16777215"));
  const QString path = folders().config + "/Nimbrel Edit/settings.ini";
  EXPECT_EQ(settingsFilePath("Nimbrel Edit"), path);
  EXPECT_EQ(readFile(path), "[Font]\nName=Arial\nSize=9.75\n\n[Color]\nColor=16777215\n");
  EXPECT_EQ(GetSetting("Nimbrel Edit", "Font", "Size"), "9.75");
  EXPECT_EQ(GetSetting("Nimbrel Edit", "Font", "Bold", "dflt"), "dflt");
  EXPECT_EQ(GetAllSettings("Nimbrel Edit", "Font"),
            (QList<QPair<QString, QString>>{{"Name", "Arial"}, {"Size", "9.75"}}));
  ASSERT_TRUE(DeleteSetting("Nimbrel Edit", "Font", "Name"));
  ASSERT_TRUE(DeleteSetting("Nimbrel Edit", "Color"));
  EXPECT_EQ(readFile(path), "[Font]\nSize=9.75\n\n");
}

}  // namespace
}  // namespace platform
